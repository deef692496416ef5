#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"
#include "game/battle/hud/ovras/UIBattleOvraButton.h"

#include <array>
#include <functional>
#include <vector>

namespace VQX::Battle {

class BattleObject;
class BattleUICtrl;
class BattleUnit;

// The row of the party's four unit buttons along the bottom of the HUD, one for each party slot.
class UIBattleOvraButtonCtrl : public Component {
public:
    using CursorCallback = std::function<void(Ref<BattleObject>)>;

    static constexpr int ButtonCount = 4;

    // Set up by the HUD, whose windows and support hand the buttons reach.
    void Init(BattleUICtrl* inHud);
    // None in a gallery, and once the battle has closed its HUD.
    BattleUICtrl* Hud() const { return hud.Get(); }
    void SetActive(bool isOn);
    void UpdateSelf();
    std::array<UIBattleOvraButton, ButtonCount>& OvraButtons() { return ovraButtons; }
    void ResetOvra(int index, const Ref<BattleUnit>& unit);
    Ref<BattleUnit> GetAssignedUnitFromSlot(int slot) const;
    UIBattleOvraButton* GetOvraButtonFromUnit(const Ref<BattleUnit>& unit);
    void ClearSelectAll();
    void PlayAnim(const Ref<BattleUnit>& unit, int stateHash);
    bool IsPlayAnim(const Ref<BattleUnit>& unit);
    void OnChangeHp(const Ref<BattleUnit>& unit, bool isNotify);
    void OnChangeOhgi(const Ref<BattleUnit>& unit);
    void OnChangeOhgiAll();
    void _onExecOhgi(const Ref<BattleUnit>& unit);
    void OnChangeLine(const Ref<BattleUnit>& unit);
    void OnKilledUnit(const Ref<BattleUnit>& unit);
    void OnUpdateTokens(const Ref<BattleUnit>& unit);
    void SetActionEnd(const Ref<BattleUnit>& /*unit*/, bool /*isOn*/) {}
    void SetEnableBtnCbAll(bool isOn);
    // None clears every cursor.
    void SetCursorObjs(const std::vector<Ref<BattleObject>>* selectableObjs, CursorCallback cb);
    void SetSelectArrow(const std::vector<Ref<BattleObject>>& targetObjs, float seconds);
    bool IsWaitSelectArrow() const { return dispSelectArrowSeconds > 0; }
    Ref<BattleObject> CurMainTarget() const { return curMainTarget; }
    void OnButtonPushed(int index);
    void OnButtonHeld(int index);

private:
    template <class Action>
    void ForUnit(const Ref<BattleUnit>& unit, Action action);
    void UpdateArrows();

    std::array<UIBattleOvraButton, ButtonCount> ovraButtons;
    Ref<GameObject> top;
    Ref<GameObject> assetOvraGO;
    Ref<BattleObject> curMainTarget;
    float dispSelectArrowSeconds = 0;
    Ref<BattleUICtrl> hud;
};

} // namespace VQX::Battle
