/*
 * Registers four window classes under their names; they add no members, so whatever they do comes
 * from SysCmnDialogWindow.
 */
#include "game/ui/menu/dialogs/PlainDialogs.h"

namespace VQX::Menu {

VQX_COMPONENT(SysSerialInputFieldWindow, "VQX.Menu.SysSerialInputFieldWindow");
VQX_COMPONENT(SysGetNewItemPackDialogWindow, "VQX.Menu.SysGetNewItemPackDialogWindow");
VQX_COMPONENT(SysOneTimeInformationDialogWindow, "VQX.Menu.SysOneTimeInformationDialogWindow");
VQX_COMPONENT(SysCopyrightIOS_Dialog, "VQX.Menu.SysCopyrightIOS_Dialog");

} // namespace VQX::Menu
