#include "engine/device/PacedFrames.h"

#include "engine/audio/Audio.h"
#include "engine/audio/Mixer.h"
#include "engine/scene/Application.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

#include <thread>

namespace Engine::Testing {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

constexpr int FramesPerSecond = 50; // a frame every 20 ms
// What a frame's own work and the clock's reading may add to its waits, even under the sanitizers.
constexpr auto Slack = 30ms;

enum class Mark { New, Cover, Unchanged };

class PacedFramesTest : public EngineTest {
protected:
    PacedFramesTest() { Application::SetTargetFrameRate(FramesPerSecond); }

    // One frame as the window runs it, marked by the game: whether its picture was drawn.
    bool Frame(Mark mark) { return Frame(frames, mark); }
    bool Frame(PacedFrames& paced, Mark mark)
    {
        paced.BeginFrame();
        Step();
        if (mark == Mark::Unchanged)
            Application::MarkPictureUnchanged();
        else if (mark == Mark::Cover)
            Application::MarkPictureCover();
        const bool isDrawn = paced.IsDrawn();
        if (isDrawn)
            paced.AwaitShowing();
        paced.AwaitNextFrame();
        return isDrawn;
    }

    auto Elapsed() const { return frames.Now() - start; }

    PacedFrames frames{PacedFrames::Waits::Counted};
    PacedFrames::Clock::time_point start = frames.Start();
};

// The title's start: a first frame, the white, the frames that load under it, then the logo.
TEST_F(PacedFramesTest, ACountedClockTakesTheWindowsWaitsWithoutSleepingThem)
{
    std::vector<bool> drawn;
    for (const Mark mark : {Mark::New, Mark::Cover, Mark::Unchanged, Mark::Unchanged, Mark::Unchanged, Mark::New})
        drawn.push_back(Frame(mark));

    EXPECT_THAT(drawn, ElementsAre(true, true, false, false, false, true)) << "unchanged frames are not drawn";
    // The first frame's 20 ms, the white's whole frame, and the logo's own frame after it.
    EXPECT_GE(Elapsed(), 60ms);
    EXPECT_LT(Elapsed(), 60ms + Slack);
}

TEST_F(PacedFramesTest, TheTimeBetweenFramesIsLeftOutOfACountedClock)
{
    Frame(Mark::New);
    std::this_thread::sleep_for(100ms);
    Frame(Mark::New);
    EXPECT_GE(Elapsed(), 40ms);
    EXPECT_LT(Elapsed(), 40ms + Slack);
}

// The game's start comes between the clock's and its first frame's: a first frame that began before the clock did
// was stepped by a few microseconds less than none.
TEST_F(PacedFramesTest, ACountedClocksFirstFrameBeginsNoEarlierThanTheClockAfterTheWorkBeforeIt)
{
    PacedFrames paced{PacedFrames::Waits::Counted};
    const PacedFrames::Clock::time_point begun = paced.Start();
    std::this_thread::sleep_for(10ms);
    paced.BeginFrame();
    EXPECT_GE(paced.Now(), begun);
    EXPECT_LT(paced.Now() - begun, Slack) << "the work before the first frame is left out";
}

// A counted clock that comes to sleep its waits (a driver while requests run) sleeps each until the frame's end on its
// own clock, which runs on from what it had counted.
TEST_F(PacedFramesTest, ACountedClockThatSleepsItsWaitsSleepsAFramesTime)
{
    for (int frame = 0; frame < 5; ++frame)
        Frame(Mark::New);
    const auto counted = Elapsed();
    frames.SetWaits(PacedFrames::Waits::Slept);
    const auto sleepStart = PacedFrames::Clock::now();
    Frame(Mark::New);
    const auto slept = PacedFrames::Clock::now() - sleepStart;
    EXPECT_GE(slept, 20ms - Slack / 10);
    EXPECT_LT(slept, 20ms + Slack) << "slept the counted time too";
    EXPECT_GE(Elapsed() - counted, 20ms - Slack / 10);
    EXPECT_LT(Elapsed() - counted, 20ms + Slack);
}

// The sounds of the first new picture after a cover, which is held back until the cover has shown for a frame, start
// as it shows rather than with the frame's work; a frame that starts once the cover's time is over holds none.
TEST_F(PacedFramesTest, TheSoundsOfAPictureHeldForACoverWaitForIt)
{
    Mixer& mixer = Audio::GetMixer();
    Frame(Mark::Cover);
    frames.BeginFrame();
    EXPECT_TRUE(mixer.IsHoldingNewVoices());
    Step();
    frames.AwaitShowing();
    EXPECT_FALSE(mixer.IsHoldingNewVoices()) << "the picture shows";
    frames.AwaitNextFrame();

    Frame(Mark::Cover);
    frames.BeginFrame();
    std::this_thread::sleep_for(1000ms / FramesPerSecond);
    Step();
    Application::MarkPictureUnchanged();
    frames.AwaitNextFrame();
    EXPECT_FALSE(mixer.IsHoldingNewVoices()) << "a frame that was not drawn";
    frames.BeginFrame();
    EXPECT_FALSE(mixer.IsHoldingNewVoices()) << "the cover's time is over";
    frames.AwaitNextFrame();
}

// A window torn down in the middle of a frame, or a driver that starts its frames anew, leaves no voice held.
TEST_F(PacedFramesTest, FramesEndedInTheMiddleOfOneLetItsHeldVoicesGo)
{
    // Frames whose second frame begins while the picture after the cover is held, and so holds its voices.
    const auto inTheMiddleOfAFrame = [this](PacedFrames& ending) {
        ending.Start();
        Frame(ending, Mark::Cover);
        ending.BeginFrame();
        ASSERT_TRUE(Audio::GetMixer().IsHoldingNewVoices());
    };
    {
        PacedFrames destroyed{PacedFrames::Waits::Counted};
        inTheMiddleOfAFrame(destroyed);
    }
    EXPECT_FALSE(Audio::GetMixer().IsHoldingNewVoices()) << "destroyed";

    PacedFrames replaced{PacedFrames::Waits::Counted};
    inTheMiddleOfAFrame(replaced);
    replaced = PacedFrames(PacedFrames::Waits::Counted);
    EXPECT_FALSE(Audio::GetMixer().IsHoldingNewVoices()) << "replaced";
}

TEST_F(PacedFramesTest, AnUnchangedFrameIsDrawnOnceThePictureIsLost)
{
    Frame(Mark::Cover);
    EXPECT_FALSE(Frame(Mark::Unchanged));
    frames.LosePicture();
    EXPECT_TRUE(Frame(Mark::Unchanged));
    EXPECT_FALSE(Frame(Mark::Unchanged));
}

} // namespace
} // namespace Engine::Testing
