#pragma once

#include "engine/scene/Task.h"
#include "game/Prelude.h"

#include <string>

namespace VQX::Menu {

// A character's profile lines, which play in turn.
class ProfileVoice {
public:
    // Begins to load her bank, and goes back to her first line.
    void Load(std::string characterId);
    // Cuts off the line that is playing.
    void PlayNext();
    // Gives the bank back, after its load if that is still running.
    TaskHandle Release();

    std::string GetVoiceCueName(int no) const;

private:
    std::string characterMasterId;
    std::string voiceBankName;
    int voicePlayIndex = 0;
    TaskHandle loading;
};

} // namespace VQX::Menu
