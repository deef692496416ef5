#pragma once

#include "engine/scene/Task.h"
#include "game/Prelude.h"

#include <optional>
#include <string>

namespace VQX::Menu {

enum class MenuVoice {
    Quest,
    Event,
    Member,
    Facility,
    SchoolStore,
    Kigae,
    Pve,
    Sword,
    Shop,
    Gacha,
    Expedition,
    Friend,
    Present,
    Mission,
    Exchange,
    Tower,
    MultiRaid,
    MultiRaidMember,
    None,
};

// The voice with which the player's favourite greets them in a menu. One bank is loaded at a time.
class MenuVoicePlayer {
public:
    Task Load(MenuVoice kind, bool thenPlays);
    Task Unload();
    void PlayIndex(int index) const;

private:
    // None while no bank is loaded.
    std::optional<std::string> Cue() const;

    MenuVoice nowMenuVoice = MenuVoice::None;
    std::string menuVoiceBankName;
    bool isLoadingMenuVoice = false;
};

} // namespace VQX::Menu
