#pragma once

#include "engine/device/SystemInfo.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/gl/Device.h"
#include "engine/meshes/SkinBending.h"
#include "engine/scene/Application.h"
#include "engine/scene/Scene.h"
#include "tests/driver/Driver.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <chrono>
#include <ctime>
#include <numeric>
#include <vector>

// The timing of the game's frames that the benchmarks of whole screens share.
namespace VQX::Bench {

inline double Megabytes(std::int64_t bytes)
{
    constexpr double BytesPerMegabyte = 1024.0 * 1024.0;
    return static_cast<double>(bytes) / BytesPerMegabyte;
}

// What the frames of the driver's record (`Driver::TakeFrameTimes`, each in milliseconds) took together, in seconds.
inline double SecondsOf(const std::vector<double>& frameMilliseconds)
{
    constexpr double MillisecondsPerSecond = 1000;
    return std::accumulate(frameMilliseconds.begin(), frameMilliseconds.end(), 0.0) / MillisecondsPerSecond;
}

// The allocator keeps much of what was freed, more or less by how the threads happened to share the heap: over the
// same three battles the process grew by 10 MB in one run and by 220 in the next. Once it has given that back, what
// is left is held.
inline std::int64_t ResidentAfterReturningFreed()
{
    malloc_trim(0);
    return Engine::SystemInfo::UsedMemory();
}

inline void ReportMemory(benchmark::State& state)
{
    state.counters["rss_mb"] = Megabytes(Engine::SystemInfo::UsedMemory());
    state.counters["objects"] = static_cast<double>(Engine::Scenes::ObjectCount());
}

// Fills the lists of every view that the frame draws, as drawing does, without the device.
inline void CollectEveryView(Engine::DrawList& list)
{
    for (const Engine::Camera* camera : Engine::Graphics::DrawnCameras())
        Engine::Graphics::Collect(camera, list);
    Engine::Graphics::Collect(nullptr, list);
}

// The processor time of all the process's threads, the software device's among them: steadier than the wall clock
// on a loaded machine, where the device's threads wait for a turn.
inline double ProcessSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The processor time of the calling thread alone: the game's and the device's work on the main thread.
inline double ThreadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// What TimeFrames says of a driver that draws every frame itself: the timer decides which frames are drawn, so that
// the frames before the timing and the untimed first drawing stay as the benchmark made them.
inline constexpr const char* DrawsByItself = "the driver draws every frame itself: time it with drawsEveryFrame off";

// Lets what is on screen settle for that long before its frames are timed, each frame drawn as the window draws it, in
// a driver that does not draw every frame: the drawings right after a screen's first still do work that later ones do
// not, so a screen settled undrawn began its timed frames with up to twice the main thread of the frames after them,
// and reported that as the worst.
inline void SettleDrawn(Journey::Driver& driver, float seconds)
{
    driver.SetStepsDrawn(true);
    driver.Sleep(seconds);
    driver.SetStepsDrawn(false);
}

// Draws what is on screen once, untimed, so that compiling its programs and uploading its pictures and meshes fall
// outside the first timed frame.
inline void DrawOnce()
{
    Engine::Graphics::RenderFrame();
    Engine::Gl::Device::Get().Finish();
}

// What one frame drawn once takes, in seconds: the game's frame and the filling of the draw lists ("outside"), the
// same with the device's drawing and its wait for the pixels ("in all"), and the processor time on every thread and
// on the main thread.
struct FrameCost {
    double outside = 0;
    double inAll = 0;
    double allThreads = 0;
    double mainThread = 0;
    // The frames drawn: one, or none for a frame that showed nothing new.
    int drawn = 0;

    FrameCost& operator+=(const FrameCost& other)
    {
        outside += other.outside;
        inAll += other.inAll;
        allThreads += other.allThreads;
        mainThread += other.mainThread;
        drawn += other.drawn;
        return *this;
    }
};

// Steps the game one frame and draws it once, where the window draws it: in the frame's Draw phase, after the layout
// and before the end of the frame, so that what the frame hands to other cores meanwhile overlaps the drawing as it
// does in the game. The drawing fills the draw lists itself, so the filling that "outside" counts is timed apart,
// after the frame, over the same scene: the frame's own figures count it once. A frame that shows nothing new is not
// drawn, as at the window, and fills no list there either.
inline FrameCost DrawnFrame(Journey::Driver& driver, Engine::DrawList& list)
{
    using Clock = std::chrono::steady_clock;
    const auto secondsSince = [](Clock::time_point start) {
        return std::chrono::duration<double>(Clock::now() - start).count();
    };
    const Clock::time_point start = Clock::now();
    const double startOnAllThreads = ProcessSeconds();
    const double startOnMainThread = ThreadSeconds();
    const double drawing = driver.StepDrawn(Journey::Driver::FrameSeconds);
    FrameCost cost;
    cost.inAll = secondsSince(start);
    cost.allThreads = ProcessSeconds() - startOnAllThreads;
    cost.mainThread = ThreadSeconds() - startOnMainThread;

    cost.outside = cost.inAll - drawing;
    cost.drawn = drawing > 0 ? 1 : 0;
    if (cost.drawn > 0) {
        const Clock::time_point collecting = Clock::now();
        CollectEveryView(list);
        cost.outside += secondsSince(collecting);
    }
    return cost;
}

// The longest of the timed frames on the main thread, and which of them it was, counted from 0: a mean a frame can
// meet its goal with one frame that a player sees stall, as the first that draws what was not drawn before.
struct WorstFrame {
    double mainThread = 0;
    int frame = -1;

    void Take(const FrameCost& cost, int index)
    {
        if (cost.mainThread > mainThread) {
            mainThread = cost.mainThread;
            frame = index;
        }
    }
};

// Times frames of what is on screen, each drawn once (see DrawnFrame and FrameCost), in milliseconds a frame, and
// reports the worst of them on the main thread (see WorstFrame). It refuses a driver that draws every frame itself
// (see DrawsByItself).
template <typename EachFrame>
void TimeFrames(benchmark::State& state, Journey::Driver& driver, EachFrame eachFrame)
{
    if (driver.DrawsInStep()) {
        state.SkipWithError(DrawsByItself);
        return;
    }
    DrawOnce();
    Engine::DrawList list;
    FrameCost total;
    WorstFrame worst;
    Engine::SkinBending::TakeMadeParts();
    int index = 0;
    for (auto _ : state) {
        eachFrame();
        const FrameCost frame = DrawnFrame(driver, list);
        total += frame;
        worst.Take(frame, index++);
        state.SetIterationTime(frame.inAll);
    }
    const auto frames = static_cast<double>(state.iterations());
    state.counters["outside_ms"] = total.outside / frames * 1000;
    state.counters["in_all_ms"] = total.inAll / frames * 1000;
    state.counters["all_threads_ms"] = total.allThreads / frames * 1000;
    state.counters["main_thread_ms"] = total.mainThread / frames * 1000;
    state.counters["drawn_share"] = total.drawn / frames;
    state.counters["worst_main_thread_ms"] = worst.mainThread * 1000;
    state.counters["worst_frame"] = worst.frame;
    // Where the skinned meshes were bent: the parts a frame that the workers made, and those that the main thread
    // made as it drew, for want of a worker that had taken them.
    const Engine::SkinBending::MadeParts bent = Engine::SkinBending::TakeMadeParts();
    state.counters["bent_on_workers"] = bent.onWorkers / frames;
    state.counters["bent_on_main"] = bent.elsewhere / frames;
    ReportMemory(state);
}

} // namespace VQX::Bench
