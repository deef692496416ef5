#pragma once

#include "game/menus/details/SysDetailsWindow.h"

namespace VQX::Menu {

// An item with its description, and its count if it is owned.
class SysDetailsItemWindow2 : public SysDetailsWindow {
public:
    struct Settings {
        std::shared_ptr<UserItemData> data;
        std::shared_ptr<MASTER_DATA_ITEM> mstItemData;               // shown without `data`
        std::function<void(std::shared_ptr<UserItemData>)> callBack; // never called
        EndCallback endCallback;
    };

    void Set(Settings settings);
};

} // namespace VQX::Menu

namespace VQX::GameManager {

TaskHandle CreateDetailsItemWindow(Menu::SysDetailsItemWindow2::Settings settings, bool isCached = true);
TaskHandle CreateDetailsItemWindow(const std::string& itemMasterID, Menu::SysDetailsWindow::EndCallback endCallback,
                                   bool isCached = true);

} // namespace VQX::GameManager
