#pragma once

#include "game/data/records/tower/UserTowerFloorData.h"

// A tower event is a stack of areas, and an area a stack of floors. Every list runs from the bottom up.
namespace VQX {

struct ResponseUserTowerAreaData;
struct ResponseUserTowerData;
struct ResponseUserTowerEventData;
struct ResponseUserTowerUseCardList;

class UserTowerAreaData : public PlayerRecord<UserTowerAreaData> {
public:
    void SetData(const ResponseUserTowerAreaData& row);

    const RecordList<UserTowerFloorData>& DataList() const { return floors; }
    // The position of the floor with the same id, or -1.
    int GetFloorDataIndex(const std::shared_ptr<const UserTowerFloorData>& floor) const;
    // For completing every mission of the area.
    const std::shared_ptr<UserRewardData>& RewardData() const { return rewardData; }

    // The playable floors that have never been played.
    int DetailNewNum() const;
    bool IsNew() const { return DetailNewNum() > 0; }
    bool IsClear() const { return std::ranges::all_of(floors, &UserTowerFloorData::IsClear); }
    bool IsComplete() const { return IsClear() && GetCompleteNum() == GetCompleteNumMax(); }
    int GetCompleteNum() const { return CountOf(floors, &UserTowerFloorData::IsMissionComplete); }
    int GetCompleteNumMax() const { return CountOf(floors); }
    // Until its start, and while none of its floors is playable.
    bool IsLock() const;

    PlayerText TowerLayerMasterID;
    PlayerText TowerEventMasterID;
    PlayerText TowerLayerName;
    PlayerText TowerLayerSubTitle;
    PlayerText TowerLayerRewardMasterID;
    PlayerDate TowerLayerStartDate;
    PlayerText ConditionMessage; // shown while it is locked

private:
    std::shared_ptr<UserRewardData> rewardData = std::make_shared<UserRewardData>();
    RecordList<UserTowerFloorData> floors;
};

// How often each unit card has been used in an event.
class UserUnitUseCount {
public:
    // Of two rows for one card the first counts.
    void SetData(const std::vector<ResponseUserTowerUseCardList>& rows);

    int GetUseCount(const std::string& cardMasterID) const;

private:
    std::unordered_map<std::string, int> useCounts;
};

class UserTowerEventData : public PlayerRecord<UserTowerEventData> {
public:
    void SetData(const ResponseUserTowerEventData& row);

    const RecordList<UserTowerAreaData>& DataList() const { return areas; }
    RecordList<UserTowerAreaData> GetDataListReverse() const { return {areas.rbegin(), areas.rend()}; }

    int GetUnitUseCountLeft(const std::string& cardMasterID) const;

    std::shared_ptr<UserTowerFloorData> GetFloorDataForMasterID(const std::string& floorID) const;
    // Counted over all areas; -1 for a floor that the event lacks.
    int GetFloorIndex(const std::shared_ptr<const UserTowerFloorData>& floor) const;
    // The highest playable floor, or else the lowest of all.
    std::shared_ptr<UserTowerFloorData> GetLatestFloorData() const;
    bool IsLastFloorData(const std::string& floorID) const;

    PlayerText TowerEventMasterID;
    PlayerText TowerEventClearPointMasterID;
    PlayerText TowerEventClearRankMasterID;
    PlayerText TowerEventScoreMasterID;
    PlayerText ItemExchangeGroupMasterID;
    PlayerDate ItemExchangeStartDate;
    PlayerDate ItemExchangeEndDate;
    PlayerText ExchangeItemMasterID; // the medal that the event's exchange takes
    PlayerInt TowerEventMaxUseTimes; // of each unit card
    PlayerInt TowerEventMaxTrainingPoint;
    PlayerDate TowerEventRefreshTime;
    PlayerDate TowerEventStartDate;
    PlayerDate TowerEventEndDate;
    PlayerText URLMasterID;
    PlayerText ImageURLMasterID;
    PlayerInt UserTrainingPoint;

private:
    RecordList<UserTowerFloorData> AllFloors() const;

    RecordList<UserTowerAreaData> areas;
    UserUnitUseCount useCounts;
};

// The running tower events. The game only ever plays the first.
class UserTowerSack {
public:
    void SetData(const ResponseUserTowerData& reply);

    bool IsEmptyEvent() const { return events.empty(); }
    std::shared_ptr<UserTowerEventData> EventData() const { return ElementOrEmpty(events, 0); }

    RecordList<UserTowerAreaData> GetAreaList() const;
    std::shared_ptr<UserTowerAreaData> GetAreaDataForMasterID(const std::string& areaID) const;
    std::shared_ptr<UserTowerFloorData> GetFloorDataForMasterID(const std::string& floorID) const;

private:
    RecordList<UserTowerEventData> events;
};

} // namespace VQX
