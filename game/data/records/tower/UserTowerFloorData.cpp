#include "game/data/records/tower/UserTowerFloorData.h"

#include "game/data/wire/quests/TowerRecords.h"

namespace VQX {

void UserTowerFloorData::SetData(const ResponseUserTowerFloorData& row)
{
    quest = UserQuestDetailData::Create(row);
    TowerEventMasterID = row.tower_event_master_id;
    FloorColorIdx = row.tower_floor_detail_color;
    FloorStorey = row.tower_floor_storey;
    UseUnitCount = row.use_times;
    GameMoney = row.game_money;
    TowerFloorClassName = row.tower_floor_class_name;
    TowerFloorClassType = row.tower_floor_class_type;
    TowerFloorTypeName = row.tower_floor_type_name;
}

void UserTowerFloorData::Copy(const UserTowerFloorData& source)
{
    *this = source;
    quest = source.quest->Clone();
    ProgStatus = GameDefine::EQuestProgressStatus::None;
    IsLateData = false;
}

std::shared_ptr<UserQuestMissionData> UserTowerFloorData::GetMissionData(int index) const
{
    return quest->GetMissionData_ByIndex(index);
}

} // namespace VQX
