#pragma once

#include "game/menus/inventory/SellMenuSettings.h"
#include "game/menus/presents/ChackOverItemParam.h"
#include "game/ui/menu/dialogs/SysCmnSelectVariableDialogWindow.h"

#include <optional>

// The dialog that the present box shows when a present would pass a holding limit: which one, with which message and
// which buttons. It names each button by what it leads to.
namespace VQX::Menu::OverItemDialog {

inline constexpr std::string_view CloseLabel = "Close";
inline constexpr std::string_view ShopLabel = "Shop";

// Without the end callback.
SysCmnSelectVariableDialogWindow::Settings Build(const ChackOverItemParam& check);

// The tab of the sell screen that a button leads to, or none.
std::optional<SellMenuSettings::TabType> SellTabOf(std::string_view label);

} // namespace VQX::Menu::OverItemDialog
