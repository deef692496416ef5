#include "game/data/records/tower/UserTowerSack.h"

#include "game/data/player/UserData.h"
#include "game/data/wire/quests/TowerRecords.h"

namespace VQX {

void UserTowerAreaData::SetData(const ResponseUserTowerAreaData& row)
{
    TowerLayerMasterID = row.tower_layer_master_id;
    TowerEventMasterID = row.tower_event_master_id;
    TowerLayerName = row.tower_layer_name;
    TowerLayerSubTitle = row.tower_layer_subtitle;
    TowerLayerRewardMasterID = row.tower_layer_mission_reward_master_id;
    TowerLayerStartDate = row.tower_layer_start_date;
    ConditionMessage = row.condition_message;
    rewardData = UserRewardData::Create(*row.tower_layer_mission_reward_data);
    floors = CreateRecords<UserTowerFloorData>(row.tower_floor_detail_list);
}

int UserTowerAreaData::GetFloorDataIndex(const std::shared_ptr<const UserTowerFloorData>& floor) const
{
    if (!floor)
        return -1;
    return FindRecordIndex(floors,
                           [&](const auto& own) { return own.TowerFloorMasterID() == floor->TowerFloorMasterID(); });
}

int UserTowerAreaData::DetailNewNum() const
{
    return CountOf(floors, [](const UserTowerFloorData& floor) { return floor.IsNew() && !floor.IsOnlyShow(); });
}

bool UserTowerAreaData::IsLock() const
{
    return GameManager::GetUserData().LocalNowTime() < TowerLayerStartDate() ||
           std::ranges::all_of(floors, &UserTowerFloorData::IsOnlyShow);
}

void UserUnitUseCount::SetData(const std::vector<ResponseUserTowerUseCardList>& rows)
{
    useCounts.clear();
    for (const auto& row : rows)
        useCounts.emplace(row.card_master_id, row.use_num);
}

int UserUnitUseCount::GetUseCount(const std::string& cardMasterID) const
{
    const auto found = useCounts.find(cardMasterID);
    return found == useCounts.end() ? 0 : found->second;
}

void UserTowerEventData::SetData(const ResponseUserTowerEventData& row)
{
    TowerEventMasterID = row.tower_event_master_id;
    TowerEventClearPointMasterID = row.tower_event_clear_point_master_id;
    TowerEventClearRankMasterID = row.tower_event_clear_rank_master_id;
    TowerEventScoreMasterID = row.tower_event_score_master_id;
    ItemExchangeGroupMasterID = row.item_exchange_group_master_id;
    ItemExchangeStartDate = row.item_exchange_start_date;
    ItemExchangeEndDate = row.item_exchange_end_date;
    ExchangeItemMasterID = row.low_order_item_master_id;
    TowerEventMaxUseTimes = row.tower_event_max_use_times;
    TowerEventMaxTrainingPoint = row.tower_event_max_training_point;
    TowerEventRefreshTime = row.tower_event_refresh_time;
    TowerEventStartDate = row.tower_event_start_date;
    TowerEventEndDate = row.tower_event_end_date;
    URLMasterID = row.url_master_id;
    ImageURLMasterID = row.image_url_master_id;
    UserTrainingPoint = row.user_training_point->training_point;
    areas = CreateRecords<UserTowerAreaData>(row.tower_layer_list);
    useCounts.SetData(row.user_tower_use_card_list);
}

int UserTowerEventData::GetUnitUseCountLeft(const std::string& cardMasterID) const
{
    return std::max(0, TowerEventMaxUseTimes() - useCounts.GetUseCount(cardMasterID));
}

std::shared_ptr<UserTowerFloorData> UserTowerEventData::GetFloorDataForMasterID(const std::string& floorID) const
{
    return FindRecord(AllFloors(), &UserTowerFloorData::TowerFloorMasterID, floorID);
}

int UserTowerEventData::GetFloorIndex(const std::shared_ptr<const UserTowerFloorData>& floor) const
{
    if (!floor)
        return -1;

    int floorsBelow = 0;
    for (const auto& area : areas) {
        if (area->TowerLayerMasterID() == floor->TowerLayerMasterID()) {
            const int position = area->GetFloorDataIndex(floor);
            return position < 0 ? -1 : floorsBelow + position;
        }
        floorsBelow += CountOf(area->DataList());
    }
    return -1;
}

std::shared_ptr<UserTowerFloorData> UserTowerEventData::GetLatestFloorData() const
{
    const RecordList<UserTowerFloorData> floors = AllFloors();
    const auto playable =
        std::find_if(floors.rbegin(), floors.rend(), [](const auto& floor) { return !floor->IsOnlyShow(); });
    return playable == floors.rend() ? ElementOrEmpty(floors, 0) : *playable;
}

bool UserTowerEventData::IsLastFloorData(const std::string& floorID) const
{
    if (areas.empty() || areas.back()->DataList().empty())
        return false;
    return areas.back()->DataList().back()->TowerFloorMasterID() == floorID;
}

RecordList<UserTowerFloorData> UserTowerEventData::AllFloors() const
{
    RecordList<UserTowerFloorData> floors;
    for (const auto& area : areas)
        floors.insert(floors.end(), area->DataList().begin(), area->DataList().end());
    return floors;
}

void UserTowerSack::SetData(const ResponseUserTowerData& reply)
{
    events = CreateRecords<UserTowerEventData>(reply.active_tower_event_list);
}

RecordList<UserTowerAreaData> UserTowerSack::GetAreaList() const
{
    return IsEmptyEvent() ? RecordList<UserTowerAreaData>{} : EventData()->DataList();
}

std::shared_ptr<UserTowerAreaData> UserTowerSack::GetAreaDataForMasterID(const std::string& areaID) const
{
    return FindRecord(GetAreaList(), &UserTowerAreaData::TowerLayerMasterID, areaID);
}

std::shared_ptr<UserTowerFloorData> UserTowerSack::GetFloorDataForMasterID(const std::string& floorID) const
{
    return IsEmptyEvent() ? nullptr : EventData()->GetFloorDataForMasterID(floorID);
}

} // namespace VQX
