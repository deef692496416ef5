#pragma once

#include "game/data/player/PlayerFile.h"
#include "game/data/player/profile/UserTitleSack.h"

namespace VQX::Menu {

// Writes what was chosen in the title window into a player record: the titles that the profile shows, which preset is
// selected, and the presets that differ from those `before`.
void StoreTitleChoice(const UserTitleSack& before, const UserTitleSack& chosen, PrefsData::DATA_USER& player);

} // namespace VQX::Menu
