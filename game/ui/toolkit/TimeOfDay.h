#pragma once

#include "engine/base/WallClock.h"
#include "game/Prelude.h"

namespace VQX {

// Whole milliseconds since local midnight. Whatever alternates or blinks follows this, and so keeps in step.
inline int TimeOfDayMsec()
{
    return static_cast<int>(WallClock::Now().TimeOfDay().Ticks() / TimeSpan::TicksPerMillisecond);
}

} // namespace VQX
