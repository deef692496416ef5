#pragma once

#include "tools/sound/Signal.h"

#include <compare>

namespace Synth {

class Options;

// One note as an instrument is asked to play it.
struct Tone {
    float frequency = 440;
    float glide = 0;  // semitones
    float length = 1; // seconds for which the note is held; it may ring longer
    float strength = 1;
    uint32_t seed = 0;

    auto operator<=>(const Tone&) const = default;
};

// A way of making sound, with its settings, and how a track that uses it sits in the mix.
struct Instrument {
    enum class Model {
        Pluck,  // a plucked string
        Strike, // a struck body: bells, wood, drums
        Wind,   // a held tone with breath and vibrato
        Pad,    // several detuned held tones
        Noise,  // a band of noise around the note's pitch
    };

    // Reads the options that docs/components/sound.md lists, and throws SourceError on any other.
    explicit Instrument(const Options& options);

    Mono Play(const Tone& tone) const;

    Model model;
    std::vector<float> partials; // strike: frequency ratios
    std::vector<float> levels;   // of the partials or harmonics
    float attack;
    float decay;
    float release;
    float brightness;
    float noise;
    float sharpness;
    float bend;
    float vibrato;

    float transpose;
    float gain;
    float pan;
    float spread;
    float reverb;
    float strum;
    float loose;
};

} // namespace Synth
