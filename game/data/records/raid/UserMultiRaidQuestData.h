#pragma once

#include "game/data/records/quest/UserQuestDetailData.h"
#include "game/data/records/raid/RaidTypes.h"
#include "game/data/wire/raid/RaidQuestRecords.h"

#include <optional>

namespace VQX {

// A raid quest as the lobby lists it, with the raid that is running of it, if any.
class UserMultiRaidQuestData : public PlayerRecord<UserMultiRaidQuestData> {
public:
    // The player's part in the raid; `user_id` is 0 where there is none.
    using UserRaidReliefData = ResponseMultiRaidQuestData::UserRaidReliefData;
    using EnemyAggregateDataList = ResponseMultiRaidQuestData::RaidEnemyAggregateData;

    // The running raid.
    struct UserRaidQuestData {
        // When help may next be asked of everyone, or of friends.
        struct UserRaidRequestTargetNextTimeData {
            RequestRaidRelief::Target raidRequestTargetType = RequestRaidRelief::Target::All;
            DateTime raidRequestNextTime;
        };

        void SetData(const ResponseMultiRaidQuestData::UserRaidQuestData& row);

        int userRaidQuestId = 0;
        int userId = 0; // the host; 0 when no raid runs
        std::string raidEventMasterId;
        std::string raidQuestMasterId;
        int raidLevel = 0;
        int raidStatus = 0;
        int raidParticipantNum = 0;
        int raidParticipantMax = 0;
        std::string userName;
        DateTime raidSessionStartDate;
        DateTime raidSessionEndDate;
        std::vector<UserRaidRequestTargetNextTimeData> requestTargetNextTimeList;
    };

    struct RaidEnemyListData {
        explicit RaidEnemyListData(const ResponseMultiRaidQuestData::RaidEnemyListData& row);

        int userRaidQuestEnemyId = 0;
        int userId = 0;
        int userRaidQuestId = 0;
        std::string uuid;
        bool isBoss = false;
        int life = 0;
        int breakPoint = 0;
        int breakCount = 0;
        bool isBreak = false;
        DateTime breakStartDate;
        DateTime breakEndDate;
    };

    // A reward for a range of places, or of boss levels. Both ends count.
    struct RewardData {
        explicit RewardData(const ResponseMultiRaidRankingRewardData& row);
        explicit RewardData(const ResponseMultiRaidGuestRewardData& row);
        explicit RewardData(const ResponseMultiRaidHostRewardData& row);

        std::string rewardMasterId;
        int startVal = 0;
        int endVal = 0;
        std::string mailAttachmentType;
        std::string mailAttachmentContent;
        std::string mailAttachmentOption;
        int mailAttachmentNum = 0;

    private:
        template <class Row>
        RewardData(std::string masterId, int start, int end, const Row& row);
    };
    using RewardList = std::vector<RewardData>;

    static RewardList GetRewardForRank(RewardList rewards, int rank);

    void SetData(const ResponseMultiRaidQuestData& row, EMultiRaidCategory category);
    // Forgets only the category and the special attacks.
    void Clear();

    void SetUserQuestID(int id) { userQuestID = id; }
    void SetIsUseItem(bool isUsed) { isUseItem = isUsed; }
    // Only the reply with a quest's details has its rewards.
    void CopyRewardLists(const UserMultiRaidQuestData& source);

    // Tells apart the raids of one quest: the raid's id, its host's and the quest's.
    std::string DivisionID() const;
    bool IsEmpty() const { return DivisionID().empty(); }

    // Everything that the event says of the quest, whoever plays it.
    const RaidQuestDefinition& Definition() const { return definition; }
    const std::string& RaidQuestMasterId() const { return definition.raid_quest_master_id; }
    const std::string& QuestName() const { return definition.raid_quest_name; }
    const std::string& ScriptId() const { return definition.script_id; }
    const std::string& OpenkeyItemMasterId() const { return definition.raid_quest_openkey_item_master_id; }
    int OpenkeyItemNum() const { return definition.raid_quest_openkey_item_value; }
    int RaidQuestDangerRate() const { return definition.raid_quest_danger_rate; }
    int RaidQuestUseStamina() const { return definition.raid_quest_consume_standard_stamina_value; }
    int RaidBossHpColor() const { return definition.raid_boss_hp_color; }
    const std::string& RaidQuestSpecialMention() const { return definition.raid_quest_special_mention; }
    const std::string& RaidQuestOpenConditionExplainText() const;
    EMultiRaidQuestKind RaidQuestKindType() const;
    int GetSpecialAttackType(int index) const { return specialAttackTypes(index); }
    const std::shared_ptr<UserQuestDetailData>& QuestDetailData() const { return userQuestDetailData; }
    // That of the first kind of enemy.
    GameDefine::EAttributeType QuestAttribute() const;

    EMultiRaidCategory QuestCategoryType() const { return categoryType; }
    bool IsShowOnly() const { return isShowOnly; }
    bool IsUseItem() const { return isUseItem; }
    // The quest needs a key, and none has been used yet.
    bool IsItemCondition() const { return !OpenkeyItemMasterId().empty() && !isUseItem; }
    bool IsQuestClear() const { return raidClearStatus == GameDefine::EQuestClearStatus::Clear || IsInCompleteList(); }
    bool IsNewQuest() const;
    bool IsReliefStatusNew() const { return categoryType == EMultiRaidCategory::Reliefed && IsNewQuest(); }

    int UserQuestID() const { return userQuestID; }
    const UserRaidQuestData& RaidQuestUserData() const { return raid; }
    // For the help request, which keeps the server's cool-down and a full fight on the quest.
    UserRaidQuestData& MutableRaidQuestUserData() { return raid; }
    bool HasUserQuestData() const { return raid.userId != 0; }
    bool IsRaidStatusBossAlive() const;
    bool IsParticipantMax() const { return HasUserQuestData() && raid.raidParticipantNum == raid.raidParticipantMax; }
    const UserRaidReliefData& RaidReliefData() const { return userRaidReliefData; }
    bool HasReliefData() const { return userRaidReliefData.user_id != 0; }
    // When help may again be asked of both everyone and friends.
    DateTime ReliefLimitTime() const;

    int RaidLevel() const { return raidLevel; }
    int RaidBossHpNow() const { return enemyAggregateData.now_boss_life; }
    int RaidBossHpMax() const { return enemyAggregateData.max_boss_life; }
    int RaidBossCombatPower() const { return enemyAggregateData.combat_power; }
    const std::vector<RaidEnemyListData>& RaidEnemyList() const { return userRaidEnemyList; }
    bool IsBreak() const { return boss && boss->isBreak && !IsInCompleteList(); }
    DateTime BreakEndTime() const { return boss ? boss->breakEndDate : DateTime::MinValue(); }

    // Two times run out: the session of the running raid, and the period in which the quest is offered. An emergency
    // quest is offered only for as long as its raid runs.
    DateTime SessionEndTime() const;
    DateTime QuestPeriodTime() const { return IsEmergency() ? raid.raidSessionEndDate : conditionRaidQuestEndDate; }
    bool IsValidQuestPeriodTime() const { return QuestPeriodTime() != DateTime::MinValue(); }
    bool IsShowQuestLeftTime() const { return HasUserQuestData() && !IsQuestClear() && !IsEmergency(); }
    bool IsShowQuestPeriodTime() const;

    const std::shared_ptr<UserRewardData>& FirstRewardData() const { return firstRewardData; }
    const RewardList& RankingRewardList() const { return rankingRewardList; }
    const RewardList& GuestRewardList() const { return guestRewardList; }
    const RewardList& HostRewardList() const { return hostRewardList; }

private:
    void SetEnemies(const ResponseMultiRaidQuestData& row);
    void SetRewards(const ResponseMultiRaidQuestData& row);
    bool IsEmergency() const { return RaidQuestKindType() == EMultiRaidQuestKind::Emergency; }
    bool IsInCompleteList() const { return categoryType == EMultiRaidCategory::Complete; }

    RaidQuestDefinition definition;
    SpecialAttackTypes specialAttackTypes;
    std::shared_ptr<UserQuestDetailData> userQuestDetailData = std::make_shared<UserQuestDetailData>();

    EMultiRaidCategory categoryType = EMultiRaidCategory::None;
    GameDefine::EQuestClearStatus raidClearStatus = GameDefine::EQuestClearStatus::New;
    bool isUseItem = false;
    bool isShowOnly = false;
    DateTime conditionRaidQuestEndDate;

    int userQuestID = 0;
    int raidLevel = 0;
    UserRaidQuestData raid;
    UserRaidReliefData userRaidReliefData;
    EnemyAggregateDataList enemyAggregateData;
    std::vector<RaidEnemyListData> userRaidEnemyList;
    std::optional<RaidEnemyListData> boss;

    std::shared_ptr<UserRewardData> firstRewardData = std::make_shared<UserRewardData>();
    RewardList rankingRewardList;
    RewardList guestRewardList;
    RewardList hostRewardList;
};

// What one participant has contributed to a raid.
using UserMultiRaidRankingData = ResponseMultiRaidQuestDetail::RaidUserRankingData;

// A raid quest with its participants.
class UserMultiRaidQuestDetailData {
public:
    void SetData(const ResponseMultiRaidQuestDetail& reply, EMultiRaidCategory category);
    void SetQuestData(std::shared_ptr<UserMultiRaidQuestData> quest) { questData = std::move(quest); }

    const std::vector<UserMultiRaidRankingData>& RankingDataList() const { return rankingDataList; }
    // None before the first fill.
    const std::shared_ptr<UserMultiRaidQuestData>& QuestData() const { return questData; }

private:
    std::vector<UserMultiRaidRankingData> rankingDataList;
    std::shared_ptr<UserMultiRaidQuestData> questData;
};

} // namespace VQX
