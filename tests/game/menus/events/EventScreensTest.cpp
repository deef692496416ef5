/*
 * Drives the event list, event page, ranking and reward windows against the test server, and
 * checks a few static helpers for wording, sorting and counting directly. Each fixture test starts
 * the server, logs in, and usually scripts a reply or the player's points before the tap or Open
 * that makes the client ask for them. Open then keeps the current controller, whose Scene() tells
 * which sub-screen is up and whether a switch is still running. WaitForSwitch has to follow
 * whatever changes the sub-screen, or the checks after it may read the previous one.
 */
#include "engine/base/Json.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RectTransform.h"
#include "game/data/player/DataStore.h"
#include "game/data/player/UserData.h"
#include "game/data/player/UserStaminaData.h"
#include "game/menus/events/questEvent.h"
#include "game/menus/events/questEventMenuController.h"
#include "game/menus/events/questEventQuestDetail.h"
#include "game/menus/events/questEventQuestInfo.h"
#include "game/menus/events/questEventRankingData.h"
#include "game/menus/events/questEventRankingReward.h"
#include "game/menus/events/questEventRewardWindow.h"
#include "game/menus/events/questEventScrollParts.h"
#include "game/menus/events/questEventTop.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/text/TextController.h"
#include "tests/driver/ScreenReader.h"
#include "tests/server/GameServer.h"
#include "tests/server/state/GameStore.h"
#include "tests/server/state/Player.h"
#include "tests/support/game/MenuTest.h"
#include "tests/support/game/ServerTest.h"

#include <fmt/format.h>

namespace VQX::Menu {
namespace {

using name = QuestEventSceneName;
using questEventConnection::eventReward;
using Testing::GameServer;

constexpr const char* Festival = "EVT_0001";
constexpr const char* RewardSteps = "api/v1/event/accum/reward/EVT_0001";
constexpr const char* Receive = "Asset_Data/Image_TotalPoint/Button_Confirm";
// The festival's quest of 15 stamina.
constexpr const char* GuardTheLights = "祭の灯を守れ";
// The error window with its close button alone: the player stays.
constexpr const char* StayingError =
    R"({"return_status": 422, "error_data": {"title": "エラー", "body": "少し待ってください。", "buttonBitFlag": 8}})";

// Builds the body of a reward steps reply, one entry of a single item for each value, in the order
// given. Steps({100, 300}) yields two entries that differ in event_accum_reward_value alone.
std::string Steps(std::initializer_list<int> values)
{
    std::string steps;
    // The comma goes in front of an entry and is left out while the string is still empty, so the
    // list has no stray comma. Doubled braces in the format are literal JSON braces.
    for (const int value : values)
        steps += fmt::format(R"({}{{"mail_attachment_type": "item", "mail_attachment_content": "OITEM_EV_0000",
                              "mail_attachment_num": 1, "event_accum_reward_value": {}}})",
                             steps.empty() ? "" : ",", value);
    return R"({"event_accum_reward_list": [)" + steps + "]}";
}

// The event screens against the test server's events, as the fixed player.
class EventScreensTest : public Testing::MenuTest {
protected:
    // The server has to be running before the login, which talks to it.
    void SetUp() override
    {
        StartServer();
        OpenBlankMenu();
        Testing::ServerTest::LogInAsTheFixedPlayer();
    }

    // Opens the screen and waits for its first sub-screen.
    void Open(SceneArgs arguments = {})
    {
        // The arguments are moved on into the request. With none given, the menu starts on its
        // event list.
        Root().RequestChangeMenu(EMenuType::QuestEvent, true, std::move(arguments), true);
        WaitForMenu(EMenuType::QuestEvent);
        // Taken again at each Open, so that later reads go to the menu scene now shown and not to
        // one left behind.
        controller = Root().NowMenuScene().As<questEventMenuController>();
        WaitForSwitch();
    }

    void WaitForSwitch()
    {
        // Both parts are needed: before the first sub-screen is chosen no change may be running
        // yet, but the name is still Inv. An empty controller keeps the wait going instead of
        // being dereferenced.
        WaitUntil("the sub-screen", [this] {
            return controller && !controller->Scene().nowSceneChange && controller->Scene().nowSceneName != name::Inv;
        });
    }

    void OpenFestival() { Open({MenuQuestEventCtrlSettings{.eventMasterID = Festival}}); }

    // Changes the player on the server alone. The client goes on with its own figures until it
    // reads them again, so a test calls Open afterwards. The events part is written with the
    // festival as its one entry.
    void SetPoints(int earned, int received)
    {
        Server().Change([earned, received](Testing::GameStore& store) {
            Testing::Player(store.GetDatabase(), GameServer::FixedPlayerId)
                .SetPart("events", JsonValue::Object{{Festival, JsonValue::Object{{"event_point", earned},
                                                                                  {"recv_event_point", received}}}});
        });
    }

    // Reads the server's store, not the client's copy, so a test can tell a claim that was
    // recorded from one that is merely shown. A missing entry gives -1, which differs from a
    // recorded 0.
    int ServerReceived()
    {
        const Testing::Player player(Server().Store().GetDatabase(), GameServer::FixedPlayerId);
        return player.Part("events").value_or(JsonValue())[Festival]["recv_event_point"].AsInt(-1);
    }

    // The rows of the list, by event.
    Ref<GameObject> RowOf(const std::string& eventId)
    {
        const Ref<GameObject> content = Wait("Asset_ListBase/Scroll View/Viewport/Content");
        for (const Ref<GameObject>& row : content->Children()) {
            // A row is recognised by its button's label, which holds the event id. Inactive rows
            // and children without a button are passed over, and no match gives an empty
            // reference.
            const auto button = row->GetComponent<ButtonController>();
            if (row->IsActiveSelf() && button && button->Label() == eventId)
                return row;
        }
        return {};
    }

    static std::string TextAt(const Ref<GameObject>& object, std::string_view path)
    {
        return object->Find<TextController>(path)->GetText();
    }

    // Taps the row of the event page's quest of that title.
    void TapQuest(std::string_view title)
    {
        const Ref<GameObject> content = Wait("Quest_BG/Scroll View/Viewport/Content");
        for (const Ref<GameObject>& row : content->Children()) {
            if (row->IsActiveSelf() && TextAt(row, "gfx/Img_Chapter_Widget/Txt_ChapterTitle") == title) {
                // Tap finds its target by name, so the row picked by its title first gets a name
                // of its own.
                row->SetName("Row_Chosen");
                Tap("Row_Chosen");
                return;
            }
        }
        // Reached only when no active row has the title. FAIL needs a function returning void,
        // which is why this helper hands nothing back.
        FAIL() << title;
    }

    Ref<questEventMenuController> controller;
};

TEST(EventTimes, TheTimeLeftIsWordedByItsLargestPart)
{
    // A fixed clock: atoIkutu receives just the end date as text and measures it against the local
    // time set below.
    const DateTime now(2026, 1, 15, 12, 0, 0);
    const struct {
        // Each span is cut down to its largest whole part, never rounded up: 49 hours are 2 days,
        // 3:59 is 3 hours, and 45 seconds are 0 minutes. Zero itself already counts as ended.
        TimeSpan left;
        const char* text;
    } cases[] = {
        {TimeSpan(49, 0, 0), "2日"},   {TimeSpan(25, 0, 0), "1日"}, {TimeSpan(3, 59, 0), "3時間"},
        {TimeSpan(0, 59, 59), "59分"}, {TimeSpan(0, 0, 45), "0分"}, {TimeSpan(0, 0, 0), "終了"},
        {TimeSpan(0, 0, -1), "終了"},
    };
    GameManager::GetUserData().SetLocalNowTime(now);
    for (const auto& [left, text] : cases)
        EXPECT_EQ(questEventTop::atoIkutu((now + left).ToString()), text) << left.TotalSeconds();
    EXPECT_EQ(questEventTop::atoIkutu("no date"), "終了") << "the least date has passed";
    EXPECT_EQ(questEventTop::BadgeText(99), "99");
    // 99 is the last number written out; from 100 the badge shows a fixed text.
    EXPECT_EQ(questEventTop::BadgeText(100), "100+");
}

TEST(EventRewards, StepsStillToComeComeFirst)
{
    std::vector<eventReward> steps(5);
    const int values[] = {50, 150, 300, 600, 1000};
    for (std::size_t i = 0; i < steps.size(); ++i)
        steps[i].event_accum_reward_value = values[i];
    // Captures the vector by reference, so each call lists the order as it stands after the latest
    // sort.
    const auto order = [&steps] {
        std::vector<int> seen;
        for (const eventReward& step : steps)
            seen.push_back(step.event_accum_reward_value);
        return seen;
    };
    // With 150 received, the steps 50 and 150 are behind the player and move to the end. Both
    // halves keep rising order.
    questEventRewardWindow::SortSteps(steps, 150);
    EXPECT_EQ(order(), (std::vector<int>{300, 600, 1000, 50, 150}));
    // A step is ready when it lies above the received mark and not above the points earned. With
    // 420 earned and 150 received that leaves 300 alone, as 600 is still out of reach.
    EXPECT_EQ(questEventRewardWindow::CountReady(steps, 420, 150), 1);
    // Sorts the list already rearranged above: 300 now equals the received mark and so moves from
    // the front to the very end.
    questEventRewardWindow::SortSteps(steps, 300);
    EXPECT_EQ(order(), (std::vector<int>{600, 1000, 50, 150, 300}));
    EXPECT_EQ(questEventRewardWindow::CountReady(steps, 420, 300), 0);
    EXPECT_EQ(questEventRewardWindow::CountReady(steps, 420, 299), 1) << "a step of 300 with 299 received is ready";
}

TEST(EventPanels, TheListStartsNearItsNewQuestsAndTheExchangeShowsEachItemOnce)
{
    // The default of -1 matches no index, so no quest in the list is sudden unless a test asks for
    // one.
    const auto quests = [](std::initializer_list<int> statuses, int suddenAt = -1) {
        std::vector<ResponseQuestDetailData> list;
        for (const int status : statuses) {
            list.push_back({.status = status});
            // After the push, size minus one is the index of the quest just added.
            if (static_cast<int>(list.size()) - 1 == suddenAt)
                list.back().quest_sudden_detail_data->quest_sudden_detail_master_id = "QSD";
        }
        return list;
    };
    // In the lists without a sudden quest, the row is the index of the first quest with status 0:
    // three quests of status 2000 ahead of it give 3, two give 2, none gives 0.
    EXPECT_EQ(questEventQuestDetail::ScrollRowOf(quests({2000, 2000, 2000, 0, 0})), 3);
    EXPECT_EQ(questEventQuestDetail::ScrollRowOf(quests({2000, 2000, 0, 0})), 2);
    EXPECT_EQ(questEventQuestDetail::ScrollRowOf(quests({0})), 0);
    EXPECT_EQ(questEventQuestDetail::ScrollRowOf(quests({2000, 2000, 0, 0}, 1)), 0) << "a sudden quest: the top";

    std::vector<questEventConnection::itemExchangeList> offers;
    // Five offers name four items, OITEM_EV_0000 twice, and the repeat must not add a second
    // entry.
    for (const char* item : {"OITEM_EV_0000", "OITEM_EV_0001", "OITEM_EV_0000", "OITEM_WM_0000", "OITEM_WM_0001"})
        offers.push_back({.low_order_item_master_id = item});
    EXPECT_EQ(questEventQuestInfo::PaidItems(offers),
              (std::vector<std::string>{"OITEM_EV_0000", "OITEM_EV_0001", "OITEM_WM_0000", "OITEM_WM_0001"}));
}

TEST_F(EventScreensTest, TheListCountsTheRewardsReadyAndGreysAPlayedOutEvent)
{
    Open();
    // The list has been shown once by now, so the numbers below also prove that a second Open
    // reads points and steps afresh.
    SetPoints(730, 200);
    Server().SetReply(RewardSteps, Steps({100, 300, 500, 700, 900}));
    Open();
    EXPECT_EQ(controller->Scene().nowSceneName, name::Quest_Event_Top);
    // Of the five steps, 300, 500 and 700 lie above the 200 received and within the 730 earned;
    // 100 has been taken and 900 is not reached.
    EXPECT_EQ(controller->nokoriHosyuSuu(Festival), 3);
    const Ref<GameObject> festival = RowOf(Festival);
    ASSERT_TRUE(festival);
    EXPECT_EQ(TextAt(festival, "gfx/Asset_Updata/Image_Base/Text"), "3");
    EXPECT_EQ(TextAt(festival, "gfx/Asset_Held/Text_Day/Text_Num"), "あと  5日");
    const Ref<GameObject> ended = RowOf("EVT_0002");
    ASSERT_TRUE(ended);
    // The event carries two deadlines: the one under Asset_Held has passed while the one under
    // Asset_Time still has two days, so the row is still listed.
    EXPECT_EQ(TextAt(ended, "gfx/Asset_Held/Text_Day/Text_Num"), "終了");
    EXPECT_EQ(TextAt(ended, "gfx/Asset_Time/Text_Day/Text_Num"), "あと  2日");
    Sleep(0.5);
    Shot("events-list-badges.png");
}

TEST_F(EventScreensTest, AReceiptTakesItsMarksFromTheServerAndKeepsThem)
{
    OpenFestival();
    EXPECT_EQ(controller->Scene().nowSceneName, name::Quest_Event);
    // This button on the page opens the reward window; the similar path in Receive is the claim
    // button inside that window.
    Tap("Image_TotalPoint/Button_Confirm");
    Wait(Receive);
    Tap(Receive);
    Wait("Canvas_Cmn_Dialog_000_Decide");
    // The mark stands at a step's value and not at the points earned, which are 420 for this
    // player.
    EXPECT_EQ(ServerReceived(), 300);
    // The client's copy has to agree with the server after the claim, or the count on the next
    // line would still offer steps already taken.
    EXPECT_EQ(controller->SelectEventDetail()->user_event_point_data->recv_event_point, 300);
    EXPECT_EQ(controller->nokoriHosyuSuu(Festival), 0);
    Tap("Button_No");
    Sleep(0.3);
    // With nothing left to claim, the button is switched off.
    EXPECT_FALSE(Wait(Receive)->GetComponent<ButtonController>()->IsEnable());
    EXPECT_EQ(Server().CallsTo("api/v1/my/item").size(), 1u) << "the items come again after the claim";

    // Reopened from the list, the marks stay; the server's new points give one step more.
    Tap("Asset_floatingWindowBase/Button_Close");
    Sleep(0.3);
    Back();
    Wait("Canvas_Quest_Event_Top");
    // The canvas can be found while the switch to it is still running, so its appearance alone is
    // not enough.
    WaitForSwitch();
    // A count of zero hides the whole badge instead of showing "0".
    EXPECT_FALSE(RowOf(Festival)->Find("gfx/Asset_Updata")->IsActiveSelf());
    // The received mark stays at 300 and the points rise to 700, which brings exactly one further
    // step within reach.
    SetPoints(700, 300);
    Open();
    EXPECT_EQ(TextAt(RowOf(Festival), "gfx/Asset_Updata/Image_Base/Text"), "1");
}

TEST_F(EventScreensTest, AQuestInTwoGroupsSelectsTheLaterAndAnUnknownEventOpensTheList)
{
    // Only the quest is named here; the controller finds the group that holds it.
    Open({MenuQuestEventCtrlSettings{.eventMasterID = Festival, .pickupQuestDetailID = "QD_EVT_0001_12"}});
    EXPECT_EQ(controller->SelectQuestGroup()->quest_group_master_id, "QG_EVT_0001_02");
    controller->setSelectDatas(Festival, "QD_EVT_0001_03");
    EXPECT_EQ(controller->SelectQuestGroup()->quest_group_master_id, "QG_EVT_0001_01");

    // This is a copy, so the controller's own detail changes only when SetSelectEventDetail hands
    // it back.
    auto detail = *controller->SelectEventDetail();
    detail.quest_group_list[1].quest_detail_list.push_back(detail.quest_group_list[0].quest_detail_list[2]);
    controller->SetSelectEventDetail(detail);
    ResponseQuestGroupData later;
    for (const auto& group : detail.quest_group_list) {
        for (const auto& quest : group.quest_detail_list) {
            if (quest.quest_detail_master_id == "QD_EVT_0001_03")
                later = group;
        }
    }
    EXPECT_EQ(later.quest_group_master_id, "QG_EVT_0001_02");

    // An id that matches no event is not an error: the list opens and no event is selected.
    Open({MenuQuestEventCtrlSettings{.eventMasterID = "EVT_NONE"}});
    EXPECT_EQ(controller->Scene().nowSceneName, name::Quest_Event_Top);
    EXPECT_FALSE(controller->SelectEvent());
}

TEST_F(EventScreensTest, ComingBackThroughTheHistoryReopensTheEventAndTheGroupLastChosen)
{
    OpenFestival();
    // Choosing a quest of the second group is what makes that group the one to come back to.
    controller->SetSelectQuestDetail(controller->SelectEventDetail()->quest_group_list[1].quest_detail_list[0]);
    Root().RequestChangeMenu(EMenuType::ItemList);
    WaitForMenu(EMenuType::ItemList);
    // The way back passes no settings, so the event and the group checked below must come from
    // what was remembered.
    Root().BackMenu();
    WaitForMenu(EMenuType::QuestEvent);
    controller = Root().NowMenuScene().As<questEventMenuController>();
    WaitForSwitch();
    EXPECT_EQ(controller->Scene().nowSceneName, name::Quest_Event);
    EXPECT_EQ(controller->SelectEvent()->event_master_id, Festival);
    EXPECT_EQ(controller->SelectQuestGroup()->quest_group_master_id, "QG_EVT_0001_02");
}

TEST_F(EventScreensTest, TheRankingPagesTenAtATimeAndClosesOntoTheSamePage)
{
    std::string entries;
    // Player i gets rank i + 1 and 5000 - 10i points, so the list is already in falling order.
    // With 23 entries there are two pages of ten and one of three.
    for (int i = 0; i < 23; ++i)
        entries += fmt::format(R"({}{{"user_id": {}, "user_name": "灯守{}", "event_ranking": {}, "event_point": {}}})",
                               i ? "," : "", 90000 + i, i + 1, i + 1, 5000 - i * 10);
    Server().SetReply("api/v1/event/ranking/EVT_0001",
                      R"({"event_ranking_list": {"top_list": [)" + entries + R"(], "my_list": []}})");
    OpenFestival();
    // Kept to compare identity later: closing the window has to reveal this very page.
    const Ref<MenuScene> page = controller->Scene().nowScene;
    Tap("Button_Confirm (1)");
    WaitForSwitch();
    const auto window = controller->Scene().nowScene.As<questEventRankingData>();
    ASSERT_TRUE(window);
    Expect("Asset_Page/ValueObj_WithImage/rightValue", "3");
    // The first page has nothing before it, so the left arrow is hidden; the right one disappears
    // likewise on the last page.
    EXPECT_FALSE(window->Find("anchor_main/anim_Main/Asset_Ranking/Asset_Page/Button_Arrow_L")->IsActiveSelf());
    Tap("Asset_Page/Button_Arrow_R");
    Tap("Asset_Page/Button_Arrow_R");
    // Pages are counted from 0 here, so the third page is 2, while the label on screen gives the
    // total of 3.
    EXPECT_EQ(window->NowPageNum(), 2);
    EXPECT_EQ(
        Wait("Asset_Ranking/Scroll View/Viewport/Content")->GetComponent<RectTransform>()->ActiveChildRects().size(),
        3u);
    EXPECT_FALSE(window->Find("anchor_main/anim_Main/Asset_Ranking/Asset_Page/Button_Arrow_R")->IsActiveSelf());

    Tap("Asset_QuestBase/Button_Close");
    WaitForSwitch();
    EXPECT_EQ(controller->Scene().nowScene, page) << "the page under the window, not a new one";
    // The steps were fetched when the page opened. A second call would mean that closing the
    // window had started the page anew.
    EXPECT_EQ(Server().CallsTo("api/v1/event/accum/reward/EVT_0001").size(), 1u) << "the page's alone";
}

TEST_F(EventScreensTest, TheRankingRewardsShowEachBandOverThePageAndCloseOntoIt)
{
    Open({MenuQuestEventCtrlSettings{.eventMasterID = Festival, .startRegistScene = name::Floating_RankingReward}});
    // Open can return once the page underneath has settled, so the window is awaited by name
    // before waiting for its own switch to end.
    WaitUntil("the window", [this] { return controller->Scene().nowSceneName == name::Floating_RankingReward; });
    WaitForSwitch();
    const auto window = controller->Scene().nowScene.As<questEventRankingReward>();
    ASSERT_TRUE(window);
    Expect("Asset_MyData/Text_Num_TotalPoint", "420");
    const auto rows =
        Wait("Asset_List/Scroll View/Viewport/Content")->GetComponent<RectTransform>()->ActiveChildRects();
    ASSERT_EQ(rows.size(), 5u) << "one row per band, the template hidden";
    const auto textOf = [](const RectTransform* row, const char* path) {
        return row->GetGameObject()->Find<TextController>(path)->GetText();
    };
    // A band whose first and last place are the same shows one number; a wider one shows both
    // ends, as in the third row.
    EXPECT_EQ(textOf(rows[0], "Text_Num"), "1位") << "a band of one place";
    EXPECT_EQ(textOf(rows[2], "Text_Num"), "4～10位");
    // The name ends with the number of pieces; the full text is printed if it does not.
    EXPECT_TRUE(textOf(rows[2], "Text_Name").ends_with(" × 5")) << textOf(rows[2], "Text_Name");

    Tap("Asset_floatingWindowBase/Button_Close");
    WaitForSwitch();
    EXPECT_EQ(controller->Scene().nowSceneName, name::Quest_Event) << "closed onto the page";
}

TEST_F(EventScreensTest, AFailureThatThePlayerStaysThroughLeavesNoScreenWithoutInput)
{
    // Set before the page opens, though it is the ranking button that makes this call fail.
    Server().SetReply("api/v1/event/ranking/EVT_0001", StayingError);
    OpenFestival();
    Tap("Button_Confirm (1)");
    Tap("ButtonView/Button_Close");
    WaitForSwitch();
    EXPECT_EQ(controller->Scene().nowSceneName, name::Quest_Event) << "the window has closed onto the page";

    // Set only now that the page has its steps, so what fails is reading them again after the
    // claim, not the claim.
    Server().SetReply(RewardSteps, StayingError);
    Tap("Image_TotalPoint/Button_Confirm");
    Tap(Receive);
    Tap("ButtonView/Button_Close");
    Sleep(0.3);
    // The failure must not leave the window blocked: the button has to be enabled once the error
    // is closed.
    EXPECT_TRUE(Wait(Receive)->GetComponent<ButtonController>()->IsEnable()) << "the window takes touches again";
    EXPECT_EQ(ServerReceived(), 300) << "the claim itself went through";
    Tap("Asset_floatingWindowBase/Button_Close");
    Sleep(0.3);

    // The page cannot read its steps: it gives way to the list, which cannot read them either and leaves.
    Back();
    Tap("ButtonView/Button_Close");
    WaitForMenu(EMenuType::Home);
    // Leaving for Home must not also ask for a return to the title.
    EXPECT_FALSE(Root().IsRequestReturnTitle());
}

TEST_F(EventScreensTest, AStartThatThePlayerStaysThroughGoesBack)
{
    // One failing event detail is enough to stop the start. The first event still gets its normal
    // reply.
    Server().SetReply("api/v1/event/EVT_0002", StayingError);
    Root().RequestChangeMenu(EMenuType::QuestEvent);
    Tap("ButtonView/Button_Close");
    WaitForMenu(EMenuType::Home);
    // One call for each event: after the error is closed the menu goes back without asking again.
    EXPECT_EQ(Server().CallsTo("api/v1/event/EVT_0001").size(), 1u);
    EXPECT_EQ(Server().CallsTo("api/v1/event/EVT_0002").size(), 1u);
}

TEST_F(EventScreensTest, AQuestShortOfStaminaOffersTheRecoveryAndOneWithEnoughGoesOn)
{
    // Gives the meter a snapshot with 0 stamina, so that the quest's 15 is a real shortage.
    GameManager::GetUserData().QuestStaminaData().RefreshFromServer(0, 50, {}, {}, true);
    OpenFestival();
    TapQuest(GuardTheLights);
    Expect("Current/Text_Curren_Num", "0");
    Expect("Necessary/Text_Curren_Num", "15");
    Sleep(0.6);
    Shot("events-stamina-shortage.png");
    Tap("Button_Yes");
    Wait("Prefab_StaminaRecovery");
    // Closes the recovery window without using anything, so the page is free for the second
    // attempt.
    Tap("Button_Close");
    Sleep(0.3);

    // Exactly what the quest costs: 15 against 15 is enough, and no dialog may come up.
    GameManager::GetUserData().QuestStaminaData().RefreshFromServer(15, 50, {}, {}, true);
    SetNotBuiltTolerated(true);
    TapQuest(GuardTheLights);
    // The wait ends when Root turns busy, which shows that the quest has gone on without needing
    // the next screen itself.
    WaitUntil("the friend selection", [] { return Root().IsBusy(); });
    const UserData& player = GameManager::GetUserData();
    EXPECT_EQ(player.ReturnMenuQuestEventID(), Festival);
}

// After a login the quest meter holds no snapshot (no login reply carries it), so its 0 is no shortage: the quest goes
// on, and no recovery is offered against figures of 0 that would spend an item for nothing shown.
TEST_F(EventScreensTest, AMeterThatNoReplyHasFilledOffersNoRecovery)
{
    // The premise of the test: if a login filled the meter, the tap below would be an ordinary
    // shortage.
    ASSERT_FALSE(GameManager::GetUserData().QuestStaminaData().HasSnapshot());
    OpenFestival();
    SetNotBuiltTolerated(true);
    TapQuest(GuardTheLights);
    WaitUntil("the friend selection", [] { return Root().IsBusy(); });
    // The meter reads 0 against a cost of 15, yet neither the comparison dialog nor a call to use
    // a recovery may follow.
    EXPECT_TRUE(Journey::FindActive("Canvas_Cmn_Dialog_000_Compare").empty());
    EXPECT_EQ(GameManager::GetUserData().ReturnMenuQuestEventID(), Festival);
    EXPECT_TRUE(Server().CallsTo("api/v1/my/stamina/use").empty());
}

// A row has three mission slots: a quest with a fourth mission shows the first three, and they alone make it complete.
TEST_F(EventScreensTest, AQuestWithMoreThanThreeMissionsShowsTheFirstThree)
{
    OpenFestival();
    const Ref<GameObject> content = Wait("Quest_BG/Scroll View/Viewport/Content");
    // Any row will do, since setData below replaces what it shows without going through the
    // server.
    const Ref<questEventScrollParts> row = content->GetComponentInChildren<questEventScrollParts>();
    ASSERT_TRUE(row);
    // Three missions stand at 1 of 1 and the fourth at 0 of 1, so a row that counted all four
    // would not be complete.
    const ResponseQuestDetailData quest = Json::Parse<ResponseQuestDetailData>(R"({
        "quest_detail_master_id": "QD_EVT_0001_01", "quest_detail_name": "提灯通りの見回り", "status": 2000,
        "consumption_stamina": 12, "battle_stage_master_id": "STAGE_TWR_01", "wave_num": 2,
        "quest_reward": {"mail_attachment_type": "item", "mail_attachment_content": "OITEM_EV_0000",
                         "mail_attachment_num": 3},
        "quest_star_list": [{"comp_num": 1, "now_num": 1}, {"comp_num": 1, "now_num": 1},
                            {"comp_num": 1, "now_num": 1}, {"comp_num": 1, "now_num": 0}]})")
                                              .value();
    row->setData(quest, 0);
    const Ref<GameObject> widget = row->GetGameObject()->Find("gfx/Img_Chapter_Widget");
    for (int slot = 0; slot < questEventScrollParts::missionNum; ++slot)
        EXPECT_TRUE(widget->Find(fmt::format("Image_MissionSymbol/Image_MissionSymbolBG_00{}", slot))->IsActiveSelf());
    EXPECT_TRUE(widget->Find("Img_Complete")->IsActiveSelf());
    // The two marks exclude each other: a complete quest does not show the clear mark as well.
    EXPECT_FALSE(widget->Find("Img_Clear")->IsActiveSelf());
}

TEST_F(EventScreensTest, ADetailFailingWithAnyOtherChoiceStopsAndGoesToTheTitle)
{
    Server().SetReply(
        "api/v1/event/EVT_0002",
        R"({"return_status": 900, "error_data": {"title": "エラー", "body": "読めません。", "buttonBitFlag": 32}})");
    Root().RequestChangeMenu(EMenuType::QuestEvent);
    Tap("Button_ReturnHome");
    // Waits for the request to return, not for the title screen itself.
    WaitUntil("the way to the title", [] { return Root().IsRequestReturnTitle(); });
    EXPECT_EQ(Server().CallsTo("api/v1/event/EVT_0001").size(), 1u);
    EXPECT_EQ(Server().CallsTo("api/v1/event/EVT_0002").size(), 1u);
    // The reward steps are asked for by the sub-screens, so no call to them means the start
    // stopped before the first one.
    EXPECT_TRUE(Server().CallsTo(RewardSteps).empty()) << "no sub-screen was shown";
}

TEST_F(EventScreensTest, AReceiptWhoseStepsCannotBeReadAgainKeepsThoseShown)
{
    OpenFestival();
    Tap("Image_TotalPoint/Button_Confirm");
    // The window is already open with its steps, so this reply meets the reading that follows the
    // claim.
    Server().SetReply(RewardSteps, StayingError);
    Tap(Receive);
    Tap("ButtonView/Button_Close");
    Sleep(0.3);
    // Checked first because the next line dereferences the result.
    ASSERT_TRUE(controller->getReward(Festival));
    // These are the five steps read with the page: a failed reading neither empties nor replaces
    // them.
    EXPECT_EQ(controller->getReward(Festival)->size(), 5u);
    EXPECT_TRUE(Wait(Receive)->GetComponent<ButtonController>()->IsEnable());
}

TEST_F(EventScreensTest, AQuestWithoutBattleComesBackToThePageWhenTheReportLeadsNowhere)
{
    OpenFestival();
    const Ref<GameObject> content = Wait("Quest_BG/Scroll View/Viewport/Content");
    // The loop only gives the row a name; the tap comes after it, once the children are no longer
    // being walked.
    for (const Ref<GameObject>& row : content->Children()) {
        if (row->IsActiveSelf() && TextAt(row, "gfx/Img_Chapter_Widget/Txt_ChapterTitle") == "宵宮の語らい")
            row->SetName("Row_WithoutBattle");
    }
    Tap("Row_WithoutBattle");
    // A fixed pause, because the expected end is the same page as before and offers no change to
    // wait for.
    Sleep(1.0);
    EXPECT_TRUE(controller->Scene().nowScene->IsRaycasterEnabled()) << "the page takes touches again";
    EXPECT_FALSE(Root().IsBusy());
    // The quest is noted for the return even though the player never left the page.
    EXPECT_EQ(GameManager::GetUserData().ReturnMenuQuestDetailID(), "QD_EVT_0001_04");
}

// An event's page stays out of sight while its rewards are fetched, and comes in filled: it stood there as its bare
// template (a blank quest, buttons without names) for as long as the call took.
TEST_F(EventScreensTest, APageComesInOnlyOnceItIsFilled)
{
    Open();
    const auto pageAlpha = [] {
        const std::vector<Ref<GameObject>> page = Journey::FindActive("Canvas_Quest_Event/anchor_main/anim_main");
        // -1 stands for a page that does not exist yet, which keeps it apart from a page that
        // exists but is hidden at 0.
        return page.empty() ? -1.0f : page.front()->GetComponent<CanvasGroup>()->Alpha();
    };
    RowOf(Festival)->SetName("Row_Festival");
    // Replies are held before the tap, so the page is caught between being created and being
    // filled.
    Play("server hold");
    Tap("Row_Festival");
    WaitUntil("the page", [&pageAlpha] { return pageAlpha() >= 0; });
    Sleep(0.5);
    // Guards the check that follows: if the switch had already ended, an alpha of 0 would say
    // nothing about waiting for the rewards.
    ASSERT_TRUE(controller->Scene().nowSceneChange) << "the page's start-up waits for its rewards";
    EXPECT_EQ(pageAlpha(), 0) << "the page shows while its rewards are fetched";

    Play("server release");
    WaitForSwitch();
    // Leaves time for the page to come in, as the next check wants its full alpha and not a value
    // on the way.
    Sleep(0.5);
    EXPECT_EQ(pageAlpha(), 1);
    Expect("Image_TotalPoint/Text_pt", "420pt");
}

// Likewise the ranking over the page, which stood as a bare window (an empty list, "/" for its pages) while it was
// fetched.
TEST_F(EventScreensTest, TheRankingComesInOnlyOnceItIsFilled)
{
    OpenFestival();
    // The pause lets the page's own calls finish first, so the hold catches the ranking alone.
    Play("sleep 0.5\nserver hold");
    Tap("Button_Confirm (1)");
    const Ref<GameObject> window = Wait("Canvas_Quest_Event_RankingData/anchor_main/anim_Main");
    const auto shown = [&window] {
        const Ref<CanvasGroup> group = window->GetComponent<CanvasGroup>();
        // Without a CanvasGroup nothing would be hiding the window, so it counts as fully shown
        // and the check for 0 fails.
        return group ? group->Alpha() : 1.0f;
    };
    Sleep(0.5);
    EXPECT_EQ(shown(), 0) << "the window shows while its ranking is fetched";
    Play("server release");
    WaitForSwitch();
    Sleep(0.5);
    EXPECT_EQ(shown(), 1);
    Expect("Group_PlayerRank", "9330");
}

TEST_F(EventScreensTest, FromHomeTheListGoesOnByItselfToTheLastEventsPage)
{
    Open({MenuQuestEventCtrlSettings{.eventMasterID = Festival,
                                     .startRegistScene = name::TransitionFromHome_QuestEvent}});
    // The list moves on without a tap, and Open may return before that, so the page is awaited by
    // its name.
    WaitUntil("the page", [this] { return controller->Scene().nowSceneName == name::TransitionFromHome_Home; });
    WaitForSwitch();
    // The festival named in the settings does not decide the page here.
    EXPECT_EQ(controller->SelectEvent()->event_master_id, "EVT_0002") << "the last row's event";
    // The scene name differs from the usual one for an event page, so the type is checked as well.
    EXPECT_TRUE(controller->Scene().nowScene.As<questEvent>());
}

} // namespace
} // namespace VQX::Menu
