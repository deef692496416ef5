#pragma once

#include "game/menus/friends/SysFriendWindow.h"

namespace VQX::Menu {

// Shows a friend, with a button that ends the friendship and one that closes.
class SysFriendDeleteWindow : public SysFriendWindow {
public:
    static constexpr const char* LABEL_DELETE = "Delete";
    static constexpr const char* LABEL_CLOSE = "Close";

    // The Connect steps are the server's exchange, which the caller runs.
    enum class Step { Idol, Connect_Delete_Ready, Connect_Delete_Main, End };

    struct Settings {
        std::string dialogTitle;
        std::shared_ptr<UserFriendData> friendData;
        std::shared_ptr<UserProfileData> profileData; // shown without `friendData`
        EndCallBack endCallBack;
        EndCallBackEX endCallBackEX;
    };

    void Set(Settings settings);

protected:
    void OnCreate() override;
    void OnButton(const std::string& label) override;
    bool IsEnding() override { return step != Step::Idol; }

private:
    Step step = Step::Idol;
};

} // namespace VQX::Menu

namespace VQX::GameManager {

TaskHandle CreateFriendDeleteWindow(Menu::SysFriendDeleteWindow::Settings settings);

} // namespace VQX::GameManager
