#pragma once

#include "tools/sound/Signal.h"

#include <string_view>

namespace Synth {

class Options;

// A character's voice. It does not speak words: it hums one soft blip on the vowel of each syllable, with the rise
// and fall of a sentence.
struct Speaker {
    // Reads `pitch` (Hz), `speed` (syllables a second), `lilt` (semitones of melody) and `breath`.
    explicit Speaker(const Options& options);

    // Kana give their vowel, any other letter one of its own; punctuation gives pauses and the ending's tune.
    Mono Say(std::string_view text) const;

    float pitch;
    float speed;
    float lilt;
    float breath;
};

} // namespace Synth
