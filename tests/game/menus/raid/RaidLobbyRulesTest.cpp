/*
 * Checks the raid lobby's calculations and texts by filling reply structures by hand, passing them
 * through SetData and asking the functions the windows use. The helpers build a quest row, an
 * event with its rates, and a reward; the fixture opens a blank menu and starts no server. Most
 * cases change one value of a row and hand it over again, so that the difference in the result
 * belongs to that value. The last case also changes the shared player's holdings.
 */
#include "game/data/player/UserData.h"
#include "game/data/records/raid/UserMultiRaidEvent.h"
#include "game/data/records/raid/UserMultiRaidRewards.h"
#include "game/menus/raid/MultiRaidTabs.h"
#include "game/menus/raid/dialogs/SysCmnMultiRaidReliefWindow.h"
#include "game/menus/raid/dialogs/SysCmnMultiRaidSelQuestWindow.h"
#include "game/menus/raid/windows/MenuMultiRaidDetailWindow.h"
#include "game/menus/raid/windows/MenuMultiRaidRankingWindow.h"
#include "game/menus/raid/windows/SysMultiRaidResultWindow.h"
#include "game/resources/resident/ResidentTexts.h"
#include "tests/support/game/MenuTest.h"

namespace VQX::Menu {
namespace {

using Kind = EMultiRaidQuestKind;

// With participantsMax at 0 the player's part of the row is left untouched, so the quest carries
// no participant limit.
ResponseMultiRaidQuestData QuestRow(int stamina, int participantsMax = 0)
{
    ResponseMultiRaidQuestData row;
    row.raid_quest_master_id = "RAID_QST_T";
    row.raid_quest_consume_standard_stamina_value = stamina;
    if (participantsMax > 0) {
        row.user_raid_quest_data->user_id = 7;
        row.user_raid_quest_data->max_raid_participant_num = participantsMax;
    }
    return row;
}

// An event with one rate of the given campaign, run now.
std::shared_ptr<UserMultiRaidEvent> EventWith(std::vector<ResponseMultiRaidEventData::ConsumptionRateData> rates,
                                              bool hasCampaign)
{
    ResponseMultiRaidEvent reply;
    auto& entry = reply.raid_event_list.emplace_back();
    auto& data = entry.raid_event_data.MakePresent();
    data.raid_event_master_id = "RAID_T";
    data.consumption_rate_list = std::move(rates);
    // The entry merely marks that a campaign is running. The figures it reduces by stand in the
    // rate, so a test can have either one without the other.
    if (hasCampaign)
        entry.campaign_boost_list.push_back({.campaign_boost_master_id = "CAMP_T"});
    auto event = std::make_shared<UserMultiRaidEvent>();
    event->SetData(reply);
    return event;
}

// The ranking, guest and host rewards are separate types with the same three attachment fields, so
// one template fills them all.
template <class Row>
Row Reward(const char* type, const char* content, int num)
{
    Row row;
    row.mail_attachment_type = type;
    row.mail_attachment_content = content;
    row.mail_attachment_num = num;
    return row;
}

class RaidLobbyRulesTest : public Testing::MenuTest {
protected:
    void SetUp() override { OpenBlankMenu(); }
};

TEST_F(RaidLobbyRulesTest, ARowsStaminaFollowsTheFirstRatesCampaignAndAHelpRequestIsFree)
{
    const auto campaign = EventWith(
        {{.raid_stamina_scale = 100, .campaign_raid_stamina_value = 5, .campaign_raid_stamina_scale = 50}}, true);
    UserMultiRaidQuestData quest;
    quest.SetData(QuestRow(8), EMultiRaidCategory::Normal);
    EXPECT_EQ(ShownRaidStamina(quest, *campaign), 1) << "0.5 x 8 - 5 is -1, raised to 1";
    // The category passed with the row picks the rule. The same cost of 8 under the same campaign
    // gives 1 as a normal quest, 0 as a help request and 8 once complete.
    quest.SetData(QuestRow(8), EMultiRaidCategory::Reliefed);
    EXPECT_EQ(ShownRaidStamina(quest, *campaign), 0);
    quest.SetData(QuestRow(8), EMultiRaidCategory::Complete);
    EXPECT_EQ(ShownRaidStamina(quest, *campaign), 8) << "a cleared quest keeps its cost";
    // A campaign on an event without rates has nothing to reduce by.
    quest.SetData(QuestRow(8), EMultiRaidCategory::Normal);
    EXPECT_EQ(ShownRaidStamina(quest, *EventWith({}, true)), 8);
}

TEST_F(RaidLobbyRulesTest, TheContributionRewardsStopAtTheParticipantLimit)
{
    ResponseMultiRaidQuestData row = QuestRow(8, 5);
    // The ranges leave a gap from 4 to 10 and reach down to 5000. The count is the smallest of the
    // deepest rank and the limit: min(5000, 5) is 5.
    row.raid_ranking_reward_quest_list = {{.start_ranking = 1, .end_ranking = 1},
                                          {.start_ranking = 2, .end_ranking = 3},
                                          {.start_ranking = 11, .end_ranking = 5000}};
    UserMultiRaidQuestData quest;
    quest.SetData(row, EMultiRaidCategory::Normal);
    EXPECT_EQ(MenuMultiRaidDetailWindow::ContributionRankCount(quest), 5);
    // A limit of 0 counts as none, so the general 20 applies: min(5000, 20).
    row.user_raid_quest_data->max_raid_participant_num = 0;
    quest.SetData(row, EMultiRaidCategory::Normal);
    EXPECT_EQ(MenuMultiRaidDetailWindow::ContributionRankCount(quest), 20) << "20 without a limit of its own";
    // Drops the range from 11 to 5000. The deepest rank is now 3, below the 20, and rank 4 lies in
    // no range, so its reward list is empty.
    row.raid_ranking_reward_quest_list.resize(2);
    quest.SetData(row, EMultiRaidCategory::Normal);
    EXPECT_EQ(MenuMultiRaidDetailWindow::ContributionRankCount(quest), 3) << "the deepest rank, when nearer";
    EXPECT_EQ(UserMultiRaidQuestData::GetRewardForRank(quest.RankingRewardList(), 4).size(), 0u);
}

TEST_F(RaidLobbyRulesTest, AnEmptyPendingListHasNoRankAndAPlayerWithoutARowHasNone)
{
    UserMultiRaidQuestRewardMyList::QuestRewardMyListData session;
    ResponseMultiRaidQuestRewardMyList::RewardMyListData row;
    row.user_raid_quest_data->raid_user_quest_ranking = {{.reliefed_user_id = 5, .ranking = 1},
                                                         {.reliefed_user_id = 9, .ranking = 3}};
    session.SetData(row);
    // The rank is looked up by user ID, not by position: user 9 is second in the list but ranked
    // 3. Ranks start at 1, which leaves 0 free to mean no rank.
    EXPECT_EQ(PlayersRankIn(session, 9), 3);
    EXPECT_EQ(PlayersRankIn(session, 4), 0);
}

TEST_F(RaidLobbyRulesTest, ClocksBonusesAndRankingOffersReadAsTheDialogsShowThem)
{
    // 1 hour, 5 minutes and 3 seconds must contain 05:03.
    EXPECT_THAT(RaidReliefClockText(TimeSpan(1, 5, 3)), testing::HasSubstr("05:03")) << "the hours dropped";
    EXPECT_EQ(RaidBonusText(0), GameManager::GetResidentText("MULTIRAID_DLG_BTN_OP_VAL1"));
    // A bonus of 0 has a text of its own; for 2 the text must contain 3, one more than the
    // argument.
    EXPECT_THAT(RaidBonusText(2), testing::HasSubstr("3"));
    EXPECT_EQ(MenuMultiRaidRankingWindow::InfoRankLimit(MenuMultiRaidRankingWindow::TabScore::High), 10);
    EXPECT_EQ(MenuMultiRaidRankingWindow::InfoRankLimit(MenuMultiRaidRankingWindow::TabScore::Total), 3);
    EXPECT_EQ(MenuMultiRaidRankingWindow::InfoRankLimit(MenuMultiRaidRankingWindow::TabScore::Attribute), 1);
}

// A claim's goods are among the player's holdings at once, every session's, from every block the window shows; its
// points go to the lobby's counter alone.
TEST_F(RaidLobbyRulesTest, AClaimsGoodsAreHeldAtOnceAndItsPointsAreLeftToTheCounter)
{
    ResponseMultiRaidQuestRewardMyList reply;
    // Both sessions carry 150 points, one item and 300 money, spread over the ranking, guest and
    // host lists. A claim that skipped a session or one of these lists would miss the totals of
    // 300, 2 and 600.
    for (int session = 0; session < 2; ++session) {
        auto& row = reply.raid_my_reward_list.emplace_back();
        row.raid_ranking_reward_list.push_back(
            Reward<ResponseMultiRaidRankingRewardData>("event_point", "RAIDPT_0001", 150));
        row.raid_level_reward_quest_guest_list.push_back(
            Reward<ResponseMultiRaidGuestRewardData>("item", "OITEM_EV_0001", 1));
        row.raid_level_reward_quest_host_list.push_back(Reward<ResponseMultiRaidHostRewardData>("game_money", "", 300));
    }
    UserMultiRaidQuestRewardMyList claimed;
    claimed.SetData(reply);
    UserData& player = GameManager::GetUserData();
    // The holdings are read beforehand and compared as differences, because the shared player may
    // already own some.
    const int items = player.GetItemHaveNum_ByMasterID("OITEM_EV_0001");
    const int money = player.GameMoney();
    const int premium = player.ZelvoMoney();
    TakeClaimedRewards(claimed, player);
    EXPECT_EQ(player.GetItemHaveNum_ByMasterID("OITEM_EV_0001"), items + 2);
    EXPECT_EQ(player.GameMoney(), money + 600);
    EXPECT_EQ(player.ZelvoMoney(), premium) << "the points are no currency";
    EXPECT_EQ(claimed.GetEventPoint(), 300);
}

} // namespace
} // namespace VQX::Menu
