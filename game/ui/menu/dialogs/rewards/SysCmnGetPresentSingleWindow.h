#pragma once

#include "game/data/player/PlayerFwd.h"
#include "game/ui/menu/windows/SysCmnDialogWindow.h"

namespace VQX::Menu {

// Shows one received present until the screen is tapped. A screen may also keep it, and fill and open it again.
class SysCmnGetPresentSingleWindow : public SysCmnDialogWindow {
public:
    using EndCallback = std::function<void()>;

    struct Settings {
        std::string strTitle;
        std::shared_ptr<UserPresentData> presentData;
        EndCallback onBtnTapCallBack;
        bool isBgHide = false;
        // With both set, this cue replaces the common sound of opening.
        std::string openSeBankName;
        std::string openSeQueName;
    };

    // Fills the window without showing it.
    void Set(Settings settings);
    void DialogOpen();

private:
    void ShowPresent(const UserPresentData& present) const;
    void OnTap();

    EndCallback onBtnTapCallBack;
};

} // namespace VQX::Menu

namespace VQX::GameManager {

TaskHandle CreateCmnGetPresentSingleWindow(Menu::SysCmnGetPresentSingleWindow::Settings settings);

} // namespace VQX::GameManager
