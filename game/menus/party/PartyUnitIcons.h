#pragma once

#include "game/ui/icons/units/IconTowerUses.h"

namespace VQX::Menu {

// The unit icons' tower counts, from the party screen's settings.
IconTowerUses TowerUsesOnPartyFloor(const SMenuPartySettings& settings, const std::string& cardMasterID);

} // namespace VQX::Menu
