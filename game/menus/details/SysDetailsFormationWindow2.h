#pragma once

#include "game/menus/details/SysDetailsWindow.h"

namespace VQX::Menu {

// A formation, owned or not, with its level and the effect of each place.
class SysDetailsFormationWindow2 : public SysDetailsWindow {
public:
    struct Settings {
        std::shared_ptr<UserFormationData> data;
        std::shared_ptr<UserFormationData> dataAfter; // with it, the window compares
        EndCallback endCallback;
        std::shared_ptr<MASTER_DATA_FORMATION> masterData; // shown in place of `data`
    };

    void Set(Settings settings);
};

} // namespace VQX::Menu

namespace VQX::GameManager {

TaskHandle CreateDetailsFormationWindow(Menu::SysDetailsFormationWindow2::Settings settings, bool isCached = true);

} // namespace VQX::GameManager
