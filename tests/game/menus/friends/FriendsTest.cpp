/*
 * Runs the friend list, the choice of a battle friend and the friend windows on real screens, and
 * checks them through the texts shown, the buttons pressed and the state left behind. A probe
 * screen stands in for each product screen: it starts from a base class, takes four sample players
 * and builds its rows from them. The fixture lists a probe under the menu type, opens it and reads
 * its rows back by object path. Probes are created from a type name, so tests and probes talk
 * through static members, and the tests put shared flags back after use.
 */
#include "engine/base/Json.h"
#include "engine/base/Strings.h"
#include "engine/canvas/widgets/InputField.h"
#include "engine/device/Desktop.h"
#include "game/core/save/TutorialState.h"
#include "game/data/player/UserData.h"
#include "game/data/wire/player/ProfileRecords.h"
#include "game/menus/friends/FriendSelectSettings.h"
#include "game/menus/friends/MenuFriendList.h"
#include "game/menus/friends/MenuFriendSelect.h"
#include "game/menus/friends/SysFriendAllowWindow.h"
#include "game/menus/friends/SysFriendApplyWindow.h"
#include "game/menus/friends/SysFriendDeleteWindow.h"
#include "game/ui/menu/windows/WindowRunner.h"
#include "game/ui/toolkit/buttons/AdventureButtonReceiver.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/scroll/UIScrollSet.h"
#include "tests/driver/Roots.h"
#include "tests/driver/ScreenReader.h"
#include "tests/support/game/MenuTest.h"

#include <fmt/format.h>

namespace VQX::Menu {
namespace {

using GameDefine::EFriendStatus;
using Slot = GameManager::ESceneUseSort;
using testing::ElementsAre;

// Another player as the server describes them. The player's clock stands at 2020-04-01 12:00.
ResponseUserFriendData Entry(int userID, std::string_view name, EFriendStatus status, std::string_view card, int rank,
                             std::string_view lastActive)
{
    // Index {0} is used several times, so one user ID fills the entry, the profile and the card.
    // The card's ID is the user ID with a zero behind it: user 7 owns card 70. Doubled braces come
    // out of fmt as single ones.
    ResponseUserFriendData row;
    const std::string json = fmt::format(
        R"({{"target_user_id": {0}, "status": {1}, "friend_battle_data": {{"user_id": {0},
            "card_data": {{"user_card_id": {0}0, "user_id": {0}, "card_master_id": "{3}", "board_level": 20}},
            "user_mixed_data": {{"user_id": {0}, "user_name": "{2}", "rank": {4}, "user_comment": "{2}です。",
                                 "last_active_date": "{5}",
                                 "title_equiped_list": [{{"title_name": "宵の案内人", "title_image_id": "TITLE_BG_0002"}}]}}}}}})",
        userID, static_cast<int>(status), name, card, rank, lastActive);
    // EXPECT lets the test go on after a failed read, so a broken sample shows up here with its
    // JSON and again wherever its fields are missing.
    EXPECT_TRUE(Json::Read(json, row)) << json;
    return row;
}

// Builds the four players the tests count on. Users 7 and 8 are accepted and fill the friend tab,
// 9 is waiting and is the single row of the request tab, and 10 has the Apply status and appears
// on neither. The choice of a battle friend lists all four. Positions matter as well: the window
// test takes index 2, which is user 9.
ResponseUserFriendSackRootData SampleFriends()
{
    ResponseUserFriendSackRootData reply;
    reply.friend_list = {
        Entry(7, "ゆうづき", EFriendStatus::Accept, "CARD_0005_03", 31, "2020-04-01 11:20:00"),
        Entry(8, "こはる", EFriendStatus::Accept, "CARD_0007_02", 12, "2020-03-30 09:00:00"),
        Entry(9, "しろがね", EFriendStatus::Wait, "CARD_0006_03", 44, "2020-04-01 09:30:00"),
        Entry(10, "あおば", EFriendStatus::Apply, "CARD_0004_01", 3, "2020-03-20 09:00:00"),
    };
    return reply;
}

// The friend list as it would be with entries: behind this edition's cut, on a screen that has them.
class ProbeFriendList : public MenuFriendList {
public:
    Task StartUp(SceneArgs arguments) override
    {
        // Naming MenuListAll2 here passes over any start-up of MenuFriendList itself, so the steps
        // below have to fill and open the screen in its place.
        co_await MenuListAll2::StartUp(std::move(arguments));
        // The sack has to be filled before the two lists are created from it. Both pages exist
        // before a tab is chosen, so a test can change tabs without another load.
        FriendSack().UpdateSack(SampleFriends());
        _CreateList(TabType::RequestList);
        _CreateList(TabType::FriendList);
        ChangeTabPage("FriendList");
        co_await OpenAnimation();
    }
};
VQX_COMPONENT(ProbeFriendList, "VQX.Menu.ProbeFriendList");

// The same for the choice of a battle friend, which lends the candidates' units with the marks of a boost.
class ProbeFriendSelect : public MenuFriendSelect {
public:
    // Static because the screen is created by its type name and a test has no instance to set
    // beforehand. The value outlives the screen, so a test that clears it has to set it again for
    // the next one.
    static inline bool hasCandidates = true;

    Task StartUp(SceneArgs arguments) override
    {
        co_await MenuListAll2::StartUp(std::move(arguments));
        if (hasCandidates)
            battleFriendSack.UpdateSack(SampleFriends());
        // These settings travel on to the party screen. The mode must arrive there unchanged,
        // while the empty profile is a placeholder that the chosen friend's profile replaces.
        nextPartySettings.mode = EMenuPartyMode::Quest;
        nextPartySettings.friendData = std::make_shared<UserProfileData>();
        _UpdateList("");
        co_await OpenAnimation();
    }
};
VQX_COMPONENT(ProbeFriendSelect, "VQX.Menu.ProbeFriendSelect");

// The party screen, which keeps what it was given.
class ProbeParty : public MenuScene {
public:
    // Empty until a party screen has started. It stays after that screen is gone, so a value from
    // an earlier test would still be here.
    static inline std::optional<SMenuPartySettings> received;

    Task StartUp(SceneArgs arguments) override
    {
        // The arguments are passed on without a move, unlike in the other probes, because the next
        // line still reads the first of them.
        co_await MenuScene::StartUp(arguments);
        received = ArgOr<SMenuPartySettings>(arguments, 0);
    }
};
VQX_COMPONENT(ProbeParty, "VQX.Menu.ProbeParty");

class FriendsTest : public Testing::MenuTest {
protected:
    void SetUp() override { OpenBlankMenu(); }

    // Ties a probe to a menu type and then opens that type; the listing has to come first, since
    // the opening goes by the type alone. The root object is found by the scene's name, so
    // "FriendList" gives "Canvas_FriendList".
    void OpenProbe(EMenuType type, const char* scene, const char* probe)
    {
        Journey::ListMenu(*this, {.menuType = type,
                                  .sceneName = scene,
                                  .bundleName = "menu/friend/scene-ui",
                                  .codeTypeString = probe,
                                  .rootObjectName = fmt::format("Canvas_{}", scene),
                                  .isVisibleStatusBarInfo = true,
                                  .isVisibleStatusBarReturnButton = true});
        OpenMenu(type);
    }

    Ref<ProbeFriendList> FriendList()
    {
        OpenProbe(EMenuType::FriendList, "FriendList", "ProbeFriendList");
        return Root().NowMenuScene().As<ProbeFriendList>();
    }

    // Rows are named by their position, not by the user: Row("Scroll View_friend", 0) gives
    // "Scroll View_friend/Viewport/Content/0".
    static std::string Row(std::string_view page, int index)
    {
        return fmt::format("{}/Viewport/Content/{}", page, index);
    }

    // The names that a page shows, in order.
    std::vector<std::string> Names(std::string_view page)
    {
        std::vector<std::string> names;
        // The first index without an active name ends the list, so rows must be numbered from 0
        // without gaps. A hidden row in the middle would cut off those behind it, and a page
        // without rows gives an empty list.
        for (int index = 0;; ++index) {
            const auto rows = Journey::FindActive(Row(page, index) + "/Text_friendName");
            if (rows.empty())
                return names;
            names.push_back(Strings::Trim(Journey::ShownText(*rows.front())));
        }
    }
};

// No probe is listed here, so the requests go to the menus as they are normally set up. The blank
// menu has to be opened again in between, because the first request has already left for the
// title.
TEST_F(FriendsTest, OpeningAFriendScreenReturnsToTheTitle)
{
    Root().RequestChangeMenu(EMenuType::FriendList);
    Journey::WaitForRoot(*this, "title");
    OpenBlankMenu();
    Root().RequestChangeMenu_FriendSelect({});
    Journey::WaitForRoot(*this, "title");
}

TEST_F(FriendsTest, EachTabListsItsOwnEntriesWithItsCount)
{
    const Ref<ProbeFriendList> screen = FriendList();
    EXPECT_THAT(Names("Scroll View_friend"), ElementsAre("ゆうづき", "こはる"));
    Expect("Text_Label", "フレンド数");
    Expect("leftValue", "2");
    // From 03-30 09:00 to the clock's 04-01 12:00 it is two days and three hours, so cutting off
    // the rest would show 2.
    Expect("Scroll View_friend/Viewport/Content/1/Text_login", "3日前"); // rounded up
    // The button to refuse all belongs to the request tab. Its absence is checked here and its
    // presence after the tab change, so neither check would pass by a wrong path alone.
    EXPECT_FALSE(Journey::FindActive("Button_Rejection_All").size());
    Sleep(0.5f);
    Shot("friends.png");

    Tap("BUTTON_TAB (1)");
    EXPECT_THAT(Names("Scroll View_request"), ElementsAre("しろがね"));
    Expect("Text_Label", "申請数");
    Expect("rightValue", "1");
    Wait("Button_Rejection_All");
    Wait(Row("Scroll View_request", 0) + "/Button_Permit");
    Sleep(0.5f);
    Shot("friend-requests.png");

    // Each tab keeps its own order.
    Tap("Button_Asset_Lifting");
    EXPECT_EQ(GameManager::OrderType(Slot::FriendRequestList), MenuDefine::EListOrderType::Asc);
    // The tap came from the request tab, so only that slot has turned to Asc. The friend tab must
    // still be Desc, which keeps user 7, seen at 11:20 today, above user 8.
    EXPECT_EQ(GameManager::OrderType(Slot::FriendList), MenuDefine::EListOrderType::Desc);
    Tap("BUTTON_TAB");
    EXPECT_THAT(Names("Scroll View_friend"), ElementsAre("ゆうづき", "こはる"));
    EXPECT_EQ(screen->CurrentTab(), MenuFriendList::TabType::FriendList);
}

TEST_F(FriendsTest, ARefinementHidesRowsButNotTheCountOfFriends)
{
    // Set before the screen opens, because the rows are built during its start-up. The refinement
    // lives in GameManager by slot, not in the screen. Neither sample friend passes this one, so
    // the blank text replaces the rows while the count stays at 2.
    GameManager::RefinementBitList(Slot::FriendList)[0] = FriendRefinementBits::REFINEMENT_BIT_RARITY_1;
    FriendList();
    Expect("Scroll View_friend/Text_Blank", "条件に合うフレンドがいません");
    Expect("Text_Refine", "ON");
    Expect("leftValue", "2");

    // The requests keep their own slot.
    Tap("BUTTON_TAB (1)");
    Expect("Text_Refine", "OFF");
    EXPECT_THAT(Names("Scroll View_request"), ElementsAre("しろがね"));
}

TEST_F(FriendsTest, AFriendIsRemovedOnlyAfterTheSecondQuestion)
{
    // The rows are real touch targets here: the first question is the player's window, the second
    // a yes or no dialog, and a close at the first must leave no removal begun.
    const Ref<ProbeFriendList> screen = FriendList();
    Tap(Row("Scroll View_friend", 0));
    Expect("Canvas_Cmn_Dialog_000_User", "ゆうづきです。");
    EXPECT_TRUE(screen->nowDialogOpen());
    Sleep(0.5f);
    Shot("friend-remove.png");

    // Closing changes nothing, and the rows take touches again.
    Tap("ButtonView2/Button_Close");
    // Closing takes some frames, and a tap on a row before its end would meet the open window.
    WaitUntil("the rows", [&] { return !screen->nowDialogOpen(); });
    // Max is what the state reads when no removal, refusal or approval has been started.
    EXPECT_EQ(screen->MainState(), MenuFriendList::EMainState::Max);

    Tap(Row("Scroll View_friend", 0));
    Tap("Button_Rescission");
    Expect("Dialog_Widget", "ゆうづきさんとのフレンドを解除しますか？");
    Tap("Button_Yes");
    // No server is started in this test, so it ends at the state that waits for a reply. The
    // windows must be closed by then and the target must be the user of the tapped row, 7.
    WaitUntil("the wait for the server",
              [&] { return screen->MainState() == MenuFriendList::EMainState::Delete_Main; });
    EXPECT_FALSE(screen->nowDialogOpen());
    EXPECT_EQ(screen->TargetUserID(), 7);
}

// Follows the ways to answer a request. A refusal in the window and an approval on the row go
// straight to their state, while a refusal on the row and the refusal of all first ask for a yes.
TEST_F(FriendsTest, ARequestIsAnsweredFromItsWindowOrItsRow)
{
    using EMainState = MenuFriendList::EMainState;
    const Ref<ProbeFriendList> screen = FriendList();
    Tap("BUTTON_TAB (1)");
    Tap(Row("Scroll View_request", 0));
    Expect("Canvas_Cmn_Dialog_000_User_Comment", "フレンド申請を承認しますか？");
    Sleep(0.5f);
    Shot("friend-request-window.png");
    Tap("ButtonView3/Button_Refusal");
    WaitUntil("the refusal", [&] { return screen->MainState() == EMainState::Reject_Main; });
    EXPECT_FALSE(screen->nowDialogOpen());

    // The request is still listed, since no reply has changed the sack, so the same row can be
    // used again. Answering no here leaves the way free for the approval.
    Tap(Row("Scroll View_request", 0) + "/Button_Refusal");
    Expect("Dialog_Widget", "この申請を拒否しますか？");
    Tap("Button_No");
    Tap(Row("Scroll View_request", 0) + "/Button_Permit");
    WaitUntil("the approval", [&] { return screen->MainState() == EMainState::Approval_Main; });
    EXPECT_EQ(screen->TargetUserID(), 9);

    Tap("Button_Rejection_All");
    Expect("Dialog_Widget", "すべて拒否しますか？");
    Tap("Button_Yes");
    // The approval has moved the state to Approval_Main in the meantime, so Reject_Main can't be
    // left over from the first refusal.
    WaitUntil("the refusal of all", [&] { return screen->MainState() == EMainState::Reject_Main; });
}

TEST_F(FriendsTest, TheWindowsReportTheirButtonOnTheNextFrame)
{
    const auto entry = UserFriendData::Create(SampleFriends().friend_list[2]);
    std::vector<std::string> labels;
    int plainEnds = 0;
    // The callbacks hold references to the test's locals, so the window's task has to end before
    // the test returns; WaitForEnd below sees to that.
    const TaskHandle run = GameManager::CreateFriendAllowWindow(
        {.dialogTitle = "隊長の情報",
         .friendData = entry,
         .endCallBack = [&plainEnds] { plainEnds++; },
         .endCallBackEX = [&labels](const std::vector<std::string>& pushed) { labels = pushed; }});
    // The press goes straight to the component, so no frame passes before the next check. That is
    // what shows the label arriving with the following Step and not within the click.
    Wait("ButtonView3/Button_Permit")->GetComponent<ButtonController>()->CallPushClick();
    EXPECT_TRUE(labels.empty());
    Step();
    EXPECT_THAT(labels, ElementsAre("Approval"));
    // One press calls both callbacks, the plain one and the one that takes labels.
    EXPECT_EQ(plainEnds, 1);
    WaitForEnd(run);

    // The list still holds "Approval" from the window before, so reading "Delete" afterwards
    // proves that this window's callback ran.
    Answer(GameManager::CreateFriendDeleteWindow(
               {.profileData = entry->Profile(), .endCallBackEX = [&labels](const auto& pushed) { labels = pushed; }}),
           "Button_Rescission");
    EXPECT_THAT(labels, ElementsAre("Delete"));

    std::vector<std::shared_ptr<UserProfileData>> answers;
    // Collects one answer for each window that has this callback: the profile after an apply, null
    // after a cancel. The third window is given no callback and must still close, so two answers
    // are expected from three windows. The comparison is by pointer, so the profile must be the
    // very object handed in.
    const auto keep = [&answers](std::shared_ptr<UserProfileData> profile) { answers.push_back(std::move(profile)); };
    Answer(GameManager::CreateFrendApplyWindow(
               {.data = entry->Profile(), .callBack = keep, .dialogTitle = "フレンド申請"}),
           "Button_Apply", "friend-apply.png");
    Answer(GameManager::CreateFrendApplyWindow({.data = entry->Profile(), .callBack = keep}), "Button_Cancel");
    Answer(GameManager::CreateFrendApplyWindow({.data = entry->Profile()}), "Button_Cancel");
    EXPECT_THAT(answers, ElementsAre(entry->Profile(), nullptr));
}

TEST_F(FriendsTest, TheSearchFieldTakesOnlyAnIdThatCanExist)
{
    FriendList();
    Tap("BUTTON_ID");
    Expect("Dialog_Copy_001", std::to_string(GameManager::GetUserData().UserID()));
    EXPECT_EQ(Root().Step(), MenuSceneCtrl::EStep::Dialog_Open);
    const Ref<ButtonController> search = Wait("Button_Sort")->GetComponent<ButtonController>();
    const Ref<InputField> field = Wait("Dialog_Sort_000/InputField")->GetComponent<InputField>();
    EXPECT_FALSE(search->IsEnable());

    struct Case {
        const char* typed;
        const char* shown;
        bool isSearchable;
    };
    // Numbers are held within 0 and 2147483647, the largest 32-bit signed integer. -5 becomes 0
    // and can be searched, while 12345678901 becomes the upper limit, which turns the button off
    // as an empty field does. The 8 comes last to show that the button turns on again.
    for (const Case& test :
         {Case{"-5", "0", true}, Case{"12345678901", "2147483647", false}, Case{"", "", false}, Case{"8", "8", true}}) {
        field->SetText(test.typed);
        EXPECT_EQ(field->GetText(), test.shown) << test.typed;
        EXPECT_EQ(search->IsEnable(), test.isSearchable) << test.typed;
    }
    Sleep(0.5f);
    Shot("friend-search.png");

    Tap("Button_Copy");
    Expect("Dialog_Widget", "IDをコピーしました");
    EXPECT_EQ(Desktop::Clipboard(), std::to_string(GameManager::GetUserData().UserID()));
    Tap("Button_No");
    Gone("Canvas_Cmn_Dialog_000_Decide");
    // The notice about the copy lay on top of the search window. Closing it must not count as
    // closing the window below, so the step stays Dialog_Open until that one is closed too.
    EXPECT_EQ(Root().Step(), MenuSceneCtrl::EStep::Dialog_Open);

    Tap("ButtonView/Button_Close");
    Gone("Canvas_Cmn_Dialog_000_FriendSort");
    EXPECT_EQ(Root().Step(), MenuSceneCtrl::EStep::RequestWait);
}

TEST_F(FriendsTest, ABattleFriendGoesToThePartyScreenWithHerProfile)
{
    // User 9 was seen on 04-01 and user 8 on 03-30, yet 8 stands first because friends come before
    // the others. Order by login alone would give 7, 9, 8, 10.
    OpenProbe(EMenuType::FriendSelect, "FriendSelect", "ProbeFriendSelect");
    // Friends first, each group by the last login, the latest first.
    EXPECT_THAT(Names("Scroll View_friend"), ElementsAre("ゆうづき", "こはる", "しろがね", "あおば"));
    // The label is made from the row's position: user 10 stands at index 3 and gets 03.
    EXPECT_EQ(Wait(Row("Scroll View_friend", 3))->GetComponent<AdventureButtonReceiver>()->LabelID, "FRIENDSELECT_03");
    Sleep(0.5f);
    Shot("friend-select.png");

    // A long press opens the player's window, whereas the short tap further down makes the choice.
    Hold(Row("Scroll View_friend", 0), 1);
    Expect("Canvas_Cmn_Dialog_000_User", "ゆうづきです。");
    Tap("ButtonView1/Button_Close");
    Gone("Canvas_Cmn_Dialog_000_User");

    // Listed before the tap, so that the change of menu lands on the probe that keeps its
    // arguments.
    Journey::ListMenu(*this,
                      {.menuType = EMenuType::Party, .sceneName = "BlankScreen", .codeTypeString = "ProbeParty"});
    Tap(Row("Scroll View_friend", 0));
    WaitForMenu(EMenuType::Party);
    EXPECT_EQ(GameManager::GetUserData().BattleFriendUserID(), 7);
    // ASSERT ends the test here when nothing arrived, since the lines below read the optional's
    // content.
    ASSERT_TRUE(ProbeParty::received);
    EXPECT_EQ(ProbeParty::received->mode, EMenuPartyMode::Quest);
    EXPECT_EQ(ProbeParty::received->friendData->UserID(), 7);
}

TEST_F(FriendsTest, DuringALessonOnlyTheChoiceOfAFriendWorks)
{
    // The probe reads this flag once, during its start-up, so it can go back to true as soon as
    // OpenProbe has returned.
    ProbeFriendSelect::hasCandidates = false;
    OpenProbe(EMenuType::FriendSelect, "FriendSelect", "ProbeFriendSelect");
    ProbeFriendSelect::hasCandidates = true;
    Expect("Scroll View_friend/Text_Blank", "助っ人に選べる隊長がいません");
    EXPECT_EQ(Wait("Scroll View_friend")->GetComponent<UIScrollSet>()->ContentItemNum(), 0);

    OpenProbe(EMenuType::FriendSelect, "FriendSelect", "ProbeFriendSelect");
    // Set after the screen has opened, so the rows were built outside a lesson and the state must
    // be looked at when a touch comes in. It is global and has to be cleared before the test ends.
    GetTutorialState().isRun = true;
    Hold(Row("Scroll View_friend", 1), 1);
    Tap(Row("Scroll View_friend", 1) + "/Asset_mainIcon");
    // Leaves time for a window to appear; checking at once could miss one that opens a few frames
    // later.
    Sleep(0.5f);
    EXPECT_FALSE(GameManager::IsOpenWindow());

    Journey::ListMenu(*this,
                      {.menuType = EMenuType::Party, .sceneName = "BlankScreen", .codeTypeString = "ProbeParty"});
    // The same row that ignored the long press and the tap on its icon still takes the choice, and
    // its user, 8, becomes the battle friend.
    Tap(Row("Scroll View_friend", 1));
    WaitForMenu(EMenuType::Party);
    GetTutorialState().isRun = false;
    EXPECT_EQ(GameManager::GetUserData().BattleFriendUserID(), 8);
}

} // namespace
} // namespace VQX::Menu
