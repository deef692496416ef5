#pragma once

#include "engine/base/Event.h"
#include "game/ui/menu/windows/SysCmnDialogWindow.h"

#include <array>
#include <optional>
#include <vector>

namespace VQX {
class ImageAssetController;
class TextController;
class TextEx;
} // namespace VQX

namespace VQX::Menu {

// The choice of how much raid stamina to put into a battle: one button for each of the event's first three rates,
// with what it costs and how much harder it strikes. The stamina row starts at the figures it is given and then
// follows the raid meter, which goes on filling while the dialog waits, the program's time away included.
class SysCmnMultiRaidSelQuestWindow : public SysCmnDialogWindow {
public:
    static constexpr int RateButtonNum = 3;

    // The chosen button's index, or -1 for close.
    using EndCallback = std::function<void(int index)>;

    struct Settings {
        struct BtnSetting {
            BtnSetting(int stamina, int attack, int ohgi, bool boost, bool campaign)
                : isBoost(boost), isCampaign(campaign), useStamina(stamina), atkBonus(attack), ohgiBonus(ohgi)
            {}

            bool isBoost = false;
            bool isCampaign = false; // carried, not shown
            int useStamina = 0;
            int atkBonus = 0; // shown as one more
            int ohgiBonus = 0;
        };

        std::string title;
        std::string text;
        EndCallback endCallback;
        int staminaNum = 0;
        int staminaNumMax = 0;
        std::vector<BtnSetting> btnList;

        void Clear() { *this = {}; }
    };

    // One rate's button.
    class StaminaButton {
    public:
        explicit StaminaButton(Ref<ButtonController> button);

        void SetData(const Settings::BtnSetting* setting, int stamina, int index) const;
        Ref<ButtonController> Button() const { return button; }

    private:
        Ref<ButtonController> button;
        Ref<GameObject> boost;
        Ref<ImageAssetController> boostImage;
        Ref<GameObject> free;
        Ref<TextController> staminaText;
        Ref<TextController> attackText;
        Ref<TextController> ohgiText;
    };

    void Set(Settings settings);

protected:
    Ref<GameObject> Body() const override;
    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnPush(const std::string& label);
    void ShowStamina(int now, int maximum) const;

    Ref<TextEx> staminaNow;
    Ref<TextEx> staminaMax;
    std::vector<StaminaButton> rateButtons;
    EndCallback endCallback;
    Subscription playerSubscription{};
    bool isAwake = false;
};

// The bonus of a rate as the dialogs write it: units shown as one more, none in words of its own.
std::string RaidBonusText(int bonus);

} // namespace VQX::Menu

namespace VQX::GameManager {

TaskHandle CreateMultiRaidSelQuestWindow(Menu::SysCmnMultiRaidSelQuestWindow::Settings settings);

} // namespace VQX::GameManager
