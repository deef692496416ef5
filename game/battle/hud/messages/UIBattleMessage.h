#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"

#include <string_view>

namespace VQX {
class TextController;
}

namespace VQX::Battle {

class BattleUICtrl;
class BattleUnit;

// One line of advice in the command phase, chosen from what the command panel and the support hand offer. It turns
// to the next advice every four seconds, and at once when another unit is selected.
class UIBattleMessage : public Component {
public:
    enum class EStep { Invalid = -1, Input01, Input02, Input03, SelectTarget, Action };
    static constexpr float MESSAGE_CHANGE_SECONDS = 4;

    // Set up by the HUD, whose command panel and support hand the advice reads.
    void Init(BattleUICtrl* inHud);
    // Shows the line only once it holds advice: an empty plate is no advice.
    void SetActive(bool isOn);
    void SetDisp(bool isOn);
    void UpdateSelf();
    EStep Step() const { return step; }

private:
    void UpdateInput(bool isCommandPhase, const Ref<BattleUnit>& panelUnit);
    void ShowStepText();
    // A missing text leaves the line as it is.
    void ShowText(std::string_view id);
    std::string_view Input01Text() const;
    std::string_view Input03Text() const;

    Ref<GameObject> top;
    Ref<TextController> text;
    EStep step = EStep::Invalid;
    float stepCounter = 0;
    Ref<BattleUnit> prvObj;
    bool isInitialized = false;
    Ref<BattleUICtrl> hud; // none in a gallery
};

} // namespace VQX::Battle
