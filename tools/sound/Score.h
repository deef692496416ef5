#pragma once

#include "tools/sound/Options.h"
#include "tools/sound/Signal.h"

#include <optional>

namespace Synth {

// Finished sound. With a `loopEnd` above 0 it plays up to that sample and goes on from `loopStart`, for ever.
struct Recording {
    Stereo sound;
    bool isStereo = true; // otherwise only the left channel counts
    size_t loopStart = 0;
    size_t loopEnd = 0;
};

// Everything that decides how one cue sounds, with no reference to anything else.
struct Score {
    // One instrument's part.
    struct Track {
        Options instrument;
        std::string notes;
    };

    Options options;
    std::vector<Track> tracks;
    std::optional<Options> speaker;
    std::string speech;

    // Throws SourceError for whatever Record would stumble over, without the cost of making the sound.
    void Check() const;
    void Check(const Track& track) const;
    Recording Record() const;
    // Equal for scores that sound the same: the key of the cache.
    std::string Recipe() const;
};

} // namespace Synth
