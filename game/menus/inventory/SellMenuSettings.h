#pragma once

#include "engine/base/EnumNames.h"
#include "game/Prelude.h"

namespace VQX::Menu {

// The start argument of the sell screen: the tab that it opens on.
struct SellMenuSettings {
    enum class TabType { Support, Weapon, Amulet, Item };

    TabType tabType = TabType::Support;
};

EnumNames NamesOf(SellMenuSettings::TabType);

} // namespace VQX::Menu
