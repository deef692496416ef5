#pragma once

#include "engine/assets/Markup.h"
#include "tools/sound/Score.h"

#include <map>

namespace Synth {

// Turns <cue> elements into scores, with the instruments, voices and effects of a library. Mistakes are thrown as
// ContentError, at the element that has them.
class ScoreReader {
public:
    explicit ScoreReader(const Engine::Markup& library);

    // Adds an <instrument>, a <voice> or an <effect>; false for any other element.
    bool Define(const Engine::Markup& element);
    // `voice` speaks for a cue that names none.
    Score Read(const Engine::Markup& cue, const std::string& voice = {}) const;

private:
    using Phrases = std::map<std::string, std::string>;

    void ReadInto(Score& score, const Engine::Markup& cue) const;
    void AddTrack(Score& score, const Engine::Markup& track, const Phrases& phrases) const;

    std::map<std::string, Options> instruments;
    std::map<std::string, Options> voices;
    std::map<std::string, Score> effects;
};

} // namespace Synth
