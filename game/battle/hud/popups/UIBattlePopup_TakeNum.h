#pragma once

#include "game/battle/hud/popups/UIBattlePopup_Take.h"

namespace VQX {
class UINumberTexture;
}

namespace VQX::Battle {

// A label with a number under it: heals and the effects that carry a value.
class UIBattlePopup_TakeNum : public UIBattlePopup_Take {
public:
    void Init() override;

    void PlayHeal(int num, Ref<Transform> inTargetTr, Vector3 inTargetOfs, float delaySeconds);
    void PlayActivateNum(EBtlEffectType effType, int num, Ref<Transform> inTargetTr, Vector3 inTargetOfs,
                         float delaySeconds);
    // With the heal animation, as for life steal.
    void PlayActivateNumWithHeal(EBtlEffectType effType, int num, Ref<Transform> inTargetTr, Vector3 inTargetOfs,
                                 float delaySeconds);

    // The digit set of an effect's number: that of heals for the heal-type effects.
    static int DigitSetOf(EBtlEffectType effType);

private:
    void PlayNumber(EBtlEffectType effType, int num, Ref<Transform> inTargetTr, Vector3 inTargetOfs, float delaySeconds,
                    bool isHeal);

    Ref<UINumberTexture> numTexObj;
};

} // namespace VQX::Battle
