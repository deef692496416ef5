#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"

#include <string>

namespace Engine {
class Animator;
class CanvasGroup;
} // namespace Engine

namespace VQX {
class GaugeController;
class ImageAssetController;
class TextController;
} // namespace VQX

namespace VQX::Battle {

// A compact HP bar: the bright bar jumps to the new value and the trailing one follows it. It blinks near death.
class UIBattleSimpleHPGauge : public Component {
public:
    void Init();
    void SetActive(bool inIsOn);
    void SetHp(int nowHp, int maxHp, bool isReset);
    // Attribute 1 (Zan) is image 0.
    void SetAttrib(int inAttrib);
    void SetText(std::string inText);
    // Once a frame, from the owner.
    void UpdateSelf();
    // Follows the trailing bar.
    bool IsDead() const { return isDead; }

protected:
    void OnCreate() override;

private:
    void SetBlink(bool isNearDeath);

    Ref<GameObject> topGO;
    Ref<Animator> blinkAnimator;
    Ref<CanvasGroup> blinkCanvasGroup;
    Ref<GaugeController> gauge;
    Ref<ImageAssetController> attrib;
    Ref<TextController> hpText;
    bool isDead = true;
};

} // namespace VQX::Battle
