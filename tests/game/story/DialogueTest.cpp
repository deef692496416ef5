/*
 * Plays short scripts on the story stage and acts as the player does, with taps, holds and typed
 * names. Begin starts a script and leaves it running, while RunToEnd also waits for its end, so
 * tests that need to look in the middle use Begin. The checks read the stage's windows and
 * characters, the voice channel and the saved player file. Name entry depends on both the player
 * in memory and the file, which is why those tests prepare each of them separately.
 */
#include "engine/canvas/Image.h"
#include "game/data/player/PlayerFiles.h"
#include "game/data/player/UserData.h"
#include "game/resources/sound/SoundManager.h"
#include "game/story/scene/AdventureBucManager.h"
#include "game/story/scene/AdventureLogWindow.h"
#include "game/story/scene/AdventureMessageWindow.h"
#include "game/story/text/AdventureText.h"
#include "tests/support/game/SamplePlayer.h"
#include "tests/support/game/StoryTest.h"

namespace VQX::Adv {
namespace {

class DialogueTest : public Testing::StoryTest {
protected:
    // The fields after the command are name, text, an empty character tag, voice cue and the bank
    // that holds it.
    static constexpr const char* VoicedLine = "TXT_WAIT,灯里,声,,PROLOGUE_AKARI_01,ADV_MAIN_00_01";

    static bool IsVoicePlaying() { return SoundManager::IsPlayCh(SoundManager::CH_VOICE); }
    static bool IsShown(std::string_view part) { return Stage().mMsgWindow->Find(part)->IsActiveSelf(); }

    static bool IsDimmed(int position)
    {
        // A dimmed character is tinted darker, so a red component below 1 is enough to tell it
        // from a lit one.
        return Stage().mBucManager->Slot(position)->Find<Image>("image00/image")->GetColor().r < 1;
    }

    void TapAndSettle(std::string_view path)
    {
        // The pause gives the stage a few frames to act on the tap before a test looks at the
        // result.
        Tap(path);
        Sleep(0.1f);
    }
};

TEST_F(DialogueTest, OneTapFinishesTheTypingAndTheNextTheLine)
{
    GameManager::GetUserData().SetUserName("暁");
    // Known values are filled in and the unset {none} becomes nothing. The player's name is put
    // into the message but not into the name plate. The long tail keeps the typing going, so that
    // the first tap has something to finish.
    Begin("SET_VALUE,a,1; SET_VALUE,b,2; "
          "TXT_WAIT,{a}番＜部隊名＞,＜部隊名＞の{a}と{b}{none}、それから長い長い長い長い長い続き");
    Expect("NameText", "1番＜部隊名＞");
    Expect("MsgText", "暁の1と2、それから");
    EXPECT_FALSE(IsShown("CaptionIcon"));

    // The icon appears only when the whole text stands. The first tap brings that about and the
    // second leaves the line.
    TapAndSettle("TouchButton");
    EXPECT_TRUE(IsShown("CaptionIcon"));
    EXPECT_FALSE(HasFinished());
    TapAndSettle("TouchButton");
    EXPECT_TRUE(HasFinished());

    RunToEnd("MSG_WINDOW_CLOSE");
    EXPECT_FALSE(IsShown("Window00") || IsShown("nameBase"));
}

TEST_F(DialogueTest, ALineLightsItsSpeakerOrAPositionAndNarrationNeither)
{
    // The fourth field is the position: OVRA_0001 stands at 0 and OVRA_0002 at 1.
    RunToEnd("BUC_IN,OVRA_0001,0,0,0,0,0,0; BUC_IN,OVRA_0002,0,1,0,0,0,0,true");
    // Lets each line below end by itself, without a tap.
    Interpreter().SetSkipWait(true);

    // The rows share one stage, so their order matters. Rows two and three, a line without a name
    // and a speaker who is not on stage, keep the lighting of row one. In row four position 1 wins
    // over the tag of the character at 0, and without a position both are dimmed. The last row
    // reaches OVRA_0002 through a replaced tag.
    const std::tuple<const char*, bool, bool> cases[] = {
        {"TXT_WAIT,name,text,OVRA_0001", false, true},
        {"TXT_WAIT,,text,OVRA_0002", false, true},
        {"TXT_WAIT,name,text,OVRA_0008", false, true},
        {"TXT_WAIT_HIGHLIGHT_POS,name,text,OVRA_0001,,,1", true, false},
        {"TXT_WAIT_HIGHLIGHT_POS,name", true, true},
        {"REPLACE_CHARA_TAG,X,OVRA_0002; _TXT_WAIT,name,text,X", true, false},
    };
    for (const auto& [script, isLeftDimmed, isRightDimmed] : cases) {
        RunToEnd(script);
        EXPECT_EQ(std::pair(IsDimmed(0), IsDimmed(1)), std::pair(isLeftDimmed, isRightDimmed)) << script;
    }
}

TEST_F(DialogueTest, AutoModeWaitsTwoSecondsAfterTheTypingAndForTheVoice)
{
    RunToEnd("");
    Tap("AutoButton");
    // At 30 frames a second two seconds are 60 frames, and the single character adds about one.
    EXPECT_NEAR(RunToEnd("TXT_WAIT,,字"), 61, 2);

    Begin(VoicedLine);
    WaitUntil("the voice", IsVoicePlaying);
    WaitUntil("its end", [] { return !IsVoicePlaying(); });
    // After the voice ends the line stays for a little longer: it is still there at 0.5 seconds
    // and gone by 0.7.
    Sleep(0.5f);
    EXPECT_FALSE(HasFinished());
    Sleep(0.2f);
    EXPECT_TRUE(HasFinished());
}

TEST_F(DialogueTest, LeavingALineCutsItsVoiceWhichTheBacklogPlaysAgain)
{
    // The wait after the line keeps the script alive, so the silence checked below comes from
    // leaving the line and not from the end of the story.
    Begin(std::string(VoicedLine) + "; TIME_WAIT,1");
    WaitUntil("the voice", IsVoicePlaying);
    TapAndSettle("TouchButton");
    EXPECT_FALSE(IsVoicePlaying());

    Tap("LogButton");
    TapAndSettle("playbackButton");
    EXPECT_TRUE(IsVoicePlaying());
    // Two seconds would be enough for the one-second wait, but the open log holds the script. Only
    // after it closes does the wait run out.
    Sleep(2);
    EXPECT_FALSE(HasFinished());
    Tap("CloseButton");
    Sleep(1.1f);
    EXPECT_TRUE(HasFinished());
}

TEST_F(DialogueTest, AChoiceJumpsToItsLabelAndTheSixthTakesTheFifthPlace)
{
    // The sixth element replaces the fifth, and buttons count from 0, so "Button (4)" shows 第6.
    // Its label b lies behind the line that sets "wrong"; that value would exist if the jump had
    // gone to a.
    Begin("SET_VALUE,n,6; SEL; SEL_ELEMENT,1,a; SEL_ELEMENT,2,a; SEL_ELEMENT,3,a; SEL_ELEMENT,4,a; SEL_ELEMENT,5,a; "
          "SEL_ELEMENT,第{n},b; SEL_END; LABEL,a; SET_VALUE,wrong,1; LABEL,b");
    Expect("Contents_5/Button (4)", "第6");
    Gone("Contents_1to4");
    TapAndSettle("Contents_5/Button (4)");
    EXPECT_TRUE(HasFinished());
    EXPECT_FALSE(Interpreter().ContainKey("wrong"));
    Gone("Contents_5");

    // A choice without elements and a SEL_END without a SEL must not hold the script up.
    RunToEnd("SEL; SEL_END; SEL_END");
}

TEST_F(DialogueTest, HoldingFastForwardsAndLeavesNoTapThatWouldEndAChoice)
{
    Begin("TOUCH_WAIT; TXT_WAIT,a,b; TOUCH_WAIT; SEL; SEL_ELEMENT,one,x; SEL_END");
    // One long press carries the script through both touch waits and the line between them, then
    // stops at the choice.
    Hold("TouchButton", 1.5f);
    Wait("Contents_1to4");
    Gone("SkipImage");

    // A press beside the buttons must not count as an answer.
    PressAt({100, 500}, 0.1f);
    Sleep(0.3f);
    EXPECT_FALSE(HasFinished());
    TapAndSettle("Contents_1to4/Button");
    EXPECT_TRUE(HasFinished());
}

TEST_F(DialogueTest, NameEntryTakesTheSavedNameWithoutAsking)
{
    UserData& player = Testing::LoadSamplePlayer();
    // Only the name in memory is cleared. The file still has one, so the command takes it from
    // there and the script ends without input.
    player.SetUserName("");

    RunToEnd("INPUT_NAME");
    EXPECT_EQ(player.UserName(), "あかつき");
}

TEST_F(DialogueTest, NameEntryAsksUntilTheNameIsSafeAndSavesIt)
{
    Testing::LoadSamplePlayer();
    PrefsData::DATA_USER saved = PlayerFiles::LoadTempUserData().value();
    // The name must be missing from the file, otherwise the command would take it and never ask.
    saved.user_mixed_data->user_name = "";
    PrefsData::SaveTempUserData(saved);

    Begin("INPUT_NAME");
    // The snowman is refused with a dialog. Closing that leads back to the entry, so the script
    // has not moved on.
    Play("tap InputField\n type ☃\n tap Button_OK\n expect Dialog_Widget 使用できない\n tap Button_No");
    EXPECT_FALSE(HasFinished());
    Play("tap InputField\n type ほたる\n tap Button_OK");
    WaitUntil("the script's end", [this] { return HasFinished(); });
    EXPECT_EQ(std::string(PlayerFiles::LoadTempUserData()->user_mixed_data->user_name), "ほたる");
}

TEST_F(DialogueTest, NameEntryThatCannotBeSavedSaysSoAndAsksAgain)
{
    UserData& player = Testing::LoadSamplePlayer();
    PrefsData::DATA_USER saved = PlayerFiles::LoadTempUserData().value();
    saved.user_mixed_data->user_name = "";
    PrefsData::SaveTempUserData(saved);

    Begin("INPUT_NAME");
    // The disk has to be full before OK is tapped, since that tap is what saves.
    Play("disk full\n tap InputField\n type ほたる\n tap Button_OK\n expect Dialog_Widget 保存に失敗しました");
    Play("disk free\n tap Button_No");
    EXPECT_FALSE(HasFinished());
    // A failed save must leave the name in memory alone too, so that memory and file do not drift
    // apart.
    EXPECT_NE(player.UserName(), "ほたる");
    Play("tap InputField\n type ほたる\n tap Button_OK");
    WaitUntil("the script's end", [this] { return HasFinished(); });
    EXPECT_EQ(std::string(PlayerFiles::LoadTempUserData()->user_mixed_data->user_name), "ほたる");
    EXPECT_EQ(player.UserName(), "ほたる");
}

TEST_F(DialogueTest, AStoryWaitsForItsWebPage)
{
    Testing::LoadSamplePlayer();
    Begin("OPEN_WEBVIEW,HELP");
    Wait("Button_close");
    EXPECT_FALSE(HasFinished());
    Tap("Button_close");
    WaitUntil("the script's end", [this] { return HasFinished(); });
}

} // namespace
} // namespace VQX::Adv
