#pragma once

#include "game/ui/menu/dialogs/SysCmnDecideDialogWindow.h"

// For the screens that write a save file: the player hears of a change only if it has reached the disk.
namespace VQX::Menu {

// What kept a change from its save file: the file could not be read to take it, or it could not be written.
enum class SaveFailure { None, NotRead, NotWritten };

TaskHandle ReportFailedSave(SaveFailure failure = SaveFailure::NotWritten);
// Shows the confirmation, or the failure in its place.
TaskHandle ReportSave(SaveFailure failure, SysCmnDecideDialogWindow::Settings confirmation);
TaskHandle ReportSave(bool isSaved, SysCmnDecideDialogWindow::Settings confirmation);

} // namespace VQX::Menu
