#pragma once

#include "game/menus/details/SysDetailsWindow.h"

namespace VQX::Menu {

// An owned support card: its parameters, its skill and its story.
class SysDetailsSupportWindow2 : public SysDetailsWindow {
public:
    using CardCallback = std::function<void(std::shared_ptr<UserSupportCardData>)>;

    struct Settings {
        std::shared_ptr<UserSupportCardData> data;
        CardCallback callBack; // when the close button is pressed
        EndCallback endCallback;
        // The window has neither button, whatever these say.
        bool useStrengtheBtn = true;
        bool useLockBtn = true;
    };

    void Set(Settings settings);
};

} // namespace VQX::Menu

namespace VQX::GameManager {

TaskHandle CreateDetailsSupportWindow(Menu::SysDetailsSupportWindow2::Settings settings, bool isCached = true);
TaskHandle CreateDetailsSupportWindow(int userCardID, Menu::SysDetailsSupportWindow2::CardCallback callBack,
                                      Menu::SysDetailsWindow::EndCallback endCallback, bool isCached = true);

} // namespace VQX::GameManager
