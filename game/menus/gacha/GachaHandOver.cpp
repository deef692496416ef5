/*
 * Both hand-overs ask the menu root to change menu, without history, and pass their data as its
 * one start argument.
 */
#include "game/menus/gacha/GachaHandOver.h"

#include "game/data/records/gacha/UserGachaSack.h"
#include "game/ui/menu/MenuSceneCtrl.h"

namespace VQX::Menu {

void RequestChangeMenu_GachaEffect(MenuSceneCtrl& root, const UserGachaSack& drawn)
{
    // A draw button leaves the root at `Dialog_Open`, so it is made idle first.
    root.SetStep(MenuSceneCtrl::EStep::RequestWait);
    root.RequestChangeMenu(MenuDefine::EMenuType::GachaEffect, false, {GachaDrawArgument(drawn.Clone())});
}

void RequestChangeMenu_Gacha(MenuSceneCtrl& root, std::string groupMasterID)
{
    root.RequestChangeMenu(MenuDefine::EMenuType::Gacha, false,
                           {MenuGachaListSettings{.defultGroupMasterID = std::move(groupMasterID)}});
}

} // namespace VQX::Menu
