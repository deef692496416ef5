/*
 * Declares the accessory list dialog, its settings and the function that opens it.
 */
#pragma once

#include "game/data/player/PlayerFwd.h"
#include "game/ui/menu/windows/SysCmnDialogWindow.h"

namespace VQX::Menu {

// Tells which accessories are taken off.
class SysCmnAccessoryOffDialogWindow : public SysCmnDialogWindow {
public:
    using EndCallback = std::function<void()>;

    struct Settings {
        std::string title;
        std::string text;
        // Takes no argument, since the dialog offers nothing to choose between.
        EndCallback endCallback;
        // Null entries are allowed and get no row.
        RecordList<UserAccessoryData> accessoryList;
    };

    void Set(Settings settings);

private:
    void OnPushClose();

    EndCallback endCallback;
};

} // namespace VQX::Menu

namespace VQX::GameManager {

TaskHandle CreateAccessoryOffWindow(Menu::SysCmnAccessoryOffDialogWindow::Settings settings);

} // namespace VQX::GameManager
