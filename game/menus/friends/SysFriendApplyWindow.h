#pragma once

#include "game/data/player/PlayerFwd.h"
#include "game/ui/menu/windows/SysCmnDialogWindow.h"

namespace VQX {
class TextController;
class UIFriendListItem2;
} // namespace VQX

namespace VQX::Menu {

// Shows a player whom the player has found, and offers to ask them to be a friend. In this edition no search finds
// anyone, so nothing opens it.
class SysFriendApplyWindow : public SysCmnDialogWindow {
public:
    static constexpr const char* LAVEL_YES = "OK";
    static constexpr const char* LAVEL_NO = "Close";

    // Given the player to ask, or none when the window was closed.
    using Callback = std::function<void(std::shared_ptr<UserProfileData> profile)>;

    struct Settings {
        std::shared_ptr<UserProfileData> data;
        Callback callBack;
        std::string dialogTitle;
        std::string dialogComment;
    };

    void Set(Settings settings);

protected:
    void OnCreate() override;

private:
    void SetUpOnce();
    void OnButton(const std::string& label);

    Ref<GameObject> windowTop;
    Ref<TextController> textUserComment;
    Ref<UIFriendListItem2> friendItem;
    Ref<TextController> dialogTitle;
    Ref<TextController> dialogComment;
    Callback callback;
    std::shared_ptr<UserProfileData> profileData;
    bool isInit = false;
};

} // namespace VQX::Menu

namespace VQX::GameManager {

TaskHandle CreateFrendApplyWindow(Menu::SysFriendApplyWindow::Settings settings);

} // namespace VQX::GameManager
