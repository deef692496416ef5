#pragma once

#include "engine/scene/Application.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace Engine::Testing {

// A test with a running, empty application that it steps by hand.
class EngineTest : public testing::Test {
protected:
    static constexpr double FrameSeconds = 1.0 / 30;

    void Step(int frames = 1);
    void StepSeconds(double seconds);

    // Steps until `condition` holds. False when a minute of game time was not enough.
    bool StepUntil(const std::function<bool()>& condition);

    // Reset it to shut down in the middle of a test.
    std::optional<Application> application{std::in_place};
};

} // namespace Engine::Testing
