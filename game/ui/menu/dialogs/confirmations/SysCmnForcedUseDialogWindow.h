#pragma once

#include "game/data/player/PlayerFwd.h"
#include "game/ui/menu/windows/SysCmnDialogWindow.h"

namespace VQX::Menu {

// Asks whether to use a support card's skill at once. The battle loads it with LoadSysWindow.
class SysCmnForcedUseDialogWindow : public SysCmnDialogWindow {
public:
    using PUSH_BUTTON = Menu::PUSH_BUTTON;
    using EndCallback = std::function<void(PUSH_BUTTON)>;

    // The battle, which opens it, words the title and the text from its own text bank.
    struct Settings {
        std::string title;
        std::string text;
        std::string leftButtonText = NoText();
        std::string rightButtonText = YesText();
        EndCallback endCallback;
        std::shared_ptr<UserSupportCardData> supportCardData;
    };

    void Set(Settings settings);
    // Presses a button for the player.
    void ReqClose(PUSH_BUTTON button);

protected:
    Ref<GameObject> Body() const override;
    void OnCreate() override;

private:
    EndCallback endCallback;
};

} // namespace VQX::Menu
