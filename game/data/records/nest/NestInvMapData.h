#pragma once

#include "game/data/records/RecordCounts.h"

namespace VQX {

struct ResponseNestInvasionMapData;
struct ResponseNestInvasionPanelData;
struct ResponseNestInvasionUnitData;

enum class ENestInvPanelType { Empty, Enemy, Treasure, Key, Recover, Boss };

// One square of the map.
class NestInvMapPanelData : public PlayerRecord<NestInvMapPanelData> {
public:
    void SetData(const ResponseNestInvasionPanelData& row);

    bool IsBoss() const { return PanelType() == ENestInvPanelType::Boss; }
    bool IsUnprocessKey() const { return PanelType() == ENestInvPanelType::Key && !IsProcessed(); }
    bool IsUnprocessTreasure() const { return PanelType() == ENestInvPanelType::Treasure && !IsProcessed(); }
    bool IsStartPanel() const { return PanelType() == ENestInvPanelType::Empty && IsDiscover() && IsProcessed(); }

    PlayerFlag IsDiscover;  // its type is known
    PlayerFlag IsProcessed; // it has been entered and dealt with
    PlayerValue<ENestInvPanelType> PanelType;
    PlayerInt StarNum;
};

// How a member of the party is faring.
class NestInvMapUnitData : public PlayerRecord<NestInvMapUnitData> {
public:
    void SetData(const ResponseNestInvasionUnitData& row);

    bool IsEmpty() const { return UnitCardID() == 0; }

    PlayerInt UnitCardID;
    PlayerInt NowHP;
    PlayerInt Ohgi; // the special-move gauge
};

// Something picked up during the run.
class NestInvMapPossessionItemData : public PlayerRecord<NestInvMapPossessionItemData> {
public:
    enum class EPossessionType { None = -1, Map, Battle };

    void SetData(EPossessionType type, const std::string& itemMasterID);

    PlayerValue<EPossessionType> PossessionType = EPossessionType::None;
    PlayerText ItemMasterID;
    std::shared_ptr<MASTER_DATA_ITEM> readItemMaster;
};

// The grid of a run, and the party on it. A panel's index counts row by row, from the top left.
class NestInvMapData {
public:
    using EPanelType = ENestInvPanelType;
    using EPossessionType = NestInvMapPossessionItemData::EPossessionType;

    NestInvMapData();

    void Clear() { *this = {}; }
    void SetData(const ResponseNestInvasionMapData& map);

    int PanelNum() const { return CountOf(panelList); }
    std::shared_ptr<NestInvMapPanelData> GetPanelData(int index) const { return ElementOrEmpty(panelList, index); }
    std::shared_ptr<NestInvMapPanelData> GetPanelData(int x, int y) const;
    // -1 for no panel.
    int GetPanelPosX(int index) const { return HasPosition(index) ? index % MapWidth() : -1; }
    int GetPanelPosY(int index) const { return HasPosition(index) ? index / MapWidth() : -1; }
    int GetPanelBossIndex() const { return FindRecordIndex(panelList, &NestInvMapPanelData::IsBoss); }

    int GetPlayerPlaceIndex() const { return NowX() + NowY() * MapWidth(); }
    bool IsPlayerPlace(int index) const { return GetPanelPosX(index) == NowX() && GetPanelPosY(index) == NowY(); }
    // One step up, down, left or right.
    bool IsAdjacentPlayer(int x, int y) const;
    bool IsAdjacentPlayer(int index) const { return IsAdjacentPlayer(GetPanelPosX(index), GetPanelPosY(index)); }

    // The boss's panel can be neither entered nor approached without enough keys.
    bool IsUnlockBoss() const { return NowKeyNum() >= MapKeyNum(); }
    bool IsMoveablePanel(int index, bool isCalcAdjacentPlayer) const;
    bool IsAdjacentProcessed(int index) const;

    // The boss has been dealt with.
    bool IsEnd() const;
    // Not counting the start.
    int ProcessedPanelNum() const;
    // The keys and treasures that are in sight and not yet taken.
    int MapClosedTreasureBoxNum() const;

    const std::shared_ptr<UserPartyData>& PartyData() const { return partyData; }
    int UnitNum() const { return CountOf(unitList); }
    std::shared_ptr<NestInvMapUnitData> GetUnitData(int index) const { return ElementOrEmpty(unitList, index); }

    // These count entries, not amounts. An item without a master row is neither normal nor rare.
    int PossessionNormalItemNum() const;
    int PossessionRareItemNum() const;
    // `None` counts all.
    int GetPossessionItemNum(EPossessionType type) const;
    // What was last found on the map.
    std::shared_ptr<MASTER_DATA_ITEM> GetMapPossettionNewestItemMaster() const;

    PlayerText QuestName;
    PlayerText BackgroundID; // this and the music are empty for the scene's own
    PlayerText BGM_ID;
    PlayerInt MapKeyNum; // how many open the boss's panel
    PlayerInt NowKeyNum;
    PlayerInt MapWidth;
    PlayerInt MapHeight;
    PlayerInt NowX;
    PlayerInt NowY;

private:
    bool HasPosition(int index) const { return IsIndexOf(panelList, index) && MapWidth() != 0; }

    RecordList<NestInvMapPanelData> panelList;
    RecordList<NestInvMapUnitData> unitList;
    RecordList<NestInvMapPossessionItemData> possessionItemList;
    std::shared_ptr<UserPartyData> partyData;
};

} // namespace VQX
