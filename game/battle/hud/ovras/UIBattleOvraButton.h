#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/Task.h"
#include "game/Prelude.h"
#include "game/battle/hud/details/UIBattleBDIcon.h"
#include "game/battle/hud/ovras/UIBattleOvraBtnItem.h"

namespace Engine {
class Animator;
}

namespace VQX::Battle {

class BattleUnit;
class UIBattleOvraButtonCtrl;

// One unit button: the unit it shows, its taps and holds, and its animations.
class UIBattleOvraButton {
public:
    static const int BTL_MainIcon_IN;
    static const int BTL_MainIcon_OUT;
    static const int BTL_MainIcon_Shake;

    // The button's pictures come from the registry that the row's facade was handed: none for a row without one.
    void Init(int index, const Ref<GameObject>& object, UIBattleOvraButtonCtrl& row);
    void SetEnableBtnCb(bool isOn);
    void UpdateSelf();
    void ResetOvra(const Ref<BattleUnit>& unit);
    void OnUpdateTokens();
    // A negative maximum is the unit's life.
    void SetHp(int now, int max, bool isReset, bool isNotify);
    void SetOhgi(int now, int max, bool isReset);
    void PlayAnim(int stateHash);
    bool IsPlayAnim() const { return static_cast<bool>(animTask); }
    void SetCommandSelect(bool isOn) { ovraBtn.SetCommandSelect(isOn); }
    void RefreshSelectCommand();
    void OnChangeHp(bool isNotify);
    void OnChangeOhgi();
    void OnChangeLine();
    void OnKilledUnit();
    void SetActionEnd(bool /*isOn*/) {}

    const Ref<BattleUnit>& AssignedUnit() const { return assignedUnit; }
    UIBattleOvraBtnItem& Item() { return ovraBtn; }
    const Ref<UIBattleSelectCursor3>& SelCursor() const { return ovraBtn.SelCursor(); }
    UIBattleBDInfo& BDInfo() { return bdInfo; }

    // The row hands its buttons' taps and holds on.
    void _onPushButton();
    void _onHoldStartButton();

private:
    UIBattleOvraBtnItem::EStatus _getCharaImageState(int nowHp) const;
    void RefreshBDIcons();
    static Task AnimTask(Ref<Animator> animator, int stateHash);

    Ref<BattleUnit> assignedUnit;
    int buttonIndex = 0;
    Ref<GameObject> top;
    Ref<Animator> topAnimator;
    TaskHandle animTask;
    UIBattleOvraButtonCtrl* row = nullptr;
    UIBattleOvraBtnItem ovraBtn;
    UIBattleBDInfo bdInfo;
};

} // namespace VQX::Battle
