#include "game/menus/nest/NestInvasionListSettings.h"

#include "game/ui/menu/MenuSceneCtrl.h"

// The menu root's typed opener of this screen lies beside the screen, so that the framework knows none of them.
namespace VQX::Menu {

using MenuDefine::EMenuType;

void MenuSceneCtrl::RequestChangeMenu_NestInvList(const NestInvasionListSettings& settings)
{
    if (menuType != EMenuType::NestInvationList)
        AcceptChange({EMenuType::NestInvationList, true, {settings}});
}

} // namespace VQX::Menu
