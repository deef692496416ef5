#pragma once

#include "game/ui/menu/dialogs/SysCmnDecideDialogWindow.h"

// For the screens that write a save file: the player hears of a change only if it has reached the disk.
namespace VQX::Menu {

TaskHandle ReportFailedSave();
// Shows the confirmation, or the failure in its place.
TaskHandle ReportSave(bool isSaved, SysCmnDecideDialogWindow::Settings confirmation);

} // namespace VQX::Menu
