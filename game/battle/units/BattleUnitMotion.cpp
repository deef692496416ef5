// A unit's motions: its motion sets, the reactions it plays by itself, its death, and its spring bones.
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/Tween.h"
#include "engine/assets/AssetDecoder.h"
#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/avatar/AvatarLipsynch.h"
#include "game/avatar/SpringBone.h"
#include "game/battle/handover/BtlPartyCharaDesc.h"
#include "game/battle/units/BattleAnimStates.h"
#include "game/battle/units/BattleUnit.h"
#include "game/battle/units/BattleUnitAnimStore.h"
#include "game/battle/units/BattleUnitSeqParam.h"
#include "game/battle/units/BattleUnitShow.h"
#include "game/battle/units/BattleUnitStateBehaviour.h"
#include "game/battle/units/BattleVoices.h"
#include "game/battle/units/BtlEventArgs.h"

#include <algorithm>

namespace VQX::Battle {
namespace {

using BattleDefine::EVoiceType;
using GameDefine::ELine;
using Ctrl = BattleUnitAnimStore::ECtrlType;

// About 0.233 s, the length of a glide without the delay that GlideTo adds to it.
constexpr float StepSeconds = 7.0f / 30.0f;
constexpr float DeathCrossFade = 0.2f;
constexpr float SpringStep = 1.0f / 30.0f;
// With SpringStep, 15 steps of 1/30 s let the bones settle for half a simulated second within one
// call.
constexpr int SpringResetSteps = 15;
constexpr std::string_view DissolveProperty = "_Death_Opa";
constexpr std::string_view WaitFlag = "flag";
constexpr int NormalIdleFlag = 1;
constexpr int BadIdleFlag = 2;

BtlPartyCharaDesc::EMotionType MotionKindOf(BattleUnit::AnimStoreType type)
{
    switch (type) {
    case BattleUnit::AnimStoreType::Battle:
        return BtlPartyCharaDesc::EMotionType::Common;
    case BattleUnit::AnimStoreType::Enter:
        return BtlPartyCharaDesc::EMotionType::Entry;
    case BattleUnit::AnimStoreType::Victory:
        return BtlPartyCharaDesc::EMotionType::Victory;
    case BattleUnit::AnimStoreType::Chain:
        return BtlPartyCharaDesc::EMotionType::Chain;
    }
    return BtlPartyCharaDesc::EMotionType::Common;
}

// Callers pass 0 for "no previous state", so 0 is ruled out before the comparisons.
bool IsSpringResettingState(int hash)
{
    return hash != 0 &&
           (hash == BattleDefine::HashEnter || hash == BattleDefine::HashOhg || hash == BattleDefine::HashVic);
}

// Whether a bone's name matches a slot's, by the flag's rule (2: its name starts so; 4: or an ancestor's does).
bool MatchesName(const Transform& bone, const std::string& name, int flag)
{
    // With the FowardMatch bit, a slot name "Skirt" also takes a bone called "Skirt_01"; without
    // it, the names must be equal.
    const auto matches = [&](const std::string& boneName) {
        return (flag & BattleSeqParam::SpringBoneParam::FowardMatch) != 0 ? boneName.starts_with(name)
                                                                          : boneName == name;
    };
    if (matches(bone.Name()))
        return true;
    if ((flag & BattleSeqParam::SpringBoneParam::ParentComp) == 0)
        return false;
    for (Ref<GameObject> above = bone.GetGameObject()->Parent(); above; above = above->Parent()) {
        if (matches(above->Name()))
            return true;
    }
    return false;
}

} // namespace

ENGINE_DATA_ASSET(BattleUnitStateMachineBehaviour, "BattleUnitStateMachineBehaviour");

// Passing the animator's own controller makes OnPrePlayAnim look up the motion set that is
// playing, which need not be the Battle one.
void BattleUnitStateMachineBehaviour::OnStateEnter(Animator& animator, const AnimatorStateInfo& state, int /*layer*/)
{
    if (unit)
        unit->OnPrePlayAnim(state.shortNameHash, animator.Controller().Get(), 0);
}

// An id that already has a store gets that same store back, so repeated calls add no duplicates.
// An empty id gives null and adds nothing. With isConstruct, Construct runs on a reused store as
// well as on a new one.
std::shared_ptr<BattleUnitAnimStore> BattleUnit::SetupAnimCtrl(const std::string& motionMasterId, bool isConstruct)
{
    if (motionMasterId.empty())
        return nullptr;
    std::shared_ptr<BattleUnitAnimStore> store = GetAnimStore(motionMasterId);
    if (!store) {
        animStoreList.push_back(std::make_shared<BattleUnitAnimStore>(motionMasterId));
        store = animStoreList.back();
    }
    if (isConstruct)
        store->Construct();
    return store;
}

// The type is first turned into the motion id held by the unit's data, so two types with the same
// id share one store.
std::shared_ptr<BattleUnitAnimStore> BattleUnit::GetAnimStore(AnimStoreType type)
{
    return data ? GetAnimStore(data->GetMotionID(MotionKindOf(type))) : nullptr;
}

std::shared_ptr<BattleUnitAnimStore> BattleUnit::GetAnimStore(const std::string& motionMasterId)
{
    for (const auto& store : animStoreList) {
        if (store->MotionMasterId() == motionMasterId)
            return store;
    }
    return nullptr;
}

// A null controller finds nothing; otherwise it would match a store whose own controller is null.
std::shared_ptr<BattleUnitAnimStore> BattleUnit::GetAnimStore(const AnimatorController* unitAnimCtrl)
{
    for (const auto& store : animStoreList) {
        if (unitAnimCtrl && store->UnitAnimCtrl().Get() == unitAnimCtrl)
            return store;
    }
    return nullptr;
}

Asset<AnimatorController> BattleUnit::GetAnimCtrl(AnimStoreType type, bool isCamera)
{
    const auto store = GetAnimStore(type);
    if (!store)
        return {};
    return isCamera ? store->CameraAnimCtrl() : store->UnitAnimCtrl();
}

Asset<AnimatorController> BattleUnit::GetAnimCtrlFromMotionId(const std::string& motionMasterId, bool isCameraAnimc)
{
    const auto store = GetAnimStore(motionMasterId);
    if (!store)
        return {};
    return isCameraAnimc ? store->CameraAnimCtrl() : store->UnitAnimCtrl();
}

// The state is read from layer 0, the layer the reactions play on. 0 means there is no animator or
// no controller, and IsNotifyAnimPlayable refuses 0 as a state to play.
int BattleUnit::GetAnimStateHashValue() const
{
    if (!animator || !animator->Controller())
        return 0;
    return animator->GetCurrentAnimatorStateInfo(0).shortNameHash;
}

void BattleUnit::RestoreBattleAnimCtrl()
{
    if (animator)
        animator->SetController(GetAnimCtrl(AnimStoreType::Battle, false));
}

// Prepares the bones and the lips for a state about to play. State behaviours call it with the
// controller in use; the reactions pass null, which selects the Battle set. If no set is found,
// nothing is prepared at all.
void BattleUnit::OnPrePlayAnim(int originalClipNameHash, const AnimatorController* runtimeAnimatorController,
                               int prevOriginalClipNameHash)
{
    const auto store =
        runtimeAnimatorController ? GetAnimStore(runtimeAnimatorController) : GetAnimStore(AnimStoreType::Battle);
    if (!store)
        return;
    // The spring bone row is looked up by the clip the set puts in place of the state's own, so
    // sets can differ in their rows. The reset test further down uses the state hashes instead.
    const int clipHash = store->GetOverrideClipNameHash(originalClipNameHash, Ctrl::Unit);
    if (const auto& springRow = GetBattleObjectPresentation().springBoneParam) {
        if (const auto* row = springRow(clipHash))
            ApplySpringBoneRow(*row);
    }
    // Entering or leaving one of these states asks for a reset. A delay of 1 reaches 0 in the next
    // StepSpringBones call that counts it down, and the reset happens there.
    if (IsSpringResettingState(originalClipNameHash) || IsSpringResettingState(prevOriginalClipNameHash))
        springManagerResetDelay = 1;
    if (!isNoLipsynch)
        ResetLipsync();
}

bool BattleUnit::ResetLipsync()
{
    if (!modelTransform)
        return false;
    const Ref<AvatarLipsynch> lipsync = modelTransform->GetGameObject()->GetOrAddComponent<AvatarLipsynch>();
    lipsync->ForcedSynch();
    lipsync->SetNoMean(true);
    return true;
}

// False means the reaction was refused, because another is still running or the check found no
// need. True does not prove that something plays: types without a reaction here also return true,
// and the task itself may find the state unplayable.
bool BattleUnit::PlayNotifyAnim(EUnitAnimType toAnimType, bool isCheck, std::shared_ptr<BtlEventArgs> inTriggerEvent)
{
    if (IsPlayNotifyAnim()) {
        Log::Error("PlayNotifyAnim: before anim not finished: next={0}", static_cast<int>(toAnimType));
        return false;
    }
    // The checked form avoids restarting a pose that already fits and avoids cutting off a damage
    // or dodge motion. For example, a unit in HashBad that is neither bad nor broken passes the
    // check and goes to idle, while one that is still bad is refused.
    if (toAnimType == EUnitAnimType::IdleOrBad && isCheck) {
        const int current = GetAnimStateHashValue();
        const bool wantsBad = IsBad() || isBreak;
        if ((current == BattleDefine::HashIdle && !wantsBad) || (current == BattleDefine::HashBad && wantsBad) ||
            current == BattleDefine::HashDamage || current == BattleDefine::HashDodge || IsDead())
            return false;
    }
    switch (toAnimType) {
    case EUnitAnimType::Step:
    case EUnitAnimType::Damage:
    case EUnitAnimType::Death:
    case EUnitAnimType::Dodge:
    case EUnitAnimType::Break:
    case EUnitAnimType::Reinforce:
    case EUnitAnimType::IdleOrBad:
        break;
    default:
        return true;
    }
    notifyAnimCoroutine = Start(NotifyAnimTask(toAnimType, std::move(inTriggerEvent)));
    return true;
}

// The state a reaction plays, 0 for none: a step leaves the shown line for the status line, if they differ.
int BattleUnit::NotifyAnimState(EUnitAnimType toAnimType)
{
    switch (toAnimType) {
    case EUnitAnimType::Step:
        // Shown at the front with a status line of back gives HashStepBack. Equal lines give 0, so
        // no step is played.
        if (DispLine == Line())
            return 0;
        return DispLine == ELine::Front ? BattleDefine::HashStepBack : BattleDefine::HashStepFoward;
    case EUnitAnimType::Damage:
    case EUnitAnimType::Break:
        return BattleDefine::HashDamage;
    case EUnitAnimType::Death:
        return BattleDefine::HashDeath;
    case EUnitAnimType::Dodge:
        return BattleDefine::HashDodge;
    case EUnitAnimType::Reinforce:
        return BattleDefine::HashStepFoward;
    case EUnitAnimType::IdleOrBad:
        return IsBad() || isBreak ? BattleDefine::HashBad : BattleDefine::HashIdle;
    default:
        return 0;
    }
}

// The motion set plays nothing of its own for this state: there is nothing to show. Nor is there when the controller
// lacks the state, which would be waited for in vain.
bool BattleUnit::IsNotifyAnimPlayable(int state)
{
    const auto battleSet = GetAnimStore(AnimStoreType::Battle);
    return state != 0 && battleSet && animator && animator->HasState(state, 0) &&
           battleSet->GetOverrideClipNameHash(state, Ctrl::Unit) != state;
}

// Runs one reaction: prepare, start the state, wait until it shows, move, then wait for its end.
// The event is held by value so that it outlives the caller during these waits.
Task BattleUnit::NotifyAnimTask(EUnitAnimType toAnimType, std::shared_ptr<BtlEventArgs> inTriggerEvent)
{
    // DispLine changes only at the end of this task, so the choice of state and the move both work
    // from the line the unit is leaving.
    const ELine fromLine = DispLine;
    const int state = NotifyAnimState(toAnimType);
    if (IsNotifyAnimPlayable(state)) {
        OnPrePlayAnim(state, nullptr, 0);
        // Death blends in over 0.2 s, while the other reactions cut straight to the start of their
        // state.
        if (toAnimType == EUnitAnimType::Death)
            animator->CrossFadeInFixedTime(state, DeathCrossFade, 0);
        else
            animator->Play(state, 0, 0.0f);
        // The animator shows a state in its next evaluation.
        co_await WaitUntil([this, state] { return !animator || !isDisp || GetAnimStateHashValue() == state; });
        co_await NotifyMove(toAnimType, fromLine, inTriggerEvent);
        // Idle and bad are poses to stay in. FinishNotifyAnim would wait for their end and then
        // play idle, which would undo a switch to bad.
        if (toAnimType != EUnitAnimType::IdleOrBad)
            co_await FinishNotifyAnim(toAnimType, state);
    }
    // This stands outside the playable branch so that the shown line catches up with the status
    // even when there was no step motion to play.
    if (toAnimType == EUnitAnimType::Step)
        DispLine = Line();
    notifyAnimCoroutine = {};
}

// A step glides to the new line's place; a reinforcement comes in from one unit behind its place.
Task BattleUnit::NotifyMove(EUnitAnimType toAnimType, ELine fromLine, std::shared_ptr<BtlEventArgs> inTriggerEvent)
{
    if (toAnimType == EUnitAnimType::Step && fromLine != Line()) {
        const auto* unitParam = SeqUnitParam();
        // The delay follows the direction of travel: leaving the back line uses step_delay_f,
        // leaving the front line step_delay_b. A unit without parameters starts at once.
        const float delay = !unitParam                ? 0.0f
                            : fromLine == ELine::Back ? unitParam->step_delay_f
                                                      : unitParam->step_delay_b;
        co_await GlideTo(GetPlacementPos(Team(), Slot(), Line(), true), delay);
        RequestLineVoice(fromLine, inTriggerEvent);
    } else if (toAnimType == EUnitAnimType::Reinforce) {
        const Vector3 place = GetPlacementPos(Team(), Slot(), Line(), true);
        // The offset is turned by the team's base rotation, so "behind" follows the way each team
        // faces.
        GetTransform()->SetPosition(place + GetBaseRotYQuaternion(Team()) * Vector3{0, 0, -1});
        const auto* unitParam = SeqUnitParam();
        co_await GlideTo(place, unitParam ? unitParam->step_delay_f : 0.0f);
        SetDispChara(true);
    }
}

// The reaction plays to its end; the unit then stands idle again, except in death.
Task BattleUnit::FinishNotifyAnim(EUnitAnimType toAnimType, int state)
{
    // Besides a full pass of the state (normalizedTime reaching 1), the wait ends when another
    // state takes over, the unit is hidden or the animator is gone. Without these exits the
    // reaction could stay open for good.
    co_await WaitUntil([this, state] {
        if (!animator || !isDisp)
            return true;
        const AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
        return info.shortNameHash != state || info.normalizedTime >= 1;
    });
    // Death keeps its last pose. For the others, idle gets the same preparation as any state, so
    // its spring bone row replaces the reaction's.
    if (toAnimType != EUnitAnimType::Death && animator) {
        OnPrePlayAnim(BattleDefine::HashIdle, nullptr, 0);
        animator->Play(BattleDefine::HashIdle, 0, 0.0f);
    }
}

// The step sound is requested before the delay begins. With a delay of 0.1 s, the glide ends about
// 0.333 s after the call.
Task BattleUnit::GlideTo(Vector3 target, float delay)
{
    if (const auto& playStep = GetBattleObjectPresentation().playStepSE)
        playStep();
    Tween glide = Tweens::Move(GetTransform(), target, StepSeconds).SetDelay(delay);
    co_await WaitUntil([glide] { return glide.IsDone(); });
}

// The voice needs a line change event whose source is on this unit's team, so a move forced by the
// other side stays silent. A null trigger fails the cast and is silent too.
void BattleUnit::RequestLineVoice(ELine fromLine, const std::shared_ptr<BtlEventArgs>& trigger)
{
    const auto* unitEvent = dynamic_cast<const BtlEventArgs_Units*>(trigger.get());
    if (!unitEvent || unitEvent->eventType != BtlEventType::UnitChangeLine || !unitEvent->source ||
        unitEvent->source->Team() != Team())
        return;
    if (const auto& playVoice = GetBattleObjectPresentation().playVoice)
        playVoice(fromLine == ELine::Front ? EVoiceType::ChangeLine_Back : EVoiceType::ChangeLine_Front, *this);
}

// The two handles keep a second call from starting a task that is still running. Without unit
// parameters neither task starts.
void BattleUnit::StartDeadCoroutine()
{
    const auto* unitParam = SeqUnitParam();
    if (!unitParam)
        return;
    // The dissolve first: the main task, which waits for it, may otherwise pass that wait before it has begun.
    float delay = 0;
    float duration = 0;
    if (!deadDisolveCoroutine && unitParam->GetDeadDisolve(delay, duration))
        deadDisolveCoroutine = Start(DeadDisolveTask(delay, duration));
    if (!deadMainCoroutine)
        deadMainCoroutine = Start(DeadMainTask());
}

// Hiding the unit ends the wait early. Zero or negative seconds return without giving up a frame.
Task BattleUnit::WaitSecondsWhileShown(float seconds)
{
    float remaining = seconds;
    while (remaining > 0 && isDisp) {
        remaining -= Time::Delta();
        co_await NextFrame();
    }
}

Task BattleUnit::DeadMainTask()
{
    // The row is copied so that its values hold across the waits. StartDeadCoroutine has already
    // made sure there is one.
    const BattleSeqParam::UnitParam unitParam = *SeqUnitParam();
    co_await WaitSecondsWhileShown(unitParam.dead_sec0);

    const auto& show = GetBattleUnitShow();
    // The returned function tells whether the effect is still playing; it stays empty when there
    // is no hook.
    const std::function<bool()> isEffectPlaying =
        show.spawnDeathEffect ? show.spawnDeathEffect(*this, unitParam) : std::function<bool()>();
    // A dead_sec1 of 1.5 waits 1.5 s whatever the effect does, while a negative one waits for the
    // effect to end. An empty function ends that second wait at once.
    if (unitParam.dead_sec1 >= 0)
        co_await WaitSecondsWhileShown(unitParam.dead_sec1);
    else
        co_await WaitWhile([this, isEffectPlaying] { return isEffectPlaying && isEffectPlaying() && isDisp; });
    // The dissolve writes to the materials until its last step, so LoadRenderMaterial below must
    // not run before it has finished.
    co_await WaitWhile([this] { return static_cast<bool>(deadDisolveCoroutine); });

    if (show.stopEffects)
        show.stopEffects(*this);
    isDeadNotifed = true;
    SetDispChara(false);
    LoadRenderMaterial();
    deadMainCoroutine = {};
}

Task BattleUnit::DeadDisolveTask(float delay, float duration)
{
    co_await WaitSecondsWhileShown(delay);
    CloneRenderMaterial();
    float remaining = duration;
    while (true) {
        // A hidden unit skips the rest of the fade but still gets the final value, 0.
        if (!isDisp) {
            SetMaterialValue(std::string(DissolveProperty), 0);
            break;
        }
        remaining = std::max(remaining - Time::Delta(), 0.0f);
        // With a duration of 2 s, 0.5 s of fading leaves 1.5 / 2 = 0.75. GetDeadDisolve accepts
        // only durations above 0, so the division is defined. The end test follows this write so
        // that 0 is set before the loop stops.
        SetMaterialValue(std::string(DissolveProperty), std::clamp(remaining / duration, 0.0f, 1.0f));
        if (remaining <= 0)
            break;
        co_await NextFrame();
    }
    // DeadMainTask waits for this handle to become empty, so it must be cleared on both ways out
    // of the loop.
    deadDisolveCoroutine = {};
}

// Changes of condition are ignored during the block, so lifting it applies the current one.
void BattleUnit::SetBlockSwitchWaitAnim(bool isBlock)
{
    isBlockSwitchWaitAnim = isBlock;
    if (!isBlock)
        SwitchWaitAnim();
}

void BattleUnit::SwitchWaitAnim()
{
    if (isBlockSwitchWaitAnim || !animator || !animator->Controller())
        return;
    // The flag is set only while the Battle controller is in use, leaving the controllers of other
    // motion sets alone.
    const Asset<AnimatorController> battle = GetAnimCtrl(AnimStoreType::Battle, false);
    if (battle && animator->Controller().Get() == battle.Get())
        animator->SetInteger(WaitFlag, IsBad() || isBreak ? BadIdleFlag : NormalIdleFlag);
}

// A slot without a bone name changes nothing. A bone matched by several slots ends up as the last
// of them says, since slots are applied in order.
void BattleUnit::ApplySpringBoneRow(const BattleSeqParam::SpringBoneParam& row)
{
    if (!chrSpringManager)
        return;
    for (int slot = 0; slot < BattleSeqParam::SpringBoneParam::MAXNUM; ++slot) {
        std::string boneName;
        int flag = 0;
        if (!row.GetParam(slot, boneName, flag) || boneName.empty())
            continue;
        const bool isOn = (flag & BattleSeqParam::SpringBoneParam::On) != 0;
        for (const auto& bone : SpringBonesOfSlot(slot, boneName, flag)) {
            if (bone)
                bone->SetEnabled(isOn);
        }
    }
}

const std::vector<Ref<SpringBone>>& BattleUnit::SpringBonesOfSlot(int slotIndex, const std::string& boneName, int flag)
{
    // The first row that uses a slot decides its bones until the model is set up again.
    auto& cache = springBoneOnOffCaches[slotIndex];
    // An empty result is cached as well, so a slot that matched no bone is not searched again. The
    // caller must have checked chrSpringManager.
    if (!cache) {
        cache.emplace();
        for (const auto& bone : chrSpringManager->springBones) {
            if (bone && MatchesName(*bone->GetTransform(), boneName, flag))
                cache->push_back(bone);
        }
    }
    return *cache;
}

// Steps the bones by hand, and only when the manager's IsNoUpdate is set. Each call advances a
// fixed 1/30 s, whatever the frame time.
void BattleUnit::StepSpringBones()
{
    if (!chrSpringManager || !chrSpringManager->IsNoUpdate)
        return;
    // When the delay runs out, the bones are reset and settled in this same call, so the swing
    // from the old pose is not shown. That replaces the ordinary step.
    if (springManagerResetDelay > 0 && --springManagerResetDelay == 0) {
        chrSpringManager->ResetPosition();
        for (int i = 0; i < SpringResetSteps; ++i)
            chrSpringManager->DoLateUpdate(SpringStep);
        return;
    }
    chrSpringManager->DoLateUpdate(SpringStep);
}

} // namespace VQX::Battle
