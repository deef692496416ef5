#pragma once

#include "engine/audio/SoundFiles.h"

namespace Engine {

// A bank that has been added under a name; see Audio::AddCueSheet.
class CueSheet {
public:
    enum class State {
        Loading,
        Loaded,
        Failed, // missing, damaged, enciphered with another key, or removed
    };

    // Where the bank comes from: `bankBytes` when `bankPath` is empty. Only a streamed bank needs `streamPath`.
    struct Origin {
        std::string bankPath;
        std::string bankBytes;
        std::string streamPath;
    };

    CueSheet(std::string name, Origin origin);

    const std::string& Name() const { return name; }
    State GetState() const { return state; }
    // Empty unless it is loaded.
    const std::vector<Cue>& Cues() const { return cues; }
    std::optional<int> IndexOf(std::string_view cueName) const;
    std::optional<Wave> ReadWave(int index) const;

    // For Audio, which owns the sheets.
    void Load(std::uint64_t decryptionKey);
    void Unload();

private:
    std::string name;
    Origin origin;
    State state = State::Loading;
    std::vector<Cue> cues;
    std::optional<WaveArchive> waves;
    std::uint64_t key = 0;
};

} // namespace Engine
