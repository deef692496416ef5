#pragma once

#include "game/battle/hud/popups/UIBattlePopup_Base.h"
#include "game/battle/presentation/notify/NotifyStage.h"
#include "game/core/define/EffectType.h"
#include "game/resources/ResourceImage.h"

#include <string>

namespace Engine {
class Animator;
}

namespace VQX {
class ImageAssetController;
}

namespace VQX::Battle {

// A skill or system label over a unit: a pop image and an optional icon. Its Play operations do not check whether it
// plays: its controller gives them idle pop-ups only.
class UIBattlePopup_Take : public UIBattlePopup_Base {
public:
    static const int BTL_POP_SKILL_SKILL;
    static const int BTL_POP_SKILL_HEAL;

    virtual void Init();
    void SetActive(bool isOn) override;

    // A received effect: its label and icon.
    void PlayTake(EBtlEffectType effType, Ref<Transform> inTargetTr, Vector3 inTargetOfs, float delaySeconds);
    // An activated effect: its label; `arg` fills the label name of the chain effects.
    void PlayActivate(EBtlEffectType effType, Ref<Transform> inTargetTr, Vector3 inTargetOfs, float delaySeconds,
                      int arg);
    void PlaySys(EBtlEffSysType inType, Ref<Transform> inTargetTr, Vector3 inTargetOfs, float delaySeconds,
                 Vector2 inOfs2D);

    // The label names of the notices, empty for a kind outside the table.
    static std::string SysImageName(EBtlEffSysType inType);
    // The activated label's image name of an effect type, formatted for the chain effects.
    static std::string ActivateImageName(EBtlEffectType effType, int arg);

protected:
    void OnCreate() override;
    Task _play(float delaySeconds, bool isHeal);
    // An absent part is skipped; a part without an image is hidden.
    static void SetPartImage(const Ref<ImageAssetController>& part, const Asset<ResourceImage>& image);
    void SetActivateLabel(EBtlEffectType effType, int arg);

    Ref<Animator> topAnimator;
    Ref<ImageAssetController> iconImageCtrl;
    Ref<ImageAssetController> popImageCtrl;
};

} // namespace VQX::Battle
