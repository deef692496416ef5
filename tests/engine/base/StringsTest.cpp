/*
 * Sets the text helpers against known results: conversion and cleaning of UTF-8, splitting and
 * parsing, filling of patterns, sort order and regular expressions. Bad input is a case of its own
 * in most areas: malformed bytes turn into U+FFFD, numbers that do not parse give no value, and
 * placeholders without an argument are copied. Positions and lengths depend on the encoding, so
 * many samples mix ASCII with 刀, which is three bytes but one UTF-16 unit, and 𠮷, which is two
 * units.
 */
#include "engine/base/Strings.h"
#include "engine/base/Collation.h"
#include "engine/base/Format.h"
#include "engine/base/Regex.h"
#include "engine/base/StableSort.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

using testing::ElementsAre;
using namespace Strings;

TEST(Strings, CountsInUtf16UnitsAndSurvivesBadBytes)
{
    EXPECT_EQ(ToUtf16("a刀𠮷"), u"a刀𠮷");
    EXPECT_EQ(ToUtf8(u"a刀𠮷"), "a刀𠮷");
    // One unit each for the first two characters and a surrogate pair for the third make 4.
    EXPECT_EQ(Utf16Length("a刀𠮷"), 4);
    EXPECT_EQ(Utf16Substring("一二三", 1, 9), "二三");
    // Half of a surrogate pair has no UTF-8 form, so the cut leaves the replacement character.
    EXPECT_EQ(Utf16Substring("𠮷", 0, 1), "\uFFFD");
    // The last two bytes begin a three-byte character that never ends; together they give one
    // replacement, not two.
    EXPECT_EQ(ToValidUtf8("a\xFFz\xE5\x88"), "a\uFFFDz\uFFFD");
}

// A text from outside that would begin a log line of its own, or steer the terminal that shows the log, is kept on one
// line with its controls written out.
TEST(Strings, PutsATextFromOutsideOnOneLogLine)
{
    struct Case {
        std::string_view text;
        std::size_t maxBytes;
        std::string_view line;
    };
    // The limit counts bytes of the source, not of the line: in the last case 4 bytes are kept,
    // though the escaped break makes them five characters, and the full size of 7 is appended.
    const Case cases[] = {
        {"api/v1/my/item\n[info]\tPOST\tapi/v1/login2", 64, R"(api/v1/my/item\n[info]\tPOST\tapi/v1/login2)"},
        {"\x1b[2Jcleared\r\x7f", 64, R"(\x1b[2Jcleared\r\x7f)"},
        {"刀\xFF", 64, "刀\uFFFD"},
        {"abc\ndef", 4, R"(abc\n... (7 bytes))"},
    };
    for (const Case& each : cases)
        EXPECT_EQ(ForLog(each.text, each.maxBytes), each.line) << each.text;
}

TEST(Strings, SplitsTrimsAndReplaces)
{
    EXPECT_THAT(Split(",a,,b", ','), ElementsAre("", "a", "", "b"));
    EXPECT_THAT(Split("a、、b", "、", SplitMode::SkipEmpty), ElementsAre("a", "b"));
    // A carriage return with its line feed is one break, either alone is one too, and a break at
    // the very end adds no empty line.
    EXPECT_THAT(SplitLines("a\r\n\nb\rc\n"), ElementsAre("a", "", "b", "c"));
    EXPECT_EQ(Trim("\u3000 刀 a\t\n"), "刀 a");
    // The second argument is a set of characters to strip from both ends, not a text to match.
    EXPECT_EQ(Trim("「刀」", "「」"), "刀");
    // What was put in is not searched again, or this would never end.
    EXPECT_EQ(Replace("aaa", "a", "aa"), "aaaaaa");
    EXPECT_EQ(PercentEncode("a/b?#-._~ 刀"), "a%2Fb%3F%23-._~%20%E5%88%80");
    EXPECT_EQ(PercentDecode("%E5%88%80%zz%2"), "刀%zz%2");
}

// ASCII's white space is told without the Unicode tables, and must be what they tell: the tab to the carriage return,
// and the space, but none of the other controls.
TEST(Strings, TellsWhiteSpaceAsUnicodeDoes)
{
    for (char32_t ascii = 0; ascii < 0x80; ++ascii)
        EXPECT_EQ(IsWhiteSpace(ascii), ascii == U' ' || (ascii >= U'\t' && ascii <= U'\r')) << int(ascii);
    for (const char32_t space : {U'\u0085', U'\u00A0', U'\u2028', U'\u3000'})
        EXPECT_TRUE(IsWhiteSpace(space)) << int(space);
    for (const char32_t other : {U'\u0080', U'\u200B', U'刀'})
        EXPECT_FALSE(IsWhiteSpace(other)) << int(other);
}

TEST(Strings, ParsesOnlyWholeNumbers)
{
    EXPECT_EQ(ParseInt(" +12 "), 12);
    EXPECT_EQ(ParseInt("-2147483648"), INT32_MIN);
    // The last text is one more than the largest 32-bit value, so it is refused rather than
    // wrapped.
    for (const char* text : {"", "-", "+-1", "1.0", "12a", "2147483648"})
        EXPECT_FALSE(ParseInt(text)) << text;
    EXPECT_EQ(ParseFloat("1,200.5"), 1200.5f);
    EXPECT_EQ(ParseFloat("-.5e1"), -5.0f);
    for (const char* text : {".", "nan", "inf", "1.5f", "1e999"})
        EXPECT_FALSE(ParseFloat(text)) << text;
}

TEST(Format, WritesNumbersByPattern)
{
    // Halves round away from zero by the decimal digits: 2.675f is stored slightly below 2.675 and
    // still gives 2.68. A negative number that rounds to zero loses its sign, and a pattern of
    // three sections serves positive, negative and zero in turn.
    const std::tuple<FormatArgument, const char*, const char*> cases[] = {
        {7, "00", "07"},
        {-7, "000", "-007"},
        {123, "00", "123"},
        {0, "#,##0", "0"},
        {-1234567, "#,##0", "-1,234,567"},
        {INT64_MIN, "0", "-9223372036854775808"},
        {2.675f, "0.00", "2.68"},
        {9.996, "0.00", "10.00"},
        {0.5, "0", "1"},
        {-0.004, "0.00", "0.00"},
        {0.006, "0.00", "0.01"},
        {1.5, "0.##", "1.5"},
        {0.125, "0.0%", "12.5%"},
        {-3, "+0;-0;±0", "-3"},
        {0, "+0;-0;±0", "±0"},
        {5, "D3", "005"},
        {1234.5, "N0", "1,235"},
        {-1, "X2", "FFFFFFFF"},
        {0.1f, "", "0.1"},
        {100.0f, "", "100"},
    };
    for (const auto& [number, pattern, expected] : cases)
        EXPECT_EQ(number.ToString(pattern), expected) << pattern;
}

TEST(Format, CopiesWhatItCannotFill)
{
    EXPECT_EQ(Format("{1}:{0:00}/{0,3}/{0,-3}|{{0}}", 7, "刀"), "刀:07/  7/7  |{0}");
    EXPECT_EQ(Format("{0:MM/dd HH:mm}", DateTime(2021, 3, 4, 5, 6, 7)), "03/04 05:06");
    EXPECT_EQ(Format("{1} {x} } {0", 7), "{1} {x} } {0");
    // The "$2" put in for $1 stays as it is, so an argument cannot pull in another one.
    EXPECT_EQ(Substitute("$2 $1 $3 $", "$2", 5), "5 $2 $3 $");
}

TEST(Collation, SortsReadingsAsADictionaryAndIdsByUnit)
{
    EXPECT_EQ(Collation::Compare("アオ", "いと"), -1);
    EXPECT_EQ(Collation::CompareOrdinal("アオ", "いと"), 1);
    // 𠮷 starts with the unit D842, below FF21 for Ａ, although its code point is the higher.
    EXPECT_EQ(Collation::CompareOrdinal("𠮷", "Ａ"), -1) << "a surrogate lies below the full-width forms";
}

TEST(Collation, SortKeysOrderAsTheComparisonDoes)
{
    const std::vector<std::string> texts = {"",   "あ", "ア", "ｱ", "あい", "いと", "アオ",
                                            "が", "か", "Ａ", "a", "A",    "𠮷",   "刀"};
    for (const std::string& left : texts) {
        // Every pair is tried in both orders and with itself, so keys must also be equal exactly
        // where the comparison says 0.
        for (const std::string& right : texts)
            EXPECT_EQ(ThreeWay(Collation::SortKey(left), Collation::SortKey(right)), Collation::Compare(left, right))
                << left << " " << right;
    }
}

TEST(Regex, ReportsPositionsInTheUnitsOfItsText)
{
    const Regex tag("<size=(\\d+)(px)?>(.*?)</size>", Regex::Case::Ignore);

    const RegexMatch match = tag.Search("刀<SIZE=20>大\r</size></size>").value();
    // In UTF-8 the tag starts after the three bytes of 刀; in UTF-16, below, after one unit.
    EXPECT_EQ(match.index, 3U);
    EXPECT_THAT(match.groups, ElementsAre("<SIZE=20>大\r</size>", "20", "", "大\r"));
    EXPECT_EQ(tag.MatchAt(u"刀<size=1>a</size>", 1).value().index, 1U);
    // MatchAt does not look further along the text, unlike Search, so the tag behind 刀 is not
    // found.
    EXPECT_FALSE(tag.MatchAt("刀<size=1>a</size>"));
    EXPECT_FALSE(tag.IsMatch("<size=1>\n</size>"));
    EXPECT_EQ(tag.Replace("<size=1>a</size>-<size=2>b</size>.", "$3$1"), "a1-b2.");
    // A malformed pattern can still be constructed and then matches nothing.
    EXPECT_FALSE(Regex("(").IsMatch("("));
}

} // namespace
} // namespace Engine
