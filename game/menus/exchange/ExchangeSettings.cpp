#include "game/menus/exchange/ExchangeSettings.h"

#include "game/ui/menu/MenuSceneCtrl.h"

// The menu root's typed opener of this screen lies beside the screen, so that the framework knows none of them.
namespace VQX::Menu {

using MenuDefine::EMenuType;

void MenuSceneCtrl::RequestChangeMenu_Exchange(const ExchangeSettings& settings)
{
    AcceptChange({EMenuType::Exchange, true, {settings}});
}

} // namespace VQX::Menu
