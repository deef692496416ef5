#pragma once

#include "game/data/records/raid/UserMultiRaidCampaignBoost.h"
#include "game/data/records/raid/UserMultiRaidEventData.h"
#include "game/data/records/raid/UserMultiRaidQuestData.h"
#include "game/data/records/sorting/RefinementBits.h"
#include "game/data/records/sorting/SortInfo.h"

#include <map>

namespace VQX {

// The player's scores in the event.
using UserMultiRaidBattleData = RequestRaidBattleReceive;

// The raid event that runs now: its settings, the player's standing, and its quests by category.
class UserMultiRaidEvent : public SortedList<UserMultiRaidQuestData, SortItemInfo<std::string>>,
                           public RaidQuestRefinementBits {
public:
    using CategoryType = EMultiRaidCategory;
    using QuestKindType = EMultiRaidQuestKind;
    using RankingType = EMultiRaidRankingType;
    using UserEventPointData = ResponseMultiRaidUserEventPointData;
    using UserNoticeCountData = ResponseUserNoticeCountData;

    // Its entries' ids are the quests' `DivisionID`s.
    struct SSortInfo : SortInfo<SSortItemInfo> {
        void Clear() { *this = {}; }

        CategoryType categoryType = CategoryType::Normal;
    };

    // The most finished quests that are kept of one reply.
    static constexpr int QuestCompleteShowListMax = 20;
    // How many may take part in a raid, where no reply says.
    static constexpr int RaidQuestEntryMax() { return 20; }

    // Takes the first event of the reply, and refreshes the player's raid stamina. The quests are new records.
    void SetData(const ResponseMultiRaidEvent& reply);

    bool IsEmpty() const { return !eventData || eventData->RaidEventMasterId().empty(); }
    bool IsInEventSession() const;
    // None before the first fill.
    const std::shared_ptr<UserMultiRaidEventData>& CurrentEventData() const { return eventData; }

    int EventPoint() const { return userEventPointData.event_point; }
    const UserMultiRaidBattleData& RaidBattleData() const { return raidBattleData; }
    const UserNoticeCountData& NoticeData() const { return noticeData; }
    bool IsFriendId(int userId) const;

    bool IsCampaign() const { return campaignBoost.IsCampaign(); }
    auto CampaignData() const { return campaignBoost.CampaignBoost(); }
    auto CampaignGroupData() const { return campaignBoostGroup.GetCampaignData(); }

    RecordList<UserMultiRaidQuestData> GetQuestListAtCategory(CategoryType category) const;
    // The reply had more finished quests than are kept.
    bool IsQuestCompleteListOver() const { return isQuestCompleteListOver; }
    // By `DivisionID`: in all categories, in their order, or in one.
    std::shared_ptr<UserMultiRaidQuestData> GetRaidQuestDataForDivisionID(const std::string& divisionId) const;
    std::shared_ptr<UserMultiRaidQuestData> GetRaidQuestDataForUserID(CategoryType category,
                                                                      const std::string& divisionId) const;

    // The story that the lobby plays by itself, until it has been played.
    std::shared_ptr<UserMultiRaidQuestData> GetFirstStoryData() const;
    bool IsFirstStoryPlay() const;

    // The flags of both words are one set of alternatives.
    SSortInfo GetSortInfo_ByCondition(CategoryType category, MenuDefine::EListOrderType orderType,
                                      MenuDefine::EListSortType sortType, int refinementBit0 = 0,
                                      int refinementBit1 = 0, const ExcludeDelegates& excludeDelegates = {}) const;
    RecordList<UserMultiRaidQuestData> GetDatas_BySortInfos(const SSortInfo& info) const;

private:
    void SetQuests(const ResponseMultiRaidEventList& event);

    std::shared_ptr<UserMultiRaidEventData> eventData;
    UserEventPointData userEventPointData;
    UserMultiRaidBattleData raidBattleData;
    UserNoticeCountData noticeData;
    std::vector<int> userFriendIdList;
    UserMultiRaidCampaignBoost campaignBoost;
    UserMultiRaidCampaignBoostGroup campaignBoostGroup;
    std::map<CategoryType, RecordList<UserMultiRaidQuestData>> questLists;
    bool isQuestCompleteListOver = false;
};

} // namespace VQX
