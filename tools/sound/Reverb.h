#pragma once

#include "tools/sound/Signal.h"

namespace Synth {

// What a hall that rings for `seconds` makes of `sound`, without the sound itself. It is that much longer.
Stereo Reverberate(const Stereo& sound, float seconds);

} // namespace Synth
