/*
 * Checks the journey driver in two ways: scripts are run through Play, and the same steps are
 * called directly from C++. Many tests show the DriverFixture scene, change a control through its
 * component, and then look for an effect or for a fragment of the failure that FailureOf hands
 * back as text. Later tests cover a restart within one test, switches between the game's roots,
 * and how frames pass while a web request runs. A scene or server that one line brings up stays
 * for the lines after it, so the order of the calls within a test matters.
 */
#include "tests/support/game/GameTest.h"

#include "engine/base/Files.h"
#include "engine/base/Random.h"
#include "engine/base/WallClock.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/device/Folders.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/Application.h"
#include "engine/scene/Scene.h"
#include "game/core/Settings.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/scenes/RootSwitches.h"
#include "game/ui/scenes/SceneRootBridge.h"
#include "tests/driver/ScreenReader.h"
#include "tests/server/GameServer.h"

#include <gmock/gmock.h>

namespace VQX::Testing {
namespace {

using testing::HasSubstr;

class DriverTest : public GameTest {
protected:
    // Catches Journey::Failure alone; another exception leaves the helper and fails the test by
    // itself. A script that runs to its end gives "(none)", which contains none of the fragments
    // expected here, so a failure that does not come is noticed as well.
    std::string FailureOf(std::string_view script)
    {
        try {
            Play(script);
        } catch (const Journey::Failure& failure) {
            return failure.what();
        }
        return "(none)";
    }
};

TEST_F(DriverTest, AFailureNamesTheLineTheReasonAndWhatIsOnScreen)
{
    const std::string failure = FailureOf("scene DriverFixture\n# a comment\ntap Covered");
    EXPECT_THAT(failure, HasSubstr("script:3: tap Covered"));
    EXPECT_THAT(failure, HasSubstr("the pointer would hit /Canvas/Cover"));
    EXPECT_THAT(failure, HasSubstr("ようこそ"));

    // These run as scripts of one line on the scene that the first script left open. "wait oggle"
    // shows that a name has to match from its start, although Toggle ends that way, and "server
    // hold" fails because this test has started no server.
    const std::pair<std::string, std::string> cases[] = {
        {"wait Hidden", "gave up waiting for Hidden"},
        {"wait oggle", "gave up waiting for oggle"},
        {"gone Toggle", "Toggle to go"},
        {"expect Panel さようなら", "which shows \"ようこそ\""},
        {"scene Nowhere", "there is no scene"},
        {"jump", "unknown command"},
        {"hold Toggle", "usage: hold PATH SECONDS"},
        {"sleep long", "not a number"},
        {"wait \"Toggle", "never closed"},
        {"server hold", "has not been started"},
    };
    for (const auto& [line, message] : cases)
        EXPECT_THAT(FailureOf(line), HasSubstr(message));
}

TEST_F(DriverTest, AnExactExpectationHoldsForOneWholeTextAlone)
{
    ShowScene("DriverFixture");
    // "15305" contains a "0", so the plain expectation holds while the exact one must refuse it.
    Wait("Text (a)")->GetComponent<Text>()->SetText("15305");
    Play("expect Panel 0");
    EXPECT_THAT(FailureOf("expect-exact Panel 0"), HasSubstr("\"0\" alone at Panel, which shows \"15305\""));
    Play("expect-exact Panel 15305");

    // Any one of the texts below the path will do.
    Wait("Field/Text")->GetComponent<Text>()->SetText("0");
    Play("expect-exact Canvas 0");
}

TEST_F(DriverTest, ATapWaitsUntilTheButtonWouldTakeIt)
{
    ShowScene("DriverFixture");
    const Ref<Button> button = Wait("Covered")->GetComponent<Button>();
    int clicks = 0;
    button->clicked.Subscribe([&clicks] { ++clicks; });
    // With the cover gone, the button's own state is all that can refuse the tap. Otherwise the
    // failure would name the object in the way, which is looked for first.
    Wait("Cover")->SetActive(false);

    button->SetInteractable(false);
    EXPECT_THAT(FailureOf("tap Covered"), HasSubstr("does not take presses"));
    button->SetInteractable(true);
    Tap("Covered");
    // Exactly one click also shows that the refused tap did not press the button.
    EXPECT_EQ(clicks, 1);
}

TEST_F(DriverTest, FaultsEndAJourneyButTheMonkeyPassesWhatIsNotBuilt)
{
    ShowScene("DriverFixture");
    Wait("Cover")->SetActive(false);
    int clicks = 0;
    Wait("Covered")->GetComponent<Button>()->clicked.Subscribe([&clicks] {
        // Counted before NotBuilt is called, so the tap that fails still adds one. A count above 1
        // after the monkey therefore means that it pressed this button itself and went on.
        ++clicks;
        NotBuilt("the covered button");
    });
    EXPECT_THAT(FailureOf("tap Covered"), HasSubstr("the covered button"));
    Play("monkey 20");
    EXPECT_GT(clicks, 1);

    // A frame alone can bring up a fault: the sleep names no object, yet the character that the
    // font lacks ends it.
    Wait("Text (a)")->GetComponent<Text>()->SetText("\U0001F9FF");
    EXPECT_THAT(FailureOf("sleep 1"), HasSubstr("the font lacks U+1F9FF"));
}

TEST_F(DriverTest, AMonkeyFailsOnAScreenThatNothingLeaves)
{
    // The cover stays in place here, which leaves the button below it for the "Held back" part.
    // The 400 actions asked for are more than the 300 after which the monkey gives up, so it ends
    // by failing and not by finishing.
    ShowScene("DriverFixture");
    const std::string failure = FailureOf("monkey 400");
    EXPECT_THAT(failure, HasSubstr("no way on: 300 actions"));
    EXPECT_THAT(failure, HasSubstr("Can be touched:"));
    // And why the rest cannot be.
    EXPECT_THAT(failure, HasSubstr("Held back:"));
    EXPECT_THAT(failure, HasSubstr("the pointer would hit"));
    EXPECT_THAT(failure, HasSubstr("Game: "));
    EXPECT_THAT(failure, HasSubstr("The actions that led here:"));
}

TEST_F(DriverTest, ARestartKeepsTheDataAndTheClockAndRepeatsTheSeed)
{
    StartEmpty();
    const std::uint32_t drawn = Engine::Random::Bits();
    ASSERT_TRUE(Files::Write(Folders::Data() + "/kept", "1"));
    Sleep(90.5f);
    Application::Quit();
    // The quit comes out at the next step of the journey, whatever that step waits for.
    EXPECT_THAT(FailureOf("wait Anything"), HasSubstr("the game quit"));

    StartEmpty();
    Engine::Random::SetSeed(99);
    // The first run's number equals the first one drawn after a seed of 99, so that run began from
    // this seed, with nothing drawn before the test did.
    EXPECT_EQ(Engine::Random::Bits(), drawn);
    EXPECT_TRUE(Files::Exists(Folders::Data() + "/kept"));
    // Counted from noon, 90.5 seconds lead to 12:01:30 and a half, and the text leaves out the
    // fraction. A clock that the restart had set back would show an earlier time.
    EXPECT_EQ(WallClock::Now().ToString(), "2026-01-15 12:01:30");
}

TEST_F(DriverTest, RootSwitchesWithTheRootsOwnWordsButNotToWhereTheGameIsGoing)
{
    Play("root title skip-logos");
    Wait("ButtonTTS");
    // The logo scene is absent because the word reached the title as its start-up argument.
    EXPECT_FALSE(Scenes::Find("title_ui_logo"));
    EXPECT_THAT(FailureOf("root title"), HasSubstr("already at \"title\": use reach title to wait for it"));

    // This begins a switch and returns before it has ended, so the refusal below concerns the root
    // that the game is going to, not the one it is at. "reach menu" then waits for that same
    // switch.
    GameManager::GotoMenuPart({}, 1);
    EXPECT_THAT(FailureOf("root menu"), HasSubstr("already switching to \"menu\": use reach menu"));
    Play("reach menu");
    Play("root title");
    Wait("anchor_white_board");

    const std::pair<std::string, std::string> cases[] = {
        {"root nowhere", "there is no root \"nowhere\""},
        {"root title logos", "takes nothing or \"skip-logos\", not \"logos\""},
        {"root menu Nowhere", "there is no menu type \"Nowhere\""},
        {"root adventure", "takes a story and the root that it ends in"},
        {"root adventure ADV_MAIN_00_01 nowhere", "there is no root \"nowhere\""},
        {"root battle now", "takes no words, not \"now\""},
    };
    for (const auto& [line, message] : cases)
        EXPECT_THAT(FailureOf(line), HasSubstr(message));
    // Refused words must not begin a switch, so the title is still the root after all the cases.
    EXPECT_EQ(SceneRootBridge::Instance()->NowRootTag(), "title");
}

TEST_F(DriverTest, AFrameIsHeldForTheServersReply)
{
    Play("server start");
    StartEmpty();
    const WebRequest request({.url = Settings().game_server_url + "/api/v1/nothing"});
    Step();
    // One step is enough, since the frame does not end before the reply is there.
    EXPECT_TRUE(request.IsDone());
    EXPECT_EQ(request.Error(), "");
    Play("server called api/v1/nothing");
}

// Stepped as the window steps it, a frame is not held for the reply: the frames go on at their pace, their waits slept
// while the request runs, so that the reply takes the frames and the time it would take at a window.
TEST_F(DriverTest, AGameSteppedAsTheWindowTakesTheReplyInTheFramesItTakes)
{
    using namespace std::chrono_literals;
    constexpr auto ReplyDelay = 300ms;
    GetOptions().isSteppedAsWindow = true;
    Play("server start");
    StartEmpty();
    Server().SpoilNext("api/v1/nothing", {.delay = ReplyDelay});
    // The result is dropped on purpose: the call ends the span that the start-up took, so that the
    // next one measures the request's frames alone.
    TakeFeltSeconds();
    const WebRequest request({.url = Settings().game_server_url + "/api/v1/nothing"});
    // Bounds the loop, so that a reply that never comes ends the test instead of hanging it.
    constexpr int MostFrames = 300;
    int frames = 0;
    for (; !request.IsDone() && frames < MostFrames; ++frames)
        Step();
    EXPECT_EQ(request.Error(), "");
    EXPECT_GE(TakeFeltSeconds(), std::chrono::duration<double>(ReplyDelay).count());
    EXPECT_GT(frames, 1) << "held for the reply";
}

} // namespace
} // namespace VQX::Testing
