#pragma once

#include "game/ui/menu/windows/SysCmnDialogWindow.h"

namespace VQX::Menu {

// Shows what the player has of one currency or item. It has no answer.
class SysCmnPossessionConfirmDialogWindow : public SysCmnDialogWindow {
public:
    enum class ItemType { None = -1, ZelvoMoney, GameMoney, Item };

    struct Settings {
        std::string strTitle;
        std::string strComment;
        ItemType itemType = ItemType::None;
        std::string itemMasterID;
    };

    void Set(const Settings& settings);
};

} // namespace VQX::Menu

namespace VQX::GameManager {

TaskHandle CreateCmnPossessionConfirmWindow(Menu::SysCmnPossessionConfirmDialogWindow::Settings settings);

} // namespace VQX::GameManager
