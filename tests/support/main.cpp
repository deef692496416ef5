/*
 * Runs all tests, turns engine faults into failures of the running test, and clears the per-run
 * state after each one.
 */
#include "engine/base/Fault.h"
#include "engine/base/Log.h"
#include "engine/base/PerRun.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace {

// Lets every test start clean, also those that run no application.
class RunStateCleaner : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override { Engine::RunState::Clear(); }
};

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    // The listener list takes ownership and deletes the cleaner.
    testing::UnitTest::GetInstance()->listeners().Append(new RunStateCleaner);
    // Only the variable's presence counts, so an empty value also turns the log on.
    Engine::Log::SetEnabled(std::getenv("VANTRELL_LOG") != nullptr);

    // Has to live until the tests have run, so it is a named local.
    const Engine::FaultWatcher failOnFault([](const Engine::Fault& fault) { ADD_FAILURE() << fault.message; });
    return RUN_ALL_TESTS();
}
