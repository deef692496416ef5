#include "engine/base/SharedWork.h"

#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <future>
#include <stdexcept>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace Engine {
namespace {

using namespace std::chrono_literals;

TEST(SharedWork, EveryIndexIsWorkedOnceWhateverTheCount)
{
    for (const std::size_t count : {0u, 1u, 2u, 15u, 2000u}) {
        std::vector<std::atomic<int>> worked(count);
        ShareOut(count, [&](std::size_t index) { ++worked[index]; });
        for (std::size_t index = 0; index < count; ++index)
            ASSERT_EQ(worked[index], 1) << "index " << index << " of " << count;
    }
}

TEST(SharedWork, WhatAPieceThrowsIsThrownOnceEveryPieceHasEnded)
{
    constexpr std::size_t Count = 400;
    std::atomic<int> running = 0;
    std::atomic<int> ran = 0;
    const auto share = [&] {
        ShareOut(Count, [&](std::size_t index) {
            if (index == 0)
                throw std::runtime_error("the first");
            ++running;
            ++ran;
            std::this_thread::sleep_for(1ms);
            --running;
            if (index % 100 == 1)
                throw std::runtime_error("another");
        });
    };
    EXPECT_THROW(share(), std::runtime_error);
    EXPECT_EQ(running, 0);
    // No index is handed out once a piece has thrown; only those already taken still run.
    EXPECT_LT(ran, static_cast<int>(Count / 2));
}

// Each worker is inside a piece that shares out work of its own: a caller that waited for workers that have not
// started would wait for ever.
TEST(SharedWork, PiecesMayShareOutWorkOfTheirOwnThoughEveryWorkerIsBusy)
{
    const std::size_t outer = 4 * std::max(1u, std::thread::hardware_concurrency());
    constexpr std::size_t Inner = 50;
    std::vector<std::atomic<int>> worked(outer * Inner);
    ShareOut(outer, [&](std::size_t piece) {
        ShareOut(Inner, [&](std::size_t index) {
            std::this_thread::sleep_for(10us);
            ++worked[piece * Inner + index];
        });
    });
    for (const std::atomic<int>& piece : worked)
        ASSERT_EQ(piece, 1);
}

TEST(SharedWork, AStartedTaskGivesWhatItReturnsOrThrows)
{
    std::future<bool> onWorker = StartOnWorker([] { return IsWorkerThread(); });
    std::future<int> failing = StartOnWorker([]() -> int { throw std::runtime_error("no"); });
    EXPECT_EQ(onWorker.get(), std::thread::hardware_concurrency() > 1);
    EXPECT_THROW(failing.get(), std::runtime_error);
    EXPECT_FALSE(IsWorkerThread());
}

// Counts the tasks that ran, and checks at the very end of the process, after the workers have ended, that none was
// lost: made before the workers, it is destroyed after them.
struct RanAtExit {
    static constexpr int Expected = 200;
    std::atomic<int> ran = 0;
    ~RanAtExit() { _exit(ran == Expected ? 0 : 1); }
};

TEST(SharedWorkDeathTest, TheWorkersRunWhatIsQueuedBeforeTheyEnd)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto endWhileBusy = [] {
        static RanAtExit count;
        for (int task = 0; task < RanAtExit::Expected / 2; ++task) {
            // Each hands over one more as the workers end, which then runs where it is handed over.
            StartOnWorker([&] {
                std::this_thread::sleep_for(1ms);
                ++count.ran;
                StartOnWorker([&] { ++count.ran; });
            });
        }
        std::exit(2);
    };
    EXPECT_EXIT(endWhileBusy(), testing::ExitedWithCode(0), "");
}

} // namespace
} // namespace Engine
