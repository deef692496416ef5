/*
 * Runs the battle's result screen in its real scene and checks its pages, dialogs, timing and ways
 * out. A test builds reward records, puts them in a Setting, opens the scene with it and then
 * follows the screen's step and page index. A page works in Reward_Update and comes to rest in
 * Reward_Wait, from where Next or the auto retry moves on until the screen reports its end. The
 * auto type, the stamina meters, the selected raid and the season's end are shared game state, so
 * tests set them before they open the screen.
 */
#include "game/menus/result/BattleResultQuest.h"

#include "engine/animation/Animator.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "game/battle/handover/BattleData.h"
#include "game/battle/handover/BtlPartyDesc.h"
#include "game/data/master/MasterLookups.h"
#include "game/data/master/MasterSack.h"
#include "game/data/player/UserData.h"
#include "game/data/player/UserStaminaData.h"
#include "game/data/player/party/UserPartyData.h"
#include "game/data/player/party/UserPartyUnitData.h"
#include "game/data/player/profile/UserProfileData.h"
#include "game/data/records/raid/UserMultiRaidEventData.h"
#include "game/data/records/raid/UserMultiRaidQuestData.h"
#include "game/menus/pvp/NewPveMenuTop.h"
#include "game/menus/result/RewardPages.h"
#include "game/resources/sound/SoundManager.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/text/TextController.h"
#include "tests/support/game/MenuTest.h"

namespace VQX::Menu {
namespace {

using EPresentType = GameDefine::EPresentType;

// Holds the screen opened last together with builders for the records. The builders return new
// objects on each call, so a test may change a record without touching another test.
class ResultScreenTest : public Testing::MenuTest {
protected:
    using Step = BattleResultQuest::Step;

    void SetUp() override { OpenBlankMenu(); }

    // Loads the screen over the blank menu and hands it the settings, as the battle does at its end.
    Ref<BattleResultQuest> Open(BattleResultQuest::Setting setting)
    {
        // The handle reads as empty once the load is over. The wait's lambda holds it by
        // reference, so it must stay a named local.
        const TaskHandle load = Root().LoadChildScene({.assetName = "result"});
        WaitUntil("the result screen", [&load] { return !load; });
        const Ref<GameObject> root = Wait("Canvas_result");
        // Kept in the fixture because the waits capture this and read the screen from there. A
        // test that opens the scene again replaces it.
        screen = root->GetComponent<BattleResultQuest>();
        BattleResultScreen::Of(*root)->SetData(std::move(setting)); // as the battle hands them over
        return screen;
    }

    // Tells nothing about which page is in that step, as the pages share their steps. Where that
    // matters, a test compares RewardIdx too.
    void WaitForStep(Step step)
    {
        WaitUntil("the screen's step", [this, step] { return screen->CurrentStep() == step; });
    }

    // Seconds until the condition holds.
    double SecondsUntil(std::string_view what, const std::function<bool()>& isReached)
    {
        // The end is noticed only when the condition is next looked at, so a result can be a
        // little late and the tests leave a margin.
        const double start = Time::Elapsed();
        WaitUntil(what, isReached);
        return Time::Elapsed() - start;
    }

    // The level is 3 before and after, so the page as built has no rank-up. Tests that want one
    // change the levels afterwards.
    static std::shared_ptr<RewardRankPointData> RankPage(int nowExp, int newExp, int nowCoin, int newCoin)
    {
        auto page = std::make_shared<RewardRankPointData>();
        page->nowLv = page->newLv = 3;
        page->nowExp = nowExp;
        page->newExp = newExp;
        page->nowCoin = nowCoin;
        page->newCoin = newCoin;
        page->boostExpPer = 20;
        page->nextExp = {100, 300, 600, 1000};
        return page;
    }

    // Each box holds 100 more than the one before: ItemPage(3) gives 100, 200 and 300 of game
    // money. The first box alone gets the 10, and overOnLast goes to the last; with a single box
    // both fall on the same one.
    static std::shared_ptr<RewardGetItemData> ItemPage(int boxes, int overOnLast = 0)
    {
        auto page = std::make_shared<RewardGetItemData>();
        for (int index = 0; index < boxes; ++index)
            page->itemList.emplace_back(static_cast<int>(EPresentType::GameMoney), "", "", 100 * (index + 1),
                                        index + 1 == boxes ? overOnLast : 0, index == 0 ? 10 : 0);
        return page;
    }

    // One is enough to clear the mission, so reached is 1 for a cleared mission and 0 for an open
    // one.
    static ResultQuestStarData Mission(int number, int reached, const char* name)
    {
        ResultQuestStarData mission;
        mission.mission_set_no = number;
        mission.comp_num = 1;
        mission.now_num = reached;
        mission.mission_name = name;
        mission.mission_reward_data->mail_attachment_type = "item";
        mission.mission_reward_data->mail_attachment_content = "OITEM_RM_0001";
        mission.mission_reward_data->mail_attachment_num = 3;
        return mission;
    }

    // Every kind of page, with what a won tower floor, a raid and a league match would give.
    static RewardList EveryPage()
    {
        auto missions = std::make_shared<RewardBattleClearData>();
        // Each pair is one mission before and after the battle: the first was cleared already, the
        // second goes from 0 to 1 now, the third stays open. The test of the marks relies on these
        // three states in this order.
        missions->questStarList = {{Mission(0, 1, "クエストをクリアする"), Mission(0, 1, "クエストをクリアする")},
                                   {Mission(1, 0, "3ターン以内にクリアする"), Mission(1, 1, "3ターン以内にクリアする")},
                                   {Mission(2, 0, "誰も倒れずにクリアする"), Mission(2, 0, "誰も倒れずにクリアする")}};
        auto rank = std::make_shared<RewardRankData>();
        rank->nowLv = rank->newLv = 12;
        rank->nowExp = rank->newExp = 3000;
        auto nest = std::make_shared<RewardNestBossDamageData>();
        // The figures agree with each other: 8000 less the 3000 received leaves the target of
        // 5000.
        nest->bossHPNow = 8000;
        nest->bossHPTar = 5000;
        nest->bossHPMax = 10000;
        nest->bossRecvDamage = 3000;
        nest->myTotalPoint = 5000;
        auto raid = std::make_shared<RewardRaidBossDamageData>();
        // The score equals the life taken: 900000 less 650000 is 250000.
        raid->bossHPNow = 900000;
        raid->bossHPTar = 650000;
        raid->bossHPMax = 1000000;
        raid->bossHPColor = 250000;
        raid->getScore = 250000;
        raid->highScore = 410000;
        auto event = std::make_shared<RewardEventPointData>();
        // A gain of 650 that stays 150 short of the next reward at 2000.
        event->eventPointData.old_user_event_point_data->event_point = 1200;
        event->eventPointData.new_user_event_point_data->event_point = 1850;
        event->eventPointData.next_event_accum_reward_data->event_accum_reward_value = 2000;
        event->eventPointData.next_event_accum_reward_data->mail_attachment_type = "item";
        event->eventPointData.next_event_accum_reward_data->mail_attachment_content = "OITEM_GC_0001";
        event->eventPointData.next_event_accum_reward_data->mail_attachment_num = 5;
        event->eventPointData.boost_percent = 50;
        auto league = std::make_shared<RewardPvpLagueData>();
        league->isWon = true;
        // Thirty points more within the same league, so this record opens no promotion overlay.
        league->beforePoint = 380;
        league->afterPoint = 410;
        league->beforeLeague = league->afterLeague = "Minor_3";
        auto formation = std::make_shared<RewardFormationData>();
        formation->oldFormationData.user_formation_id = 7;
        formation->oldFormationData.formation_master_id = "FRM_0002";
        formation->oldFormationData.level = 2;
        formation->oldFormationData.exp = 40;
        // Starts as a copy, so id, master and level cannot differ and only the experience moves,
        // from 40 to 60.
        formation->newFormationData = formation->oldFormationData;
        formation->newFormationData.exp = 60;
        auto friendly = std::make_shared<RewardFriendlyRateData>();
        friendly->party = std::make_shared<Battle::BtlPartyDesc>();
        friendly->party->partyData_User = std::make_shared<UserPartyData>();
        // The remainder picks the place: 1001 goes to 1, 1006 to 2 and 1012 to 0, so place 3 stays
        // empty.
        for (const int card : {1001, 1006, 1012}) // three of four places
            friendly->party->partyData_User->GetUnitData(card % 4)->SetMainUnit(card);
        // Two boxes of money and two of items make a page of four.
        auto items = ItemPage(2);
        items->itemList.emplace_back(static_cast<int>(EPresentType::Item), "OITEM_RM_0001", "", 3, 0, 0);
        items->itemList.emplace_back(static_cast<int>(EPresentType::Item), "OITEM_WM_0002", "", 1, 0, 0);
        // The order is relied on elsewhere: tests take the missions at 2, the raid at 5, the
        // league at 7 and the friendship page from the back, and the list of pictures follows it
        // as well.
        return {RankPage(0, 0, 5000, 6200), rank, missions, items, nest, raid, event, league, formation, friendly};
    }

    Ref<BattleResultQuest> screen;
};

TEST_F(ResultScreenTest, StepsThroughItsPagesAndEndsAfterTheLast)
{
    BattleResultQuest::Setting setting;
    setting.Clear();
    setting.rewardList = {RankPage(120, 120, 5000, 6200), ItemPage(3)};
    Open(std::move(setting));
    WaitForStep(Step::Reward_Update);
    EXPECT_TRUE(Wait("TitlePack/Win")->IsActiveSelf());
    // Looked up with FindDeep because it is expected to be hidden, where Wait is used for what
    // should appear.
    EXPECT_FALSE(screen->GetGameObject()->FindDeep("Lose")->IsActiveSelf());
    Expect("Title_BG/Text_Title", "ランク");

    const double counting =
        SecondsUntil("the count's end", [this] { return screen->CurrentStep() == Step::Reward_Wait; });
    EXPECT_NEAR(counting, 1.3, 0.1) << "0.3 s of wait, then a second of counting";
    // The count has to land exactly on the new coin value given to RankPage.
    Expect("ValueObj_WithImage/rightValue", "6200");
    Shot("result-rank.png");

    Tap("Button_Next");
    // The step goes back from Reward_Wait to Reward_Update, which shows that the next page has
    // begun.
    WaitForStep(Step::Reward_Update);
    EXPECT_EQ(screen->RewardIdx(), 1);
    Expect("Title_BG/Text_Title", "獲得アイテム");
    WaitForStep(Step::Reward_Wait);
    Shot("result-items.png");

    Tap("Button_Next");
    WaitUntil("the end", [this] { return screen->IsEnd(); });
    EXPECT_FALSE(screen->IsRetryQuest());
    EXPECT_FALSE(screen->IsError_ReturnTitle());
}

TEST_F(ResultScreenTest, EveryKindOfPageShowsItsRecord)
{
    // One name for each page, in the order of EveryPage. The array's size also sets how often Next
    // is tapped, so a page added there needs a name here; otherwise the screen stays on it and the
    // last wait fails.
    static constexpr std::array<const char*, 10> Pictures = {
        "result-rank.png",      "result-rank-only.png", "result-missions.png", "result-items.png",
        "result-nest.png",      "result-raid.png",      "result-event.png",    "result-league.png",
        "result-formation.png", "result-friendship.png"};
    BattleResultQuest::Setting setting;
    setting.Clear();
    setting.rewardList = EveryPage();
    Open(std::move(setting));
    for (int page = 0; page < static_cast<int>(Pictures.size()); ++page) {
        // The index is compared as well as the step, since just after a tap the step may still be
        // the Reward_Wait of the page before.
        WaitUntil("the page's end",
                  [this, page] { return screen->RewardIdx() == page && screen->CurrentStep() == Step::Reward_Wait; });
        Sleep(0.5f);
        Shot(Pictures[page]);
        Tap("Button_Next");
    }
    WaitUntil("the end", [this] { return screen->IsEnd(); });
}

TEST_F(ResultScreenTest, AGainOverTwoRanksFlashesTwiceAndThenOpensTheRankUpDialog)
{
    // Going from 120 to 500 passes both 240 and 420, hence the two flashes. The levels below must
    // say the same, 2 to 4.
    auto page = RankPage(120, 500, 0, 0); // the sample's ranks 3 and 4 begin at 240 and 420
    page->nowLv = 2;
    page->newLv = 4;
    // Takes the place of the helper's own list, whose steps do not match those ranks.
    page->nextExp = GameManager::GetMasterSack().GetRankLevelExpList(); // as the reply's rank list gives them
    BattleResultQuest::Setting setting;
    setting.Clear();
    setting.rewardList = {page};
    Open(std::move(setting));
    WaitForStep(Step::Reward_Update);
    const Ref<GameObject> flash = Wait("Canvas_result")->FindDeep("Null_Gage_LvUP");
    int flashes = 0;
    bool wasShown = false;
    // Counts only the change from hidden to shown, so a flash that stays up over several looks
    // counts once. The state is noted at every look, before the dialog is asked for, so that the
    // last flash is not lost.
    WaitUntil("the rank-up dialog", [&] {
        if (flash->IsActiveSelf() && !wasShown)
            ++flashes;
        wasShown = flash->IsActiveSelf();
        return screen->IsOpenRankupWindow();
    });
    EXPECT_EQ(flashes, 2);
    Expect("Image_Exp/Text_PLv_Num", "4");
    Sleep(0.5f);
    Expect("Canvas_Cmn_Dialog_000_Result", "最大スタミナ"); // rank 2 to 4 raises it from 31 to 33
    Tap("ButtonView/Button_Next");
    WaitForStep(Step::Reward_Wait);
}

TEST_F(ResultScreenTest, APromotionOpensItsOverlayAtTheCountsEndAndSwitchesTheCrest)
{
    // Index 7 is the league page. If the order of EveryPage changed, the cast would give null and
    // the next line would fail.
    auto league = std::dynamic_pointer_cast<RewardPvpLagueData>(EveryPage()[7]);
    // Points, change and new league are set together so the record stays consistent: 380 to 460,
    // and Minor_3 to Minor_2.
    league->afterPoint = 460;
    league->leagueChange = PVP_LEAGUE_PROMOTION;
    league->afterLeague = "Minor_2";
    BattleResultQuest::Setting setting;
    setting.Clear();
    setting.rewardList = {league};
    Open(std::move(setting));
    WaitUntil("the promotion", [this] { return screen->IsOpenPromotionWindow(); });
    Expect("Promotion", "錬士 第２級");
    Sleep(0.5f);
    Shot("result-promotion.png");
    Tap("Promotion/ButtonTap");
    // The overlay must be gone before the page is expected to rest.
    Gone("Promotion");
    WaitForStep(Step::Reward_Wait);
}

TEST_F(ResultScreenTest, TheFriendshipPagesAnimationPlaysItsSoundAsTheHeartsCome)
{
    BattleResultQuest::Setting setting;
    setting.Clear();
    // The friendship page stands last in EveryPage. Alone in the list it is page 0, so its sound
    // has to come without a tap.
    setting.rewardList = {EveryPage().back()};
    Open(std::move(setting));
    WaitUntil("the friendship sound", [] { return SoundManager::IsPlay("SE_OUI_RESULT_0003"); });
    EXPECT_EQ(screen->RewardIdx(), 0);
}

TEST_F(ResultScreenTest, ALeagueResultAfterItsSeasonsEndSaysSoAndLeavesForTheTitle)
{
    // The cases are placed around the player's own clock, so they hold whenever the test runs.
    const DateTime now = GameManager::GetUserData().LocalNowTime();
    struct Case {
        const char* what;
        DateTime end;
        bool isTimedOut;
    };
    // The default DateTime means that no end is known, and it must not count as one that has
    // passed.
    const Case cases[] = {{"ended an hour ago", now.AddHours(-1), true},
                          {"ends in an hour", now.AddHours(1), false},
                          {"never given by the league's top", DateTime(), false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // These return references to shared state, so each case writes its own values over those
        // of the last. The third case leaves the end unset again.
        NewPveMenuTop::endTime() = c.end;
        NewPveMenuTop::seasonName() = "春の陣";
        NewPveMenuTop::turmName() = "第二節";
        BattleResultQuest::Setting setting;
        setting.Clear();
        setting.rewardList = {EveryPage()[7]};
        Open(std::move(setting));
        WaitForStep(Step::Reward_Wait);
        // The time-out shows when the page is left, not when it opens.
        Tap("Button_Next");
        if (c.isTimedOut) {
            // The message is made from the season and the part named above.
            Expect("Canvas_Cmn_Dialog_000_Decide", "春の陣の第二節が終了したため");
            Tap("Button_No");
        }
        WaitUntil("the end", [this] { return screen->IsEnd(); });
        EXPECT_EQ(screen->IsError_ReturnTitle(), c.isTimedOut);
        // The scene has to be gone before the next case, or Open could find the old Canvas_result
        // and hand its settings to the wrong screen.
        Root().UnLoadChildScene("result");
        Gone("Canvas_result");
    }
}

TEST_F(ResultScreenTest, ItemBoxesOpenAFifthOfASecondApartAfterHalfASecond)
{
    BattleResultQuest::Setting setting;
    setting.Clear();
    setting.rewardList = {ItemPage(5)};
    Open(std::move(setting));
    WaitForStep(Step::Reward_Update);
    const auto page = std::dynamic_pointer_cast<RewardGetItemUI>(screen->NowReward());
    ASSERT_TRUE(page);
    // Measured from the moment Reward_Update was noticed, hence the margin around the half second.
    EXPECT_NEAR(SecondsUntil("the first box", [&page] { return page->OpenedBoxes() == 1; }), 0.5, 0.07);
    // Each interval counts down in whole frames, so it may take one frame more than its 0.2 s.
    const double rest = SecondsUntil("the fifth box", [&page] { return page->OpenedBoxes() == 5; });
    EXPECT_GE(rest, 0.79);
    // Four intervals lie between the first box and the fifth, 0.8 s in all. A frame of a thirtieth
    // of a second for each adds about 0.133 s, and with 0.01 s of slack the limit is about 0.943
    // s.
    EXPECT_LE(rest, 0.8 + 4 / 30.0 + 0.01);
}

TEST_F(ResultScreenTest, ATapOnThePageCompletesItAndNextThenMovesOn)
{
    BattleResultQuest::Setting setting;
    setting.Clear();
    setting.rewardList = {RankPage(0, 0, 100, 900), ItemPage(5)};
    Open(std::move(setting));
    WaitForStep(Step::Reward_Update);
    // Tapped while the coins still count from 100 to 900, so the page is completed by the tap
    // before its time.
    Tap("Button_Comp");
    WaitForStep(Step::Reward_Wait);
    EXPECT_EQ(screen->RewardIdx(), 0) << "completed with the tap area, the page waits for Next";
    // Gives the page a second in which it could turn by itself, which it must not do without the
    // auto retry.
    Sleep(1);
    EXPECT_EQ(screen->CurrentStep(), Step::Reward_Wait);
    Tap("Button_Next");
    WaitUntil("the second page", [this] { return screen->RewardIdx() == 1; });
}

TEST_F(ResultScreenTest, AnEmptyListClosesOnceAndEnds)
{
    BattleResultQuest::Setting setting;
    setting.Clear();
    Open(std::move(setting));
    WaitUntil("the end", [this] { return screen->IsEnd(); });
    // Closing the empty list moves the index on once, from 0 to 1. A higher value would mean that
    // it was closed again.
    EXPECT_EQ(screen->RewardIdx(), 1);
}

TEST_F(ResultScreenTest, TheLastPageOffersRetryOnlyWithStaminaAndFriendOnlyToAStranger)
{
    struct Case {
        int retryStamina;
        bool isFriend;
        bool showsRetry;
        bool showsFriend;
    };
    // The wish for a retry and the helper's data are the same in both cases, so the cost alone
    // decides on the retry button and isFriend alone on the friend button. A cost of 10 shows the
    // first, while -1 hides it.
    for (const Case& c : {Case{10, false, true, true}, Case{-1, true, false, false}}) {
        BattleResultQuest::Setting setting;
        setting.Clear();
        setting.rewardList = {RankPage(0, 0, 0, 0)};
        setting.isDispRetry = true;
        setting.retryStamina = c.retryStamina;
        setting.isFriend = c.isFriend;
        setting.helperData = std::make_shared<UserProfileData>();
        Open(std::move(setting));
        // With a single page the first is also the last, so its buttons can be checked without
        // turning pages.
        WaitForStep(Step::Reward_Update);
        EXPECT_EQ(screen->GetGameObject()->FindDeep("Button_Retry")->GetComponent<ButtonController>()->IsVisible(),
                  c.showsRetry)
            << c.retryStamina;
        EXPECT_EQ(screen->GetGameObject()->FindDeep("Button_Friend")->GetComponent<ButtonController>()->IsVisible(),
                  c.showsFriend)
            << c.isFriend;
        if (c.showsRetry)
            Shot("result-last-page.png");
        Root().UnLoadChildScene("result");
        Gone("Canvas_result");
    }
}

TEST_F(ResultScreenTest, AutoRetryTurnsThePagesAndRetriesWithEnoughStamina)
{
    // Set before the screen opens, so that it starts out retrying by itself.
    GameManager::GetBattleData().AutoType = BattleData::EAutoType::AutoRetry;
    BattleResultQuest::Setting setting;
    setting.Clear();
    setting.rewardList = {ItemPage(2), RankPage(0, 0, 0, 0)};
    setting.isDispRetry = true;
    // Zero is a valid cost, unlike -1, so the retry is still offered.
    setting.retryStamina = 0;
    Open(std::move(setting));
    EXPECT_FLOAT_EQ(screen->AutoRetryWaitTime(), 1.8f) << "the sample's property is 180 hundredths";
    EXPECT_TRUE(Wait("AutoRetry")->IsActiveSelf());
    // Nothing is tapped from here on: both pages and the retry must come from the auto retry
    // alone.
    WaitUntil("the retry", [this] { return screen->IsEnd(); });
    EXPECT_TRUE(screen->IsRetryQuest());
}

// After a login no reply has told the quest meter anything (its 0 of 0 is no figure of the server's), so a retry that
// costs stamina goes on and leaves the check to the quest's start, as the quest lists do; once a reply has filled the
// meter, a shortage stops the auto retry and offers the recovery.
TEST_F(ResultScreenTest, ARetryIsShortOfStaminaOnlyAgainstAMeterAReplyHasFilled)
{
    constexpr int Cost = 8;
    // Sets the auto type on each call, because a screen that runs short of stamina stops the auto
    // retry and the second opening must not depend on the first.
    const auto retry = [this] {
        GameManager::GetBattleData().AutoType = BattleData::EAutoType::AutoRetry;
        BattleResultQuest::Setting setting;
        setting.Clear();
        setting.rewardList = {RankPage(0, 0, 0, 0)};
        setting.isDispRetry = true;
        setting.retryStamina = Cost;
        return Open(std::move(setting));
    };
    UserStaminaData& meter = GameManager::GetUserData().QuestStaminaData();
    // Puts the meter back to the state before any reply, whatever was written to it earlier.
    meter.Init();
    retry();
    WaitUntil("the retry", [this] { return screen->IsEnd(); });
    EXPECT_TRUE(screen->IsRetryQuest());
    Root().UnLoadChildScene("result");
    Gone("Canvas_result");

    // Seven against a cost of eight is the smallest shortage, so this also checks the limit
    // itself.
    meter.RefreshFromServer(Cost - 1, 50, {}, {}, true);
    retry();
    // The dialog needs an answer from the player, so the auto retry must be off by now and no
    // retry decided.
    Wait("Canvas_Cmn_Dialog_000_Compare");
    EXPECT_FALSE(screen->IsAutoRetry());
    EXPECT_FALSE(screen->IsRetryQuest());
}

TEST_F(ResultScreenTest, AutoRetrySpendsNoIntervalOnTheUnopenedItemListAndClosesARankUpFirst)
{
    GameManager::GetBattleData().AutoType = BattleData::EAutoType::AutoRetry;
    auto rankUp = RankPage(0, 0, 0, 0);
    // The levels go from 3 to 4 while the experience stays 0, so the dialog here follows from the
    // levels and not from the count.
    rankUp->newLv = 4;
    BattleResultQuest::Setting setting;
    setting.Clear();
    // One page of each kind, as a battle gives them: a view completes only once.
    setting.rewardList = {ItemPage(1), rankUp, std::make_shared<RewardRankData>()};
    Open(std::move(setting));
    WaitForStep(Step::Reward_Update);
    EXPECT_FALSE(screen->IsOpenLimitOverItemList());
    const double firstTurn = SecondsUntil("the second page", [this] { return screen->RewardIdx() == 1; });
    // An interval is 1.8 s. Had one been spent on the item list first, the page would have turned
    // after 3.6 s at the earliest, so 2.4 s tells the two apart.
    EXPECT_LT(firstTurn, 2.4) << "its first interval turned the page";

    WaitUntil("the rank-up dialog", [this] { return screen->IsOpenRankupWindow(); });
    Sleep(0.5f);
    Shot("result-rank-up.png");
    // Half a second and the picture have already gone by since the dialog was seen, so less than a
    // full interval is left.
    const double closing = SecondsUntil("its close", [this] { return !screen->IsOpenRankupWindow(); });
    EXPECT_LT(closing, 1.8) << "within the interval";
    EXPECT_EQ(screen->RewardIdx(), 1) << "the interval that closed the dialog did nothing more";
    const double turning = SecondsUntil("the third page", [this] { return screen->RewardIdx() == 2; });
    EXPECT_GT(turning, 1.7) << "the page turns one interval, 1.8 s, later";
    EXPECT_LT(turning, 2.4);
}

TEST_F(ResultScreenTest, ATapWhileAutoRetryingMakesTheBattleAuto)
{
    GameManager::GetBattleData().AutoType = BattleData::EAutoType::AutoRetry;
    BattleResultQuest::Setting setting;
    setting.Clear();
    setting.rewardList = {RankPage(0, 0, 100, 900), ItemPage(2)};
    Open(std::move(setting));
    WaitForStep(Step::Reward_Update);
    Tap("Button_Comp");
    // The tap ends only the repeating: the type becomes Auto, so the battle itself still plays by
    // itself.
    EXPECT_EQ(GameManager::GetBattleData().AutoType, BattleData::EAutoType::Auto);
    EXPECT_FALSE(screen->IsAutoRetry());
    Gone("AutoRetry");
    // Longer than the 1.8 s interval, so a timer still running would have turned the page by now.
    Sleep(2.5f);
    EXPECT_EQ(screen->RewardIdx(), 0) << "nothing turns the page any more";
}

TEST_F(ResultScreenTest, ASuddenQuestShowsItsBannerAfterTheLastPageAndATapClosesItOnceItLoops)
{
    BattleResultQuest::Setting setting;
    setting.Clear();
    setting.rewardList = {RankPage(0, 0, 0, 0)};
    setting.suddinType = BattleResultQuest::EmergencyType::Sudden1;
    setting.suddinQuestName = "灯籠の間の異変";
    Open(std::move(setting));
    Wait("SuddenEmergency/Asset_Operation");
    Expect("SuddenEmergency/anchor/Window/Text_QuestName", "灯籠の間の異変");
    Sleep(0.3f);
    Shot("result-sudden.png");
    Tap("SuddenEmergency/ButtonTap");
    // The banner lies over the page, so Next is tapped only after it has gone.
    Gone("SuddenEmergency");
    Tap("Button_Next");
    WaitUntil("the end", [this] { return screen->IsEnd(); });
}

TEST_F(ResultScreenTest, OnlyAMissionClearedInThisBattlePlaysItsMark)
{
    auto missions = std::dynamic_pointer_cast<RewardBattleClearData>(EveryPage()[2]);
    BattleResultQuest::Setting setting;
    setting.Clear();
    setting.rewardList = {missions};
    Open(std::move(setting));
    WaitForStep(Step::Reward_Update);
    const auto rows = Wait("Mission/Scroll View/Viewport/Content")->Children();
    ASSERT_EQ(rows.size(), 4u) << "the hidden pattern and three rows";
    // The first child is the hidden pattern, so the row of mission n is child n + 1.
    const auto mark = [&rows](int row) { return rows[row + 1]->Find<Animator>("Anim_Symbol_001"); };
    // Lets a frame pass so that the animators enter their states. Within this fixture the plain
    // name Step means the screen's enum, so the driver's function is written in full.
    Journey::Driver::Step();
    // A mission cleared earlier stands in the end state at once, while one cleared now must still
    // be in the opening animation.
    EXPECT_TRUE(mark(0)->GetCurrentAnimatorStateInfo(0).IsName("Anim_Symbol_001_end")) << "cleared before";
    EXPECT_TRUE(mark(1)->GetCurrentAnimatorStateInfo(0).IsName("Anim_Symbol_001_in")) << "cleared now";
    EXPECT_FALSE(mark(2)->GetGameObject()->IsActiveSelf()) << "not cleared";
}

TEST_F(ResultScreenTest, ARetryThatUsesAnItemAsksFirstAndACancelKeepsTheLastPage)
{
    BattleResultQuest::Setting setting;
    setting.Clear();
    setting.rewardList = {RankPage(0, 0, 0, 0)};
    setting.isDispRetry = true;
    setting.retryStamina = 0;
    // Naming an item is enough to make the retry ask first. The number needed is 0, so the answer
    // Yes does not depend on what the sample player owns.
    setting.retryNeedItemMasterID = "OITEM_RM_0001";
    setting.retryNeedItemNum = 0;
    Open(std::move(setting));
    WaitForStep(Step::Reward_Update);
    Tap("Button_Retry");
    Wait("Canvas_Cmn_Dialog_000_Compare");
    Sleep(0.5f);
    Shot("result-retry-item.png");
    Tap("ButtonView/Button_No");
    Gone("Canvas_Cmn_Dialog_000_Compare");
    // After the cancel neither flag may be set, and the second tap below shows that the button
    // still works.
    EXPECT_FALSE(screen->IsRetryQuest());
    EXPECT_FALSE(screen->IsEnd());
    Tap("Button_Retry");
    Tap("ButtonView/Button_Yes");
    WaitUntil("the end", [this] { return screen->IsEnd(); });
    EXPECT_TRUE(screen->IsRetryQuest());
}

TEST_F(ResultScreenTest, ARaidEmergencyOpensAtThePagesEndAndThePageWaitsWhileItIsOpen)
{
    auto raid = std::dynamic_pointer_cast<RewardRaidBossDamageData>(EveryPage()[5]);
    // Life falls from 900000 to 0, so the boss is defeated on the same page that opens the
    // emergency. That one comes from its own flag and not from the life.
    raid->bossHPTar = 0;
    raid->isEmergency = true;
    raid->emergencyLv = 3;
    raid->emergencyQuestName = "大虚の襲来";
    BattleResultQuest::Setting setting;
    setting.Clear();
    setting.rewardList = {raid, RankPage(0, 0, 0, 0)};
    Open(std::move(setting));
    Wait("RaidEmergency/Asset_Operation");
    Expect("RaidEmergency/anchor/Window/Text_Lv", "3");
    Shot("result-raid-emergency.png");
    EXPECT_TRUE(screen->IsOpenRaidEmergencyEffect());
    // The count may be over by now, but the step must not become Reward_Wait until the overlay is
    // closed.
    EXPECT_EQ(screen->CurrentStep(), Step::Reward_Update) << "the page waits";
    Tap("RaidEmergency/ButtonTap");
    Gone("RaidEmergency");
    WaitForStep(Step::Reward_Wait);
    Shot("result-raid-defeated.png");
}

// A boss of one bar (no raid's bar size in the battle data) is near death at 30% of its life or less.
struct NearDeathCase {
    // Out of a life of 1000000, so 300000 is exactly 30%.
    int hpLeft;
    bool isStamped;
};

// Adds the parameter to the result screen's fixture, so each case runs as a test of its own with a
// newly opened menu.
class RaidBossMarkTest : public ResultScreenTest, public ::testing::WithParamInterface<NearDeathCase> {};

TEST_P(RaidBossMarkTest, StampsTheBossNearDeathOnlyBelowItsThreshold)
{
    auto raid = std::make_shared<RewardRaidBossDamageData>();
    // The boss starts each case at full life and only the life after the battle varies, so the
    // mark must follow from the latter.
    raid->bossHPNow = raid->bossHPMax = 1000000;
    raid->bossHPTar = GetParam().hpLeft;
    BattleResultQuest::Setting setting;
    setting.Clear();
    setting.rewardList = {raid};
    Open(std::move(setting));
    // The mark is read when the page has come to rest, not while the life still runs down.
    WaitForStep(Step::Reward_Wait);
    EXPECT_EQ(Wait("RaidBoss/Null_Toubatu")->Find("Dying")->IsActiveSelf(), GetParam().isStamped);
}

// The two middle cases enclose the limit: 31% gets no mark and 30% gets one, so the limit itself
// belongs to the marked side.
INSTANTIATE_TEST_SUITE_P(LifeLeft, RaidBossMarkTest,
                         ::testing::Values(NearDeathCase{950000, false}, NearDeathCase{310000, false},
                                           NearDeathCase{300000, true}, NearDeathCase{100000, true}));

TEST_F(ResultScreenTest, ARaidRetryThatCannotGoAheadLeavesTheButtonsWorking)
{
    // No raid is selected: the battle's preparation answers that there is no battle.
    BattleResultQuest::Setting setting;
    setting.Clear();
    setting.rewardList = {RankPage(0, 0, 0, 0)};
    // Sends the retry down the raid's way, which prepares a new battle before the screen may end.
    setting.isMulti = true;
    setting.isDispRetry = true;
    Open(std::move(setting));
    WaitForStep(Step::Reward_Update);
    screen->OnRetry();
    // Once the canvas group takes raycasts again, taps reach the buttons. Without this the tap on
    // Next would have no effect.
    WaitUntil("the buttons back", [this] { return screen->BgCanvasGroup()->BlocksRaycasts(); });
    Tap("Button_Next");
    WaitUntil("the end", [this] { return screen->IsEnd(); });
    // The screen ends through Next, so the failed attempt must not have left the retry flag set.
    EXPECT_FALSE(screen->IsRetryQuest());
}

// A raid of 20 stamina at the rate of scale 1.5, with 40 of the raid's stamina left.
void SelectSampleRaid(int stamina)
{
    // Writes to the shared player data, so a test calls this before it opens the screen. The event
    // brings the rates, the quest its standard cost, and the id picks the rate.
    UserData& player = GameManager::GetUserData();
    ResponseMultiRaidEventData event;
    // The scale is in hundredths: 20 stamina at 150 cost 20 × 150 / 100 = 30.
    event.consumption_rate_list.push_back(
        {.raid_consumption_rate_master_id = "RATE_HALF_AGAIN", .raid_stamina_scale = 150});
    auto eventData = std::make_shared<UserMultiRaidEventData>();
    eventData->SetData(event);
    player.SetSelMultiRaidEventData(eventData);
    ResponseMultiRaidQuestData quest;
    quest.raid_quest_consume_standard_stamina_value = 20;
    auto questData = std::make_shared<UserMultiRaidQuestData>();
    questData->SetData(quest, EMultiRaidCategory::Normal);
    player.SetSelMultiRaidQuestData(questData);
    // The same id as in the event's list, which ties the choice to the scale of 150.
    player.SetSelMultiRaidConsumptionRateMasterId("RATE_HALF_AGAIN");
    player.RaidStaminaData().RefreshFromServer(stamina, 100, player.LocalNowTime(), player.LocalNowTime(), true);
}

TEST_F(ResultScreenTest, AnAutoRetryingRaidPaysItsRateAndRetries)
{
    SelectSampleRaid(40);
    // Checked ahead of the run, so a wrong cost is told apart from a wrong payment.
    EXPECT_EQ(BattleResultQuest::AutoRetryRaidCost(), 30);
    GameManager::GetBattleData().AutoType = BattleData::EAutoType::AutoRetry;
    BattleResultQuest::Setting setting;
    setting.Clear();
    setting.rewardList = {RankPage(0, 0, 0, 0)};
    // No retryStamina is given: for a raid the cost comes from the selected quest and rate.
    setting.isMulti = true;
    setting.isDispRetry = true;
    Open(std::move(setting));
    WaitUntil("the retry", [this] { return screen->IsEnd(); });
    EXPECT_TRUE(screen->IsRetryQuest());
    // 40 less 30 leaves 10, which also shows that the cost was taken exactly once.
    EXPECT_EQ(GameManager::GetUserData().RaidStaminaNowValue(), 10);
}

TEST_F(ResultScreenTest, ReadsWhatItsPagesWouldHaveDividedByOrReadFromMissingRows)
{
    // A league without a row gives an empty name, and the caller has to cope with that.
    EXPECT_EQ(RewardRankUpUI::IconOf("NO_SUCH_LEAGUE"), "");
    // Counts of zero are replaced by 1 and 20, so neither can end up as a divisor of zero. Counts
    // that are set, such as 3 and 8, pass through unchanged.
    EXPECT_EQ(BattleResultQuest::ReliefCounts(0, 0), std::make_pair(1, 20));
    EXPECT_EQ(BattleResultQuest::ReliefCounts(3, 8), std::make_pair(3, 8));
    // A rank of two digits puts the arrow 30 units further out than a rank of one.
    EXPECT_EQ(RewardRankUpUI::ArrowX(12), -140);
    EXPECT_EQ(RewardRankUpUI::ArrowX(5), -110);

    ResultEventPointData event;
    // Only the raid's threshold is set here, so it is the one used: 5000 less 1200 is 3800.
    event.next_event_accum_reward_data->raid_event_accum_reward_value = 5000;
    EXPECT_EQ(RewardEventPointUI::PointsLeft(event, 1200), 3800) << "the raid's threshold, not minus the total";
    // With both thresholds set the event's own comes first: 2000 less 1200 is 800, and the raid's
    // 5000 plays no part.
    event.next_event_accum_reward_data->event_accum_reward_value = 2000;
    EXPECT_EQ(RewardEventPointUI::PointsLeft(event, 1200), 800);
}

} // namespace
} // namespace VQX::Menu
