#pragma once

#include "game/data/player/profile/UserProfileData.h"
#include "game/data/records/sorting/RefinementBits.h"
#include "game/data/records/sorting/SortInfo.h"

namespace VQX {

struct ResponseUserBattleFriendList;
struct ResponseUserFriendData;
struct ResponseUserFriendSackRootData;

// A friend, or a player on the way to being one.
class UserFriendData : public PlayerRecord<UserFriendData> {
public:
    void SetData(const ResponseUserFriendData& row);

    bool IsEmpty() const { return UserID() == 0; }
    const std::shared_ptr<UserProfileData>& Profile() const { return profile; }

    PlayerInt UserID;
    PlayerValue<GameDefine::EFriendStatus> Status = GameDefine::EFriendStatus::Invalid;

private:
    std::shared_ptr<UserProfileData> profile = std::make_shared<UserProfileData>();
};

// The friend list.
class UserFriendSack : public SortedList<UserFriendData, FriendSortItemInfo>, public FriendRefinementBits {
public:
    void Clear() { dataList.clear(); }
    void UpdateSack(const ResponseUserFriendSackRootData& reply);

    const RecordList<UserFriendData>& DataList() const { return dataList; }
    int Num() const { return static_cast<int>(dataList.size()); }
    std::shared_ptr<UserFriendData> GetDataByIndex(int index) const;
    std::shared_ptr<UserFriendData> GetDataByID(int userID) const;
    RecordList<UserFriendData> GetFriendDatas_ByState(GameDefine::EFriendStatus status) const;

    // The second refinement word has no effect.
    SSortInfo GetSortInfo_ByCondition(MenuDefine::EListOrderType orderType, MenuDefine::EListSortType sortType,
                                      int refinementBit = 0, int refinementExtBit = 0,
                                      const std::vector<int>& topPriorityIds = {}) const;

private:
    RecordList<UserFriendData> dataList;
};

// The players whose unit can be borrowed for a battle.
class UserProfileSack {
public:
    void Clear() { dataList.clear(); }
    void UpdateSack(const ResponseUserBattleFriendList& reply);

    const RecordList<UserProfileData>& DataList() const { return dataList; }
    int Num() const { return static_cast<int>(dataList.size()); }
    std::shared_ptr<UserProfileData> GetDataByIndex(int index) const;
    std::shared_ptr<UserProfileData> GetDataByID(int userID) const;

private:
    RecordList<UserProfileData> dataList;
};

} // namespace VQX
