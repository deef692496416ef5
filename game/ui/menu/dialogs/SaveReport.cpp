#include "game/ui/menu/dialogs/SaveReport.h"

#include "game/ui/menu/MenuSceneCtrl.h"

namespace VQX::Menu {

TaskHandle ReportFailedSave()
{
    return GameManager::CreateDecideWindow({.title = MenuText("SAVE_FAILED_TITLE"), .text = MenuText("SAVE_FAILED")});
}

TaskHandle ReportSave(bool isSaved, SysCmnDecideDialogWindow::Settings confirmation)
{
    return isSaved ? GameManager::CreateDecideWindow(std::move(confirmation)) : ReportFailedSave();
}

} // namespace VQX::Menu
