#pragma once

#include "tests/driver/Driver.h"

#include <gtest/gtest.h>

namespace VQX::Testing {

// A test that plays the real game with the steps of a journey; see docs/journeys.md. The game starts at the first step,
// unless StartEmpty or ShowScene comes first. A step that fails ends the test.
class GameTest : public testing::Test, public Journey::Driver {
protected:
    // Runs lines of a journey.
    void Play(std::string_view script);

    void TearDown() override;
};

} // namespace VQX::Testing
