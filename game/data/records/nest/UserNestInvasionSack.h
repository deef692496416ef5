#pragma once

#include "game/data/records/quest/UserQuestDetailData.h"

namespace VQX {

// An entry of the list of nests: one to search, a boss fight, or a run whose ranking or rewards are pending.
class UserNestInvasionData : public PlayerRecord<UserNestInvasionData> {
public:
    enum class ETabType { None = -1, Normal, Limited, Num };

    // One who takes part.
    struct UserData {
        const std::shared_ptr<UserProfileData>& ProfileData() const { return profileData; }

        PlayerInt Damage;
        PlayerInt Ranking; // by damage; equal damage shares a place, and the next place is not skipped
        std::shared_ptr<UserProfileData> profileData;
    };

    bool IsEmpty() const { return nestInvasionQuestMasterID.empty(); }

    // True too where no item is needed.
    bool HasNeedItem() const;
    bool IsPossibleReceive() const;
    float BossTotalLifeRatio() const;
    // The time left; never below zero.
    TimeSpan PeriodSpan() const;

    const UserQuestDetailData::BattleData& BattleData() const { return battleData; }
    const RecordList<UserRewardData>& RewardList() const { return rewardList; }
    int GetSpecialAttackType(int index) const { return special_attack_types(index); }

    int UserNum() const { return CountOf(userList); }
    std::shared_ptr<UserData> GetUserData(int index) const { return ElementOrEmpty(userList, index); }
    std::shared_ptr<UserData> GetMyUserData() const;
    std::shared_ptr<UserData> GetHostUserData() const { return FindUser(userID_Host); }

    PlayerInt LocalIndex = -1; // in the sack
    std::string nestInvasionQuestMasterID;
    PlayerText NestInvasionQuestName;
    PlayerText NestInvasionQuestComment;
    PlayerText NeedItemMasterID;
    PlayerInt NeedItemNum;
    PlayerValue<GameDefine::ENestInvasionMode> Mode;
    PlayerInt ConsumptionStamina;
    PlayerValue<GameDefine::ENestInvasionStatus> Status;
    PlayerValue<ETabType> TabType;
    UserQuestDetailData::BattleData battleData;
    int userID_Host = 0;
    int bossTotalLifeMax = 0;
    int bossTotalLifeNow = 0;
    RecordList<UserData> userList;
    RecordList<UserRewardData> rewardList; // for clearing it, for discovering it, then by ranking
    DateTime periodDate;
    SpecialAttackTypes special_attack_types;

private:
    std::shared_ptr<UserData> FindUser(int userID) const;
};

// The list of nests. No reply fills it since the online service ended.
class UserNestInvasionSack {
public:
    // Flags. A filter passes the statuses that it names; `ItemCondition` narrows it to what the player has the item
    // for.
    enum EUserNestInvasionDataFilter : int {
        None = 0,
        SearchNest = 1 << 0,
        Boss = 1 << 1,
        ReceiveReward = 1 << 2,
        WaitRankingAggregation = 1 << 3,
        ItemCondition = 1 << 4,
    };
    using ETabType = UserNestInvasionData::ETabType;

    std::shared_ptr<UserNestInvasionData> GetData(int index) const { return ElementOrEmpty(dataList, index); }
    // The tab `None` stands for every tab.
    RecordList<UserNestInvasionData> GetDataList(int filter, ETabType tab = ETabType::None) const;
    int GetDataListNum(int filter, ETabType tab = ETabType::None) const { return CountOf(GetDataList(filter, tab)); }

    RecordList<UserNestInvasionData> dataList;

private:
    static bool _checkFilter(const UserNestInvasionData& nest, int filter);
};

} // namespace VQX
