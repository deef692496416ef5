/*
 * Plays tutorial commands over a menu screen that stays alive beneath the story. SetUp() loads the
 * screen first and then the story as its child, so that spotlights and button waits have real
 * targets. Tests use Begin() for scripts that must stop and wait, press something, and then check
 * HasFinished(); RunToEnd() is for scripts that end by themselves. The last two tests cover
 * skipping the tutorial and the player name it needs.
 */
#include "engine/canvas/RectTransform.h"
#include "game/data/player/PlayerFiles.h"
#include "game/data/player/UserData.h"
#include "game/story/commands/TutorialSkipHooks.h"
#include "game/story/scene/AdventureUIFilter.h"
#include "game/ui/menu/dialogs/SysCmnDecideDialogWindow.h"
#include "game/ui/scenes/SceneRootBridge.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "tests/support/game/SamplePlayer.h"
#include "tests/support/game/StoryTest.h"

namespace VQX::Adv {
namespace {

// A story as a tutorial, over a screen with two buttons.
class TutorialCommandsTest : public Testing::StoryTest {
protected:
    void SetUp() override
    {
        StoryTest::SetUp();
        Journey::ListScene("TutorialTarget", RootTag::Menu);
        Journey::ChangeRoot(*this, RootTag::Menu);
        // The callbacks do nothing, so a press has no result beyond what the tutorial makes of it.
        for (const char* name : {"Button_Other", "Button_Quest"})
            Button(name)->SetPushCallback([](auto&&...) {});

        SceneRootBridge::Instance()->NowRoot()->LoadChildScene<AdventureManager>(
            {.assetName = "AdventureMain", .startUpArg = {std::string(Prologue), std::string(), true}});
        // Manager() is empty until the child scene has loaded, so it is tested before its step is
        // read.
        WaitUntil("the tutorial", [] { return Manager() && Manager()->GetStep() == AdventureManager::Step::StartAdv; });
    }

    Ref<ButtonController> Button(std::string_view name) { return Wait(name)->GetComponent<ButtonController>(); }

    // Reads the clear area from the images around it: left edge from ImageLeft, bottom from
    // ImageBottom, right and top from ImageRight. Corners (-100, -50) and (100, 50) give
    // Rect(-100, -50, 200, 100).
    static Rect Hole()
    {
        const auto corner = [](const char* image) {
            return Stage().mAdvUIFilter->Find(image)->GetTransform()->LocalPosition();
        };
        return Rect::FromCorners(glm::round(Vector2(corner("ImageLeft").x, corner("ImageBottom").y)),
                                 glm::round(Vector2(corner("ImageRight"))));
    }
};

TEST_F(TutorialCommandsTest, ASpotlightWaitsForItsOwnButtonOnly)
{
    // NOBODY matches no button and mustn't hold the script, or the QUEST spotlight would not be
    // reached.
    Begin("MSG_WINDOW_OPEN; UI_RECEIVER_SMOKE_WAIT,NOBODY; UI_RECEIVER_SMOKE_WAIT,QUEST");
    Wait("UIFilter");
    EXPECT_EQ(Hole(), Rect(200, 50, 200, 100));
    for (const char* control : {"SkipButton", "AutoButton", "LogButton"})
        Gone(control);

    // Called on the button itself, so the press arrives even where the filter would keep a tap
    // away.
    Button("Button_Other")->CallPushClick();
    Sleep(0.2f);
    EXPECT_FALSE(HasFinished());
    Tap("Button_Quest");
    Gone("UIFilter");
    EXPECT_TRUE(HasFinished());
}

TEST_F(TutorialCommandsTest, OverlaysFrameWhatTheyAreGiven)
{
    RunToEnd("UI_SMOKE_ON,{-100 50},{100 -50}; UI_BUTTON_SMOKE_ON,TutorialTarget,NoSuch,Button_Other");
    // The canvas NoSuch isn't found, so the hole of the UI_SMOKE_ON before it is still there.
    EXPECT_EQ(Hole(), Rect(-100, -50, 200, 100));
    RunToEnd("UI_BUTTON_SMOKE_ON,TutorialTarget,Canvas_TutorialTarget,Button_Other; SET_UI_BUTTON_ENABLE,OTHER,false");
    EXPECT_EQ(Hole(), Rect(-420, 66, 240, 68));
    EXPECT_FALSE(Button("Button_Other")->IsEnabled());

    // TXT_WAIT stays until the text is tapped, so RunToEnd() would not return here.
    Begin("UI_SMOKE_OFF; SET_TUTORIAL_FRAME,編成のしかた,true; TXT_WAIT,灯里,ここで仲間を選べるよ。");
    Expect("Asset_Tutorial", "編成のしかた");
    Gone("UIFilter");
}

TEST_F(TutorialCommandsTest, TheScreenTakesTapsAgainHoweverAButtonWaitEnds)
{
    Begin("UI_BUTTON_WAIT");
    Tap("Button_Other");
    WaitUntil("the press", [this] { return HasFinished(); });

    Interpreter().SetSkipWait(true);
    // Under fast-forward the wait ends without a press, and must enable the touch button again on
    // that path too.
    RunToEnd("UI_BUTTON_WAIT");
    EXPECT_TRUE(Stage().mTouchButton->IsEnable());
}

TEST_F(TutorialCommandsTest, EitherAnswerToTheSkipQuestionLetsAPlayerWithANameGoOn)
{
    GameManager::GetUserData().SetUserName("暁");
    // With a name already set the command ends without asking anything.
    RunToEnd("TUTORIAL_SKIP");

    // The question waits behind this window, so only the hooks can end its wait.
    GameManager::CreateDecideWindow({.text = "…"});
    for (const auto answer : {CScriptCommand::TUTORIARSKIP_SETUSENAME, CScriptCommand::TutorialSkip_DialogClose}) {
        Begin("TUTORIARSKIP_DIALOG");
        Sleep(0.5f);
        EXPECT_FALSE(HasFinished());
        answer();
        Step();
        EXPECT_TRUE(HasFinished());
    }
}

TEST_F(TutorialCommandsTest, ANameGivenToSkipTheTutorialIsSavedAsTheStorysOwnIs)
{
    Testing::LoadSamplePlayer().SetUserName("");
    // The name is emptied in the save as well as in memory, so the one read back at the end can
    // only come from this script.
    PrefsData::DATA_USER saved = PlayerFiles::LoadTempUserData().value();
    saved.user_mixed_data->user_name = "";
    PrefsData::SaveTempUserData(saved);

    Begin("TUTORIAL_SKIP");
    Play("tap Button_Yes\n tap InputField\n type ほたる\n tap Button_OK");
    WaitUntil("the script's end", [this] { return HasFinished(); });
    EXPECT_EQ(GameManager::GetUserData().UserName(), "ほたる");
    EXPECT_EQ(std::string(PlayerFiles::LoadTempUserData()->user_mixed_data->user_name), "ほたる");
}

} // namespace
} // namespace VQX::Adv
