/*
 * Filters a list of nests by status, item and tab, and works out a nest's item check, time left,
 * boss life and participants. GetDataList puts each nest through _checkFilter, which turns the
 * status into one flag and may then ask the nest about its item. The item count, the clock and the
 * player's own ID come from the global user data.
 */
#include "game/data/records/nest/UserNestInvasionSack.h"

#include "game/data/player/UserData.h"
#include "game/data/player/profile/UserProfileData.h"

namespace VQX {
namespace {

using GameDefine::ENestInvasionStatus;

int FilterBitOf(ENestInvasionStatus status)
{
    switch (status) {
    case ENestInvasionStatus::SearchNest:
        return UserNestInvasionSack::SearchNest;
    case ENestInvasionStatus::Boss:
        return UserNestInvasionSack::Boss;
    case ENestInvasionStatus::WaitRankingAggregation:
        return UserNestInvasionSack::WaitRankingAggregation;
    case ENestInvasionStatus::ReceiveReward:
        return UserNestInvasionSack::ReceiveReward;
    }
    // A status outside the four cases has no flag, so no filter lets such a nest through.
    return UserNestInvasionSack::None;
}

} // namespace

bool UserNestInvasionData::HasNeedItem() const
{
    return NeedItemMasterID().empty() ||
           GameManager::GetUserData().GetItemHaveNum_ByMasterID(NeedItemMasterID()) >= NeedItemNum();
}

bool UserNestInvasionData::IsPossibleReceive() const
{
    // Only SearchNest asks for the item; Boss gives true without it, and other statuses give
    // false.
    return Status() == ENestInvasionStatus::SearchNest ? HasNeedItem() : Status() == ENestInvasionStatus::Boss;
}

float UserNestInvasionData::BossTotalLifeRatio() const
{
    // The casts avoid integer division: 50 of 200 gives 0.25, not 0.
    return static_cast<float>(bossTotalLifeNow) / static_cast<float>(bossTotalLifeMax);
}

TimeSpan UserNestInvasionData::PeriodSpan() const
{
    return std::max(periodDate - GameManager::GetUserData().LocalNowTime(), TimeSpan());
}

std::shared_ptr<UserNestInvasionData::UserData> UserNestInvasionData::GetMyUserData() const
{
    return FindUser(GameManager::GetUserData().UserID());
}

std::shared_ptr<UserNestInvasionData::UserData> UserNestInvasionData::FindUser(int userID) const
{
    // Entries without a profile are skipped, as they have no ID to compare.
    return FindRecord(userList,
                      [&](const UserData& user) { return user.profileData && user.profileData->UserID() == userID; });
}

RecordList<UserNestInvasionData> UserNestInvasionSack::GetDataList(int filter, ETabType tab) const
{
    return FilterRecords(dataList, [&](const UserNestInvasionData& nest) {
        return _checkFilter(nest, filter) && (tab == ETabType::None || nest.TabType() == tab);
    });
}

bool UserNestInvasionSack::_checkFilter(const UserNestInvasionData& nest, int filter)
{
    // The status has to match first, so ItemCondition alone (16) passes nothing, while SearchNest
    // | ItemCondition (17) passes searches whose item is held.
    if ((filter & FilterBitOf(nest.Status())) == 0)
        return false;
    return (filter & ItemCondition) == 0 || nest.HasNeedItem();
}

} // namespace VQX
