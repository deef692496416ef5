#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "game/Prelude.h"
#include "game/ui/toolkit/buttons/ButtonController.h"

#include <array>

namespace Engine {
class Animator;
}

namespace VQX::Battle {
class BattleUnit;
}

namespace VQX::Battle {

// The target cursor: a tappable marker over a battle unit, with an unselected look that pulses and a selected one.
class UIBattleSelectCursor3 : public Component {
public:
    enum class EState { Invalid = -1, Unselect, Select };

    static const int BTL_TargetCursor_00_IN;
    static const int BTL_TargetCursor_00_Loop;
    static const int BTL_TargetCursor_01_IN;

    void Init();
    void SetActive(bool isOn);
    void PlayState(EState inState, bool isInAnim);
    // Read from the looks: one of them alone shown, or Invalid.
    EState State() const;

    void Reset(Ref<BattleUnit> inUnit) { assignedUnit = inUnit; }
    Ref<BattleUnit> AssignedUnit() const { return assignedUnit; }

    void SetCbPush(ButtonController::PushCallback callback);
    void SetCbHold(ButtonController::HoldStartCallback callback);
    Ref<ButtonController> Button() const { return button; }

    // Moves the cursor over its unit's selection point; its owner calls it after each frame's animation.
    void LateUpdateSelf();
    Vector2 GetAnchoredPos() const;
    void SetSiblingIndex(int index);

protected:
    void OnCreate() override;

private:
    enum Look { Unselected, Selected, LookCount };

    Ref<GameObject> topGO;
    Ref<ButtonController> button;
    std::array<Ref<Animator>, LookCount> anims;
    std::array<Ref<GameObject>, LookCount> gos;
    Ref<BattleUnit> assignedUnit;
};

} // namespace VQX::Battle
