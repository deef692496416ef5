/*
 * Builds scores from markup by looking names up in three maps and copying what it finds, so a
 * score keeps nothing that points back into the reader. Define fills the maps, and since
 * references are resolved while an element is read, an element can name just what was defined
 * before it. Read layers a cue in a fixed order: effect, own options, tracks, speech, then a check
 * of the whole.
 */
#include "tools/sound/ScoreReader.h"

#include "tools/sound/Instrument.h"
#include "tools/sound/Speech.h"

#include <algorithm>
#include <fmt/format.h>

namespace Synth {
namespace {

using Engine::Markup;

Options OptionsOf(const Markup& element, std::initializer_list<std::string_view> leftOut)
{
    Options options;
    for (const Markup::Attribute& attribute : element.attributes) {
        if (std::ranges::find(leftOut, attribute.name) == leftOut.end())
            options.Set(attribute.name, attribute.value);
    }
    return options;
}

template <class T>
const T& Lookup(const std::map<std::string, T>& definitions, std::string_view kind, const std::string& name)
{
    const auto found = definitions.find(name);
    if (found == definitions.end())
        throw SourceError(fmt::format("unknown {} '{}'", kind, name));
    return found->second;
}

// Gives a SourceError, which knows no place, the place of `element`. Exceptions of other,
// unrelated types pass through as they are.
template <class Action>
void BlameOn(const Markup& element, Action action)
{
    try {
        action();
    } catch (const SourceError& error) {
        throw Engine::ContentError(element.place, error.what());
    }
}

// The notes with single blanks between them, and each "@name" replaced by that phrase.
std::string FillIn(std::string_view notes, const std::map<std::string, std::string>& phrases)
{
    std::string filled;
    // A phrase goes in without an extra blank because it came out of FillIn itself and ends in
    // one. With riff stored as "a b ", the notes "@riff c" become "a b c ".
    for (const std::string& word : Engine::SplitValues(notes, " \t\r\n"))
        filled += word.starts_with('@') ? Lookup(phrases, "phrase", word.substr(1)) : word + " ";
    return filled;
}

} // namespace

ScoreReader::ScoreReader(const Markup& library)
{
    for (const Markup& element : library.children) {
        if (!Define(element))
            throw Engine::ContentError(element.place, "expected <instrument>, <voice> or <effect>");
    }
}

bool ScoreReader::Define(const Markup& element)
{
    if (element.tag == "instrument") {
        BlameOn(element, [&] {
            Options options = element.Has("like") ? Lookup(instruments, "instrument", element.Get("like")) : Options();
            options.Merge(OptionsOf(element, {"name", "like"}));
            // Built just for its constructor's checks, before the map is touched, so a definition
            // it rejects is not stored. A repeated name replaces the earlier definition, while
            // copies taken through `like` or by scores stay as they were.
            const Instrument checked(options);
            instruments[element.Require("name")] = options;
        });
    } else if (element.tag == "voice") {
        BlameOn(element, [&] {
            const Options options = OptionsOf(element, {"name"});
            const Speaker checked(options);
            voices[element.Require("name")] = options;
        });
    } else if (element.tag == "effect") {
        Score effect = Read(element);
        effects[element.Require("name")] = std::move(effect);
    } else {
        return false;
    }
    return true;
}

Score ScoreReader::Read(const Markup& cue, const std::string& voice) const
{
    Score score;
    BlameOn(cue, [&] {
        ReadInto(score, cue);
        // A cue's own `say` replaces both speaker and speech of its effect; without it the
        // effect's speech stays.
        if (cue.Has("say")) {
            score.speaker = Lookup(voices, "voice", cue.Get("voice", voice));
            score.speech = cue.Get("say");
        }
        score.Check();
    });
    return score;
}

void ScoreReader::ReadInto(Score& score, const Markup& cue) const
{
    // Has to come first, as the assignment replaces the whole score. Tracks of the cue are then
    // added behind those of the effect.
    if (cue.Has("effect"))
        score = Lookup(effects, "effect", cue.Get("effect"));
    score.options.Merge(OptionsOf(cue, {"name", "category", "effect", "say", "voice"}));

    Phrases phrases;
    for (const Markup& child : cue.children) {
        BlameOn(child, [&] {
            // FillIn runs before the new entry is made, so a phrase can use earlier phrases but
            // not itself. The tag is taken here, so an instrument named "phrase" could not be
            // played as a track.
            if (child.tag == "phrase")
                phrases[child.Require("name")] = FillIn(child.text, phrases);
            else
                AddTrack(score, child, phrases);
        });
    }
}

void ScoreReader::AddTrack(Score& score, const Markup& element, const Phrases& phrases) const
{
    Score::Track track{Lookup(instruments, "instrument", element.tag), FillIn(element.text, phrases)};
    // A track's gain is relative to its instrument's, which evens out the instruments among themselves.
    const Options changes = OptionsOf(element, {});
    // Taken before Merge, while the track still holds the instrument's own gain: 0.5 there and 0.8
    // on the track give 0.4.
    const float gain = track.instrument.Number("gain", 1) * changes.Number("gain", 1);
    track.instrument.Merge(changes);
    track.instrument.Set("gain", fmt::to_string(gain));
    // Checked here, inside the caller's BlameOn for this element, so that a mistake is reported at
    // the track and not at the cue.
    score.Check(track);
    score.tracks.push_back(std::move(track));
}

} // namespace Synth
