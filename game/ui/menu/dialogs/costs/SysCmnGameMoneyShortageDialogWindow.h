#pragma once

#include "game/ui/menu/windows/SysCmnDialogWindow.h"

namespace VQX::Menu {

// Tells that the coins do not cover a sword's limit break. That screen loads it as a child, and opens it as needed.
class SysCmnGameMoneyShortageDialogWindow : public SysCmnDialogWindow {
public:
    static constexpr const char* SceneName = "Cmn_Dialog_000_Shortage_GameMoney";
    static constexpr const char* BundleName = "menu/common/scene-shortage-window";
    static constexpr const char* RootObjectName = "Canvas_Cmn_Dialog_000_Compare";

    struct Settings {
        std::function<void()> endCallback; // called once the dialog has closed
        std::string title_text;
        std::string description_text;
        int nowMoney = 0;
        int needMoney = 0;
    };

    void Open(Settings settings);
    bool IsOpen() const { return isOpen; }

protected:
    void OnCreate() override;

private:
    void OnPushClose();

    std::function<void()> endCallback;
    bool isOpen = false;
};

} // namespace VQX::Menu
