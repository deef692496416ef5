#pragma once

#include "game/menus/details/SysDetailsWindow.h"

namespace VQX::Menu {

// An amulet, owned or not, with the parameters that it raises.
class SysDetailsGofuWindow2 : public SysDetailsWindow {
public:
    struct Settings {
        std::shared_ptr<UserAmuletData> amuletData;
        std::shared_ptr<MASTER_DATA_AMULET> masterData; // shown in place of `amuletData`
        EndCallback endCallback;
    };

    void Set(Settings settings);

private:
    void ShowParameters(const MASTER_DATA_AMULET& master) const;
};

} // namespace VQX::Menu

namespace VQX::GameManager {

TaskHandle CreateDetailsGofuWindow(Menu::SysDetailsGofuWindow2::Settings settings, bool isCached = true);
TaskHandle CreateDetailsGofuWindow(int userAmuletID, Menu::SysDetailsWindow::EndCallback endCallback,
                                   bool isCached = true);

} // namespace VQX::GameManager
