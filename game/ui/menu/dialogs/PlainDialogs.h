#pragma once

#include "game/ui/menu/windows/SysCmnDialogWindow.h"

// Window kinds of the table that nothing in this edition opens. They do what any common dialog does.
namespace VQX::Menu {

class SysSerialInputFieldWindow : public SysCmnDialogWindow {};
class SysGetNewItemPackDialogWindow : public SysCmnDialogWindow {};
class SysOneTimeInformationDialogWindow : public SysCmnDialogWindow {};
class SysCopyrightIOS_Dialog : public SysCmnDialogWindow {};

} // namespace VQX::Menu
