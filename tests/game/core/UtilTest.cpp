/*
 * Pins down the small shared helpers by exact results: random draws, text checks, curves, time,
 * sorting and the byte scrambler. Several of them depend on how many numbers are drawn or on the
 * order of steps, so the expected values also fix those.
 */
#include "game/core/util/Util.h"

#include "engine/base/Random.h"
#include "engine/base/WallClock.h"
#include "game/core/util/Random_MT.h"
#include "game/core/util/Scrambler.h"

#include <gmock/gmock.h>

namespace VQX::Util {
namespace {

TEST(Random_MT, GivesThePublishedSequence)
{
    Random_MT random(1);
    // Seeding again must discard the state left by seed 1.
    random.ResetSeed(5489);
    EXPECT_EQ(random._get_uint32(), 3499211612u);
    for (int output = 2; output < 10000; ++output)
        random._get_uint32();
    EXPECT_EQ(random._get_uint32(), 4123659995u);
}

TEST(Random_MT, BoundedDrawsTakeTheAbsoluteValueOfTheSignedOutput)
{
    // The first outputs are -795755684, 581869302, -404620562 and -708632711.
    Random_MT random(5489);
    // Equal bounds draw nothing, since the next call still uses the first output: 795755684 mod
    // 1000 is 684. Reversed bounds are swapped, giving -100 + 302 = 202. The range 0 to 1 can only
    // give 0 but uses up the third output, so the last call gets 711 from the fourth.
    EXPECT_EQ(random.GetInt(3, 3), 3);
    EXPECT_EQ(random.GetInt(0, 1000), 684);
    EXPECT_EQ(random.GetInt(900, -100), 202);
    EXPECT_EQ(random.GetInt(0, 1), 0);
    EXPECT_EQ(random.GetInt(0, 1000), 711);
}

TEST(Util, ACertainSwitchDrawsNothing)
{
    Random::SetSeed(7);
    const int draw = Random::Range(0, 100'000);
    // The same seed gives the same next number, so an equal draw after both certain calls proves
    // that they took none.
    Random::SetSeed(7);
    EXPECT_TRUE(GetRandomSwitch(100));
    EXPECT_FALSE(GetRandomSwitch(0));
    EXPECT_EQ(Random::Range(0, 100'000), draw);

    Random::SetSeed(7);
    EXPECT_EQ(GetRandomSwitch(50), draw < 50'000);
}

TEST(Util, Text)
{
    // The ampersand is decoded before the bracket, so &amp;lt; becomes &lt; and then <.
    EXPECT_EQ(HTMLUnEscape("&camma;&lt;b&gt;&amp;lt;"), ",<b><");
    EXPECT_EQ(ConvWithCommaStr(-1234), "-1,234");
    for (const char* safe : {"", "Akari 1", "ｱ々、灯里→"})
        EXPECT_TRUE(isSafeChar(safe)) << safe;
    for (const char* refused : {"é", "「", "　", "𠮷", "\xff"})
        EXPECT_FALSE(isSafeChar(refused)) << refused;
}

TEST(Util, CurvesAreNotClamped)
{
    EXPECT_EQ(InterBrk(0, 8, 1, 2), 6);
    // The curve is 8 * (1 - (1 - t)^2): t = 0.5 and t = 1.5 both give 6. A duration of 0 goes
    // straight to the end value.
    EXPECT_EQ(InterBrk(0, 8, 3, 2), 6);
    EXPECT_EQ(InterBrk(0, 8, 0, 0), 8);
    EXPECT_EQ(GetBezPoint({0, 0}, {4, 0}, {2, 2}, 2), Vector2(8, -8));
}

TEST(Util, UnixTimeCountsWholeSecondsFromLocalTime)
{
    WallClock::Fix(DateTime(2021, 1, 1), TimeSpan(9, 0, 0));
    // At nine hours ahead of UTC this is 1.9 seconds after the epoch, and the fraction is cut off.
    EXPECT_EQ(CreateUnixTimeFromDateTime(DateTime(1970, 1, 1, 9, 0, 1).AddMilliseconds(900)), 1);
}

TEST(Util, StableSortKeepsTiesInOrder)
{
    std::vector<std::string> items = {"b1", "c", "a", "b2"};
    Util::StableSort(items, [](const auto& left, const auto& right) { return left[0] - right[0]; });
    EXPECT_THAT(items, testing::ElementsAre("a", "b1", "b2", "c"));
}

TEST(Scrambler, UndoesItselfAndRepeatsItsTable)
{
    // Forty equal bytes reach past the 32-byte table, so byte 32 meets the same table entry as
    // byte 0.
    const std::string plain(40, 'a');
    std::string data = plain;
    XOrEncrypt("", data);
    EXPECT_EQ(data, plain);
    XOrEncrypt("k", data);
    EXPECT_NE(data, plain);
    EXPECT_EQ(data[32], data[0]);
    XOrEncrypt("k", data);
    EXPECT_EQ(data, plain);
    EXPECT_THAT(EncryptStringHex("灯a"), testing::MatchesRegex("[0-9a-f]{8}"));
}

} // namespace
} // namespace VQX::Util
