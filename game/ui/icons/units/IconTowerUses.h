#pragma once

#include <string>

namespace VQX::Menu {
struct SMenuPartySettings;
}

namespace VQX {

// How often a unit may still fight on the party screen's tower floor: the floor's uses and the unit's left, -1 each
// outside the tower. The party screen's settings belong to a menu above the icons, which installs how they read
// (game/app/Seams.cpp).
struct IconTowerUses {
    int useCount = -1;
    int countLeft = -1;
};

using IconTowerUsesOf = IconTowerUses (*)(const Menu::SMenuPartySettings& settings, const std::string& cardMasterID);

void InstallIconTowerUses(IconTowerUsesOf reader);

} // namespace VQX
