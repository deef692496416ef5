#pragma once

#include "game/ui/menu/windows/SysCmnDialogWindow.h"

namespace VQX::Menu {

// Asks before a currency, an item or a ticket is spent, and shows what the player has of it.
class SysCmnConsumptionDialogWindow : public SysCmnDialogWindow {
public:
    // ZelvoMoney_ShowAll spends the same as ZelvoMoney_All, and shows the paid and the free part apart.
    enum class UseType { None = -1, ZelvoMoney_All, ZelvoMoney_ShowAll, ZelvoMoney_Pay, GameMoney, Item, Ticket };

    struct Result {
        bool isCancel = false;
    };

    using EndCallback = std::function<void(Result)>;

    struct Settings {
        std::string strTitle;
        std::string strAction; // the message's second line: what the spending does
        std::string strOption; // its third line
        int useNum = 0;
        UseType useType = UseType::None;
        std::string userItemMasterID;
        bool isNotEnoughButtonDisableMode = false;
        EndCallback endCallBack;
    };

    void Set(Settings settings);

private:
    void OnPush(PUSH_BUTTON button);

    EndCallback endCallBack;
};

} // namespace VQX::Menu

namespace VQX::GameManager {

TaskHandle CreateCmnConsumptionWindow(Menu::SysCmnConsumptionDialogWindow::Settings settings);

} // namespace VQX::GameManager
