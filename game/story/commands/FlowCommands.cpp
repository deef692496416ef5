// Jumps, the end of the run, variables and character tags. None of these waits.

#include "engine/base/Log.h"
#include "engine/base/Regex.h"
#include "engine/base/Strings.h"
#include "game/story/script/CommandTable.h"

#include <cmath>
#include <functional>
#include <limits>

namespace VQX::Adv::CScriptCommand {
namespace {

using std::string;

// An operand is a variable's name or a number; anything else counts as 0.
ScriptValue ConvertValue(const Interpreter& interpreter, const string& key)
{
    // A variable comes before a number, so one that is named "10" hides the number 10.
    if (const std::optional<ScriptValue> variable = interpreter.GetValue(key))
        return *variable;
    // Whole numbers are tried before floats to stay exact: as a float, 16777217 would become
    // 16777216.
    if (const std::optional<std::int64_t> integer = Strings::ParseInt64(key))
        return *integer;
    if (const std::optional<float> number = Strings::ParseFloat(key))
        return *number;
    return std::int64_t{0};
}

float NumberOf(const Interpreter& interpreter, const string& key)
{
    const ScriptValue value = ConvertValue(interpreter, key);
    // Without this test the cast below would turn true into 1; in sums a boolean counts as 0
    // either way.
    if (std::holds_alternative<bool>(value))
        return 0;
    return std::visit([](auto number) { return static_cast<float>(number); }, value);
}

// Comparisons drop the fraction. A boolean compares with nothing, nor does a float that is too large.
std::optional<std::int64_t> WholeNumberOf(const Interpreter& interpreter, const string& key)
{
    // The largest 64-bit integer rounds up to 2^63 as a float, which no longer fits the integer.
    // Hence the strict comparison below, which also turns away NaN.
    constexpr auto Limit = static_cast<float>(std::numeric_limits<std::int64_t>::max());
    const ScriptValue value = ConvertValue(interpreter, key);
    if (const auto* integer = std::get_if<std::int64_t>(&value))
        return *integer;
    if (const auto* number = std::get_if<float>(&value); number && std::abs(*number) < Limit)
        return static_cast<std::int64_t>(*number);
    return std::nullopt;
}

// The form of the text sets the stored type: "2.0" becomes a float, "2" an integer, and "True" in
// any case a boolean. Other text gives nothing.
std::optional<ScriptValue> ReadLiteral(const string& text)
{
    static const Regex Fraction(R"(^[0-9]*\.[0-9]*)");
    if (Fraction.MatchAt(text))
        return Strings::ParseFloat(text);
    if (const std::optional<std::int64_t> integer = Strings::ParseInt64(text))
        return *integer;
    const string word = Strings::ToLower(text);
    if (word.starts_with("true") || word.starts_with("false"))
        return word.starts_with("true");
    return std::nullopt;
}

void JUMP(Interpreter& interpreter, string labelName)
{
    interpreter.Jump(labelName);
}
STORY_COMMAND(JUMP);

void END(Interpreter& interpreter)
{
    interpreter.ForceEnd();
}
STORY_COMMAND(END);

void STACK_END(Interpreter& interpreter)
{
    interpreter.PopAnalizerDataStack();
}
STORY_COMMAND(STACK_END);

// Takes literals only. The name of another variable is not looked up but logged as an error, and
// the variable keeps its old value.
void SET_VALUE(Interpreter& interpreter, string key, string value)
{
    if (const std::optional<ScriptValue> literal = ReadLiteral(value))
        interpreter.SetValue(key, *literal);
    else
        Log::Error("数値指定されてません:{}", value);
}
STORY_COMMAND(SET_VALUE);

// The result is stored as a float even when both operands are whole, so large whole numbers lose
// precision here. An operand that is neither a variable nor a number counts as 0.
template <class Operation>
void Calculate(Interpreter& interpreter, string leftKey, string rightKey1, string rightKey2)
{
    interpreter.SetValue(leftKey, Operation()(NumberOf(interpreter, rightKey1), NumberOf(interpreter, rightKey2)));
}
STORY_COMMAND_NAMED("ADD_VALUE", &Calculate<std::plus<>>);
STORY_COMMAND_NAMED("SUB_VALUE", &Calculate<std::minus<>>);

// The two-operand form, registered under the same names. The target is also the first operand, so
// adding 5 to a variable not yet set gives 5.
template <class Operation>
void CalculateInPlace(Interpreter& interpreter, string leftKey, string rightKey)
{
    Calculate<Operation>(interpreter, leftKey, leftKey, rightKey);
}
STORY_COMMAND_NAMED("ADD_VALUE", &CalculateInPlace<std::plus<>>);
STORY_COMMAND_NAMED("SUB_VALUE", &CalculateInPlace<std::minus<>>);

// False, zero and unknown names lead to falseLabel. The fraction counts here, unlike in JumpIf:
// 0.5 is true, although JUMP_NE finds it equal to 0.
void JUMP_TRUE(Interpreter& interpreter, string key, string trueLabel, string falseLabel)
{
    const bool isTrue = std::visit([](auto value) { return value != 0; }, ConvertValue(interpreter, key));
    interpreter.Jump(isTrue ? trueLabel : falseLabel);
}
STORY_COMMAND(JUMP_TRUE);

// When either side has no whole number, falseLabel is taken whatever the comparison. So JUMP_NE
// between a boolean and 1 does not count them as different.
template <class Comparison>
void JumpIf(Interpreter& interpreter, string leftKey, string rightKey, string trueLabel, string falseLabel)
{
    const std::optional<std::int64_t> left = WholeNumberOf(interpreter, leftKey);
    const std::optional<std::int64_t> right = WholeNumberOf(interpreter, rightKey);
    interpreter.Jump(left && right && Comparison()(*left, *right) ? trueLabel : falseLabel);
}
STORY_COMMAND_NAMED("JUMP_EQ", &JumpIf<std::equal_to<>>);
STORY_COMMAND_NAMED("JUMP_NE", &JumpIf<std::not_equal_to<>>);
STORY_COMMAND_NAMED("JUMP_GT", &JumpIf<std::greater<>>);
STORY_COMMAND_NAMED("JUMP_GE", &JumpIf<std::greater_equal<>>);
STORY_COMMAND_NAMED("JUMP_LT", &JumpIf<std::less<>>);
STORY_COMMAND_NAMED("JUMP_LE", &JumpIf<std::less_equal<>>);

void REPLACE_CHARA_TAG(Interpreter& interpreter, string setId, string changeId)
{
    interpreter.AddReplaceCharTag(setId, changeId);
}
STORY_COMMAND(REPLACE_CHARA_TAG);

void REPLACE_CHARA_TAG_RESET(Interpreter& interpreter, string charaId)
{
    interpreter.RemoveReplaceCharTag(charaId);
}
STORY_COMMAND(REPLACE_CHARA_TAG_RESET);

// Labels are found when the script is read. The others are part of the format, and have no effect.
void Ignore(Interpreter&) {}
STORY_COMMAND_NAMED("LABEL", Ignore);
STORY_COMMAND_NAMED("TXT", Ignore);
STORY_COMMAND_NAMED("LAYOUT", Ignore);
STORY_COMMAND_NAMED("VIBRATE", Ignore);
STORY_COMMAND_NAMED("IMAGE_VISIBLE", Ignore);
STORY_COMMAND_NAMED("READ_SCRIPT", Ignore);
STORY_COMMAND_NAMED("EXECUTE_PUSH_SCRIPT", Ignore);
STORY_COMMAND_NAMED("EXECUTE_CHANGE_SCRIPT", Ignore);

} // namespace
} // namespace VQX::Adv::CScriptCommand
