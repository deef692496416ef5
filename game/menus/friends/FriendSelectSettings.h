#pragma once

#include "game/menus/party/PartySettings.h"

namespace VQX::Menu {

// The start argument of the screen on which the player picks a friend for a battle.
struct MenuFriendSelectSettings {
    SMenuPartySettings nextPartySettings; // for the party screen that follows
};

} // namespace VQX::Menu
