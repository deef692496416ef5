/*
 * Runs scripts on the interpreter alone, with no stage, and reads the outcome from the values they
 * set. Begin parses a script and Frames then advances it, so parsing results can be checked before
 * a single frame has run. Lines without a wait run on within one frame; waits, fast-forward and
 * the pause by a window are measured in frames, of which 30 make a second. Mistakes in a script
 * are logged and skipped, so a test can go on past them.
 */
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "game/core/run/HubValues.h"
#include "game/story/commands/DialogueLine.h"
#include "game/story/script/CommandTable.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

namespace VQX::Adv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Scripts that need no stage. "; " parts their lines.
class ScriptTest : public Engine::Testing::EngineTest {
protected:
    // The name "TEST" matters to callers: it heads the logged messages and is listed as the
    // script's own sound bank.
    void Begin(std::string_view script) { interpreter->CreateCommand(Strings::Replace(script, "; ", "\n"), "TEST"); }
    const CScriptAnalizerData& Script() const { return *interpreter->nowAnalizerData(); }
    std::string Values(std::string_view text) const { return ReplaceStringValue(*interpreter, text); }

    void Frames(int count)
    {
        for (int frame = 0; frame < count; ++frame) {
            // Time moves first, so that each update sees the frame it belongs to.
            Step();
            interpreter->Update();
        }
    }

    std::shared_ptr<CScriptAnalizerInterpreter> interpreter = std::make_shared<CScriptAnalizerInterpreter>();
};

TEST_F(ScriptTest, LinesAreSplitAtAnyLineEndWithoutCommentsOrTrimming)
{
    // Three kinds of line end are mixed here. Blank lines and those that begin with #, *, ?, a tab
    // or a full-width space are dropped, which leaves two. An empty field and the space before c
    // are kept as they stand.
    Begin("a,b,, c\r\n\r\n# no\n* no\r? no\n\tno\n　no\rd");

    ASSERT_EQ(Script().Lines().size(), 2u);
    EXPECT_THAT(Script().Lines()[0].args, ElementsAre("b", "", " c"));
    EXPECT_EQ(Script().Lines()[1].cmd, "d");
}

TEST_F(ScriptTest, ABadLineIsLoggedWithItsScriptAndLineAndPassedOver)
{
    Log::SetEnabled(true);
    testing::internal::CaptureStderr();
    Begin("# note; ; TIME_WIAT,1; TIME_WAIT; TIME_WAIT,soon");
    Frames(2);
    Log::SetEnabled(false);

    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_THAT(log, HasSubstr("TEST:3: 存在しない命令です:TIME_WIAT"));
    EXPECT_THAT(log, HasSubstr("TEST:4: Too few arguments: TIME_WAIT"));
    EXPECT_THAT(log, HasSubstr("TEST:5: An argument does not convert: TIME_WAIT,soon"));
    EXPECT_TRUE(interpreter->IsEnd());
}

TEST_F(ScriptTest, TheScanListsEachBundleOnceAndNoneThatCannotExist)
{
    // Names are put in lower case and listed once. HERO is missing because a later line replaces
    // that tag, Lake because its command is in small letters, and lines without a name add
    // nothing. The bank of the voiced line is left out too.
    const char* script =
        "BG,Forest; BG_CROSSFADE,Forest; BG,,{0 0 0 255}; BG; bg,Lake; BUC_IN,HERO; BUC_IN_COLOR,Aya; "
        "REPLACE_CHARA_TAG,HERO,Aya; IMAGE_SET,0,Map; IMAGE_SET,0; TXT_WAIT,a,b,c,VOICE,NO_BANK; LABEL; "
        "LOAD_BANK; LOAD_BANK,SE_X; LOAD_BANK,";
    Begin(script);
    EXPECT_THAT(Script().ResourceList(), ElementsAre("cmn_bg/forest", "adventure/buc/aya", "adventure/image/map"));
    EXPECT_THAT(Script().SoundBankList(), ElementsAre("TEST", "SE_X"));

    // The flag is set before the script is read again, because the bank list is made while
    // parsing.
    GameManager::GetHubValues().ADVNoLoadBank = true;
    Begin(script);
    EXPECT_THAT(Script().SoundBankList(), IsEmpty());
}

TEST(ScriptArgumentsTest, VectorsAreReadWithOrWithoutDecimalPoints)
{
    // Text before the brace is skipped. Without braces the read still succeeds and gives zero,
    // whereas letters and an overlong number make it fail.
    const std::pair<const char*, std::optional<Vector2>> cases[] = {
        {"{1.5 -2.0}", Vector2(1.5, -2)}, {"{1 2}", Vector2(1, 2)},
        {"{100 200}", Vector2(100, 200)}, {"{-5 1.5}", Vector2(-5, 1.5)},
        {"x{ 0 -40 }", Vector2(0, -40)},  {"100 200", Vector2(0)},
        {"{a b}", std::nullopt},          {"{1111111111111111111111111111111111111111", std::nullopt},
    };
    for (const auto& [text, expected] : cases) {
        Vector2 value{};
        EXPECT_EQ(ReadArgument(text, value) ? std::optional(value) : std::nullopt, expected) << text;
    }
    Vector4 color{};
    ASSERT_TRUE(ReadArgument("{0 0 128 255}", color));
    // The components stay as written, from 0 to 255, and are not scaled to 1.
    EXPECT_EQ(color, Vector4(0, 0, 128, 255));
}

TEST_F(ScriptTest, ScriptsWithoutWaitsEndInOneStepWithTheseValues)
{
    // With three fields the target takes the result of the other two: after a reaches 2,
    // SUB_VALUE,b,a,0.25 gives 1.75. True counts as 0 in a sum, so 0 + 7 - 2 is 5. A word that is
    // no value leaves b at -2. Command names ignore case but labels do not, so JUMP,X passes
    // LABEL,x and lands on label,X. An unset value prints as nothing.
    const std::pair<const char*, const char*> cases[] = {
        {"SET_VALUE,a,3; set_value,b,.5,more", "3 0.5"},
        {"SET_VALUE,a,TRUE; SET_VALUE,b,-2; SET_VALUE,b,word", "True -2"},
        {"ADD_VALUE,a,1; ADD_VALUE,a,a; SUB_VALUE,b,a,0.25", "2 1.75"},
        {"SET_VALUE,a,true; ADD_VALUE,b,a,7; SUB_VALUE,b,2", "True 5"},
        {"JUMP,X; LABEL,x; SET_VALUE,a,1; label,X; SET_VALUE,b,2", " 2"},
        {"SET_VALUE,a,1; END; SET_VALUE,b,2", "1 "},
        {"SET_VALUE,a,1; STACK_END; SET_VALUE,b,2", "1 "},
        {"JUMP,nowhere; NO_SUCH; SET_VALUE,a; TIME_WAIT,soon; ,,,; VIBRATE; READ_SCRIPT,x; SET_VALUE,b,2", " 2"},
        {"BATTLE_IMMORTALITY_ON,0,-1; BATTLE_SUPPORTPOINT_ADD,5; JUMP_MENU_OPEN_WAIT; SET_VALUE,a,1", "1 "},
    };
    for (const auto& [script, values] : cases) {
        Begin(script);
        Frames(1);
        EXPECT_TRUE(interpreter->IsEnd()) << script;
        EXPECT_EQ(Values("{a} {b}"), values) << script;
    }
}

TEST_F(ScriptTest, ConditionsTakeTheRightLabel)
{
    // Comparisons work on whole numbers, so 2 equals 2.9, and an unset name counts as 0. A true or
    // false value makes a comparison fail either way, for EQ as for NE. JUMP_TRUE does not cut
    // fractions off, so 0.5 is true and 0.0 is not.
    const std::pair<const char*, bool> cases[] = {
        {"JUMP_EQ,three,3", true}, {"JUMP_EQ,3,three", true},  {"JUMP_NE,three,4", true}, {"JUMP_NE,three,3", false},
        {"JUMP_EQ,2,2.9", true},   {"JUMP_GT,5,three", true},  {"JUMP_LT,5,3", false},    {"JUMP_LT,2,three", true},
        {"JUMP_GE,three,3", true}, {"JUMP_LE,4,three", false}, {"JUMP_EQ,unset,0", true}, {"JUMP_EQ,on,on", false},
        {"JUMP_NE,on,5", false},   {"JUMP_EQ,1e30,0", false},  {"JUMP_TRUE,on", true},    {"JUMP_TRUE,off", false},
        {"JUMP_TRUE,three", true}, {"JUMP_TRUE,0.5", true},    {"JUMP_TRUE,0.0", false},  {"JUMP_TRUE,unset", false},
    };
    for (const auto& [condition, isTrue] : cases) {
        // If the condition did not jump at all, the END behind it would stop the script with
        // {taken} empty, which matches neither expected word.
        Begin(fmt::format("ADD_VALUE,three,3; SET_VALUE,on,true; SET_VALUE,off,false; {},yes,no; END; "
                          "LABEL,yes; SET_VALUE,taken,true; END; LABEL,no; SET_VALUE,taken,false",
                          condition));
        Frames(1);
        EXPECT_EQ(Values("{taken}"), isTrue ? "True" : "False") << condition;
    }
}

TEST_F(ScriptTest, AnEmptyScriptEndsAndAnEndlessOneCanBeSkipped)
{
    Begin("LABEL,again; JUMP,again");
    // The loop has no wait in it, yet the update must return, or the test would hang here.
    Frames(1);
    EXPECT_FALSE(interpreter->IsEnd());
    interpreter->SkipToEnd();
    Frames(1);
    EXPECT_TRUE(interpreter->IsEnd());

    // A new interpreter, so that the skip asked for above cannot be what ends this script.
    interpreter = std::make_shared<CScriptAnalizerInterpreter>();
    Begin("# nothing");
    Frames(2);
    EXPECT_TRUE(interpreter->IsEnd());
}

TEST_F(ScriptTest, FastForwardEndsAWaitInItsThirdFrameUnlessItIsIgnored)
{
    Begin("TIME_WAIT,10; SET_VALUE,a,1; TIME_WAIT,0.49; SET_VALUE,b,1");
    Frames(1);
    // The skip is set after the wait has begun. Two more frames pass without effect and the third
    // ends it, long before the 10 seconds are over.
    interpreter->SetSkipWait(true);
    Frames(2);
    EXPECT_EQ(Values("{a}"), "");
    Frames(1);
    EXPECT_EQ(Values("{a}"), "1");

    interpreter->IgnoreSkipWait();
    // At 30 frames a second 0.49 seconds are 14.7 frames, so the wait ends in the 15th.
    // Fast-forward is still on, but it is ignored for this wait, and the ignoring switches itself
    // off afterwards.
    Frames(14);
    EXPECT_EQ(Values("{b}"), "");
    Frames(1);
    EXPECT_EQ(Values("{b}"), "1");
    EXPECT_FALSE(interpreter->IsIgnoreSkipWait());
}

TEST_F(ScriptTest, AWindowOverTheStoryPausesItAndCostsNoLine)
{
    bool isOpen = true;
    Begin("SET_VALUE,a,1; TIME_WAIT,0.05; SET_VALUE,b,1");
    // The function is asked again as frames pass, so changing the local variable is enough to
    // close the window.
    interpreter->SetSystemSideWait([&] { return isOpen; });
    Frames(3);
    EXPECT_EQ(Values("{a}"), "");
    isOpen = false;
    // The first line runs in the very next frame, so the three held frames have skipped nothing.
    Frames(1);
    EXPECT_EQ(Values("{a}"), "1");

    interpreter->SetSystemSideWait([] { return true; });
    // Ten frames are a third of a second, far more than the wait of 0.05, but its time does not
    // run while the window is open.
    Frames(10);
    EXPECT_EQ(Values("{b}"), "");
}

} // namespace
} // namespace VQX::Adv
