/*
 * Gives the battle notifications one shared presenter and the live implementation behind it, which
 * passes their requests to the running battle's HUD, controller, camera, units and effect manager.
 * The live presenter stores none of these. Small helpers fetch the controller and HUD anew for a
 * call, and a missing one turns the request into a no-op or a neutral answer. Hits and token
 * effects take the longest path: a hash or effect type selects a parameter row, the row's place is
 * resolved to an anchor on the object, and the effect is spawned there. Presenter() creates the
 * live one on first use unless SetPresenter came before it.
 */
#include "game/battle/presentation/notify/NotifyStage.h"

#include "engine/base/PerRun.h"
#include "game/battle/flow/BattleCtrlNx.h"
#include "game/battle/flow/BattlePresenter.h"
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

BattleCtrlNx* Ctrl()
{
    return BattleCtrlNx::Instance().Get();
}

BattleUICtrl* Hud()
{
    return BattleUICtrl::Instance();
}

// Null when either the HUD or its popup controller is missing, so callers have one pointer to
// test.
UIBattlePopupCtrl* Pops()
{
    BattleUICtrl* hud = Hud();
    return hud && hud->PopCtrl() ? hud->PopCtrl().Get() : nullptr;
}

// Null only without a controller, without sequence parameters or with an empty hit list. FindHit
// answers an unknown hash with the first hit, so a kind that has no row still gets that row's
// place, effect and sound.
const BattleSeqParam::HitParam* HitOf(int codeHash)
{
    const BattleCtrlNx* ctrl = Ctrl();
    const BattleSeqParam::Data* params = ctrl ? ctrl->seqParam() : nullptr;
    return params ? BattleSeqParam::FindHit(*params, codeHash) : nullptr;
}

// The display entry of an effect kind in the running battle's skill parameters.
const BattleSkillParam::SEDResParam* DisplayOf(EBtlEffectType type)
{
    const BattleCtrlNx* ctrl = Ctrl();
    const BattleSkillParam* params = ctrl ? ctrl->skillParam() : nullptr;
    if (!params)
        return nullptr;
    // Unlike the hits, this list has no default row: a type without an entry gives null, and
    // callers must test for it. If a type occurs twice, the first row wins. The result points into
    // the parameters' own list.
    const auto found = std::ranges::find_if(params->seds, [type](const auto& entry) { return entry.effType == type; });
    return found == params->seds.end() ? nullptr : &*found;
}

// The pop-up anchor of a place: the bone and offset of the object's presentation parameters.
bool _getNotifyPopTr(int place, BattleObject& object, Ref<Transform>& boneTr, Vector3& offset)
{
    // Both outputs are cleared first, so a false return leaves a null bone and a zero offset
    // rather than values from an earlier call.
    boneTr = nullptr;
    offset = {};
    const BattleSeqParam::UnitParam* param = object.SeqUnitParam();
    if (!param)
        return false;
    // True says only that the object has parameters; whether GetPopTr found a bone is not looked
    // at.
    param->GetPopTr(place, &object, boneTr, offset);
    return true;
}

// Plays a popup at the part of the target that `place` names, when the HUD has its popups and the target that part.
template <class Play>
void PlayPopAt(BattleObject& target, int place, Play play)
{
    Ref<Transform> bone;
    Vector3 offset{};
    // The popup controller is tested first, so no anchor is worked out when there is nothing to
    // draw with. `play` runs before this function returns, which is why the callers' lambdas can
    // capture their arguments by reference.
    if (UIBattlePopupCtrl* pops = Pops(); pops && _getNotifyPopTr(place, target, bone, offset))
        play(*pops, bone, offset);
}

// Where an effect is placed. Fields that nobody fills in keep their defaults: no bone, no shift,
// no turn and a scale of 1.
struct EffectAnchor {
    Ref<Transform> boneTr;
    Vector3 offset{};
    Vector3 rotation{};
    float scale = 1;
};

// The effect anchor of a place: a formation place stands where its slot is; any other object by its parameters, or
// its own transform without them.
EffectAnchor _getNotifyEffTr(int place, BattleObject& object)
{
    EffectAnchor anchor;
    // For a formation the bone stays null, the offset holds the slot's placement itself, and the
    // rotation holds the team's base turn about y. Without a controller the anchor keeps its
    // defaults. Either way the function returns before the object's own parameters are considered.
    if (const auto* formation = dynamic_cast<const BattleFormation*>(&object)) {
        if (const BattleCtrlNx* ctrl = Ctrl()) {
            const int team = formation->Team();
            anchor.offset = ctrl->GetCharacterPlacement(team, formation->Slot(), static_cast<int>(formation->Line()));
            anchor.rotation = {0, ctrl->GetBaseRotY(team), 0};
        }
        return anchor;
    }
    if (const BattleSeqParam::UnitParam* param = object.SeqUnitParam())
        param->GetEffTr(place, &object, anchor.boneTr, anchor.offset, anchor.rotation, anchor.scale);
    else
        anchor.boneTr = object.GetTransform();
    return anchor;
}

// Does nothing for an empty effect, so parameter rows may leave theirs out; a missing controller
// or effect manager is treated the same way.
void SpawnEffect(const Asset<Template>& effect, BattleObject& object, const EffectAnchor& anchor)
{
    const BattleCtrlNx* ctrl = Ctrl();
    if (!effect || !ctrl || !ctrl->EffMan())
        return;
    // AddEffect can come back without an instance, so the flag is set only on one that exists.
    if (OstrelEffectInstance* instance = ctrl->EffMan()->AddEffect(effect, &object, false, anchor.boneTr, anchor.offset,
                                                                   anchor.rotation, anchor.scale))
        instance->isRestrictDuration = false;
}

// The battle's own stage: its HUD, units, camera and controller.
// The battle's own presenter: the HUD's part is the presenter's own; the notifications' part is here.
class LivePresenter final : public BattlePresenter {
public:
    // The HUD's own calls of these names stay the presenter's.
    using BattlePresenter::OnChangeHp;
    using BattlePresenter::OnUpdateTokens;

    // Makes the same test as _getNotifyPopTr, so it agrees with what PlayPopAt will accept for the
    // object. The place plays no part, and neither does the HUD: this can be true while no popup
    // controller exists to show anything.
    bool HasPopAnchor(BattleObject& object, int /*place*/) override { return object.SeqUnitParam() != nullptr; }
    void PlayDamage(BattleObject& target, int place, int value, EDamageSz size, GameDefine::EAttributeType attribute,
                    bool isCrit, bool isBreak, float delay) override
    {
        PlayPopAt(target, place, [&](UIBattlePopupCtrl& pops, const Ref<Transform>& bone, Vector3 offset) {
            pops.PlayDamage(value, size, static_cast<int>(attribute), isCrit, isBreak, bone, offset, delay);
        });
    }
    void PlayHeal(BattleObject& target, int place, int value, float delay) override
    {
        PlayPopAt(target, place, [&](UIBattlePopupCtrl& pops, const Ref<Transform>& bone, Vector3 offset) {
            pops.PlayHeal(value, bone, offset, delay);
        });
    }
    void PlayActivateSkillEffect(BattleObject& target, int place, EBtlEffectType type, int value, float delay,
                                 int arg) override
    {
        PlayPopAt(target, place, [&](UIBattlePopupCtrl& pops, const Ref<Transform>& bone, Vector3 offset) {
            pops.PlayActivateSkillEffect(type, value, bone, offset, delay, arg);
        });
    }
    void PlayTakeSkillEffect(BattleObject& target, int place, EBtlEffectType type, float delay) override
    {
        PlayPopAt(target, place, [&](UIBattlePopupCtrl& pops, const Ref<Transform>& bone, Vector3 offset) {
            pops.PlayTakeSkillEffect(type, bone, offset, delay);
        });
    }
    void PlayTakeSkillEffectWithHeal(BattleObject& target, int place, EBtlEffectType type, int value, float delay,
                                     int arg) override
    {
        PlayPopAt(target, place, [&](UIBattlePopupCtrl& pops, const Ref<Transform>& bone, Vector3 offset) {
            pops.PlayTakeSkillEffectWithHeal(type, value, bone, offset, delay, arg);
        });
    }
    void PlaySys(BattleObject& target, int place, EBtlEffSysType kind, float delay, Vector2 offset2D) override
    {
        PlayPopAt(target, place, [&](UIBattlePopupCtrl& pops, const Ref<Transform>& bone, Vector3 offset) {
            pops.PlaySys(kind, bone, offset, delay, offset2D);
        });
    }
    // False without popups, so a caller that waits for them to finish is not held up by a missing
    // HUD.
    bool IsPopDisp() override
    {
        const UIBattlePopupCtrl* pops = Pops();
        return pops && pops->IsDisp();
    }
    // A missing HUD counts as not hiding the popups.
    bool IsDispOffAllPop() override { return Hud() && Hud()->IsDispOffAllPop(); }
    void ShowAllPops() override
    {
        if (Hud())
            Hud()->SetDispOffAllPop(false, false, false);
    }
    // The lock is set through the class, not an instance, so this needs no HUD lookup.
    void UnlockFastForward() override { BattleUICtrl::SetLockFF(false); }

    int HitPopPlace(int codeHash) override
    {
        const BattleSeqParam::HitParam* hit = HitOf(codeHash);
        // An unknown hash yields the first hit's place through HitOf; 0 is the answer only when
        // there is no row at all.
        return hit ? hit->pop_place : 0;
    }
    void PlayHitEffect(int codeHash, BattleObject& target) override
    {
        const BattleSeqParam::HitParam* hit = HitOf(codeHash);
        if (!hit)
            return;
        SpawnEffect(hit->eff_prefab, target, _getNotifyEffTr(hit->eff_place, target));
        // The cue alone decides whether a sound plays; the bank is passed on as it is. The effect
        // and the sound are independent, so a row without an effect can still be heard.
        if (!hit->se_cue.empty())
            PlaySE(hit->se_bank, hit->se_cue);
    }
    int PopOrder(EBtlEffectType type) override
    {
        const BattleSkillParam::SEDResParam* display = DisplayOf(type);
        // An effect type without an entry gets 0, the same number as EPopOrd::None.
        return display ? display->pop_ord : 0;
    }
    bool PlayKindEffect(EBtlEffectType type, int kind, BattleObject& object, bool isWithSound) override
    {
        const BattleSkillParam::SEDResParam* display = DisplayOf(type);
        if (!display)
            return false;
        // Only kind 1 selects the second effect and its place; every other value selects the
        // first.
        const bool isSecond = kind == 1;
        SpawnEffect(isSecond ? display->res_eff1 : display->res_eff0, object,
                    _getNotifyEffTr(isSecond ? display->eff1_place : display->eff0_place, object));
        // True reports that the type has an entry, not that something was spawned or heard. A row
        // with an empty effect, or a call without sound, still returns true. The sound is the
        // entry's se0 for both kinds, and it needs both a bank and a cue.
        if (!isWithSound || display->se0_bank.empty() || display->se0_cue.empty())
            return true;
        // A formation's sound goes straight to the sound-effect channel.
        if (dynamic_cast<const BattleFormation*>(&object))
            BattleCtrlNx::PlaySound(display->se0_bank, display->se0_cue, SoundEffectChannel);
        else
            PlaySE(display->se0_bank, display->se0_cue);
        return true;
    }
    void PlaySE(const std::string& bank, const std::string& cue) override { BattleCtrlNx::PlaySE(bank, cue); }
    void PlayVoice(BattleDefine::EVoiceType type, BattleObject& speaker) override
    {
        if (BattleCtrlNx* ctrl = Ctrl())
            ctrl->PlayVoice(type, &speaker);
    }
    void PlayEffectVoice(EBtlEffectType type, BattleObject* /*source*/, BattleObject& target) override
    {
        PlayVoice(BattleDefine::GetVoiceTypeFromEffect_BD(type), target);
    }
    bool IsVoicePlaying() override
    {
        BattleCtrlNx* ctrl = Ctrl();
        return ctrl && ctrl->IsPlayVoiceAny();
    }

    void OnChangeHp(BattleUnit& unit, bool isNotify) override
    {
        if (Hud())
            Hud()->OnChangeHp(&unit, isNotify);
    }
    void OnChangeOhgi(BattleUnit& unit) override
    {
        if (Hud())
            Hud()->OnChangeOhgi(&unit);
    }
    void OnChangeLine(BattleUnit& unit) override
    {
        if (Hud())
            Hud()->OnChangeLine(&unit);
    }
    void OnKilledUnit(BattleUnit& unit) override
    {
        if (Hud())
            Hud()->OnKilledUnit(&unit);
    }
    void OnUpdateTokens(BattleUnit& unit) override
    {
        if (Hud())
            Hud()->OnUpdateTokens(&unit);
    }

    void SetShown(BattleUnit& unit, bool isShown) override { unit.SetDispChara(isShown); }
    // The reaction is handed on by number, so the values of ENotifyAnim must equal those of
    // BattleUnit::EUnitAnimType. Damage, for example, arrives as 9. Renumbering either enum alone
    // would play a different animation without a compile error.
    void PlayReaction(BattleUnit& unit, ENotifyAnim kind, bool isCheck,
                      const std::shared_ptr<BtlEventArgs>& trigger) override
    {
        unit.PlayNotifyAnim(static_cast<BattleUnit::EUnitAnimType>(kind), isCheck, trigger);
    }
    bool IsReacting(BattleUnit& unit) override { return unit.IsPlayNotifyAnim(); }
    void StartDeath(BattleUnit& unit) override { unit.StartDeadCoroutine(); }
    bool IsDying(BattleUnit& unit) override { return unit.IsPlayDeadCoroutine(); }
    void LiftIdleBlock(BattleUnit& unit) override { unit.SetBlockSwitchWaitAnim(false); }

    bool IsCameraAtBase() override
    {
        BattleCtrlNx* ctrl = Ctrl();
        // Without a controller or camera the camera counts as being at its base, so code that
        // waits for its return can go on.
        return !ctrl || !ctrl->CameraCtrl() || ctrl->CameraCtrl()->IsPlayBase();
    }
    void RequestBaseSelectCamera() override
    {
        if (BattleCtrlNx* ctrl = Ctrl(); ctrl && ctrl->CameraCtrl())
            ctrl->CameraCtrl()->RequestAnim(BattleCameraCtrl::ReqType::__BaseSEL, {}, Quaternion(1, 0, 0, 0), -1, {},
                                            -1, -1);
    }
    bool IsFadeRunning() override { return GameManager::IsFadeRunning(); }

    Task ShuffleReturn() override
    {
        // With no HUD or no support hand the task finishes at once. Otherwise it completes only
        // after the hand's own coroutine has, so awaiting it keeps later steps behind the shuffle.
        if (const Ref<UIBattleSupportCtrl> hand = Hud() ? Hud()->SupportCtrl() : nullptr)
            co_await hand->_shuffleReturnCoroutine();
    }
    Task Reshuffle() override
    {
        if (const Ref<UIBattleSupportCtrl> hand = Hud() ? Hud()->SupportCtrl() : nullptr)
            co_await hand->_reshuffleCoroutine();
    }
    Task AddSupportPoints(int value) override
    {
        // Awaits the controller's coroutine, so the caller resumes after it; without a controller
        // the task ends immediately.
        if (BattleCtrlNx* ctrl = Ctrl())
            co_await ctrl->SPAddSubCoroutine(value);
    }
    void SupplyEnemySupportPoints(int value) override
    {
        BattleCtrlNx* ctrl = Ctrl();
        const auto party = ctrl ? ctrl->EnemyParty() : nullptr;
        // The value is added to the current gauge, so a negative one lowers it: a gauge of 5 and a
        // value of -2 set 3. No limit is applied here, and a value of 0 leaves the setter
        // uncalled.
        if (party && value != 0)
            party->SetSupportGauge(party->SupportGauge() + value);
    }
    void PlayRaidBreak() override
    {
        if (BattleCtrlNx* ctrl = Ctrl())
            ctrl->GetRaidLocalData().PlayBreak(false);
    }
    bool IsFastForward() override { return GameManager::GetBattleData().IsEnableFF(); }
};

// Empty until the first Presenter() or SetPresenter call. Presenter() and SetPresenter both work
// on this one pointer.
PerRun<std::shared_ptr<BattlePresenter>> installed;

} // namespace

// Creates the live presenter when none is installed, so the result always refers to an object. The
// reference does not keep that object alive: fetch it again after SetPresenter instead of holding
// on to it.
BattlePresenter& Presenter()
{
    if (!*installed)
        *installed = std::make_shared<LivePresenter>();
    return **installed;
}

// Replaces the presenter for later Presenter() calls and gives up this pointer's share in the
// previous one. Passing null clears it, and the next Presenter() call then builds a new live
// presenter.
void SetPresenter(std::shared_ptr<BattlePresenter> presenter)
{
    *installed = std::move(presenter);
}

} // namespace VQX::Battle
