#include "game/menus/exchange/ExchangeTexts.h"
#include "game/menus/exchange/TapLock.h"

#include <gtest/gtest.h>

#include <utility>

namespace VQX::Menu {
namespace {

struct CountDownCase {
    TimeSpan left;
    const char* shown;
};

TEST(ExchangeTextsTest, CountDownNamesTheLargestWholeUnit)
{
    const CountDownCase cases[] = {
        {TimeSpan::FromHours(24 + 5), "残り1日"},
        {TimeSpan::FromHours(2 * 24) + TimeSpan::FromMinutes(30), "残り2日"},
        {TimeSpan::FromHours(5) + TimeSpan::FromMinutes(59), "残り5時間"},
        {TimeSpan::FromHours(6) + TimeSpan::FromMinutes(30), "残り6時間"},
        {TimeSpan::FromMinutes(59), "残り59分"},
        {TimeSpan::FromMinutes(25.5), "残り25分"},
        {TimeSpan::FromSeconds(30), "残り0分"},
        {TimeSpan::FromSeconds(-1), "終了"},
    };
    for (const CountDownCase& each : cases)
        EXPECT_EQ(ExchangeTexts::CountDown(each.left), each.shown) << each.shown;
}

TEST(ExchangeTextsTest, ShortDateHasNoLeadingZerosButInTheMinute)
{
    EXPECT_EQ(ExchangeTexts::ShortDate(DateTime(2027, 3, 5, 9, 5)), "3/5 9:05");
    EXPECT_EQ(ExchangeTexts::ShortDate(DateTime(2027, 3, 11, 7, 40)), "3/11 7:40");
    EXPECT_EQ(ExchangeTexts::ShortDate(DateTime(2027, 1, 15, 18, 0)), "1/15 18:00");
    EXPECT_EQ(ExchangeTexts::ShortDate(DateTime(2027, 12, 31, 23, 59)), "12/31 23:59");
}

// At the game's pace the lock lasts four frames; on a loaded machine's longer frames it lasts as long in time, and at
// least into the next frame, so that a second button tapped when it shows itself ready again is not swallowed.
TEST(ExchangeTextsTest, TapLockLetsOneTapThroughInFourFramesOfTheGamesPace)
{
    for (const auto& [frameSeconds, lockedFrames] :
         {std::pair{TapLock::FRAME_SECONDS, TapLock::LOCK_FRAMES}, std::pair{0.05f, 3}, std::pair{0.25f, 1}}) {
        SCOPED_TRACE(frameSeconds);
        TapLock lock;
        EXPECT_TRUE(lock.Take());
        EXPECT_FALSE(lock.Take()) << "the same frame";
        for (int frame = 1; frame < lockedFrames; ++frame) {
            lock.Advance(frameSeconds);
            EXPECT_FALSE(lock.Take()) << frame;
        }
        lock.Advance(frameSeconds);
        EXPECT_TRUE(lock.Take());
    }
}

} // namespace
} // namespace VQX::Menu
