/*
 * Drives the debug menus that jump to a scene or a story, and checks the lists they offer and the
 * switches they set. The first tests feed tables as JSON and open no menu. The fixtures start the
 * game at a debug root in SetUp, then tap, type and wait like a player; what they choose lands in
 * shared state of GameManager, HttpManager and TutorialManager, where the tests read it back. The
 * menu is looked up anew at each use, since a jump or a root change can replace it.
 */
#include "engine/base/Json.h"
#include "engine/canvas/widgets/InputField.h"
#include "engine/canvas/widgets/Toggle.h"
#include "game/app/Launch.h"
#include "game/core/HubConstants.h"
#include "game/core/run/HubValues.h"
#include "game/core/run/Session.h"
#include "game/data/player/UserData.h"
#include "game/debug/DebugAdventureJumpMenu.h"
#include "game/debug/DebugSceneJumpMenu.h"
#include "game/network/HttpManager.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/scenes/SceneRootBridge.h"
#include "game/ui/scenes/SceneTable.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/pickers/ComboBox.h"
#include "tests/driver/Roots.h"
#include "tests/support/EngineTest.h"
#include "tests/support/game/GameTest.h"

namespace VQX::Dbg {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using JumpListTest = Engine::Testing::EngineTest;

TEST_F(JumpListTest, ListsTheMarkedRootsByPriorityAndNoOthers)
{
    // Priority 1 stands last in the table but must come first in the list, so table order cannot
    // pass for sorting.
    GameManager::InitSceneTable(R"({"buildInScenes": [
        {"rootTag": "five", "filePath": "Five", "debug_isJumpMenu": true, "debug_prio": 5},
        {"rootTag": "hidden", "filePath": "Hidden"},
        {"rootTag": "one", "filePath": "One", "debug_isJumpMenu": true, "debug_prio": 1}]})");
    EXPECT_THAT(DebugSceneJumpMenu::JumpTags(), ElementsAre("one", "five"));
    // The full list keeps the unmarked root and puts it last, although the table names it second.
    EXPECT_EQ(DebugSceneJumpMenu::GetRootSceneInfos().back().rootTag, "hidden");

    // A second call replaces the table, so the marked roots from before are gone.
    GameManager::InitSceneTable(R"({"buildInScenes": [{"rootTag": "hidden", "filePath": "Hidden"}]})");
    EXPECT_THAT(DebugSceneJumpMenu::JumpTags(), IsEmpty());
}

TEST_F(JumpListTest, StoryGroupsKeepTheOrderOfTheirFirstEntries)
{
    DebugAdventureJumpMenu::AdventureJumpList list;
    ASSERT_TRUE(Json::Read(R"({"data_list": [{"adv_id": "a1", "group": "A"}, {"adv_id": "b1", "group": "B"},
                                             {"adv_id": "a2", "group": "A"}, {"adv_id": "", "group": ""}]})",
                           list));
    // The leading empty name stands for every group. The entry whose own group is empty adds no
    // second one.
    EXPECT_THAT(list.GetGroupList(), ElementsAre("", "A", "B"));
    EXPECT_THAT(list.GetIDList(), ElementsAre("a1", "b1", "a2", ""));
    EXPECT_THAT(list.GetIDList_FromGroup(""), ElementsAre("a1", "b1", "a2", ""));
    // The two ids of group A are found although an entry of B lies between them.
    EXPECT_THAT(list.GetIDList_FromGroup("A"), ElementsAre("a1", "a2"));
}

TEST_F(JumpListTest, OnlyDebugRootsCanBeTheFirst)
{
    const std::optional<std::string> refusal = PrepareRun({.firstRoot = "menu"});
    // An empty result would mean that the run was accepted; the assertion also guards the
    // dereference below.
    ASSERT_TRUE(refusal);
    EXPECT_THAT(*refusal, testing::HasSubstr("not a debug root"));
}

// Starts each test in the scene jump menu.
class SceneJumpTest : public Testing::GameTest {
protected:
    void SetUp() override { Play("start debug_SceneJump"); }

    static Ref<GameObject> Canvas() { return Menu()->Find("Canvas"); }
    // Gives null once a root of another type is current, which the title test uses to see that the
    // menu has been left.
    static Ref<DebugSceneJumpMenu> Menu() { return SceneRootBridge::Instance()->NowRoot().As<DebugSceneJumpMenu>(); }

    // Opens the list first, because the item tapped next lies in its overlay. The index counts
    // from 0.
    void Pick(const std::string& comboBox, int index)
    {
        Tap(comboBox + "/Button/ComboButton");
        Tap(fmt::format("{}/Overlay/ScrollPanel/Items/Item {}", comboBox, index));
    }

    // Sets the whole text at once instead of typing keys, so one call replaces what the field held
    // before.
    static void TypeInto(const char* input, std::string_view text) { Canvas()->Find<InputField>(input)->SetText(text); }
};

TEST_F(SceneJumpTest, TheServerListStartsAtTheMatchingEntryAndDefaultRestoresTheStart)
{
    const Ref<ComboBox> servers = Canvas()->Find<ComboBox>("ApiBaseComboBox");
    EXPECT_EQ(servers->SelectedIndex(), 0);
    EXPECT_EQ(HttpManager::DebugKey(), "local");
    // Kept because the last entry, \"default\", must lead back to this address.
    const std::string start = HttpManager::GameServerApiBaseUrl();

    Pick("ApiBaseComboBox", 1);
    EXPECT_EQ(HttpManager::GameServerApiBaseUrl(), "https://localhost:8444");
    EXPECT_EQ(HttpManager::ZelvoServerApiBaseUrl(), "https://localhost:8444");
    EXPECT_EQ(HttpManager::DebugKey(), "local-8444");
    Pick("ApiBaseComboBox", 2);
    EXPECT_EQ(HttpManager::GameServerApiBaseUrl(), start);
    // The default entry restores the address but leaves the key of the entry picked before it.
    EXPECT_EQ(HttpManager::DebugKey(), "local-8444");

    // A server that no entry names selects "default" when the menu wakes again.
    HttpManager::SetGameServerApiBaseUrl("https://elsewhere.example");
    Journey::ChangeRoot(*this, DebugSceneJumpMenu::RootTagName);
    EXPECT_EQ(Canvas()->Find<ComboBox>("ApiBaseComboBox")->SelectedIndex(), 2);
    // Entry 2 is already selected, so the server is moved away first. The pick after it then shows
    // that default now means the address found when the menu woke.
    Pick("ApiBaseComboBox", 0);
    Pick("ApiBaseComboBox", 2);
    EXPECT_EQ(HttpManager::GameServerApiBaseUrl(), "https://elsewhere.example");
}

TEST_F(SceneJumpTest, TypedNumbersSetTheForcedLoginAndTheTitleCall)
{
    struct Case {
        const char* typed;
        int forcedId;
    };
    // The steps build on each other: spaces around 42 are ignored, abc is no number and keeps the
    // 42, and an empty field resets the id to 0.
    for (const Case& step : {Case{"  42 ", 42}, Case{"abc", 42}, Case{"", 0}, Case{"7", 7}}) {
        TypeInto("ForceLoginUserIDInput", step.typed);
        EXPECT_EQ(GameManager::forceLoginUserId(), step.forcedId) << step.typed;
    }
    // Unlike the login id, text that is no number resets this value to -1. Each reset follows a
    // real number, so it has something to undo.
    for (const auto& [typed, number] : {std::pair{"3", 3}, {"x", -1}, {"5", 5}, {"", -1}}) {
        TypeInto("ForceTitleCallCharaNoInput", typed);
        EXPECT_EQ(GameManager::GetDebugSwitches().Debug_ForceTitleCallCharaNo, number) << typed;
    }
}

TEST_F(SceneJumpTest, TogglesSetTheSwitchesOfTheirAreas)
{
    Tap("SkipTutorial/Toggle");
    // One toggle sets three switches, two in the tutorial manager and one among the debug
    // switches.
    EXPECT_TRUE(TutorialManager::Instance()->isStop);
    EXPECT_TRUE(TutorialManager::Instance()->isDebugReqCompLinkClearStep);
    EXPECT_TRUE(GameManager::GetDebugSwitches().Debug_QuestReturnStop);
    Tap("NoEncryption/Toggle");
    EXPECT_TRUE(HttpManager::IsNoEncryption());
    Tap("CharaCheckSkip/Toggle");
    EXPECT_TRUE(GameManager::GetDebugSwitches().Debug_CharaCehckSkip);
    // A switch whose toggle was not tapped stays off.
    EXPECT_FALSE(GameManager::GetDebugSwitches().Debug_NoDebugSite);

    // The next visit shows them as they were left.
    Journey::ChangeRoot(*this, DebugSceneJumpMenu::RootTagName);
    EXPECT_TRUE(Canvas()->Find<Toggle>("NoEncryption/Toggle")->IsOn());
    EXPECT_FALSE(Canvas()->Find("LogoSkip")->Find("Toggle")->IsActiveSelf());
}

TEST_F(SceneJumpTest, TheDebugLoginHoldsTheJumpUntilItHasLoadedThePlayer)
{
    const Ref<ButtonController> jump = Canvas()->Find<ButtonController>("Button");
    Tap("LoginButton");
    // The jump is disabled as soon as the login starts, before the terms are answered.
    EXPECT_FALSE(jump->IsEnable());
    Tap("Button_Yes"); // the terms of a new player
    // The login goes on after the tap, so the test waits for the button to be enabled again, which
    // marks its end.
    WaitUntil("the login", [jump] { return jump->IsEnable(); });
    // Finding a unit card shows that the player's data has arrived, not just the login answer.
    EXPECT_TRUE(GameManager::GetUserData().GetUserData_UnitCard_ByID(1001));
    Expect("UserID", fmt::format("UserID :{}", GameManager::GetUserData().UserID()));
}

TEST_F(SceneJumpTest, TheTitleJumpSkipsTheLogos)
{
    Tap("Canvas/Button");
    Play("reach title");
    Wait("Canvas_title");
    EXPECT_FALSE(Menu());
}

TEST_F(SceneJumpTest, WithNothingListedTheJumpDoesNothing)
{
    Journey::ListScene("DebugSceneJump", DebugSceneJumpMenu::RootTagName);
    // The one root in this table lacks debug_isJumpMenu, so the menu has no target to offer.
    GameManager::InitSceneTable(R"({"buildInScenes": [{"rootTag": "debug_SceneJump", "filePath": "DebugSceneJump"}]})");
    Journey::ChangeRoot(*this, DebugSceneJumpMenu::RootTagName);
    Tap("Canvas/Button");
    // Gives a wrongly started jump time to show itself before the checks.
    Sleep(1);
    EXPECT_FALSE(Menu()->IsJumping());
    EXPECT_TRUE(Canvas()->Find<ButtonController>("Button")->IsEnable());
}

// The dress-up and pose targets are screens of the menu root, which the jump reaches through a login.
class DressUpJumpTest : public SceneJumpTest {
protected:
    // Adds a dress-up target to the running game's table and opens the menu again with it
    // selected.
    void SetUp() override
    {
        SceneJumpTest::SetUp();
        // This is a copy; the game sees the added entry only after InitSceneTable has read it back
        // as JSON.
        GameManager::SceneTable table = GameManager::GetSceneTable();
        table.buildInScenes.push_back(
            {.rootTag = "Kigae", .filePath = "DebugSceneJump", .debug_isJumpMenu = true, .debug_prio = -1});
        GameManager::InitSceneTable(Json::Write(table));
        // Entering the root again makes the menu list the new table. Priority -1 sorts Kigae to
        // the front, so it is the entry shown without a pick.
        Journey::ChangeRoot(*this, DebugSceneJumpMenu::RootTagName);
        Expect("JumpSceneSelectComboBox", "Kigae");
    }
};

TEST_F(DressUpJumpTest, AFailedLoginSaysSoAndKeepsTheJumpDisabled)
{
    Tap("Canvas/Button");
    Tap("Button_No"); // the terms
    Expect("Canvas_Cmn_Dialog_000_Decide", "ログインエラーが発生しました");
    Sleep(0.5);
    Shot("debug_login_error.png");
    // The same button name as for the terms, but now it closes the error dialog.
    Tap("Button_No");
    Gone("Canvas_Cmn_Dialog_000_Decide");
    // Closing the dialog does not enable the jump again, and the debug menu stays the current
    // root.
    EXPECT_FALSE(Canvas()->Find<ButtonController>("Button")->IsEnable());
    EXPECT_EQ(SceneRootBridge::Instance()->NowRootTag(), DebugSceneJumpMenu::RootTagName);
}

TEST_F(DressUpJumpTest, ALoginOpensTheMenuRootOnTheDressUpScreen)
{
    Tap("Canvas/Button");
    Tap("Button_Yes");
    // The tag picked was Kigae, but the root that opens carries the tag of the menu.
    WaitUntil("the menu root", [] { return SceneRootBridge::Instance()->NowRootTag() == RootTag::Menu; });
}

// Starts each test in the story jump menu, which has one list for ids and one for groups.
class AdvJumpTest : public Testing::GameTest {
protected:
    void SetUp() override { Play("start debug_AdvJump"); }

    static Ref<DebugAdventureJumpMenu> Menu()
    {
        return SceneRootBridge::Instance()->NowRoot().As<DebugAdventureJumpMenu>();
    }

    void Pick(const std::string& comboBox, int index)
    {
        Tap("AdvJumpCanvas/" + comboBox + "/Button/ComboButton");
        Tap(fmt::format("AdvJumpCanvas/{}/Overlay/ScrollPanel/Items/Item {}", comboBox, index));
    }
};

// The list shows the id that the start button plays, also after a group pick has refilled it.
TEST_F(AdvJumpTest, AGroupPickShowsTheFirstIdOfTheGroup)
{
    const Ref<ComboBox> ids = Menu()->Find<ComboBox>("AdvJumpCanvas/ComboBox");
    EXPECT_EQ(Menu()->SelectedAdv(), "ADV_MAIN_00_01");
    // Moves the id list off index 0, so that the group pick below has a selection to reset.
    Pick("ComboBox", 2);
    EXPECT_EQ(Menu()->SelectedAdv(), "DBG_CHECK_CHARA");

    // Index 0 of the group list is the empty name for every group, so 2 is the second named group.
    Pick("ComboBox_Group", 2);
    EXPECT_EQ(ids->SelectedIndex(), 0);
    EXPECT_EQ(ids->Items()[0].Caption(), "DBG_CHECK_TEXT");
    EXPECT_EQ(Menu()->SelectedAdv(), "DBG_CHECK_TEXT");
    // The closed list must show the new id as well, not the caption of the earlier pick.
    Expect("AdvJumpCanvas/ComboBox/Button", "DBG_CHECK_TEXT");
}

TEST_F(AdvJumpTest, ATypedIdWinsAndStaysForTheRun)
{
    Tap("ScriptInput");
    Type("DBG_CHECK_TEXT");
    Tap("NoLoadBank/Toggle");
    EXPECT_TRUE(GameManager::GetHubValues().ADVNoLoadBank);
    // The typed id is already stored before the start button is tapped.
    EXPECT_EQ(GameManager::GetHubValues().selectScriptName, "DBG_CHECK_TEXT");
    Tap("AdvJumpCanvas/Button");
    Play("reach adventure");
    // Reading this line of the story shows that the typed script is the one being played.
    Play("read 地の文です");
}

} // namespace
} // namespace VQX::Dbg
