/*
 * Returns at once when the desktop opens the address; otherwise it starts a message window whose
 * resident text has its "$1" replaced by the address.
 */
#include "game/ui/menu/web/ExternalBrowser.h"

#include "engine/base/Strings.h"
#include "engine/device/Desktop.h"
#include "game/resources/resident/ResidentTexts.h"
#include "game/ui/menu/dialogs/SysCmnDecideDialogWindow.h"

namespace VQX::Menu {

void OpenInBrowser(const std::string& url)
{
    if (Desktop::OpenUrl(url))
        return;
    GameManager::CreateDecideWindow(
        {.title = GameManager::GetResidentText("CMN_BROWSER_FAILED_TITLE"),
         .text = Strings::Replace(GameManager::GetResidentText("CMN_BROWSER_FAILED_TEXT"), "$1", url)});
}

} // namespace VQX::Menu
