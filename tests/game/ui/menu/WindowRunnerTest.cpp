/*
 * Runs system windows from request to close and checks the order of their callbacks, the state of
 * the event system and of the root's raycaster switch, and what happens when the root changes, a
 * load fails or the cache is emptied. A typical test starts a window, keeps the task handle it
 * gets back and passes that handle to Answer with the button to press. Where the order matters,
 * RecordEvents is called before the first window, so that open, close and end callbacks append to
 * one list.
 */
#include "game/ui/menu/windows/WindowRunner.h"

#include "engine/base/Outcome.h"
#include "engine/canvas/events/EventSystem.h"
#include "engine/scene/Scene.h"
#include "game/core/run/InputLock.h"
#include "game/ui/menu/dialogs/SysCmnDecideDialogWindow.h"
#include "game/ui/menu/dialogs/SysCmnInformationDialogWindow.h"
#include "game/ui/menu/dialogs/SysCmnSelectDialogWindow.h"
#include "game/ui/menu/windows/WindowLoader.h"
#include "game/ui/menu/windows/WindowTable.h"
#include "game/ui/scenes/SceneNodeType.h"
#include "tests/driver/Roots.h"
#include "tests/support/game/MenuTest.h"

namespace VQX::Menu {
namespace {

using namespace GameManager;
using testing::ElementsAre;

class WindowRunner : public Testing::MenuTest {
protected:
    void RecordEvents()
    {
        RegistSystemWindowOpenEvent(Note("open"));
        RegistSystemWindowCloseEvent(Note("close"));
    }

    // The callback holds its own copy of the text but refers to the fixture through this, so it
    // must not run after the test has ended. It adds one entry per call, which makes repeated
    // calls visible in the list.
    std::function<void()> Note(std::string what)
    {
        return [this, what] { events.push_back(what); };
    }

    std::vector<std::string> events;
};

TEST_F(WindowRunner, TwoWindowsOfOneFrameTakeTurnsWithTheirOwnSettings)
{
    OpenBlankMenu();
    RecordEvents();
    // Both windows are requested before either is answered. The second has to wait for the first
    // to end, so 一つ目 is on screen until Button_No is pressed and 二つ目 follows it.
    const TaskHandle first = CreateDecideWindow({.text = "一つ目", .endCallback = Note("first")});
    const TaskHandle second = CreateDecideWindow({.text = "二つ目", .endCallback = Note("second")});

    Expect("Dialog_Widget", "一つ目");
    Answer(first, "Button_No");
    Expect("Dialog_Widget", "二つ目");
    // While the second window is up, the root's raycaster is still off. It comes back on only
    // after the last window has closed, as the end of the test checks.
    EXPECT_TRUE(IsOpenWindow());
    EXPECT_FALSE(Root().IsRaycaterEnable());
    Answer(second, "Button_No");

    // Each end callback falls between the open and close events of its own window. Overlapping
    // windows would show here as two opens in a row.
    EXPECT_THAT(events, ElementsAre("open", "first", "close", "open", "second", "close"));
    EXPECT_FALSE(IsOpenWindow());
    EXPECT_TRUE(Root().IsRaycaterEnable());
}

TEST_F(WindowRunner, AWindowNeedsNeitherARootNorALiveEventSystem)
{
    Journey::StartHub(*this);
    // The switch is turned off before the window is requested. The window must still be
    // answerable, and the switch must read off again afterwards.
    SetEnableEventSystem(false);
    Answer(CreateDecideWindow({.text = "起動中"}), "Button_No");
    EXPECT_FALSE(IsEnableEventSystem());
    EXPECT_FALSE(Scenes::Find("Cmn_Dialog_000_Decide_NoTitle"));
}

// A screen that switched input off for an animation and on again while a window was up (a party preset's turn under
// the back key's question): the window's close leaves it on, where putting back what it found left no touch at all.
TEST_F(WindowRunner, InputSwitchedUnderAWindowStaysAsLastSetOnceItCloses)
{
    Journey::StartHub(*this);
    SetEnableEventSystem(false);
    const TaskHandle run = CreateDecideWindow({.text = "戻りますか"});
    // Waiting for the button ensures that the window is up before the event system is looked at.
    Wait("Button_No");
    EXPECT_TRUE(Engine::EventSystem::Current()) << "a window takes touches whatever the switch";
    SetEnableEventSystem(true);
    Answer(run, "Button_No");
    EXPECT_TRUE(IsEnableEventSystem());
    EXPECT_TRUE(Engine::EventSystem::Current());

    // The reverse case: the switch is on at first and is turned off under the window. The event
    // system stays current until the window closes, and only then does the last setting take
    // effect.
    const TaskHandle second = CreateDecideWindow({.text = "二つ目"});
    Wait("Button_No");
    SetEnableEventSystem(false);
    EXPECT_TRUE(Engine::EventSystem::Current());
    Answer(second, "Button_No");
    EXPECT_FALSE(Engine::EventSystem::Current());
}

TEST_F(WindowRunner, AWindowThatGoesWithItsRootEndsUnanswered)
{
    OpenBlankMenu();
    RecordEvents();
    // The outcome stays empty until its setter is called, so testing false below means that the
    // end callback never ran.
    const Outcome<SysCmnSelectDialogWindow::Result> answer;
    const TaskHandle run = CreateSelectWindow({.endCallback = answer.Setter()});
    Wait("Button_Yes");

    Journey::ListScene("PlainRoot", RootTag::Battle);
    Journey::ChangeRoot(*this, RootTag::Battle);
    // No button is pressed for this run, so the task has to finish by itself once the root is
    // replaced. The close event is still sent, although there is no answer.
    WaitForEnd(run);
    EXPECT_FALSE(answer);
    EXPECT_THAT(events, ElementsAre("open", "close"));
    // Another window can be opened and answered, which shows that the interrupted run does not
    // block later ones.
    Answer(CreateDecideWindow({}), "Button_No");
}

TEST_F(WindowRunner, ACachedWindowIsReusedUntilTheScreenChanges)
{
    OpenBlankMenu();
    // Runs the window once with the last argument set to true, and returns the instance. It is
    // fetched while the window is up, before the answer ends the run.
    const auto show = [this] {
        const TaskHandle run = RunWindow<SysCmnDecideDialogWindow>(ESysWindowType::Decide, {}, true);
        Wait("Button_No");
        const Ref<SysWindow> window = SysWindowInstance();
        Answer(run, "Button_No");
        return window;
    };
    const Ref<SysWindow> window = show();
    ASSERT_TRUE(window);
    EXPECT_EQ(show(), window);
    EXPECT_EQ(CacheSystemWindowNum(), 1);

    OpenMenu(EMenuType::Home);
    // The reference held here does not keep the window alive: after the change of menu it tests
    // false.
    EXPECT_FALSE(window);
    EXPECT_EQ(CacheSystemWindowNum(), 0);
}

TEST_F(WindowRunner, TheLoaderLeavesAWindowHiddenAtItsOrder)
{
    LogIn();
    // Each pair holds the order asked for and the order expected. A request of -1 gives 5500,
    // while 0 is taken literally and is not treated as unset.
    for (const auto& [asked, expected] : {std::pair(-1, 5500), std::pair(0, 0)}) {
        const auto load = LoadSysWindow(ESysWindowType::SelectPlayData, {}, asked);
        WaitUntil("the load", [&load] { return load->IsDone(); });
        EXPECT_FALSE(load->LoadedWindow()->IsActiveSelf());
        EXPECT_EQ(load->LoadedWindow()->SortOrder(), expected);
        WaitForEnd(UnloadSysWindow(ESysWindowType::SelectPlayData, true));
        EXPECT_FALSE(load->LoadedWindow());
    }

    // RecordEvents is not called in this test, so the list could only hold the note from this
    // callback. The run ends without calling it.
    WaitForEnd(RunWindowThen(ESysWindowType::ExpeditionResult, Note("a kind without a row")));
    EXPECT_TRUE(events.empty());
}

// The load fails inside a run, whose slot the error dialog needs too.
TEST_F(WindowRunner, AWindowThatFailsToLoadEndsItsRunAndReturnsToTheTitle)
{
    Journey::StartHub(*this);
    Journey::ListScene("BlankScreen", RootTag::Title);
    Journey::ListScene("PlainRoot", RootTag::Battle);
    Journey::ChangeRoot(*this, RootTag::Battle);

    // No bundle can be found without a manifest.
    const TaskHandle run = CreateCmnInformationWindow({.endCallback = Note("answered")});
    // The handle belongs to the information window, but the button is that of the error dialog.
    // Pressing it ends the run and leads to the title, while the information window's own callback
    // stays unused.
    Answer(run, "Button_ReturnTitle", "window-load-error.png");
    Journey::WaitForRoot(*this, RootTag::Title);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(IsOpenWindow());
}

// A screen shows a dialog of its own and keeps itself deaf under it through the root's switch. A system window over
// both is the only one to take touches while it is up.
TEST_F(WindowRunner, AWindowOverAScreenTakesTouchesWhileTheRootKeepsTheScreenDeaf)
{
    OpenBlankMenu();
    const Ref<MenuScene> screen = Root().NowMenuScene();
    // Loaded inactive as a child of the screen, so that the dialog can be activated and filled in
    // below before it is used.
    WaitForEnd(screen->LoadChildMenu<SysCmnSelectDialogWindow>(
        {.assetName = "Cmn_Dialog_000_Select", .sortOrder = 4000, .isLoadedNonActive = true}));
    const Ref<SysCmnSelectDialogWindow> dialog = screen->ChildMenu<SysCmnSelectDialogWindow>();
    ASSERT_TRUE(dialog);
    const Outcome<SysCmnSelectDialogWindow::Result> answer;
    dialog->SetMenuActive(true);
    dialog->Set({.text = "画面の窓", .endCallback = answer.Setter()});
    // The root's switch makes the screen deaf but leaves the screen's dialog listening, as the
    // next two checks show.
    Root().SetIsRaycaterEnable(false);
    EXPECT_FALSE(screen->IsRaycasterEnabled());
    EXPECT_TRUE(dialog->IsRaycasterEnabled());

    const TaskHandle over = CreateDecideWindow({.text = "上の窓"});
    Expect("Dialog_Widget", "上の窓");
    EXPECT_FALSE(dialog->IsRaycasterEnabled()) << "under a system window";
    EXPECT_FALSE(screen->IsRaycasterEnabled());
    Answer(over, "Button_No"); // the screen's dialog has one too, deaf while the system window is over it

    EXPECT_FALSE(Root().IsRaycaterEnable()) << "the screen's wish holds after the system window";
    EXPECT_FALSE(screen->IsRaycasterEnabled());
    EXPECT_TRUE(dialog->IsRaycasterEnabled());
    Tap("Button_Yes");
    // The dialog was not started as a run, so there is no handle to wait for and the callback's
    // outcome is polled instead.
    WaitUntil("the answer", [&answer] { return static_cast<bool>(answer); });
    EXPECT_TRUE(IsYes(answer));

    // The screen's own switch still reaches its window.
    screen->SetRaycastEnable(false);
    EXPECT_FALSE(dialog->IsRaycasterEnabled());
}

TEST(WindowTable, TheKindsThatNothingOpensStillHaveTheirClasses)
{
    for (const ESysWindowType kind : {ESysWindowType::SerialCodeInputField, ESysWindowType::GetNewItemPack,
                                      ESysWindowType::OneTimeInformation, ESysWindowType::CopyrightIOS_Dialog}) {
        // The row gives the class as text in codeType, so a renamed or unregistered class would
        // show up only when the name is looked up. The printed name tells which row failed.
        const SSysWindowInfo row = _getSysWindowInfo(kind);
        EXPECT_TRUE(SceneMng::SceneNodeType::Named(row.codeType).IsValid()) << row.codeType;
    }
}

} // namespace
} // namespace VQX::Menu
