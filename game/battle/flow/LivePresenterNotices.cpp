/*
 * Turns battle notices into what the player sees and hears: popups, effects, sounds, voices, HUD
 * changes and unit animations. A notice about a target first resolves a place number to a bone and
 * offset, through the object's own presentation parameters or a formation slot, and then hands
 * these to the popup controller or the effect manager. Hit effects are looked up by code hash in
 * the sequence parameters, and kind effects by effect type in the skill parameters. Methods that
 * need the HUD or the battle controller test for it first, so without it a request is dropped and
 * a query gives a neutral answer that holds nobody up.
 */
#include "game/battle/flow/LivePresenter.h"

#include "game/battle/flow/BattleCtrlNx.h"
#include "game/battle/flow/turn/RaidBreak.h"
#include "game/battle/handover/BattleData.h"
#include "game/battle/hud/BattleUICtrl.h"
#include "game/battle/hud/popups/UIBattlePopupCtrl.h"
#include "game/battle/hud/support/UIBattleSupportCtrl.h"
#include "game/battle/presentation/effects/OstrelEffectManager.h"
#include "game/battle/presentation/params/BattleSeqParam.h"
#include "game/battle/skills/BattleSkillParam.h"
#include "game/battle/stage/BattleCameraCtrl.h"
#include "game/battle/units/BattleFormation.h"
#include "game/battle/units/BattleParty.h"
#include "game/battle/units/BattleUnit.h"
#include "game/battle/units/BattleVoices.h"
#include "game/battle/units/BtlEventArgs.h"
#include "game/battle/units/RaidLocalData.h"
#include "game/resources/resident/SkillEffectDetail.h"
#include "game/ui/overlays/Fade.h"

namespace VQX::Battle {
namespace {

// The sound manager's channel of sound effects.
constexpr int SoundEffectChannel = 1;

// Folds a missing controller and missing sequence parameters into the one null that callers test
// for.
const BattleSeqParam::HitParam* HitOf(const BattleCtrlNx* ctrl, int codeHash)
{
    const BattleSeqParam::Data* params = ctrl ? ctrl->seqParam() : nullptr;
    return params ? BattleSeqParam::FindHit(*params, codeHash) : nullptr;
}

// The display entry of an effect kind in the running battle's skill parameters.
const BattleSkillParam::SEDResParam* DisplayOf(const BattleCtrlNx* ctrl, EBtlEffectType type)
{
    const BattleSkillParam* params = ctrl ? ctrl->skillParam() : nullptr;
    if (!params)
        return nullptr;
    // The first entry with the type wins if several share it. The result points into the list
    // itself and is no copy, so it must not be kept past a change to the list.
    const auto found = std::ranges::find_if(params->seds, [type](const auto& entry) { return entry.effType == type; });
    return found == params->seds.end() ? nullptr : &*found;
}

// The pop-up anchor of a place: the bone and offset of the object's presentation parameters.
bool _getNotifyPopTr(int place, BattleObject& object, Ref<Transform>& boneTr, Vector3& offset)
{
    // Both outputs are reset before the first return, so a false result never leaves a stale bone
    // or offset with the caller.
    boneTr = nullptr;
    offset = {};
    const BattleSeqParam::UnitParam* param = object.SeqUnitParam();
    if (!param)
        return false;
    param->GetPopTr(place, &object, boneTr, offset);
    return true;
}

// Plays a popup at the part of the target that `place` names, when the HUD has its popups and the target that part.
template <class Play>
void PlayPopAt(UIBattlePopupCtrl* pops, BattleObject& target, int place, Play play)
{
    // The callback runs at most once and before this function returns. The callers rely on that:
    // their lambdas capture arguments by reference.
    Ref<Transform> bone;
    Vector3 offset{};
    if (pops && _getNotifyPopTr(place, target, bone, offset))
        play(*pops, bone, offset);
}

// The defaults describe an effect with no bone, no turn and its natural size. _getNotifyEffTr
// overwrites just the parts it can work out.
struct EffectAnchor {
    Ref<Transform> boneTr;
    Vector3 offset{};
    Vector3 rotation{};
    float scale = 1;
};

// The effect anchor of a place: a formation place stands where its slot is; any other object by its parameters, or
// its own transform without them.
EffectAnchor _getNotifyEffTr(const BattleCtrlNx* ctrl, int place, BattleObject& object)
{
    EffectAnchor anchor;
    // A formation is handled first and never reaches the parameters below. Its bone stays null,
    // and the offset carries the whole placement.
    if (const auto* formation = dynamic_cast<const BattleFormation*>(&object)) {
        if (ctrl) {
            const int team = formation->Team();
            anchor.offset = ctrl->GetCharacterPlacement(team, formation->Slot(), static_cast<int>(formation->Line()));
            // The turn is about the vertical axis alone and depends on the team, not on the slot.
            anchor.rotation = {0, ctrl->GetBaseRotY(team), 0};
        }
        // Without a controller the anchor is still at its defaults, which does no harm here
        // because SpawnEffect drops the effect in that case too.
        return anchor;
    }
    // The parameters fill all four parts by reference. The fallback sets the bone alone and leaves
    // offset, rotation and scale at their defaults.
    if (const BattleSeqParam::UnitParam* param = object.SeqUnitParam())
        param->GetEffTr(place, &object, anchor.boneTr, anchor.offset, anchor.rotation, anchor.scale);
    else
        anchor.boneTr = object.GetTransform();
    return anchor;
}

// Does nothing for an empty template, so callers can pass on whatever their table entry holds and
// still play the sound that belongs to it.
void SpawnEffect(const BattleCtrlNx* ctrl, const Asset<Template>& effect, BattleObject& object,
                 const EffectAnchor& anchor)
{
    if (!effect || !ctrl || !ctrl->EffMan())
        return;
    // AddEffect can give back null, so the flag is cleared only on an instance that exists.
    if (OstrelEffectInstance* instance = ctrl->EffMan()->AddEffect(effect, &object, false, anchor.boneTr, anchor.offset,
                                                                   anchor.rotation, anchor.scale))
        instance->isRestrictDuration = false;
}

} // namespace

// Borrowed from the HUD and fetched anew for each notice, so callers use the pointer at once and
// do not store it.
UIBattlePopupCtrl* LivePresenter::Pops() const
{
    BattleUICtrl* hud = Hud();
    return hud && hud->PopCtrl() ? hud->PopCtrl().Get() : nullptr;
}

// Mirrors _getNotifyPopTr, which fails for one reason alone: an object without presentation
// parameters. The place has no influence on the answer.
bool LivePresenter::HasPopAnchor(BattleObject& object, int /*place*/)
{
    return object.SeqUnitParam() != nullptr;
}

void LivePresenter::PlayDamage(BattleObject& target, int place, int value, EDamageSz size,
                               GameDefine::EAttributeType attribute, bool isCrit, bool isBreak, float delay)
{
    PlayPopAt(Pops(), target, place, [&](UIBattlePopupCtrl& pops, const Ref<Transform>& bone, Vector3 offset) {
        pops.PlayDamage(value, size, static_cast<int>(attribute), isCrit, isBreak, bone, offset, delay);
    });
}

void LivePresenter::PlayHeal(BattleObject& target, int place, int value, float delay)
{
    PlayPopAt(Pops(), target, place, [&](UIBattlePopupCtrl& pops, const Ref<Transform>& bone, Vector3 offset) {
        pops.PlayHeal(value, bone, offset, delay);
    });
}

void LivePresenter::PlayActivateSkillEffect(BattleObject& target, int place, EBtlEffectType type, int value,
                                            float delay, int arg)
{
    PlayPopAt(Pops(), target, place, [&](UIBattlePopupCtrl& pops, const Ref<Transform>& bone, Vector3 offset) {
        pops.PlayActivateSkillEffect(type, value, bone, offset, delay, arg);
    });
}

void LivePresenter::PlayTakeSkillEffect(BattleObject& target, int place, EBtlEffectType type, float delay)
{
    PlayPopAt(Pops(), target, place, [&](UIBattlePopupCtrl& pops, const Ref<Transform>& bone, Vector3 offset) {
        pops.PlayTakeSkillEffect(type, bone, offset, delay);
    });
}

void LivePresenter::PlayTakeSkillEffectWithHeal(BattleObject& target, int place, EBtlEffectType type, int value,
                                                float delay, int arg)
{
    PlayPopAt(Pops(), target, place, [&](UIBattlePopupCtrl& pops, const Ref<Transform>& bone, Vector3 offset) {
        pops.PlayTakeSkillEffectWithHeal(type, value, bone, offset, delay, arg);
    });
}

void LivePresenter::PlaySys(BattleObject& target, int place, EBtlEffSysType kind, float delay, Vector2 offset2D)
{
    PlayPopAt(Pops(), target, place, [&](UIBattlePopupCtrl& pops, const Ref<Transform>& bone, Vector3 offset) {
        pops.PlaySys(kind, bone, offset, delay, offset2D);
    });
}

// False without a HUD, so a caller that waits for the popups to vanish is not held up when there
// are none.
bool LivePresenter::IsPopDisp()
{
    const UIBattlePopupCtrl* pops = Pops();
    return pops && pops->IsDisp();
}

bool LivePresenter::IsDispOffAllPop()
{
    return Hud() && Hud()->IsDispOffAllPop();
}

void LivePresenter::ShowAllPops()
{
    if (Hud())
        Hud()->SetDispOffAllPop(false, false, false);
}

void LivePresenter::UnlockFastForward()
{
    SetLockFF(false);
}

// An unknown hash gives 0, which a caller cannot tell from a hit whose place is 0.
int LivePresenter::HitPopPlace(int codeHash)
{
    const BattleSeqParam::HitParam* hit = HitOf(ctrl.Get(), codeHash);
    return hit ? hit->pop_place : 0;
}

void LivePresenter::PlayHitEffect(int codeHash, BattleObject& target)
{
    const BattleSeqParam::HitParam* hit = HitOf(ctrl.Get(), codeHash);
    if (!hit)
        return;
    // Effect and sound are independent: a hit without a template skips the spawn inside
    // SpawnEffect and still plays its cue below.
    SpawnEffect(ctrl.Get(), hit->eff_prefab, target, _getNotifyEffTr(ctrl.Get(), hit->eff_place, target));
    // The cue decides alone whether there is a sound; an empty bank is passed on. PlayKindEffect
    // is stricter and wants both names filled.
    if (!hit->se_cue.empty())
        PlaySE(hit->se_bank, hit->se_cue);
}

// A type without a display entry gets order 0, the same as an entry that holds 0.
int LivePresenter::PopOrder(EBtlEffectType type)
{
    const BattleSkillParam::SEDResParam* display = DisplayOf(ctrl.Get(), type);
    return display ? display->pop_ord : 0;
}

// The result says whether the type has a display entry, not whether anything appeared. An entry
// with neither template nor sound still gives true.
bool LivePresenter::PlayKindEffect(EBtlEffectType type, int kind, BattleObject& object, bool isWithSound)
{
    const BattleSkillParam::SEDResParam* display = DisplayOf(ctrl.Get(), type);
    if (!display)
        return false;
    // Just the value 1 selects the second effect; 0, 2 or any other number falls back to the
    // first.
    const bool isSecond = kind == 1;
    // Template and place must be chosen by the same test, or one effect would appear at the
    // other's place.
    SpawnEffect(ctrl.Get(), isSecond ? display->res_eff1 : display->res_eff0, object,
                _getNotifyEffTr(ctrl.Get(), isSecond ? display->eff1_place : display->eff0_place, object));
    // Both kinds share the first sound, so the choice made above does not change what is heard.
    if (!isWithSound || display->se0_bank.empty() || display->se0_cue.empty())
        return true;
    // A formation's sound goes straight to the sound-effect channel.
    if (dynamic_cast<const BattleFormation*>(&object))
        BattleCtrlNx::PlaySound(display->se0_bank, display->se0_cue, SoundEffectChannel);
    else
        PlaySE(display->se0_bank, display->se0_cue);
    return true;
}

void LivePresenter::PlaySE(const std::string& bank, const std::string& cue)
{
    BattleCtrlNx::PlaySE(bank, cue);
}

void LivePresenter::PlayVoice(BattleDefine::EVoiceType type, BattleObject* speaker)
{
    if (ctrl)
        ctrl->PlayVoice(type, speaker);
}

// The target speaks, not the source. The voice depends on the target's battle as well as on the
// effect type.
void LivePresenter::PlayEffectVoice(EBtlEffectType type, BattleObject* /*source*/, BattleObject& target)
{
    PlayVoice(BattleDefine::GetVoiceTypeFromEffect_BD(target.Battle(), type), &target);
}

bool LivePresenter::IsVoicePlaying()
{
    BattleCtrlNx* ctrl = this->ctrl.Get();
    return ctrl && ctrl->IsPlayVoiceAny();
}

void LivePresenter::OnChangeHp(BattleUnit& unit, bool isNotify)
{
    if (Hud())
        Hud()->OnChangeHp(&unit, isNotify);
}

void LivePresenter::OnChangeOhgi(BattleUnit& unit)
{
    if (Hud())
        Hud()->OnChangeOhgi(&unit);
}

void LivePresenter::OnChangeLine(BattleUnit& unit)
{
    if (Hud())
        Hud()->OnChangeLine(&unit);
}

void LivePresenter::OnKilledUnit(BattleUnit& unit)
{
    if (Hud())
        Hud()->OnKilledUnit(&unit);
}

void LivePresenter::OnUpdateTokens(BattleUnit& unit)
{
    if (Hud())
        Hud()->OnUpdateTokens(&unit);
}

void LivePresenter::SetShown(BattleUnit& unit, bool isShown)
{
    unit.SetDispChara(isShown);
}

void LivePresenter::PlayReaction(BattleUnit& unit, ENotifyAnim kind, bool isCheck,
                                 const std::shared_ptr<BtlEventArgs>& trigger)
{
    // The notice kind is converted by its number, so the values of ENotifyAnim must stay in step
    // with those of EUnitAnimType.
    unit.PlayNotifyAnim(static_cast<BattleUnit::EUnitAnimType>(kind), isCheck, trigger);
}

bool LivePresenter::IsReacting(BattleUnit& unit)
{
    return unit.IsPlayNotifyAnim();
}

// Returns without waiting for the death to finish; IsDying is what tells a caller whether it is
// still running.
void LivePresenter::StartDeath(BattleUnit& unit)
{
    unit.StartDeadCoroutine();
}

bool LivePresenter::IsDying(BattleUnit& unit)
{
    return unit.IsPlayDeadCoroutine();
}

void LivePresenter::LiftIdleBlock(BattleUnit& unit)
{
    unit.SetBlockSwitchWaitAnim(false);
}

bool LivePresenter::IsCameraAtBase()
{
    BattleCtrlNx* ctrl = this->ctrl.Get();
    // A missing controller or camera counts as being at the base, so a wait for the camera ends
    // instead of hanging.
    return !ctrl || !ctrl->CameraCtrl() || ctrl->CameraCtrl()->IsPlayBase();
}

// Makes the same request, argument for argument, as RequestBaseSelectCamera's counterpart
// RequestBaseSelectCameraAnim, so the two have to change together.
void LivePresenter::RequestBaseSelectCamera()
{
    if (BattleCtrlNx* ctrl = this->ctrl.Get(); ctrl && ctrl->CameraCtrl())
        ctrl->CameraCtrl()->RequestAnim(BattleCameraCtrl::ReqType::__BaseSEL, {}, Quaternion(1, 0, 0, 0), -1, {}, -1,
                                        -1);
}

bool LivePresenter::IsFadeRunning()
{
    return GameManager::IsFadeRunning();
}

Task LivePresenter::ShuffleReturn()
{
    // The handle is a local of the coroutine and lives on across the wait. Without a HUD or a hand
    // the task simply finishes at once.
    if (const Ref<UIBattleSupportCtrl> hand = Hud() ? Hud()->SupportCtrl() : nullptr)
        co_await hand->_shuffleReturnCoroutine();
}

Task LivePresenter::Reshuffle()
{
    if (const Ref<UIBattleSupportCtrl> hand = Hud() ? Hud()->SupportCtrl() : nullptr)
        co_await hand->_reshuffleCoroutine();
}

// Unlike the enemy's payment below, this one is awaited: the task ends when the controller's own
// coroutine does.
Task LivePresenter::AddSupportPoints(int value)
{
    if (BattleCtrlNx* ctrl = this->ctrl.Get())
        co_await ctrl->SPAddSubCoroutine(value);
}

// The enemy's change, which the rules owe its gauge, is paid at once as the notice reaches it.
void LivePresenter::SupplyEnemySupportPoints(int value)
{
    BattleCtrlNx* ctrl = this->ctrl.Get();
    if (const auto party = ctrl ? ctrl->EnemyParty() : nullptr)
        party->PayOwedSupportPoints(value);
}

void LivePresenter::PlayRaidBreak()
{
    if (BattleCtrlNx* ctrl = this->ctrl.Get())
        PlayPendingBreak(ctrl->GetRaidLocalData(), false, ctrl->Presenter());
}

bool LivePresenter::IsFastForward()
{
    // Read from the hand-over data and not from the controller, so this answer does not depend on
    // a running battle.
    return GameManager::GetBattleData().IsEnableFF();
}

} // namespace VQX::Battle
