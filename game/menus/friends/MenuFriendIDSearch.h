#pragma once

#include "game/data/player/PlayerFwd.h"
#include "game/ui/menu/windows/SysCmnDialogWindow.h"

namespace Engine {
class InputField;
}

namespace VQX {
class TextController;
}

namespace VQX::Menu {

// The dialog of the friend list in which the player copies their own id and types another player's. It is a child
// scene of the menu root. In this edition its search button does nothing.
class MenuFriendIDSearch : public SysCmnDialogWindow {
public:
    static constexpr const char* SceneName = "Cmn_Dialog_000_FriendSort";
    static constexpr const char* CanvasName = "Canvas_Cmn_Dialog_000_FriendSort";
    // The largest id that the field takes, and the longest text that may be searched for.
    static constexpr std::int64_t UserIdMax = 2147483647;
    static constexpr std::size_t UserIdDigitsMax = 10;

    Task StartUp(SceneArgs arguments) override;
    Task CleanUp(SceneArgs arguments) override;

    // Called when the dialog closes.
    void SetEndCallBack(std::function<void()> callback) { callBack = std::move(callback); }

protected:
    void OnCreate() override;

private:
    void OnInput(const std::string& text);
    void OnCopy();
    Task _copy();
    void OnClose();

    Ref<GameObject> topGO;
    Ref<InputField> inputID;
    Ref<ButtonController> btnSearch;
    Ref<TextController> textMyId;
    Ref<ButtonController> btnCopy;
    Ref<ButtonController> btnClose;
    Ref<TextController> dialogTitle;
    std::function<void()> callBack;
    std::shared_ptr<UserProfileData> profileData; // of the player that a search would find
    bool isWritingBack = false;
};

} // namespace VQX::Menu
