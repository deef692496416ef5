#include "game/data/player/rewards/UserMissionSack.h"

#include "engine/base/StableSort.h"
#include "engine/base/Strings.h"
#include "game/data/wire/menus/RewardRecords.h"

namespace VQX {
namespace {

using ETabType = UserMissionData::ETabType;

// In the order of ETabType.
constexpr std::array<std::string_view, 5> TabKeywords = {"Daily", "Weekly", "Trophy", "Limited", "Challenge"};

enum class Standing { Claimable, InProgress, Claimed, Missing };

Standing StandingOf(const std::shared_ptr<UserMissionData>& mission)
{
    if (!mission)
        return Standing::Missing;
    if (mission->IsRewardEnd())
        return Standing::Claimed;
    return mission->IsComplete() ? Standing::Claimable : Standing::InProgress;
}

std::shared_ptr<UserMissionData> CreateMission(const ResponseUserMissionData& row,
                                               const ResponseMissionListRootData& reply)
{
    const ResponseMissionListRootData::Data& lists = *reply.mission_list;
    const auto set = std::ranges::find(lists.mission_set_list, row.mission_set_master_id,
                                       &ResponseMasterMissionSetData::mission_set_master_id);
    const auto group = std::ranges::find_if(lists.mission_group_list, [&](const auto& candidate) {
        return candidate.mission_set_master_id == row.mission_set_master_id &&
               candidate.mission_set_no == row.mission_set_no;
    });
    if (set == lists.mission_set_list.end() || group == lists.mission_group_list.end())
        return nullptr;

    // Of several rewards with one id, the last counts.
    const auto& rewards = lists.mission_reward_list;
    const auto reward = std::ranges::find(rewards.rbegin(), rewards.rend(), group->mission_reward_master_id,
                                          &ResponseMissionRewardData::mission_reward_master_id);
    return reward == rewards.rend() ? nullptr : UserMissionData::Create(row, *set, *reward, reply.date);
}

} // namespace

ETabType UserMissionData::ConvTagTypeFromStr(std::string_view keyword)
{
    return static_cast<ETabType>(IndexOfRecord(TabKeywords, keyword));
}

void UserMissionData::SetData(const ResponseUserMissionData& row, const ResponseMasterMissionSetData& set,
                              const ResponseMissionRewardData& rewardRow, const std::string& serverTime)
{
    UserMissionID = row.user_mission_id;
    MissionSetMasterID = row.mission_set_master_id;
    MissionSetNo = row.mission_set_no;
    MissionName = row.mission_name;
    ConditionParentStr = row.mission_condition_parent_master_id;
    ConditionChildStr = row.mission_condition_child_master_id;
    ConditionParam = row.mission_condition_parameter;
    CompNum = row.comp_num;
    NowNum = row.now_num;
    IsRewardEnd = row.is_reward_end != 0;
    TabType = ConvTagTypeFromStr(set.tab_name);
    StartDate = row.start_date;
    EndDate = row.end_date;
    NowDate = serverTime;
    reward = UserRewardData::Create(rewardRow);
}

int UserMissionData::ConditionParentInt() const
{
    return Strings::ParseInt(ConditionParentStr()).value_or(0);
}

int UserMissionData::ConditionChildInt() const
{
    return Strings::ParseInt(ConditionChildStr()).value_or(0);
}

int UserMissionSack::_compare(const std::shared_ptr<UserMissionData>& left,
                              const std::shared_ptr<UserMissionData>& right)
{
    return ThreeWay(StandingOf(left), StandingOf(right));
}

void UserMissionSack::SetData(const ResponseMissionListRootData& reply)
{
    missionList.clear();
    for (const ResponseUserMissionData& row : reply.mission_list->user_mission_list) {
        if (auto mission = CreateMission(row, reply))
            missionList.push_back(std::move(mission));
    }
}

std::shared_ptr<UserMissionData> UserMissionSack::GetData(int index) const
{
    return ElementOrEmpty(missionList, index);
}

std::shared_ptr<UserMissionData> UserMissionSack::GetMissionByUserMissionID(int id) const
{
    return FindRecord(missionList, &UserMissionData::UserMissionID, id);
}

RecordList<UserMissionData> UserMissionSack::GetDatas(ETabType tab) const
{
    return FilterRecords(missionList, [tab](const UserMissionData& mission) { return mission.TabType() == tab; });
}

int UserMissionSack::GetPossibleRecvRewardMissionNum(ETabType tab) const
{
    return static_cast<int>(std::ranges::count_if(GetDatas(tab), &UserMissionData::IsClaimable));
}

RecordList<UserMissionData> UserMissionSack::GetPossibleRecvRewardMissions(ETabType tab) const
{
    return FilterRecords(tab == ETabType::All ? missionList : GetDatas(tab), &UserMissionData::IsClaimable);
}

std::vector<int> UserMissionSack::GetPossibleRecvRewardMissinIDs(ETabType tab) const
{
    return CollectIds(GetPossibleRecvRewardMissions(tab), &UserMissionData::UserMissionID);
}

} // namespace VQX
