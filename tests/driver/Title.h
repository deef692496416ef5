#pragma once

#include "tests/driver/Driver.h"

// The player's own road into the game.
namespace Journey {

// Starts the game unless it runs, touches the logos away, and waits until the title menu takes touches.
void ReachTitleMenu(Driver& driver);
// Waits until the title menu takes touches, and fails if the logos show first: a return from inside the game skips
// them.
void ReachTitleMenuWithoutLogos(Driver& driver);

// From there: touches the screen, accepts the terms if it is asked to, and waits until the menus take touches.
void LogInFromTitle(Driver& driver);

} // namespace Journey
