#pragma once

#include "game/core/define/RewardTypes.h"
#include "game/data/master/MasterFwd.h"
#include "game/data/player/PlayerRecord.h"

namespace VQX {

struct ResponseUserTitleData;
struct ResponseUserTitlePresetData;

// An owned title.
class UserTitleData : public PlayerRecord<UserTitleData> {
public:
    void SetData(const ResponseUserTitleData& row);
    void ClearReadMaster() { readMasterTitle.reset(); }
    bool Compare(const UserTitleData& other) const;

    bool IsEmpty() const { return UserTitleID() == 0; }
    // Without a master row, the id's first letters tell it.
    GameDefine::ETitleType TitleType() const;

    PlayerInt UserTitleID;
    PlayerInt UserID;
    PlayerText TitleMasterID;
    std::shared_ptr<MASTER_DATA_TITLE> readMasterTitle;
};

// The titles that are shown together: two halves, or one that stands alone. An empty slot holds 0.
class UserTitlePresetData : public PlayerRecord<UserTitlePresetData> {
public:
    static constexpr int SlotCount = 2;

    void SetData(const ResponseUserTitlePresetData& row);
    void Equip(int index, int userTitleID) { equipUserTitleIDs.Set(index, userTitleID); }
    void Select() { IsSelected = true; }
    void UnSelect() { IsSelected = false; }
    bool Compare(const UserTitlePresetData& other) const;
    bool CompareEquip(const UserTitlePresetData& other) const;

    int GetEquipUserTitleID(int index) const { return equipUserTitleIDs(index); }
    int EquipUserTitleID_00() const { return equipUserTitleIDs(0); }
    int EquipUserTitleID_01() const { return equipUserTitleIDs(1); }
    // -1 for a title that it does not hold, and for 0.
    int GetEquipIndex(int userTitleID) const;
    bool IsEquip(int userTitleID) const { return GetEquipIndex(userTitleID) >= 0; }
    int EquipNum() const;
    GameDefine::ETitleEquipType EquipType() const;

    PlayerInt UserTitlePresetID;
    PlayerInt UserID;
    PlayerFlag IsSelected;

private:
    MasterValues<int, SlotCount> equipUserTitleIDs;
};

} // namespace VQX
