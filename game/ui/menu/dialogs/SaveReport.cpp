/*
 * Turns the outcome of a save into one dialog with a single button. The overload that takes a bool
 * maps it to a SaveFailure and leaves the choice of dialog to the other.
 */
#include "game/ui/menu/dialogs/SaveReport.h"

#include "game/resources/resident/ResidentTexts.h"

namespace VQX::Menu {

TaskHandle ReportFailedSave(SaveFailure failure)
{
    const char* textId = failure == SaveFailure::NotRead ? "SAVE_FAILED_READ" : "SAVE_FAILED";
    return GameManager::CreateDecideWindow(
        {.title = GameManager::GetResidentText("SAVE_FAILED_TITLE"), .text = GameManager::GetResidentText(textId)});
}

TaskHandle ReportSave(SaveFailure failure, SysCmnDecideDialogWindow::Settings confirmation)
{
    // On a failure the confirmation is dropped whole, so its endCallback does not run.
    return failure == SaveFailure::None ? GameManager::CreateDecideWindow(std::move(confirmation))
                                        : ReportFailedSave(failure);
}

TaskHandle ReportSave(bool isSaved, SysCmnDecideDialogWindow::Settings confirmation)
{
    return ReportSave(isSaved ? SaveFailure::None : SaveFailure::NotWritten, std::move(confirmation));
}

} // namespace VQX::Menu
