#pragma once

#include "game/menus/details/SysDetailsWindow.h"

namespace VQX::Menu {

// An owned unit card: its status, its skills and its story.
class SysDetailsUnitWindow2 : public SysDetailsWindow {
public:
    using CardCallback = std::function<void(std::shared_ptr<UserUnitCardData>)>;

    struct Settings {
        std::shared_ptr<UserUnitCardData> data;
        CardCallback callBack; // never called
        EndCallback endCallback;
        CardCallback kyokaCallback; // never called
        // The window has neither button, whatever these say.
        bool useStrengtheBtn = false;
        bool useLockBtn = true;
    };

    void Set(Settings settings);
};

} // namespace VQX::Menu

namespace VQX::GameManager {

TaskHandle CreateDetailsUnitWindow(Menu::SysDetailsUnitWindow2::Settings settings, bool isCached = true);
TaskHandle CreateDetailsUnitWindow(int userCardID, Menu::SysDetailsWindow::EndCallback endCallback,
                                   bool isCached = true);

} // namespace VQX::GameManager
