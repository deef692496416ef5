/*
 * Drives the menu root from screen to screen and checks its history, its back and jump buttons,
 * its status bar and what a screen's row sets. SetUp gives each named menu type a row that opens a
 * plain ProbeScreen, and a test lists a row again to change it before opening that screen. The
 * root drops requests while it is changing screens, so the tests wait for a menu to arrive before
 * they ask for the next. The history is read newest first and normally leaves out the screen on
 * show. Small screen classes stand in for those of the game where a test needs a certain
 * behaviour.
 */
#include "engine/canvas/Image.h"
#include "engine/scene/Scene.h"
#include "game/data/player/PlayerFile.h"
#include "game/data/player/UserData.h"
#include "game/menus/party/PartySettings.h"
#include "game/menus/quests/QuestSettings.h"
#include "game/resources/sound/SoundManager.h"
#include "game/ui/menu/FirstScreen.h"
#include "game/ui/menu/JumpMenuCtrl.h"
#include "game/ui/menu/MenuHierarchyCtrl.h"
#include "game/ui/menu/MenuStatusBar.h"
#include "game/ui/menu/MenuTitleAnimation.h"
#include "game/ui/menu/dialogs/SysCmnDecideDialogWindow.h"
#include "game/ui/scenes/RootSwitches.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "tests/driver/Roots.h"
#include "tests/support/ExpectedFaults.h"
#include "tests/support/game/MenuTest.h"

namespace VQX::Menu {
namespace {

using enum MenuDefine::EMenuType;
using MenuDefine::EMenuType;
using testing::ElementsAre;

// Hands its start arguments back to the history.
class ProbeScreen : public MenuScene {
public:
    Task StartUp(SceneArgs arguments) override
    {
        // The history keeps what is stored here and passes it to StartUp again on the way back.
        // Without it a screen would return without its arguments.
        historyGiveArg = arguments;
        // The animation is started and not awaited, so the start-up ends at once.
        Start(MenuTitleAnimation::inAnim(top_GO));
        co_return;
    }
};
VQX_COMPONENT(ProbeScreen, "VQX.Menu.ProbeScreen");

// Asks for the shop from its own start-up, while the root is still changing to it.
class HastyScreen : public MenuScene {
public:
    Task StartUp(SceneArgs arguments) override
    {
        // The base start-up is finished first, but the request is still made inside this
        // coroutine, before the root can come to rest.
        co_await MenuScene::StartUp(std::move(arguments));
        ctrl->RequestChangeMenu(Shop);
    }
};
VQX_COMPONENT(HastyScreen, "VQX.Menu.HastyScreen");

// Four sub-screens, and no fade that would give the first of them time to start.
class ProbeHost : public MenuHierarchyCtrl {
public:
    Task StartUp(SceneArgs arguments) override
    {
        co_await MenuHierarchyCtrl::StartUp(arguments);
        std::vector<SHierarchyInfo> rows;
        // The letter doubles as the sub-screen's number: the test asks for 'B' as an int and gets
        // SubScreenB.
        for (const char letter : {'A', 'B', 'C', 'D'}) {
            rows.push_back({.hierarchy = letter,
                            .sceneName = std::string("SubScreen") + letter,
                            .codeType = SceneNodeType::Of<MenuScene>()});
            Journey::ListScene(rows.back().sceneName);
        }
        AddHierarchyInfoList(rows);
        SetIsStartUpEndFadeIn(false);
        // Sends the bar's back button to the host, so that it steps through the sub-screens before
        // it leaves the menu.
        ctrl->SetCallbackPushLeftButton(Bind(this, &ProbeHost::RequestBackHierarchy));
        // Comes last, as the rows have to be listed before one of them can be started.
        StartHierarchy('A');
    }
};
VQX_COMPONENT(ProbeHost, "VQX.Menu.ProbeHost");

class MenuRoot : public Testing::MenuTest {
protected:
    void SetUp() override
    {
        LogIn();
        Journey::ListScene("PlainRoot", RootTag::Title);
        // Home serves here just to name the enum; the loop goes through all of its named values.
        for (const EnumName& type : NamesOf(Home))
            List({.menuType = static_cast<EMenuType>(type.value)});
    }

    // The rows of the game's screens allow the bar's back button, as all but home, the party and the photo mode do.
    void List(MenuSceneInfo row, bool allowsBack = true)
    {
        // Overwrites whatever the row says, so a test forbids the button through allowsBack and
        // not through the row.
        row.isVisibleStatusBarReturnButton = allowsBack;
        row.sceneName = "BlankScreen";
        // Lets a test put its own screen class in the row; the others share the probe.
        if (row.codeTypeString.empty())
            row.codeTypeString = "ProbeScreen";
        Journey::ListMenu(*this, std::move(row));
    }

    void Visit(std::initializer_list<EMenuType> types)
    {
        for (const EMenuType type : types)
            OpenMenu(type);
    }

    // The home button opens the jump menu, whose buttons are named after their shortcuts.
    void JumpTo(const std::string& shortcut, EMenuType destination)
    {
        Tap("Button_home");
        Tap("Button_Jump_" + shortcut);
        WaitForMenu(destination);
    }

    // Index 0 is the newest entry, so the expected lists read backwards in time.
    static std::vector<EMenuType> History()
    {
        std::vector<EMenuType> types;
        for (int index = 0; index < Root().HistoryNum(); ++index)
            types.push_back(Root().GetHistory(index).menuType);
        return types;
    }

    // Refers to the screen on show, so read it before that screen is left.
    static const SceneArgs& Arguments() { return Root().NowMenuScene()->HistoryGiveArg(); }

    // The picture behind the screens, as decoded.
    static std::weak_ptr<Resource> ShownBackground() { return Root().Find<Image>("Image")->GetSprite().Shared(); }
};

TEST_F(MenuRoot, BackRetracesTheWayWithItsArguments)
{
    OpenMenu(Home);
    OpenMenu(Shop, {7});
    OpenMenu(Mail);

    Tap("Button_Back");
    WaitForMenu(Shop);
    // The 7 went to Shop when it opened, was stored by ProbeScreen, lay in the history under Mail
    // and came back with the screen.
    EXPECT_EQ(ArgOr<int>(Arguments(), 0), 7);
    Back();
    WaitForMenu(Home);
    EXPECT_TRUE(History().empty());
}

TEST_F(MenuRoot, TheHistoryKeepsTheEightNewestScreens)
{
    Visit({Home, Shop, Mail, Gacha, Member, Tower, Option, Other, Relief, Mission});
    // Ten screens were opened. Mission is on show and nine lie behind it, so Home, the oldest,
    // drops out of the eight that are kept.
    EXPECT_THAT(History(), ElementsAre(Relief, Other, Option, Tower, Member, Gacha, Mail, Shop));
}

TEST_F(MenuRoot, SomeScreensLeaveOddHistory)
{
    Visit({Home, Kigae, Episode, Quest_Move});
    // Kigae leaves no entry, and Quest_Move is already listed while it is still on show.
    EXPECT_THAT(History(), ElementsAre(Quest_Move, Episode, Home));

    // Going back therefore just removes the entry of Quest_Move itself, and no change of screen
    // begins.
    Root().BackMenu();
    EXPECT_FALSE(Root().IsBusy());
    EXPECT_THAT(History(), ElementsAre(Episode, Home));
}

TEST_F(MenuRoot, RequestsAreDroppedWhileItIsBusyOrAWindowIsOpen)
{
    OpenMenu(Shop);
    // The first request makes the root busy, so the two after it are dropped and not queued: Mail
    // is where it comes to rest.
    Root().RequestChangeMenu(Mail);
    Root().RequestChangeMenu(Gacha);
    Root().RequestChangeMenu_Party({});
    WaitForMenu(Mail);

    const TaskHandle run = GameManager::CreateDecideWindow({});
    // With a window open, neither the root's own call nor the back key may leave the screen.
    Root().BackMenu();
    Back();
    Answer(run, "Button_No");
    EXPECT_EQ(Root().NowMenuType(), Mail);
    // Home lies at the bottom although the test asked for Shop first. The dropped requests have
    // left no entries.
    EXPECT_THAT(History(), ElementsAre(Shop, Home));
}

// Nothing that the player touches reaches the root while it changes screens; a screen that asks then has not waited
// for it to rest, and its request, refused, would be lost without a word.
TEST_F(MenuRoot, AScreenThatAsksForAnotherBeforeTheRootRestsIsReported)
{
    List({.menuType = Other, .codeTypeString = "HastyScreen"});
    OpenMenu(Home);
    // Has to exist before the request, to collect the fault that the change raises.
    const Engine::Testing::ExpectedFaults faults;
    Root().RequestChangeMenu(Other);
    WaitForMenu(Other);
    // Asserted, as the next line reads the first message and needs one to be there.
    ASSERT_EQ(faults.Messages().size(), 1u);
    EXPECT_THAT(faults.Messages().front(), testing::HasSubstr("the change to Shop that a screen asked for is refused"));
    Sleep(1);
    EXPECT_EQ(Root().NowMenuType(), Other);
}

TEST_F(MenuRoot, AWindowThatOutlastsAChangeOfScreenLeavesInputOn)
{
    OpenMenu(Home);
    Root().RequestChangeMenu(Shop);
    // The window opens while the change is under way, so the new screen arrives underneath it. Its
    // input must stay off until the window closes, and then come on.
    const TaskHandle run = GameManager::CreateDecideWindow({});
    WaitForMenu(Shop);
    EXPECT_FALSE(Root().NowMenuScene()->IsRaycasterEnabled());
    Answer(run, "Button_No");
    EXPECT_TRUE(Root().NowMenuScene()->IsRaycasterEnabled());
}

TEST_F(MenuRoot, AMenuWithoutARowReturnsToTheTitle)
{
    OpenMenu(Home);
    // A value that has no row. SetUp listed the named ones, so a bare number is needed.
    Root().RequestChangeMenu(static_cast<EMenuType>(1));
    Journey::WaitForRoot(*this, RootTag::Title);
    EXPECT_FALSE(MenuSceneCtrl::Instance());
    // The menu has to open again from the title after its controller has gone.
    OpenMenu(Shop);
}

TEST_F(MenuRoot, ARowSetsMusicBackgroundAndStatusBar)
{
    List({.menuType = Shop,
          .bgm = "03_sys_menu",
          .bg = "ILT_BG_M_0002_00",
          .statusBarParam = {.activReturnButton = false}});
    // The cue does not exist, so the home music is expected in its place.
    List({.menuType = Mail, .bgm = "no_such_cue"});
    OpenMenu(Shop);
    EXPECT_TRUE(SoundManager::IsPlay("03_sys_menu"));
    EXPECT_FALSE(Wait("Button_Back")->GetComponent<ButtonController>()->IsVisible());
    Root().statusBarModeChange(StatusType::Home);
    Sleep(0.5f);
    Shot("status-bar-home.png");

    // This mode hides the home button and the player's panel. Opening Mail has to bring both back,
    // as the bar is set again from the new screen's row.
    Root().statusBarModeChange(StatusType::PvE_EnemyPlayer);
    Gone("Button_home");
    Gone("Asset_player");
    OpenMenu(Mail);
    EXPECT_TRUE(SoundManager::IsPlay("02_sys_home"));
    Wait("Button_home");
    Wait("Asset_player");
}

TEST_F(MenuRoot, TheScreenJustLeftShowsTheBackgroundItHadWithoutDecodingItAgain)
{
    List({.menuType = Shop, .bg = "ILT_BG_M_0000_00"});
    List({.menuType = Mail, .bg = "ILT_BG_M_0001_00"});
    List({.menuType = Gacha, .bg = "ILT_BG_M_0002_00"});
    OpenMenu(Shop);
    // Held weakly, so that the test does not itself keep the picture alive; otherwise the last
    // check could never find it released.
    const std::weak_ptr<Resource> shop = ShownBackground();
    Visit({Mail, Shop});
    EXPECT_EQ(ShownBackground().lock(), shop.lock());

    // Only the one before is kept.
    Visit({Mail, Gacha});
    // Gacha is on show and Mail is the one before it, so nothing holds the picture of Shop any
    // longer.
    EXPECT_TRUE(shop.expired());
}

TEST_F(MenuRoot, ARowThatForbidsTheBackButtonHidesItWhateverItsDisplaySet)
{
    List({.menuType = Mail}, false);
    // Shop's row allows the button, which shows that it is Mail's row that hides it and not the
    // bar.
    OpenMenu(Shop);
    EXPECT_TRUE(Wait("Button_Back")->GetComponent<ButtonController>()->IsVisible());
    OpenMenu(Mail);
    EXPECT_FALSE(Wait("Button_Back")->GetComponent<ButtonController>()->IsVisible());
}

TEST_F(MenuRoot, AfterAQuestItOpensOnThatQuestsList)
{
    using enum GameDefine::EQuestKindType;
    UserData& player = GameManager::GetUserData();

    // An event quest asks for the event screen with its own way in. It is checked on the chosen
    // row alone, without opening the menu.
    player.SetPrepareReceiveQuestData("KIND", Event, "QUEST", "", "EVENT", 0);
    MenuSceneCtrl::Set_PreviousScene("Home");
    EXPECT_EQ(ArgOr<MenuQuestEventCtrlSettings>(ChooseFirstScreen(Home).startUpArg, 0).startRegistScene,
              QuestEventSceneName::TransitionFromHome_QuestEvent);

    player.SetPrepareReceiveQuestData("KIND", Story, "QUEST", "", "", 0);
    GameManager::GotoHome({}, 0);
    WaitForMenu(QuestStoryDetailSelect);
    EXPECT_EQ(ArgOr<QuestStorySelectSettings>(Arguments(), 0).pickupQuestDetailID, "QUEST");
    // The history is laid as if the player had walked there, so the back button leads through
    // Quest_Move to Home.
    EXPECT_THAT(History(), ElementsAre(Quest_Move, Home));
    // Used up by this visit, or the next way home would lead to the same quest's list again.
    EXPECT_EQ(player.ReturnMenuQuestDetailID(), "");
}

TEST_F(MenuRoot, TheMenuOptionChoosesTheFirstScreenOnce)
{
    // PrepareRun answers true for a name that is no menu and false for one that it accepts. The
    // name may be written in lower case.
    EXPECT_TRUE(PrepareRun({.firstMenu = "Nowhere"}));
    EXPECT_FALSE(PrepareRun({.firstMenu = "shop"}));
    EXPECT_EQ(ChooseFirstScreen(Home).menuType, Shop);
    // The option was used up by the first call, so the screen that the caller asks for is taken.
    EXPECT_EQ(ChooseFirstScreen(Home).menuType, Home);
}

TEST_F(MenuRoot, TheFavouriteGreetsThePlayer)
{
    OpenMenu(Home);
    WaitForEnd(Root().LoadAndPlayMenuVoice(MenuVoice::SchoolStore));
    // SchoolStore has no line to play, and waiting for it must still come to an end.
    EXPECT_FALSE(SoundManager::IsPlayCh(SoundManager::CH_VOICE));
    WaitForEnd(Root().LoadAndPlayMenuVoice(MenuVoice::Shop));
    EXPECT_TRUE(SoundManager::IsPlayCh(SoundManager::CH_VOICE));
    WaitForEnd(Root().UnLoadMenuVoice());
    Step();
    EXPECT_FALSE(SoundManager::IsPlayCh(SoundManager::CH_VOICE));
}

TEST_F(MenuRoot, TheStatusBarFollowsTheNameAndSurvivesNoExperience)
{
    PrefsData::DATA_USER file;
    PrefsData::LoadTempUserData(file);
    // With both values at 0 the rank has no length to divide by. The gauge must then show 0 and
    // not the result of 0 / 0.
    file.user_mixed_data->exp = 0;
    file.user_mixed_data->remainin_exp = 0;
    PrefsData::SaveTempUserData(file);
    OpenMenu(Home);
    EXPECT_EQ(Wait("Asset_Exp/Gauge/slider")->GetComponent<Image>()->FillAmount(), 0);

    file.user_mixed_data->user_name = "はやぶさ";
    PrefsData::SaveTempUserData(file);
    // The name saved to the file is taken up once this flag is raised, so the file is written
    // first. Setting the name on the player's data, as below, shows without it.
    GameDefine::isNameChange() = true;
    Expect("Text_playerName", "はやぶさ");
    GameManager::GetUserData().SetUserName("つばめ");
    Expect("Text_playerName", "つばめ");
}

// The sample player stands at 3560 of rank 12, which is reached at 3300, with 280 to rank 13: the gauge shows 260 of
// the rank's 540, as the battle result's rank page does, and not the whole way from nothing.
TEST_F(MenuRoot, TheStatusBarGaugeShowsTheWayThroughTheRank)
{
    OpenMenu(Home);
    EXPECT_FLOAT_EQ(Wait("Asset_Exp/Gauge/slider")->GetComponent<Image>()->FillAmount(), 260.0f / 540.0f);
}

TEST_F(MenuRoot, TheBackButtonCanBeRedirected)
{
    Visit({Shop, Mail});
    const Ref<ButtonController> extra = Root().StatusBar()->MenuButton();
    // The extra button takes over the back key. It is hidden here, so the key does nothing at all,
    // not even the usual step back to Shop.
    Root().StatusBar()->ExBackBtnCtrl = extra;
    Back();
    EXPECT_FALSE(Root().IsBusy()) << "a hidden extra button swallows the key";

    // Back would lead from Mail to Shop; with this set it leads to Home. The flag counts for one
    // press and is then cleared.
    MenuDefine::SetSelectHome(true);
    Tap("Button_Back");
    WaitForMenu(Home);
    EXPECT_FALSE(MenuDefine::SelectHome());
}

TEST_F(MenuRoot, AJumpTrimsTheHistoryAtHome)
{
    Visit({Party, Home, ItemList});
    OpenMenu(QuestEvent, {7});
    JumpTo("Favorite", Favorite);
    // The entries up to the newest Home are kept, and what lies below it, Party among it, is cut
    // off. QuestEvent stays but loses its argument 7.
    EXPECT_THAT(History(), ElementsAre(QuestEvent, ItemList, Home));
    EXPECT_TRUE(Root().GetHistory(0).startUpArg.empty());

    JumpTo("Home", Home);
    EXPECT_TRUE(History().empty());

    Visit({ItemList, Reinforce_Unit});
    JumpTo("ItemList", ItemList);
    // The history was ItemList, Home. Jumping to ItemList removes its old entry as well, so that
    // Back does not lead to the same screen twice.
    EXPECT_THAT(History(), ElementsAre(Home));
}

TEST_F(MenuRoot, AJumpFromASortieForgetsIt)
{
    Visit({Tower, Party});
    // Marks the party screen as opened for the tower, which makes leaving it the end of a sortie.
    OpenPartySettings() = SMenuPartySettings{.mode = EMenuPartyMode::Tower};
    GameManager::GetUserData().SetTowerTemporaryId(5);
    JumpTo("Other", Other);
    // Party, the screen just left, is not entered, and the tower's temporary id is reset below.
    // Back leads to Tower and not into a party set up for nothing.
    EXPECT_THAT(History(), ElementsAre(Tower, Home));
    EXPECT_EQ(GameManager::GetUserData().TowerTemporaryId(), 0);
}

TEST_F(MenuRoot, AJumpCanBeRefusedOrCalledOff)
{
    OpenMenu(Favorite);
    // The jump waits for the answer that this gives. False calls it off: the menu closes and the
    // screen stays.
    Root().StatusBar()->JumpMenu()->JumpCheckCallBack = [](const auto& answer) { answer(false); };
    Tap("Button_home");
    // The shortcut to the screen already on show cannot be pressed.
    EXPECT_FALSE(Wait("Button_Jump_Favorite")->GetComponent<ButtonController>()->IsEnable());
    Tap("Button_Jump_Other");
    Gone("Asset_Jump_Menu");

    Tap("Button_home");
    // Gives the menu time to open fully before the press beside it, which closes it without a
    // jump.
    Sleep(1);
    PressAt({20, 20}, 0);
    Gone("Asset_Jump_Menu");
    EXPECT_EQ(Root().NowMenuType(), Favorite);

    Tap("Button_home");
    Tap("Button_Jump_Title");
    Journey::WaitForRoot(*this, RootTag::Title);
}

TEST_F(MenuRoot, AHostKeepsThreeSubScreensAndThenLeaves)
{
    List({.menuType = Strengthening, .codeTypeString = "ProbeHost"});
    OpenMenu(Strengthening);
    Tap("Canvas_SubA/Button_Sub");
    for (const int hierarchy : {'B', 'C', 'D'}) {
        // The root has to be at rest before each request, or the change of sub-screen could be
        // lost.
        WaitForMenu(Strengthening);
        MenuHierarchyCtrl::Instance()->RequestChangeHierarchy(hierarchy);
    }
    Wait("Canvas_SubD");
    // Of A, B, C and D the last three are kept, so Back leads from D to C and then to B, and A can
    // no longer be reached.
    for (const char* previous : {"Canvas_SubC", "Canvas_SubB"}) {
        Tap("Button_Back");
        Wait(previous);
    }
    // Sub-screens that have been backed out of are unloaded, not kept for a return.
    EXPECT_FALSE(Scenes::Find("SubScreenC"));

    // B is the oldest one kept, so this press leaves the host for Home and takes the last
    // sub-screen with it.
    Tap("Button_Back");
    WaitForMenu(Home);
    EXPECT_FALSE(Scenes::Find("SubScreenB"));
}

} // namespace
} // namespace VQX::Menu
