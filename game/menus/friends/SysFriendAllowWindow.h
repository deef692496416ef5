#pragma once

#include "game/menus/friends/SysFriendWindow.h"

namespace VQX::Menu {

// Shows a player who asks to be a friend, with buttons to decline, to approve and to close.
class SysFriendAllowWindow : public SysFriendWindow {
public:
    static constexpr const char* LABEL_REJECTION = "Rejection";
    static constexpr const char* LABEL_APPROVAL = "Approval";
    static constexpr const char* LABEL_CLOSE = "Close";

    // The Connect steps are the server's exchange, which the caller runs; the window goes from an answer to its end.
    enum class Step {
        Idol,
        Connect_Rejection_Ready,
        Connect_Rejection_Main,
        Connect_Approval_Ready,
        Connect_Approval_Main,
        Connect_Delete_Ready,
        Connect_Delete_Main,
        End
    };

    struct Settings {
        std::string dialogTitle;
        std::string dialogComment;
        std::shared_ptr<UserFriendData> friendData;
        std::shared_ptr<UserProfileData> profileData; // shown without `friendData`
        EndCallBack endCallBack;
        EndCallBackEX endCallBackEX;
    };

    void Set(Settings settings);

protected:
    void OnCreate() override;
    void OnButton(const std::string& label) override;
    bool IsEnding() override;

private:
    Ref<TextController> dialogComment;
    Step step = Step::Idol;
};

} // namespace VQX::Menu

namespace VQX::GameManager {

TaskHandle CreateFriendAllowWindow(Menu::SysFriendAllowWindow::Settings settings);

} // namespace VQX::GameManager
