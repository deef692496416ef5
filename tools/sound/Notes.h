#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Synth {

// One note of a track. Times are in beats, pitches are note numbers (69 is A4).
struct Note {
    double start = 0;
    double length = 1;
    float pitch = 60;
    float glide = 0; // semitones to slide while the note lasts
    float strength = 1;
    int chordIndex = 0; // its place in the chord it was written in
};

// The notes of a track in order of their start, and the track's length with its closing rests.
struct Melody {
    std::vector<Note> notes;
    double length = 0;
};

// Reads the notation of docs/components/sound.md. A bar line must fall on a multiple of `beatsPerBar`.
Melody ParseNotes(std::string_view text, double beatsPerBar);

// Breaks every chord into notes of `step` beats. An item of `pattern` is a place in the chord (places past its last
// note go on an octave higher), or "-" to let the note before ring on.
Melody Arpeggiate(const Melody& chords, const std::vector<std::string>& pattern, double step);

} // namespace Synth
