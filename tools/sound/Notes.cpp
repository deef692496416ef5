/*
 * Turns a track's text into a timed melody, and can then break the chords of that melody into
 * patterns. Repeats are written out as plain text first, and a single reader then takes the words
 * in order, its melody's length so far serving as the clock at which the next notes start. Both
 * ways of writing a chord number its notes from 0, and the breaking of chords relies on this to
 * tell where one ends and the next begins.
 */
#include "tools/sound/Notes.h"

#include "engine/assets/Markup.h"
#include "tools/sound/Options.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fmt/format.h>
#include <optional>
#include <span>

namespace Synth {

namespace {

// Slack for lengths such as 1/3 that binary fractions cannot hold exactly. It counts bars in the
// bar line check and beats in BreakChord.
constexpr double Tolerance = 1e-3;
constexpr int Octave = 12;
constexpr float DrumPitch = 60;
constexpr float Accented = 1.35f;
constexpr float Soft = 0.55f;

// A chord symbol's ending, and its notes in semitones above the root, spread wide as a pianist's left hand would.
struct Voicing {
    std::string_view ending;
    std::array<int, 4> intervals;
};

constexpr Voicing Voicings[] = {
    {"", {0, 7, 12, 16}},     {"m", {0, 7, 12, 15}},    {"M7", {0, 7, 11, 16}},   {"m7", {0, 7, 10, 15}},
    {"add9", {0, 7, 14, 16}}, {"sus2", {0, 7, 12, 14}}, {"sus4", {0, 7, 12, 17}}, {"5", {0, 7, 12, 19}},
};
constexpr int LowestRoot = 41; // F2

// Takes a letter and its "#" or "b" off the front of `name`, and gives their semitones above C.
std::optional<int> TakeKey(std::string_view& name, std::string_view keyboard)
{
    // The place of a letter in `keyboard` is its semitone, with blanks standing in for the black
    // keys: "F#" finds F at 5 and gives 6. With an accidental the result can leave the octave,
    // from -1 for "Cb" to 12 for "B#".
    const size_t key = name.empty() ? keyboard.npos : keyboard.find(name.front());
    if (key == keyboard.npos)
        return {};
    name.remove_prefix(1);
    const int accidental = name.starts_with('#') ? 1 : name.starts_with('b') ? -1 : 0;
    name.remove_prefix(std::abs(accidental));
    return static_cast<int>(key) + accidental;
}

// Writes out "[ a b ]3" as "a b a b a b", innermost brackets first.
std::string ExpandRepeats(std::string text)
{
    // The first ']' and the last '[' before it enclose no other brackets, so each round removes
    // one innermost pair.
    for (size_t close = text.find(']'); close != text.npos; close = text.find(']')) {
        const size_t open = text.rfind('[', close);
        if (open == text.npos)
            throw SourceError("']' without '['");
        const size_t end = std::min(text.find_first_not_of("0123456789", close + 1), text.size());
        // A bracket without a count throws here, as an empty text is not a number. A count of 0
        // drops the passage.
        const auto count = static_cast<int>(ParseNumber(text.substr(close + 1, end - close - 1)));
        // The blanks keep the copies from running into each other or into the words around them.
        std::string repeated = " ";
        for (int i = 0; i < count; ++i)
            repeated += text.substr(open + 1, close - open - 1) + " ";
        text.replace(open, end - open, repeated);
    }
    return text;
}

// Reads words one by one. The octave and the length carry over from the word before.
class NoteReader {
public:
    explicit NoteReader(double beatsPerBar) : beatsPerBar(beatsPerBar) {}

    void Read(std::string_view word)
    {
        if (word == "|")
            return CheckBarLine();

        // The accent must be the last character, after any length: "c4:2!" is c4 for 2 beats at
        // strength 1.35. Unlike octave and length, it holds for this word alone.
        const float strength = word.ends_with('!') ? Accented : word.ends_with('?') ? Soft : 1;
        if (strength != 1)
            word.remove_suffix(1);
        if (const size_t colon = word.find(':'); colon != word.npos) {
            length = ParseNumber(word.substr(colon + 1));
            if (length <= 0)
                throw SourceError(fmt::format("'{}' has no length", word));
            word = word.substr(0, colon);
        }
        if (word != "r" && !ReadChordSymbol(word, strength))
            ReadChord(word, strength);
        // Moves the clock only after the notes were stored with the old value as their start. A
        // rest "r" does nothing but this.
        melody.length += length;
    }

    const Melody& Result() const { return melody; }

private:
    void CheckBarLine() const
    {
        const double bars = melody.length / beatsPerBar;
        if (std::abs(bars - std::round(bars)) > Tolerance)
            throw SourceError(fmt::format("a bar line falls after {:g} bars", bars));
    }

    void ReadChord(std::string_view word, float strength)
    {
        int chordIndex = 0;
        for (const std::string& name : Engine::SplitValues(word, "+")) {
            const size_t arrow = name.find('>');
            // The pitch has to be read before the glide's target, because both change the carried
            // octave. "c4>c5" gives 60 with a glide of 12, and a following "e" is then e5.
            const float pitch = ReadPitch(name.substr(0, arrow));
            const float glide = arrow == name.npos ? 0 : ReadPitch(name.substr(arrow + 1)) - pitch;
            melody.notes.push_back({melody.length, length, pitch, glide, strength, chordIndex++});
        }
    }

    // False when the word does not begin with a capital, as a symbol such as "F#m7" does.
    bool ReadChordSymbol(std::string_view word, float strength)
    {
        std::string_view ending = word;
        // Only `ending` is shortened, so the error below can still quote the whole word.
        const auto key = TakeKey(ending, "C D EF G A B");
        if (!key)
            return false;
        const auto voicing = std::ranges::find(Voicings, ending, &Voicing::ending);
        if (voicing == std::end(Voicings))
            throw SourceError(fmt::format("'{}' is not a known chord", word));

        // Puts the root in the octave from 41 to 52: F stays at 41, C becomes 41 + 7 = 48 and E
        // 52. The four octaves added keep the left side of % positive even for a key of -1. The
        // carried octave plays no part.
        const int root = LowestRoot + (*key + 4 * Octave - LowestRoot) % Octave;
        int chordIndex = 0;
        for (const int interval : voicing->intervals)
            melody.notes.push_back(
                {melody.length, length, static_cast<float>(root + interval), 0, strength, chordIndex++});
        return true;
    }

    float ReadPitch(const std::string& name)
    {
        if (name == "x")
            return DrumPitch;

        std::string_view digit = name;
        const auto key = TakeKey(digit, "c d ef g a b");
        // At most one digit may follow the key, so octaves run from 0 to 9.
        if (!key || digit.size() > 1 || digit.find_first_not_of("0123456789") != digit.npos)
            throw SourceError(fmt::format("'{}' is not a note", name));
        if (!digit.empty())
            octave = digit.front() - '0';
        // Octave 4 starts at note 60, so "a4" is 5 * 12 + 9 = 69.
        return static_cast<float>((octave + 1) * Octave + *key);
    }

    double beatsPerBar;
    Melody melody;
    double length = 1;
    int octave = 4;
};

// Needs a chord with notes, a pattern with items and a step above 0. The first note sets start,
// length and strength for all, and glides are dropped.
void BreakChord(std::span<const Note> chord, const std::vector<std::string>& pattern, double step,
                std::vector<Note>& notes)
{
    const Note& root = chord.front();
    // Until this chord has sounded a note, "-" is a rest. Without the flag it would lengthen the
    // last note of the chord before, or reach into an empty list.
    bool isRinging = false;
    for (size_t index = 0; static_cast<double>(index) * step < root.length - Tolerance; ++index) {
        const std::string& item = pattern[index % pattern.size()];
        if (item == "-") {
            if (isRinging)
                notes.back().length += step;
            continue;
        }
        // Negative places count as 0. With the four notes of "C" (48, 55, 60, 64), place 5 is one
        // octave above place 1: 55 + 12 = 67.
        const auto place = static_cast<size_t>(std::max(ParseNumber(item), 0.0f));
        const auto octaves = static_cast<int>(place / chord.size());
        const bool isDownbeat = index % pattern.size() == 0;
        notes.push_back({.start = root.start + static_cast<double>(index) * step,
                         .length = step,
                         .pitch = chord[place % chord.size()].pitch + static_cast<float>(octaves * Octave),
                         .strength = root.strength * (isDownbeat ? 1.0f : 0.8f)});
        isRinging = true;
    }
}

} // namespace

Melody ParseNotes(std::string_view text, double beatsPerBar)
{
    // Octave and length carry over between repeats too: "[ c e5 ]2" plays c4 e5 c5 e5.
    NoteReader reader(beatsPerBar);
    for (const std::string& word : Engine::SplitValues(ExpandRepeats(std::string(text)), " \t\r\n"))
        reader.Read(word);
    return reader.Result();
}

Melody Arpeggiate(const Melody& chords, const std::vector<std::string>& pattern, double step)
{
    // BreakChord takes remainders by the pattern's size and would never finish with a step of 0.
    if (pattern.empty() || step <= 0)
        throw SourceError("a pattern needs items and a step above 0");

    // The length is copied rather than summed from the notes, so closing rests survive.
    Melody broken{.length = chords.length};
    for (auto first = chords.notes.begin(); first != chords.notes.end();) {
        const auto next =
            std::find_if(first + 1, chords.notes.end(), [](const Note& note) { return note.chordIndex == 0; });
        BreakChord({first, next}, pattern, step, broken.notes);
        first = next;
    }
    return broken;
}

} // namespace Synth
