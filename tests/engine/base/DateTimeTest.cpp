/*
 * Checks dates, time spans and the clock, mostly by comparing whole values or their written forms.
 * Dates are ticks from the start of year 1, held within the first and last moments that can be
 * written. Parsing text that names an offset turns it into local time, so that test fixes the
 * clock and its offset first.
 */
#include "engine/base/WallClock.h"

#include <gmock/gmock.h>

#include <random>
#include <vector>

namespace Engine {
namespace {

TEST(DateTime, CountsTicksFromYearOne)
{
    EXPECT_EQ(DateTime(1, 1, 1), DateTime());
    // Ticks are 100 nanoseconds long: 719,162 days of 864,000,000,000 ticks each.
    EXPECT_EQ(DateTime::UnixEpoch().Ticks(), 621'355'968'000'000'000);
    EXPECT_EQ(DateTime().ToString(), "0001-01-01 00:00:00");
    EXPECT_EQ(DateTime::MaxValue().ToString(), "9999-12-31 23:59:59");
    EXPECT_EQ(DateTime(2020, 1, 31).AddMonths(1), DateTime(2020, 2, 29));
    // Thirteen months back from March 2020 is February 2019, where day 31 is cut to 28.
    EXPECT_EQ(DateTime(2020, 3, 31).AddMonths(-13), DateTime(2019, 2, 28));
    EXPECT_EQ(DateTime().AddDays(-1), DateTime::MinValue());
    // Sums beyond either end stop there and do not wrap round.
    EXPECT_EQ(DateTime(2020, 1, 1).AddSeconds(1e300), DateTime::MaxValue());
    // hh counts twelve hours, so midnight is 12, while H gives 0; single letters do not pad, and
    // quoted text is copied.
    EXPECT_EQ(DateTime(2022, 3, 6, 0, 5, 9).ToString("yy年M月d日(ddd) hh:mm 'at' H:m:s"),
              "22年3月6日(日) 12:05 at 0:5:9");
}

// The written form is made on its own, not through the pattern: the two must agree from year 1 to 9999.
TEST(DateTime, WritesItsFormAsThePatternDoes)
{
    // A fixed seed, so a failure comes back on the next run.
    std::mt19937_64 random(7);
    std::uniform_int_distribution<std::int64_t> ticks(0, DateTime::MaxValue().Ticks());
    std::vector<DateTime> times = {DateTime(), DateTime::MaxValue(), DateTime(2020, 2, 29, 23, 59, 59),
                                   DateTime(1999, 12, 31, 9, 5, 1), DateTime(10, 10, 10, 10, 10, 10)};
    for (int drawn = 0; drawn < 2000; ++drawn)
        times.push_back(DateTime::FromTicks(ticks(random)));
    for (const DateTime time : times)
        ASSERT_EQ(time.ToString(), time.ToString("yyyy-MM-dd HH:mm:ss")) << time.Ticks();
}

TEST(DateTime, ParsesLenientlyButNotNonsense)
{
    WallClock::Fix(DateTime(2000, 1, 1), TimeSpan(9, 0, 0));
    // The last two name their offset: 00:05 UTC is 09:05 at nine hours ahead, and 19:05 at five
    // hours behind is 00:05 UTC on the next day.
    for (const char* text : {"2020-02-29 09:05:00", " 2020/2/29 9:5 ", "2020年2月29日 09:05", "2020-02-29T09:05:00.000",
                             "2020-02-29T00:05:00Z", "2020-02-28 19:05:00 -05:00"})
        EXPECT_EQ(DateTime::Parse(text), DateTime(2020, 2, 29, 9, 5)) << text;
    EXPECT_EQ(DateTime::Parse("2020-02-29"), DateTime(2020, 2, 29));
    // Month zero, a leap day in a common year and hour 24 are refused, not carried over.
    for (const char* text : {"", "soon", "0000-00-00 00:00:00", "2021-02-29", "2020-01-01 24:00:00", "2020-01-01 x"})
        EXPECT_FALSE(DateTime::Parse(text)) << text;
}

TEST(TimeSpan, ReadsWhatItWrites)
{
    for (const char* text : {"05:00:00", "-1.02:03:04", "00:00:00.2500000"})
        EXPECT_EQ(TimeSpan::Parse(text).value().ToString(), text);
    EXPECT_EQ(TimeSpan::Parse("5:30"), TimeSpan(5, 30, 0));
    EXPECT_FALSE(TimeSpan::Parse("00:60:00"));
}

TEST(WallClock, OnceFixedMovesOnlyWhenAdvanced)
{
    EXPECT_GT(WallClock::UtcNow(), DateTime(2020, 1, 1));
    WallClock::Fix(DateTime(2021, 6, 1, 8, 0, 0), TimeSpan(9, 0, 0));
    WallClock::Advance(TimeSpan::FromSeconds(90));

    EXPECT_EQ(WallClock::Now(), DateTime(2021, 6, 1, 8, 1, 30));
    // Fix takes local time: 08:01:30 less nine hours falls on the day before, in May.
    EXPECT_EQ(WallClock::UtcNow(), DateTime(2021, 5, 31, 23, 1, 30));
    EXPECT_EQ(WallClock::ToUtc(WallClock::Now()), WallClock::UtcNow());
}

} // namespace
} // namespace Engine
