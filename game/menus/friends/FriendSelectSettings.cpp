#include "game/menus/friends/FriendSelectSettings.h"

#include "game/ui/menu/MenuSceneCtrl.h"

// The menu root's typed opener of this screen lies beside the screen, so that the framework knows none of them.
namespace VQX::Menu {

using MenuDefine::EMenuType;

void MenuSceneCtrl::RequestChangeMenu_FriendSelect(const MenuFriendSelectSettings& settings)
{
    AcceptChange({EMenuType::FriendSelect, true, {settings}});
}

} // namespace VQX::Menu
