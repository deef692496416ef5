/*
 * Passes battle events on to the row's unit buttons. A call that names a unit reaches the buttons
 * assigned to it, and one that names an index is range-checked and reaches that slot. Init must
 * run first, as it hands each button its scene object and a way back to this row. The buttons'
 * select cursors are shared by two uses: SetCursorObjs arms them for picking a target, and
 * SetSelectArrow lights them for a time that UpdateSelf counts down.
 */
#include "game/battle/hud/ovras/UIBattleOvraButtonCtrl.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "game/battle/hud/BattleUICtrl.h"
#include "game/battle/hud/widgets/UIBattleSelectCursor3.h"
#include "game/battle/units/BattleUnit.h"
#include "game/battle/units/BattleUnitStatus.h"

#include <fmt/format.h>

#include <algorithm>

namespace VQX::Battle {
namespace {

using Cursor = UIBattleSelectCursor3;

// "Button_ovra", then "Button_ovra (1)" and so on.
std::string ButtonName(int index)
{
    return index == 0 ? "Button_ovra" : fmt::format("Button_ovra ({})", index);
}

// No list, or a slot without a unit, counts as not listed, so an empty slot never gets a cursor.
// The objects are compared by address because the list holds the more general type.
bool Lists(const std::vector<Ref<BattleObject>>* objects, const Ref<BattleUnit>& unit)
{
    return objects && unit && std::ranges::any_of(*objects, [&unit](const Ref<BattleObject>& object) {
               return object.Get() == unit.Get();
           });
}

} // namespace

VQX_COMPONENT(UIBattleOvraButtonCtrl, "VQX.Battle.UIBattleOvraButtonCtrl");

void UIBattleOvraButtonCtrl::Init(BattleUICtrl* inHud)
{
    // Stored before the buttons are set up, since each is handed this row and can ask it for
    // Hud().
    hud = inHud;
    top = GetGameObject();
    assetOvraGO = Find("anim_main/Asset_ovra");
    for (int i = 0; i < ButtonCount; ++i)
        ovraButtons[i].Init(i, assetOvraGO->Find(ButtonName(i)), *this);
}

void UIBattleOvraButtonCtrl::SetActive(bool isOn)
{
    if (top)
        top->SetActive(isOn);
}

void UIBattleOvraButtonCtrl::UpdateSelf()
{
    for (UIBattleOvraButton& button : ovraButtons)
        button.UpdateSelf();
    UpdateArrows();
}

void UIBattleOvraButtonCtrl::ResetOvra(int index, const Ref<BattleUnit>& unit)
{
    if (index >= 0 && index < ButtonCount)
        ovraButtons[index].ResetOvra(unit);
}

Ref<BattleUnit> UIBattleOvraButtonCtrl::GetAssignedUnitFromSlot(int slot) const
{
    return slot >= 0 && slot < ButtonCount ? ovraButtons[slot].AssignedUnit() : nullptr;
}

// Gives the first match, as a pointer into the row's own array. An empty unit is turned away
// first, since it would otherwise match a slot that has none.
UIBattleOvraButton* UIBattleOvraButtonCtrl::GetOvraButtonFromUnit(const Ref<BattleUnit>& unit)
{
    if (!unit)
        return nullptr;
    for (UIBattleOvraButton& button : ovraButtons)
        if (button.AssignedUnit() == unit)
            return &button;
    return nullptr;
}

// Runs the action on every button that shows the unit and does nothing when none does. The unit is
// known to be set inside the action, so actions may use it unchecked, as _onExecOhgi does.
template <class Action>
void UIBattleOvraButtonCtrl::ForUnit(const Ref<BattleUnit>& unit, Action action)
{
    if (!unit)
        return;
    for (UIBattleOvraButton& button : ovraButtons)
        if (button.AssignedUnit() == unit)
            action(button);
}

void UIBattleOvraButtonCtrl::ClearSelectAll()
{
    for (UIBattleOvraButton& button : ovraButtons) {
        button.SetCommandSelect(false);
        button.RefreshSelectCommand();
    }
}

void UIBattleOvraButtonCtrl::PlayAnim(const Ref<BattleUnit>& unit, int stateHash)
{
    ForUnit(unit, [stateHash](UIBattleOvraButton& button) { button.PlayAnim(stateHash); });
}

bool UIBattleOvraButtonCtrl::IsPlayAnim(const Ref<BattleUnit>& unit)
{
    // A unit without a button counts as not playing, so a caller that waits for the animation is
    // not held up by it.
    const UIBattleOvraButton* button = GetOvraButtonFromUnit(unit);
    return button && button->IsPlayAnim();
}

void UIBattleOvraButtonCtrl::OnChangeHp(const Ref<BattleUnit>& unit, bool isNotify)
{
    ForUnit(unit, [isNotify](UIBattleOvraButton& button) { button.OnChangeHp(isNotify); });
}

void UIBattleOvraButtonCtrl::OnChangeOhgi(const Ref<BattleUnit>& unit)
{
    ForUnit(unit, [](UIBattleOvraButton& button) { button.OnChangeOhgi(); });
}

void UIBattleOvraButtonCtrl::OnChangeOhgiAll()
{
    for (UIBattleOvraButton& button : ovraButtons)
        button.OnChangeOhgi();
}

void UIBattleOvraButtonCtrl::_onExecOhgi(const Ref<BattleUnit>& unit)
{
    ForUnit(unit, [&unit](UIBattleOvraButton& button) {
        button.SetOhgi(unit->Status().NowGauge(), unit->Status().MaxGauge(), false);
    });
}

void UIBattleOvraButtonCtrl::OnChangeLine(const Ref<BattleUnit>& unit)
{
    ForUnit(unit, [](UIBattleOvraButton& button) { button.OnChangeLine(); });
}

void UIBattleOvraButtonCtrl::OnKilledUnit(const Ref<BattleUnit>& unit)
{
    ForUnit(unit, [](UIBattleOvraButton& button) { button.OnKilledUnit(); });
}

void UIBattleOvraButtonCtrl::OnUpdateTokens(const Ref<BattleUnit>& unit)
{
    ForUnit(unit, [](UIBattleOvraButton& button) { button.OnUpdateTokens(); });
}

void UIBattleOvraButtonCtrl::SetEnableBtnCbAll(bool isOn)
{
    for (UIBattleOvraButton& button : ovraButtons)
        button.SetEnableBtnCb(isOn);
}

void UIBattleOvraButtonCtrl::OnButtonPushed(int index)
{
    if (index >= 0 && index < ButtonCount)
        ovraButtons[index]._onPushButton();
}

void UIBattleOvraButtonCtrl::OnButtonHeld(int index)
{
    if (index >= 0 && index < ButtonCount)
        ovraButtons[index]._onHoldStartButton();
}

// Buttons whose unit is listed get a visible, unselected cursor with fresh callbacks. The others
// lose both callbacks as well as the picture, so nothing from an earlier selection stays attached.
void UIBattleOvraButtonCtrl::SetCursorObjs(const std::vector<Ref<BattleObject>>* selectableObjs, CursorCallback cb)
{
    for (UIBattleOvraButton& button : ovraButtons) {
        const Ref<Cursor>& cursor = button.SelCursor();
        if (!cursor)
            continue;
        const Ref<BattleUnit> unit = button.AssignedUnit();
        if (!Lists(selectableObjs, unit)) {
            cursor->SetActive(false);
            cursor->SetCbPush(nullptr);
            cursor->SetCbHold(nullptr);
            continue;
        }
        cursor->SetActive(true);
        cursor->PlayState(Cursor::EState::Unselect, true);
        // The callback and the unit are captured by value because they are used after this call
        // has returned. The cursor therefore answers for the unit that held the slot at this
        // moment; after ResetOvra changes the slot, it takes another SetCursorObjs to follow.
        cursor->SetCbPush([cb, unit](const std::string&, const std::string&) {
            if (cb)
                cb(unit);
        });
        // The HUD is tested when the hold happens, not here, as it may have closed in between.
        cursor->SetCbHold([facade = hud, unit](const std::string&) {
            if (facade)
                facade->PlayerDetail_Open(unit);
        });
    }
    curMainTarget = nullptr;
}

void UIBattleOvraButtonCtrl::SetSelectArrow(const std::vector<Ref<BattleObject>>& targetObjs, float seconds)
{
    // One timer serves the whole row, and a new call replaces the time left instead of adding to
    // it: with 0.5 left, a call with 1.0 leaves 1.0. Cursors of units outside the list keep the
    // state they had.
    dispSelectArrowSeconds = seconds;
    for (UIBattleOvraButton& button : ovraButtons)
        if (button.SelCursor() && Lists(&targetObjs, button.AssignedUnit())) {
            button.SelCursor()->SetActive(true);
            button.SelCursor()->PlayState(Cursor::EState::Select, true);
        }
}

void UIBattleOvraButtonCtrl::UpdateArrows()
{
    if (dispSelectArrowSeconds <= 0)
        return;
    // Clamped at zero, so the cursors are hidden once, in the frame that uses up the time, and the
    // test above ends later calls. With 0.05 left and frames of 0.03, the first leaves 0.02 and
    // the second reaches 0 and hides them. IsWaitSelectArrow turns false in that same frame.
    dispSelectArrowSeconds = std::max(0.0f, dispSelectArrowSeconds - Time::Delta());
    if (dispSelectArrowSeconds > 0)
        return;
    for (UIBattleOvraButton& button : ovraButtons)
        if (button.SelCursor())
            button.SelCursor()->SetActive(false);
}

} // namespace VQX::Battle
