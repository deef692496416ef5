#pragma once

#include <string>

namespace VQX::Menu {

// The start argument of the gacha list.
struct MenuGachaListSettings {
    std::string defultGroupMasterID; // the group to show first
};

} // namespace VQX::Menu
