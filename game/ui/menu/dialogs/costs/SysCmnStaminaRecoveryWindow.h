#pragma once

#include "game/data/master/MasterFwd.h"
#include "game/ui/menu/windows/RowList.h"
#include "game/ui/menu/windows/SysCmnDialogWindow.h"

namespace VQX::Menu {

// Lists the ways to recover stamina. Items that the player lacks are dimmed; checking the balance of premium currency
// is the caller's business.
class SysCmnStaminaRecoveryWindow : public SysCmnDialogWindow {
public:
    struct Result {
        bool isCancel = false;
        std::string recoveryID; // the chosen offer's StaminaRecoverItemMasterID
    };

    using EndCallback = std::function<void(Result)>;

    struct Settings {
        std::vector<std::shared_ptr<MASTER_DATA_STAMINA_RECOVER_ITEM>> recoverItemList;
        EndCallback endCallBack;
        bool isQuest = false; // the window does not read it
    };

    void Set(Settings settings);

protected:
    void OnCreate() override;

private:
    void AddRow(const MASTER_DATA_STAMINA_RECOVER_ITEM& offer);
    void OnChoose(const Result& result);

    RowList rows;
    EndCallback endCallBack;
};

} // namespace VQX::Menu

namespace VQX::GameManager {

TaskHandle CreateStaminaRecovaryWindow(Menu::SysCmnStaminaRecoveryWindow::Settings settings);

} // namespace VQX::GameManager
