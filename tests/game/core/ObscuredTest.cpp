/*
 * Checks that the wrapped numbers and texts behave like plain values to arithmetic, comparison,
 * JSON and formatting while their stored form differs from the plain one. The text cases centre on
 * the switch between inline and heap storage, where copying and ownership change.
 */
#include "game/core/Obscured.h"

#include "engine/base/Json.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace VQX {
namespace {

struct Row {
    EncInt level;
    EncLong time;
    EncFloat rate;
    EncString name;

    void ListFields(Fields& fields) { FIELDS(fields, level, time, rate, name); }
};

TEST(Obscured, NumbersKeepTheirBitsUnderKeysOfTheirOwn)
{
    EncInt first = std::numeric_limits<int>::max();
    const EncInt second = first.value();
    EXPECT_TRUE(first == second);
    // Both hold the same number under different keys, so equality has to compare the plain values,
    // not the stored ones.
    EXPECT_NE(first.rawValue(), second.rawValue());
    // Counting up from the largest int wraps to the smallest.
    EXPECT_EQ(++first, std::numeric_limits<int>::min());
    EXPECT_TRUE(std::signbit(EncFloat(-0.0f).value()));
    EXPECT_EQ(EncLong(1234567).ToString("#,##0"), "1,234,567");
}

TEST(Obscured, TextOfAnyLengthReadsBackButDoesNotLieInMemory)
{
    // Lengths run from 0 to 39, and each added character equals the length so far, so the first
    // one is a zero byte that must not end the text.
    for (std::string text; text.size() < 40; text += static_cast<char>(text.size()))
        EXPECT_EQ(EncString(text).value(), text);

    const EncString token = "password";
    const std::string_view memory(reinterpret_cast<const char*>(&token), sizeof token);
    EXPECT_EQ(memory.find("password"), std::string_view::npos);
    EXPECT_TRUE(token == "password" && std::string("password") == token && token == EncString("password"));
}

// Texts short enough to be kept in the value and long ones on the heap, copied, moved and written over one another.
TEST(Obscured, TextsKeepTheirValueThroughCopiesAndMoves)
{
    const std::string shortText(EncString::InlineBytes, 's');
    const std::string longText(EncString::InlineBytes + 1, 'l');
    // Overwriting goes from inline to heap, heap to inline, heap to heap and empty to heap, so
    // each change of storage is met.
    for (const auto& [first, second] : {std::pair(shortText, longText), std::pair(longText, shortText),
                                        std::pair(longText, longText + "!"), std::pair(std::string(), longText)}) {
        EncString text = first;
        EncString copy = text;
        EXPECT_EQ(copy.value(), first);
        copy = second;
        EXPECT_EQ(text.value(), first);
        EXPECT_EQ(copy.value(), second);
        text = copy;
        EXPECT_EQ(text.value(), second);

        EncString moved = std::move(copy);
        EXPECT_EQ(moved.value(), second);
        text = std::move(moved);
        EXPECT_EQ(text.value(), second);
        const EncString& same = text;
        // Assigning a text to itself must not release its storage before reading from it.
        text = same;
        EXPECT_EQ(text.value(), second);
        text.SetValue(first);
        EXPECT_EQ(text.value(), first);
    }
}

TEST(Obscured, FieldListsAndFormatsSeeThePlainValues)
{
    // The time is 2^53 + 1, which a double cannot hold, so a detour through floating point would
    // change its last digit.
    constexpr std::string_view json = R"({"level":-3,"time":9007199254740993,"rate":0.5,"name":"灯里"})";
    const Row row = Json::Parse<Row>(json).value();
    EXPECT_EQ(Json::Write(row), json);
    EXPECT_EQ(fmt::format("{:03} {}", row.level, row.name), "-03 灯里");
}

} // namespace
} // namespace VQX
