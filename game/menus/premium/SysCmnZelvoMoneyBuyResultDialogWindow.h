#pragma once

#include "game/ui/menu/windows/SysCmnDialogWindow.h"

namespace VQX::Menu {

// After a purchase: the player's balances, paid and free, as they are now.
class SysCmnZelvoMoneyBuyResultDialogWindow : public SysCmnDialogWindow {
public:
    using EndCallback = std::function<void()>;

    struct Settings {
        EndCallback endCallBack;
    };

    void Set(Settings settings);

protected:
    void OnCreate() override;

private:
    void OnClose();

    Settings settings;
};

} // namespace VQX::Menu

namespace VQX::GameManager {

TaskHandle CreateZelvoMoneyBuyResultWindow(Menu::SysCmnZelvoMoneyBuyResultDialogWindow::Settings settings);

} // namespace VQX::GameManager
