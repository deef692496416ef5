#pragma once

#include "engine/base/Event.h"
#include "game/ui/menu/windows/SysCmnDialogWindow.h"

namespace VQX {
class TextController;
} // namespace VQX

namespace VQX::Menu {

// The last word before a raid battle: the raid stamina before and after it, and the chosen bonuses. Both figures
// follow the raid meter while the dialog waits for an answer, the battle's cost between them.
class SysCmnMultiRaidSelQuestCfmWindow : public SysCmnDialogWindow {
public:
    // True for No.
    using EndCallback = std::function<void(bool isCancel)>;

    struct Settings {
        EndCallback endCallback;
        std::string title;
        std::string text;
        int staminaBefore = 0;
        int staminaAfter = 0;
        int atkBonus = 0;
        int ohgiBonus = 0;

        void Clear() { *this = {}; }
    };

    void Set(Settings settings);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnPush(const std::string& label);
    void ShowStamina(int before) const;

    EndCallback endCallback;
    int cost = 0;
    Subscription playerSubscription{};
    bool isAwake = false;
};

} // namespace VQX::Menu

namespace VQX::GameManager {

TaskHandle CreateMultiRaidSelQuestCfmWindow(Menu::SysCmnMultiRaidSelQuestCfmWindow::Settings settings);

} // namespace VQX::GameManager
