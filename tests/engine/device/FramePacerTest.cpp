#include "engine/device/FramePacer.h"

#include <gtest/gtest.h>

namespace Engine::Testing {
namespace {

using namespace std::chrono_literals;
using Picture = FramePacer::Picture;
using TimePoint = FramePacer::Clock::time_point;

constexpr int FramesPerSecond = 50; // a frame every 20 ms
const TimePoint Start = FramePacer::Clock::now();

TimePoint At(std::chrono::milliseconds time)
{
    return Start + time;
}

class FramePacerTest : public testing::Test {
protected:
    // The frame ended at `time` after showing `picture`: when the next may start.
    TimePoint After(Picture picture, std::chrono::milliseconds time)
    {
        return pacer.NextFrame(picture, At(time), FramesPerSecond);
    }

    FramePacer pacer{Start};
};

TEST_F(FramePacerTest, NewPicturesKeepTheRateAndASlowFrameIsNotMadeUpFor)
{
    EXPECT_EQ(pacer.ShowingTime(At(0ms)), At(0ms));
    EXPECT_EQ(After(Picture::New, 5ms), At(20ms)) << "the first frame counts from the start";
    EXPECT_EQ(After(Picture::New, 22ms), At(40ms));
    EXPECT_EQ(After(Picture::New, 70ms), At(70ms));
    EXPECT_EQ(After(Picture::New, 75ms), At(90ms));
}

// The title's start: white, the frames that load under it, then the logo.
TEST_F(FramePacerTest, FramesUnderACoverFollowAtOnceAndTheCoverStaysAWholeFrame)
{
    After(Picture::New, 0ms);
    EXPECT_EQ(pacer.ShowingTime(At(20ms)), At(20ms));
    EXPECT_EQ(After(Picture::Cover, 22ms), At(22ms));
    const TimePoint rested = After(Picture::Unchanged, 23ms);
    EXPECT_GT(rested, At(23ms)) << "a frame that draws nothing still rests";
    EXPECT_LT(rested, At(25ms));
    After(Picture::Unchanged, 30ms);

    EXPECT_EQ(pacer.ShowingTime(At(35ms)), At(42ms)) << "the white shows for a frame's time";
    EXPECT_EQ(After(Picture::New, 43ms), At(62ms)) << "the new picture's frame counts from when it shows";
    EXPECT_EQ(pacer.ShowingTime(At(62ms)), At(62ms)) << "only the next one waits";
}

// Home's first picture after the loads under the fade's black: a slow frame, shown at once and not held for a frame.
TEST_F(FramePacerTest, APictureLongAfterTheCoverIsPacedAsAnyOther)
{
    After(Picture::Cover, 0ms);
    After(Picture::Unchanged, 100ms);
    EXPECT_EQ(pacer.ShowingTime(At(110ms)), At(110ms));
    EXPECT_EQ(After(Picture::New, 112ms), At(120ms)) << "a frame after the one that drew it started";
}

} // namespace
} // namespace Engine::Testing
