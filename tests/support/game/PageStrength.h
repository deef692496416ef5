#pragma once

#include "tests/driver/Driver.h"

#include <gtest/gtest.h>

#include <string_view>

namespace VQX::Testing {

// How strongly a page is seen: nothing while it is not there or its canvas is off, else its main layer's alpha, times
// what the screen's fade lets through. A page on its way in should only gain strength: one that shows and then goes
// out of sight has flashed.
float PageStrength(std::string_view page);

// Plays the command (a tap, a back) and steps the game for as long as any page's entrance takes: the page must never
// lose strength on its way in, and must stand whole at the end.
testing::AssertionResult ComesIntoSightSteadily(Journey::Driver& driver, std::string_view command,
                                                std::string_view page);

// Plays the command and steps the game as ComesIntoSightSteadily does: the page must not be seen at all while the
// screen's fade runs, and must stand whole at the end. For a screen that fades in first and brings its page in after.
testing::AssertionResult ComesInOnceTheFadeHasEnded(Journey::Driver& driver, std::string_view command,
                                                    std::string_view page);

} // namespace VQX::Testing
