#pragma once

#include "game/menus/details/SysDetailsWindow.h"

namespace VQX::Menu {

// Another player's profile row and comment.
class SysDetailsUserWindow : public SysDetailsWindow {
public:
    struct Settings {
        std::string dialogTitle;
        std::shared_ptr<UserFriendData> friendData;
        std::shared_ptr<UserProfileData> profileData; // shown without `friendData`
        EndCallback endCallBack;
    };

    void Set(Settings settings);

protected:
    void OnCreate() override;
    // A plain dialog, with no background to wait for.
    Task WaitUntilReady() override { return {}; }

private:
    Ref<GameObject> panel;
};

} // namespace VQX::Menu

namespace VQX::GameManager {

// Opens nothing, and gives an empty handle, while another window is in use.
TaskHandle CreateDetailsUserWindow(Menu::SysDetailsUserWindow::Settings settings);

} // namespace VQX::GameManager
