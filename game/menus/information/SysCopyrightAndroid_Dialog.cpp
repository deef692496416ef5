#include "game/menus/information/SysCopyrightAndroid_Dialog.h"

#include "game/ui/menu/windows/WindowRunner.h"

namespace VQX::Menu {

VQX_COMPONENT(SysCopyrightAndroid_Dialog, "VQX.Menu.SysCopyrightAndroid_Dialog");

} // namespace VQX::Menu

namespace VQX::GameManager {

TaskHandle CreateSys_CopyrightAndroid_Dialog(Menu::InformationSettings settings)
{
    return RunWindowThen(Menu::ESysWindowType::CopyrightAndroid_Dialog, std::move(settings.endCallback));
}

} // namespace VQX::GameManager
