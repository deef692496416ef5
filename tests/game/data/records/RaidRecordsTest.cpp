/*
 * Checks the raid records: the event with its quest lists, one quest's detail, the ranking and the
 * rewards. Some tests read served replies, while others build small ones with the fixture's Quest
 * and Running, which make an idle quest and give it a session. The time rules are tested by moving
 * the player's clock or by placing dates around the fixed Now. Several tests end with an empty
 * reply, since what is cleared and what is kept differs between records.
 */
#include "engine/base/WallClock.h"
#include "game/data/records/raid/UserMultiRaidEvent.h"
#include "game/data/records/raid/UserMultiRaidRanking.h"
#include "game/data/records/raid/UserMultiRaidRewards.h"
#include "tests/game/data/records/RecordsTest.h"

namespace VQX::Testing {
namespace {

using Category = EMultiRaidCategory;
using Kind = EMultiRaidQuestKind;
using testing::ElementsAre;

class RaidRecordsTest : public RecordsTest {
protected:
    static ResponseMultiRaidQuestData Quest(std::string id, Kind kind)
    {
        ResponseMultiRaidQuestData quest;
        quest.raid_quest_master_id = std::move(id);
        quest.raid_quest_kind_type = static_cast<int>(kind);
        return quest;
    }

    // Gives a quest a session opened by the host, ending at the given time. The quest is taken by
    // value, so the caller's own stays idle.
    static ResponseMultiRaidQuestData Running(ResponseMultiRaidQuestData quest, int host, DateTime end)
    {
        quest.user_raid_quest_data.MakePresent() = {
            .user_raid_quest_id = 9, .user_id = host, .raid_session_end_date = end.ToString()};
        return quest;
    }

    UserMultiRaidEvent raid;
};

TEST_F(RaidRecordsTest, TheEventIsFilled)
{
    raid.SetData(Served<ResponseMultiRaidEvent>("raid"));

    EXPECT_TRUE(raid.IsInEventSession());
    EXPECT_EQ(raid.EventPoint(), 850);
    EXPECT_EQ(raid.NoticeData().mission, 2);
    EXPECT_EQ(raid.CurrentEventData()->ConsumptionRateList().at(0).CampaignRaidStaminaScale(), 0.5f);
    EXPECT_TRUE(raid.IsCampaign());
    EXPECT_EQ(raid.CampaignData()->endDate, DateTime(2099, 12, 31, 23, 59, 59));
    EXPECT_EQ(raid.CampaignGroupData()->boostEffectAmount, 50);
    EXPECT_TRUE(raid.IsFirstStoryPlay());
    EXPECT_EQ(player.RaidStaminaMaxValue(), 5);

    // The id joins two numbers and the quest's master id. Both are 0 for this new quest, while the
    // one in the detail test has 1234 and 2001.
    const auto quest = raid.GetRaidQuestDataForDivisionID("0_0_RAID_QST_01");
    ASSERT_TRUE(quest);
    EXPECT_TRUE(quest->IsNewQuest());
    EXPECT_EQ(quest->RaidBossHpMax(), 50000);
    EXPECT_EQ(quest->QuestAttribute(), GameDefine::EAttributeType::Invalid) << "the reply lists no attributes";
    EXPECT_FALSE(quest->QuestDetailData()->ClearRewardData());

    // The end itself is already outside the event: at exactly that time the session is over.
    player.SetLocalNowTime(raid.CurrentEventData()->RaidEventEndData());
    EXPECT_FALSE(raid.IsInEventSession());
}

TEST_F(RaidRecordsTest, AnEmptyReplyEmptiesTheListsAndLeavesTheStamina)
{
    raid.SetData({});
    EXPECT_TRUE(raid.IsEmpty());

    raid.SetData(Served<ResponseMultiRaidEvent>("raid"));
    // Filled first, so that there is something to clear. The quests, the campaign and the notices
    // go, but the event points stay at 850 and the stamina at 5.
    raid.SetData({});

    EXPECT_TRUE(raid.GetQuestListAtCategory(Category::Normal).empty());
    EXPECT_FALSE(raid.IsCampaign());
    EXPECT_FALSE(raid.CampaignGroupData());
    EXPECT_EQ(raid.NoticeData().mission, 0);
    EXPECT_EQ(raid.EventPoint(), 850);
    EXPECT_EQ(player.RaidStaminaNowValue(), 5);
}

TEST_F(RaidRecordsTest, OnlyTwentyFinishedQuestsAreKept)
{
    // With 21 finished quests one is dropped and the list reports that it was over the limit.
    // Exactly 20 fit, so nothing is reported.
    for (const std::size_t count : {21, 20}) {
        raid.SetData({.raid_event_list = {{.complete = std::vector(count, Quest("Q", Kind::Quest))}}});
        EXPECT_EQ(raid.GetQuestListAtCategory(Category::Complete).size(), 20);
        EXPECT_EQ(raid.IsQuestCompleteListOver(), count > 20);
    }
}

TEST_F(RaidRecordsTest, ACampaignsEffectIsTheFirstThatHasAnId)
{
    // The campaign itself needs no id, only its row. The first effect row is blank and is passed
    // over, so the amount of 50 comes from the second.
    raid.SetData({.raid_event_list = {{.campaign_boost_list = {{.end_date = Now.ToString()}},
                                       .campaign_boost_group_list = {
                                           {}, {.boost_effect_master_id = "BST", .boost_effect_amount = 50}}}}});
    EXPECT_EQ(raid.CampaignData()->endDate, Now);
    EXPECT_EQ(raid.CampaignGroupData()->boostEffectAmount, 50);
}

TEST_F(RaidRecordsTest, ASessionEndsWithItsQuestsPeriodAtTheLatest)
{
    const DateTime periodEnd = Now.AddHours(1);
    const DateTime raidEnd = Now.AddHours(2);
    // The period ends an hour before the raid, so the session end shows which of the two was used.
    // Only AttrZan is cut short by its period; Quest and Emergency keep the raid's end, though
    // Emergency still shows the period.
    const struct {
        Kind kind;
        DateTime sessionEnd;
        bool showsLeftTime;
        bool showsPeriod;
    } cases[] = {{Kind::Quest, raidEnd, true, false},
                 {Kind::AttrZan, periodEnd, true, true},
                 {Kind::Emergency, raidEnd, false, true}};

    for (const auto& expected : cases) {
        auto row = Running(Quest("Q", expected.kind), 56, raidEnd);
        row.condition_raid_quest_end_date = periodEnd.ToString();
        const auto quest = UserMultiRaidQuestData::Create(row, Category::Normal);
        EXPECT_EQ(quest->SessionEndTime(), expected.sessionEnd);
        EXPECT_EQ(quest->IsShowQuestLeftTime(), expected.showsLeftTime);
        EXPECT_EQ(quest->IsShowQuestPeriodTime(), expected.showsPeriod);
    }
}

TEST_F(RaidRecordsTest, TheReliefLimitIsTheLaterOfUpToTwoTimes)
{
    auto row = Running(Quest("Q", Kind::Quest), 56, Now);
    // Builds the quest anew from the row at each call, so times added to the row later are taken
    // in.
    const auto limit = [&] { return UserMultiRaidQuestData::Create(row, Category::Normal)->ReliefLimitTime(); };
    // With no times at all the limit is the smallest date, which lies before any real time.
    EXPECT_EQ(limit(), DateTime::MinValue());

    // The row keeps what was added, so the first pass checks one time and the second checks two,
    // where the later wins.
    for (const DateTime time : {Now, Now.AddMinutes(5)}) {
        row.user_raid_quest_data->raid_request_target_next_time_list.push_back({0, time.ToString()});
        EXPECT_EQ(limit(), time);
    }
}

TEST_F(RaidRecordsTest, QuestsAreSortedAndBothWordsRefine)
{
    using enum MenuDefine::EListOrderType;
    using enum MenuDefine::EListSortType;
    auto idle = Quest("B", Kind::Quest);
    idle.enemy_aggregate_data.MakePresent().character_attribute_list = {{"ATTRI_ZAN", 1}};
    // A runs for two hours and is the only Emergency, B has no session but lists ATTRI_ZAN, and C
    // runs for one hour under host 8, who is the player's friend.
    raid.SetData({.raid_event_list = {{.normal = {Running(Quest("A", Kind::Emergency), 7, Now.AddHours(2)), idle,
                                                  Running(Quest("C", Kind::Quest), 8, Now.AddHours(1))}}},
                  .user_friend_id_list = {8}});
    // Joins the ids in the order shown, so one string checks both the order and what was left out.
    const auto shown = [&](auto... condition) {
        std::string ids;
        for (const auto& quest :
             raid.GetDatas_BySortInfos(raid.GetSortInfo_ByCondition(Category::Normal, condition...)))
            ids += quest->RaidQuestMasterId();
        return ids;
    };

    // Nothing here sets a rarity or a level, so all three are equal. Descending rarity then turns
    // the reply's order round, while descending level leaves it as it is.
    EXPECT_EQ(shown(Desc, Rarity), "CBA");
    EXPECT_EQ(shown(Desc, Level), "ABC");
    // B and C are both of the kind Quest and keep their order, and the Emergency comes last.
    EXPECT_EQ(shown(Asc, RAID_KIND), "BCA");
    // A quest without a session sorts as having the least time left, so B is first here and last
    // in the descending order.
    EXPECT_EQ(shown(Asc, LEFT_TIME), "BCA");
    EXPECT_EQ(shown(Desc, LEFT_TIME), "ACB");
    // The two words hold different refinements, and one match is enough: B has the attribute, C
    // has the friend, and A has neither.
    EXPECT_EQ(shown(Asc, Rarity, raid.REFINEMENT_BIT_ZAN, raid.REFINEMENT_BIT_FRIEND), "BC");
}

TEST_F(RaidRecordsTest, TheDetailIsFilledAndEmptied)
{
    UserMultiRaidQuestDetailData detail;
    detail.SetData(Served<ResponseMultiRaidQuestDetail>("raid/detail"), Category::Reliefed);
    const auto quest = detail.QuestData();

    EXPECT_EQ(detail.RankingDataList().size(), 2);
    EXPECT_EQ(quest->DivisionID(), "1234_2001_RAID_QST_01");
    EXPECT_TRUE(quest->IsRaidStatusBossAlive());
    // Rank 3 gets two rewards and rank 4 gets one, so more than one reward can apply to the same
    // rank.
    EXPECT_EQ(quest->GetRewardForRank(quest->RankingRewardList(), 3).size(), 2);
    EXPECT_EQ(quest->GetRewardForRank(quest->RankingRewardList(), 4).size(), 1);

    // The quest fetched before is asked again, so this also shows that the emptying reaches a
    // quest a caller still holds.
    detail.SetData({}, Category::Normal);
    EXPECT_FALSE(quest->HasUserQuestData());
    EXPECT_FALSE(quest->IsBreak());
}

TEST_F(RaidRecordsTest, TheRankingIsFilledAndEmptied)
{
    UserMultiRaidRanking ranking;
    ranking.SetData(Served<ResponseMultiRaidRanking>("raid/ranking"));
    EXPECT_TRUE(ranking.HasQuestKindType(Kind::KindAll));
    EXPECT_EQ(ranking.GetRankingData(Kind::KindAll, EMultiRaidRankingType::Total)->GetMyRanking(), 2);
    // A ranking type that the reply does not have gives nothing, even when its quest kind is
    // known.
    EXPECT_FALSE(ranking.GetRankingData(Kind::KindAll, EMultiRaidRankingType::High));
    EXPECT_EQ(ranking.GetUpdateTime(), Now.AddHours(-1));

    // An empty reply brings no update time, and the wall clock is used in its place. It is moved
    // three days on so that the result cannot be confused with Now or with the earlier time.
    WallClock::Fix(Now.AddDays(3));
    ranking.SetData({});
    EXPECT_EQ(ranking.GetUpdateTime(), Now.AddDays(3));
}

TEST_F(RaidRecordsTest, PointRewardsAreGroupedIntoSteps)
{
    UserMultiRaidEventRewardData rewards;
    auto reply = Served<ResponseMultiRaidEventReward>("raid/event_point_reward");
    rewards.SetData(reply);

    // A reference, so the last check sees the list after it was emptied.
    const auto& steps = rewards.eventRewardSetList;
    ASSERT_EQ(steps.size(), 3);
    EXPECT_EQ(steps[0]->eventRewardDataList.size(), 2);
    // The first step is already acquired and so not open to get, the second can be got, and the
    // third cannot yet.
    EXPECT_THAT((std::array{steps[0]->IsAcquired(), steps[0]->IsGet(), steps[1]->IsGet(), steps[2]->IsGet()}),
                ElementsAre(true, false, true, false));
    rewards.SetEventPoint(2000);
    // The new points count for the steps after Reset, and with 2000 of them two steps can be got.
    rewards.Reset();
    EXPECT_EQ(rewards.RewardGetNum(), 2);

    // Without the player's point data no step can be got, though the steps themselves are still in
    // the reply.
    reply.user_event_point_data = {};
    rewards.SetData(reply);
    EXPECT_EQ(rewards.RewardGetNum(), 0);
    rewards.SetData({});
    EXPECT_TRUE(steps.empty());
}

TEST_F(RaidRecordsTest, PendingRewardsCountOnlyTheirEventPoints)
{
    UserMultiRaidQuestRewardMyList pending;
    pending.SetData(Served<ResponseMultiRaidQuestRewardMyList>("raid/reward/mylist"));
    EXPECT_EQ(pending.GetEventPoint(), 30);

    // A blank row still makes an entry, with a quest id of 0, while a reply without rows leaves
    // the list empty.
    pending.SetData({.raid_my_reward_list = {{}}});
    EXPECT_EQ(pending.myListData.at(0)->userRaidQuestData.user_raid_quest_id, 0);
    pending.SetData({});
    EXPECT_TRUE(pending.myListData.empty());
}

} // namespace
} // namespace VQX::Testing
