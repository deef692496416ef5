#pragma once

#include "game/core/save/SaveFailure.h"
#include "game/ui/menu/dialogs/SysCmnDecideDialogWindow.h"

// For the screens that write a save file: the player hears of a change only if it has reached the disk.
namespace VQX::Menu {

// The one dialog of a change that did not reach its file.
TaskHandle ReportFailedSave(SaveFailure failure = SaveFailure::NotWritten);
// Shows the confirmation, or the failure in its place.
TaskHandle ReportSave(SaveFailure failure, SysCmnDecideDialogWindow::Settings confirmation);
TaskHandle ReportSave(bool isSaved, SysCmnDecideDialogWindow::Settings confirmation);

} // namespace VQX::Menu
