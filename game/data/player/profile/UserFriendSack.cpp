#include "game/data/player/profile/UserFriendSack.h"

#include "game/data/wire/player/ProfileRecords.h"

namespace VQX {

void UserFriendData::SetData(const ResponseUserFriendData& row)
{
    UserID = row.target_user_id;
    Status = static_cast<GameDefine::EFriendStatus>(row.status);
    profile = UserProfileData::Create(*row.friend_battle_data);
}

void UserFriendSack::UpdateSack(const ResponseUserFriendSackRootData& reply)
{
    dataList = CreateRecords<UserFriendData>(reply.friend_list);
}

std::shared_ptr<UserFriendData> UserFriendSack::GetDataByIndex(int index) const
{
    return ElementOrEmpty(dataList, index);
}

std::shared_ptr<UserFriendData> UserFriendSack::GetDataByID(int userID) const
{
    return FindRecord(dataList, &UserFriendData::UserID, userID);
}

RecordList<UserFriendData> UserFriendSack::GetFriendDatas_ByState(GameDefine::EFriendStatus status) const
{
    return FilterRecords(dataList, [status](const UserFriendData& entry) { return entry.Status() == status; });
}

void UserProfileSack::UpdateSack(const ResponseUserBattleFriendList& reply)
{
    dataList = CreateRecords<UserProfileData>(reply.battle_friend_list);
}

std::shared_ptr<UserProfileData> UserProfileSack::GetDataByIndex(int index) const
{
    return ElementOrEmpty(dataList, index);
}

std::shared_ptr<UserProfileData> UserProfileSack::GetDataByID(int userID) const
{
    return FindRecord(dataList, &UserProfileData::UserID, userID);
}

} // namespace VQX
