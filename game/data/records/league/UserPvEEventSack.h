#pragma once

#include "game/core/define/LeagueTypes.h"
#include "game/data/player/rewards/UserRewardData.h"
#include "game/data/records/RecordCounts.h"
#include "game/data/wire/league/LeagueRecords.h"

// The first league runs in events, or seasons, each with at most one open term.
namespace VQX {

// What a grade earns in a term.
class UserPvETermRewardData : public PlayerRecord<UserPvETermRewardData> {
public:
    void SetData(const ResponseUserPvETermRewardData& row);

    const std::shared_ptr<UserRewardData>& RewardData() const { return rewardData; }

    PlayerValue<GameDefine::EPvERank> PvERank = GameDefine::EPvERank::None;

private:
    std::shared_ptr<UserRewardData> rewardData;
};

class UserPvETermData : public PlayerRecord<UserPvETermData> {
public:
    void SetData(const ResponseUserPvETermData& row);

    const RecordList<UserPvETermRewardData>& RewardList() const { return rewardList; }

    PlayerText EventMasterID;
    PlayerText PveTurmMasterID;
    PlayerText PveTurmName;
    PlayerDate StartDate;
    PlayerDate EndDate;
    PlayerInt NowTermCount; // 0 while no term is open
    PlayerInt NeedPvePoint; // to be ranked

private:
    RecordList<UserPvETermRewardData> rewardList;
};

// What a range of places earns in a season. Both ends count.
class UserPvEEventRewardData : public PlayerRecord<UserPvEEventRewardData> {
public:
    void SetData(const ResponseUserPvEEventRewardData& row);

    const std::shared_ptr<UserRewardData>& RewardData() const { return rewardData; }

    PlayerText EventRewardMasterID;
    PlayerInt StartRanking;
    PlayerInt EndRanking;
    PlayerValue<GameDefine::EPvERank> PvERank = GameDefine::EPvERank::None;

private:
    std::shared_ptr<UserRewardData> rewardData;
};

class UserPvEEventData : public PlayerRecord<UserPvEEventData> {
public:
    // `Constant` is the standing league.
    enum class EPvEType { Invalid = -1, Constant, Event };

    void SetData(const ResponseUserPvEEventData& row);

    const std::shared_ptr<UserPvETermData>& OpenTermData() const { return openTermData; }
    int eventRewardNum() const { return CountOf(eventRewardList); }
    std::shared_ptr<UserPvEEventRewardData> GetEventRewardData_ByIndex(int index) const;

    PlayerText EventMasterID;
    PlayerText ScoreMasterID;
    PlayerText SeriesMasterID;
    PlayerValue<EPvEType> PvEType = EPvEType::Invalid;
    PlayerDate StartDate;
    PlayerDate EndDate;
    PlayerInt needPVEPoint; // to be ranked
    PlayerInt UseRecoveryStaminaItemNum;

    // The rules, the picture and the rewards: as keys of the URL table, and as addresses.
    PlayerText URLID;
    PlayerText ImageURLID;
    PlayerText rewardURLID;
    std::string url;
    std::string image_url;
    std::string reward_url;

    std::string pveEventName;
    std::string ranking_condition_text;
    std::vector<std::string> guideTextList;
    std::vector<pveEffectOvra> bonusOvraList; // the characters' bonuses
    pveBonusOvraData bonusData;               // when they apply

private:
    std::shared_ptr<UserPvETermData> openTermData = std::make_shared<UserPvETermData>();
    RecordList<UserPvEEventRewardData> eventRewardList;
};

// The events that are open now.
class UserPvEEventSack {
public:
    void Clear() { events.clear(); }
    void SetData(const ResponseUserPvEEventList& reply);

    std::shared_ptr<UserPvEEventData> GetEventData_ByPvEType(UserPvEEventData::EPvEType type) const;
    std::shared_ptr<UserPvEEventData> GetConstantEventData() const;

private:
    RecordList<UserPvEEventData> events;
};

} // namespace VQX
