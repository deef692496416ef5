/*
 * Declares a dialog that reports which of its two buttons was pushed, with the settings that its
 * create function takes.
 */
#pragma once

#include "game/ui/menu/windows/SysCmnDialogWindow.h"

namespace VQX::Menu {

// Tells that a cost is more than the player has, and shows both.
class SysCmnShortageDialogWindow : public SysCmnDialogWindow {
public:
    // With None the comparison is not filled, and costNum and userItemMasterID are not read.
    enum class CostType { None = -1, ZelvoMoney_All, ZelvoMoney_Pay, GameMoney, Item };

    struct Result {
        // False stands for the right button, and is also what a Result holds before it is filled.
        bool isPushLeft = false;
    };

    using EndCallback = std::function<void(Result)>;

    struct Settings {
        std::string strTitle;
        std::string strMsg;
        std::string strLeftButton = NoText();
        std::string strRightButton = YesText();
        int costNum = 0;
        CostType costType = CostType::None;
        // Matters for CostType::Item; the currency types ignore it.
        std::string userItemMasterID;
        bool isLeftButtonInvisible = false;
        bool isRightButtonInvisible = false;
        EndCallback endCallBack;
    };

    void Set(Settings settings);

private:
    void ShowComparison(const Settings& settings) const;
    void OnPush(PUSH_BUTTON button);

    EndCallback endCallBack;
};

} // namespace VQX::Menu

namespace VQX::GameManager {

TaskHandle CreateCmnShortageWindow(Menu::SysCmnShortageDialogWindow::Settings settings);

} // namespace VQX::GameManager
