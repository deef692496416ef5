/*
 * Ties one button of the row to a battle unit: it reads the unit's state, passes it to the look in
 * ovraBtn and turns pushes and holds into HUD calls. Init runs once, ResetOvra assigns a unit and
 * redraws everything without animation, and the OnChange methods then bring single values up to
 * date. UpdateSelf moves the gauges and refreshes the icons. Sounds and the icon's animations
 * start here, not in the look.
 */
#include "game/battle/hud/ovras/UIBattleOvraButton.h"

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "game/battle/hud/BattleUICtrl.h"
#include "game/battle/hud/HudLinks.h"
#include "game/battle/hud/ovras/UIBattleOvraButtonCtrl.h"
#include "game/battle/hud/support/UIBattleSupportCtrl.h"
#include "game/battle/presentation/BattleNames.h"
#include "game/battle/units/BattleUnit.h"
#include "game/battle/units/BattleUnitStatus.h"
#include "game/resources/ResourceImage.h"
#include "game/resources/sound/SoundManager.h"
#include "game/ui/toolkit/buttons/ButtonController.h"

namespace VQX::Battle {
namespace {

constexpr float CrossFadeSeconds = 0.1f;
constexpr float HoldSeconds = 1;

using EStatus = UIBattleOvraBtnItem::EStatus;
using CmdSelType = BattleUnit::CmdSelType;

} // namespace

const int UIBattleOvraButton::BTL_MainIcon_IN = Animator::StringToHash("BTL_MainIcon_IN");
const int UIBattleOvraButton::BTL_MainIcon_OUT = Animator::StringToHash("BTL_MainIcon_OUT");
const int UIBattleOvraButton::BTL_MainIcon_Shake = Animator::StringToHash("BTL_MainIcon_Shake");

void UIBattleOvraButton::Init(int index, const Ref<GameObject>& object, UIBattleOvraButtonCtrl& inRow)
{
    buttonIndex = index;
    row = &inRow;
    top = object;
    topAnimator = object->GetComponent<Animator>();
    ovraBtn.Init(object);
    // The getter holds its own reference to the HUD and tests it on each call, so a button without
    // a HUD gets an empty asset.
    ovraBtn.RegisterGetResouceImageFunc([hud = Ref<BattleUICtrl>(inRow.Hud())](const std::string& name) {
        return hud ? hud->Image(name) : Asset<ResourceImage>{};
    });
    if (const auto& button = ovraBtn.Button())
        button->SetPushEnable(true);
    SetEnableBtnCb(false);
}

void UIBattleOvraButton::SetEnableBtnCb(bool isOn)
{
    const auto& button = ovraBtn.Button();
    if (!button)
        return;
    // The unit is looked at only when this is called. A button enabled while empty stays unbound,
    // so after a unit is assigned this must be called again for it to react.
    const bool isBound = isOn && assignedUnit;
    button->SetPushCallback(isBound ? Bind(row, &UIBattleOvraButtonCtrl::OnButtonPushed, buttonIndex)
                                    : ButtonController::PushCallback());
    button->SetHoldStartCallback(isBound ? Bind(row, &UIBattleOvraButtonCtrl::OnButtonHeld, buttonIndex)
                                         : ButtonController::HoldStartCallback());
    button->SetPushCmnSEType(SoundDefine::ESECommonUI::None);
    button->SetHoldStartTime(HoldSeconds);
}

void UIBattleOvraButton::ResetOvra(const Ref<BattleUnit>& unit)
{
    // Stored before anything else, because SetHp, OnUpdateTokens and RefreshBDIcons below all read
    // it.
    assignedUnit = unit;
    if (!unit) {
        top->SetActive(false);
        return;
    }
    top->SetActive(true);
    ovraBtn.SetData(*unit);
    SetHp(unit->NowHp(), unit->Life(), true, true);
    SetOhgi(unit->Status().NowGauge(), unit->Status().MaxGauge(), true);
    OnUpdateTokens();
    RefreshBDIcons();
}

void UIBattleOvraButton::OnUpdateTokens()
{
    if (!assignedUnit)
        return;
    bdInfo.UpdateTokens(*assignedUnit);
    // A dead unit keeps the look it already has, so a change of tokens can't replace it.
    if (!assignedUnit->IsDead())
        ovraBtn.SetCharaImageState(_getCharaImageState(-1));
}

EStatus UIBattleOvraButton::_getCharaImageState(int nowHp) const
{
    // Here -1 means "ask the unit". Any other value is the HP being shown, which lets the button
    // look dead at a displayed 0 whatever the unit itself reports.
    const bool isDead = nowHp == -1 ? assignedUnit->IsDead() : nowHp == 0;
    if (isDead)
        return EStatus::Death;
    if (assignedUnit->IsParalysis() || assignedUnit->IsFreeze())
        return EStatus::NoAction;
    return EStatus::None;
}

void UIBattleOvraButton::SetHp(int now, int max, bool isReset, bool isNotify)
{
    // A negative maximum stands for the unit's own. The inner max keeps the clamp's upper bound
    // from falling below its lower one: 150 of 100 becomes 100, and with no unit and a maximum of
    // -1 the value becomes 0.
    if (max < 0 && assignedUnit)
        max = assignedUnit->Life();
    now = std::clamp(now, 0, std::max(max, 0));
    ovraBtn.SetHp(now, max, isNotify);
    if (isNotify && assignedUnit)
        ovraBtn.SetCharaImageState(_getCharaImageState(now));
    // Comes after ovraBtn.SetHp, whose new target the reset jumps to.
    if (isReset)
        ovraBtn.ResetHpGauge();
}

void UIBattleOvraButton::SetOhgi(int now, int max, bool isReset)
{
    // The new target must be set before the reset copies it. A reset is silent, so assigning a
    // unit with a part-filled gauge plays no charging sound.
    const bool isRising = ovraBtn.SetOhgi(now, max);
    if (isReset)
        ovraBtn.ResetOhgiGauge();
    else if (isRising)
        HudLinks::PlaySE(BattleDefine::ESECue::GUAGE_CHARGE_INC);
}

void UIBattleOvraButton::OnChangeHp(bool isNotify)
{
    if (!assignedUnit)
        return;
    // A change without isNotify is the hit itself: the icon shakes and the green bar drops, while
    // the number and the portrait's state wait for a call with isNotify.
    if (!isNotify)
        PlayAnim(BTL_MainIcon_Shake);
    SetHp(assignedUnit->NowHp(), -1, false, isNotify);
}

void UIBattleOvraButton::OnChangeOhgi()
{
    if (assignedUnit)
        SetOhgi(assignedUnit->Status().NowGauge(), assignedUnit->Status().MaxGauge(), false);
}

void UIBattleOvraButton::OnChangeLine()
{
    if (assignedUnit)
        ovraBtn.SetLine(assignedUnit->Line());
}

void UIBattleOvraButton::OnKilledUnit()
{
    ovraBtn.SetCharaImageState(EStatus::Death);
}

void UIBattleOvraButton::RefreshSelectCommand()
{
    const BattleUICtrl* facade = row ? row->Hud() : nullptr;
    // Without a HUD, a unit or a draft the kind falls back to None, which clears the icon. Past
    // that point row is known to be set, since a draft is only reached through it.
    const BattleUnit::CmdSelWork* work = facade && assignedUnit ? facade->DraftOf(*assignedUnit) : nullptr;
    const CmdSelType kind = work ? work->type : CmdSelType::None;
    switch (kind) {
    case CmdSelType::None:
        ovraBtn.SetCommand_None();
        return;
    case CmdSelType::Atk:
        ovraBtn.SetCommand_Attack();
        return;
    case CmdSelType::Ohg:
        ovraBtn.SetCommand_Ohgi();
        return;
    case CmdSelType::Chain0:
    case CmdSelType::Chain1:
    case CmdSelType::Chain2:
    case CmdSelType::Chain3:
        // The chain kind names the partner by slot, and the row turns that slot into the unit
        // whose picture the icon shows.
        ovraBtn.SetCommand_Chain(row->GetAssignedUnitFromSlot(ChainSlotOf(kind)));
        return;
    default:
        return;
    }
}

void UIBattleOvraButton::RefreshBDIcons()
{
    if (!assignedUnit) {
        ovraBtn.SetStateEffectIcon(0, {}, 0);
        ovraBtn.SetStateEffectIcon(1, {}, 0);
        return;
    }
    const UIBattleBDInfo::Shown shown = bdInfo.GetDispBuffDebuff();
    ovraBtn.SetStateEffectIcon(0, BattleUICtrl::GetBDIconName(shown.buffType), shown.buffLevel);
    ovraBtn.SetStateEffectIcon(1, BattleUICtrl::GetBDIconName(shown.debuffType), shown.debuffLevel);
}

void UIBattleOvraButton::UpdateSelf()
{
    if (assignedUnit) {
        ovraBtn.UpdateHpGauge();
        // True only in the update in which the gauge arrives full, so the sound plays once for
        // each filling.
        if (ovraBtn.UpdateOhgiGauge())
            HudLinks::PlaySE(BattleDefine::ESECue::GUAGE_CHARGE_MAX);
        if (bdInfo.Update(false))
            RefreshBDIcons();
    } else {
        RefreshBDIcons();
    }
}

void UIBattleOvraButton::_onPushButton()
{
    const std::optional<HudLinks::BattleStep> step = HudLinks::Step();
    BattleUICtrl* facade = row ? row->Hud() : nullptr;
    const auto& button = ovraBtn.Button();
    // The hold test keeps a press that already counted as a hold from acting as a push too. The
    // unit and the step are tested for presence before the later terms use them, so the order of
    // the terms matters.
    if ((button && button->IsHold()) || HudLinks::IsAuto() || !assignedUnit || assignedUnit->IsDead() || !step ||
        !step->isCommandSelect || !assignedUnit->IsCommandInputable(false) || !facade)
        return;
    // When the support hand takes the push as a cancel, it ends there: the unit's command is left
    // alone and no tap sound is played.
    if (facade->SupportCtrl() && facade->SupportCtrl()->CancelSelect(assignedUnit))
        return;
    facade->ResetCmdOvra(assignedUnit, false);
    SoundManager::PlaySECmnUI(SoundDefine::ESECommonUI::TapButton);
}

void UIBattleOvraButton::_onHoldStartButton()
{
    // Needs neither the command phase nor a living unit; only auto play blocks it.
    if (BattleUICtrl* facade = row ? row->Hud() : nullptr; facade && !HudLinks::IsAuto())
        facade->PlayerDetail_Open(assignedUnit);
}

// The handle tests false however the task ends, so a cut-short animation never leaves a waiter hanging.
void UIBattleOvraButton::PlayAnim(int stateHash)
{
    // A request made while an animation runs is dropped, not queued, so quick hits don't restart
    // the shake.
    if (animTask || !row || !row->IsActiveAndEnabled() || !topAnimator)
        return;
    animTask = row->Start(AnimTask(topAnimator, stateHash));
}

Task UIBattleOvraButton::AnimTask(Ref<Animator> animator, int stateHash)
{
    animator->CrossFadeInFixedTime(AnimatorName(stateHash), CrossFadeSeconds, 0);
    // During the cross-fade the animator still reports the old state as current. Without this
    // first wait, the test below would see a different state and end the task at once.
    co_await WaitUntil([animator, stateHash] {
        return !animator || animator->GetCurrentAnimatorStateInfo(0).shortNameHash == stateHash;
    });
    co_await WaitUntil([animator, stateHash] {
        if (!animator)
            return true;
        const AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo(0);
        // Ends when the state has played through once or another has taken over, so a looping or
        // interrupted state doesn't hold the task. Both waits also end when the animator is gone.
        return state.shortNameHash != stateHash || state.normalizedTime >= 1;
    });
}

} // namespace VQX::Battle
