#pragma once

#include "game/resources/resident/JumpMenuParam.h"
#include "game/ui/menu/MenuScene.h"
#include "game/ui/menu/MenuSceneCtrl.h"

#include <optional>

namespace Engine {
class Animator;
}

namespace VQX {
class ButtonController;
}

namespace VQX::Menu {

// The panel of shortcuts that drops from the status bar. A jump trims the history, so that "back" leads towards the
// home screen and not through all the screens before it.
class JumpMenuCtrl : public MenuScene {
public:
    using JumpMenu = JumpMenuParam::JumpMenu;
    using History = std::vector<MenuSceneCtrl::HistoryInfo>;

    // Builds the buttons, once.
    void Init();

    // From the end of the opening animation.
    bool IsOpen() const { return isOpen; }
    // Refused while the menu root is busy.
    void OpenJumpMenu();
    void CloseJumpMenu();

    // The label is the name of a JumpMenu; "None" only closes the panel.
    void OnJumpMenu(const std::string& label);

    // For the menu root, in each change of screen: the history to keep after a jump, and otherwise none.
    std::optional<History> AdjustHistory(const History& history);

    // A screen with unsaved changes sets this while it is open. It is asked before each jump, and answers, at once or
    // later, whether the jump may go ahead.
    std::function<void(std::function<void(bool)> answer)> JumpCheckCallBack;

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    struct Shortcut {
        JumpMenu kind;
        Ref<ButtonController> button;
    };

    void AddShortcut(const GameObject& original, JumpMenu kind);
    void OnPush(JumpMenu kind);
    void OnJumpChecked(JumpMenu kind, bool mayJump);
    Task Opening();
    Task Closing();
    Task Jump(JumpMenu kind);

    Ref<Animator> anim;
    std::vector<Shortcut> btnList;
    JumpMenu sendMenu = JumpMenu::None; // of a jump whose history is still to be trimmed
    bool isInit = false;
    bool isOpen = false;
};

} // namespace VQX::Menu
