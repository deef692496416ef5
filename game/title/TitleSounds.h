#pragma once

#include "engine/scene/Task.h"
#include "game/Prelude.h"

#include <string>

namespace VQX::Title {

// What the title menu plays: its music, the sound of the start, and the title called by a character chosen at random.
class TitleSounds {
public:
    static constexpr const char* SE_BANK = "SE_TITLE";

    // The player's own cue if a loaded bank has it, or else the title song.
    static void PlayMusic();
    static void PlayStart();

    // Chooses the caller too.
    Task RegisterBanks();
    void ReleaseBanks() const;
    // After a login that failed once it had switched to the game's sound set, which released the title's banks with
    // the rest: the title's set, its banks and its music come back.
    Task ComeBack();

    Task _titleCallPlay();

private:
    std::string callerId;
    std::string titleCallBankName;
    bool hasOwnBanks = false;
};

} // namespace VQX::Title
