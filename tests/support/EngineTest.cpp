/*
 * Advances the test's application in whole frames of fixed length, with Step under both timed
 * forms.
 */
#include "tests/support/EngineTest.h"

#include <cmath>

namespace Engine::Testing {

void EngineTest::Step(int frames)
{
    for (int i = 0; i < frames; ++i)
        application->Step(FrameSeconds);
}

void EngineTest::StepSeconds(double seconds)
{
    // Rounds to the nearest frame: 0.11 s gives 3, 0.01 s none.
    Step(static_cast<int>(std::lround(seconds / FrameSeconds)));
}

bool EngineTest::StepUntil(const std::function<bool()>& condition)
{
    constexpr double PatienceSeconds = 60;
    for (double waited = 0; waited < PatienceSeconds; waited += FrameSeconds) {
        // Asked first, so a condition that already holds costs no frame.
        if (condition())
            return true;
        Step();
    }
    return false;
}

} // namespace Engine::Testing
