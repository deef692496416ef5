/*
 * Defines the names of the sell screen's four tab values.
 */
#include "game/menus/inventory/SellMenuSettings.h"

namespace VQX::Menu {

ENUM_NAMES(SellMenuSettings::TabType, Support, Weapon, Amulet, Item)

} // namespace VQX::Menu
