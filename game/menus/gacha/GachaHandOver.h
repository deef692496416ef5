#pragma once

#include "game/menus/gacha/GachaListSettings.h"

#include <memory>
#include <string>

namespace VQX {
class UserGachaSack;
}

namespace VQX::Menu {
class MenuSceneCtrl;
}

// How a draw passes between the gacha list and the draw screen.
//
// The list, at its step `GachaEffect_Ready` (20), makes the menu root idle and opens menu type `GachaEffect` (59)
// without history, with one start argument: a `GachaDrawArgument`, a copy of its sack (`UserGachaSack::Clone`) whose
// execution records hold the draw: the pressed gacha (`gachaExecInnerID`, found by `GetExecuteGachaData`), its
// rewards, bonus items and costumes, and a panel gacha's sheet before and after. The drawn gacha's group is
// `GetExecuteGachaData()->BelongGroup()`.
//
// The draw screen hands back: a panel draw plays its board through `Flow::FlowGachaPanel::Execute`
// (game/flows/FlowGachaPanel.h); then it opens menu type `Gacha` (11) with one start argument, the
// `MenuGachaListSettings` that names the drawn group, or returns to the title where the draw ends so.
namespace VQX::Menu {

using GachaDrawArgument = std::shared_ptr<UserGachaSack>;

// Opens the draw screen on a copy of a sack that holds a draw.
void RequestChangeMenu_GachaEffect(MenuSceneCtrl& root, const UserGachaSack& drawn);
// Opens the list with that group on the page shown; an empty id shows the first group.
void RequestChangeMenu_Gacha(MenuSceneCtrl& root, std::string groupMasterID);

} // namespace VQX::Menu
