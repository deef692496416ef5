#pragma once

#include "engine/base/DateTime.h"

// The calendar clock. It follows the system's until it is fixed; from then on only `Advance` moves it, which the frame
// loop calls with each frame's real duration. Nothing else may read the system's clock, so that runs can be repeated.
namespace Engine::WallClock {

// Local time.
DateTime Now();
DateTime UtcNow();

DateTime ToUtc(DateTime localTime);
DateTime ToLocal(DateTime utcTime);

// Stops following the system: for the rest of the run it is `localTime`, in a zone `utcOffset` ahead of UTC.
void Fix(DateTime localTime, TimeSpan utcOffset = TimeSpan(9, 0, 0));
// Moves a fixed clock on. Does nothing to one that follows the system.
void Advance(TimeSpan elapsed);

} // namespace Engine::WallClock
