#pragma once

#include "game/battle/hud/popups/UIBattlePopup_Base.h"
#include "game/battle/presentation/notify/DamageSize.h"

namespace Engine {
class Animator;
}

namespace VQX {
class ImageAssetController;
class UINumberTexture;
} // namespace VQX

namespace VQX::Battle {

// A damage number on a plate coloured by the damage's attribute, in three sizes, with an optional critical marker.
class UIBattlePopup_Damage : public UIBattlePopup_Base {
public:
    using EDamageSz = Battle::EDamageSz;

    static const int BTL_POP_DAMAGE;

    void Init();
    void SetActive(bool isOn) override;
    // Ignored while the pop-up plays. `isBreak` has no effect; the attribute is `GameDefine::EAttributeType`.
    void Play(int inNum, int inDamageAttrib, EDamageSz sz, bool isCrit, bool isBreak, Ref<Transform> inTargetTr,
              Vector3 inTargetOfs, float delaySeconds);

    static float ScaleOf(EDamageSz sz);

    // The room that it takes on its canvas, at its size: its number and the plate below it.
    Rect Area() const override;

protected:
    void OnCreate() override;

private:
    Task _play(float delaySeconds);

    Ref<Animator> topAnimator;
    Ref<GameObject> animOfsGO;
    Ref<GameObject> critGO;
    Ref<UINumberTexture> damageNumTex;
    Ref<ImageAssetController> baseImage;
};

} // namespace VQX::Battle
