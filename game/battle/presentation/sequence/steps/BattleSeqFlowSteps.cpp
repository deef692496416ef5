/*
 * Runs the steps that control a sequence's timing: hit stop, waits, clock restarts, notices and
 * the end. Most of their state lives in the source's BattleFCMDWork, which holds the pause, start
 * time, movement and animator tracks and running sub-commands. Waiting steps keep no state: they
 * return Retry and test afresh at the next call, and something missing counts as finished so that
 * nothing hangs. The two clock steps return ResetCurFrame after setting the start time to 0.
 */
#include "game/battle/presentation/sequence/steps/BattleSeqFlowSteps.h"

#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/flow/BattlePresenter.h"
#include "game/battle/presentation/ShowLinks.h"
#include "game/battle/presentation/sequence/BattleFCMDWork.h"
#include "game/battle/presentation/sequence/BattleSequencePlayer.h"
#include "game/battle/presentation/sequence/cutscene/BattleSeq_Cutscene.h"
#include "game/battle/presentation/sequence/steps/BattleSeqMotionSteps.h"
#include "game/battle/skills/BtlSkillNx.h"
#include "game/battle/stage/BattleCameraCtrl.h"
#include "game/battle/units/BattlePerformance.h"
#include "game/battle/units/BattleState.h"
#include "game/battle/units/BattleUnit.h"
#include "game/data/master/tables/Skill.h"
#include "game/ui/overlays/Fade.h"

namespace VQX::Battle {
namespace {

using Result = BattleSeq_Base::EUpdateResult;

// Turns "is it over" into a step result; the conditions passed in are therefore phrased so that
// missing data gives true.
Result RetryUnless(bool isOver)
{
    return isOver ? Result::Ok : Result::Retry;
}

BattleCameraCtrl* CameraCtrl()
{
    return ShowLinks::Camera();
}

// The animator that carries the main camera: its rig's, or one of a cutscene's own.
Ref<Animator> CameraParentAnimator(BattleCameraCtrl& camera)
{
    if (!camera.CameraMain())
        return nullptr;
    // A camera at the root of the scene has no parent and so no animator, which IsCameraAnimEnd
    // treats as ended.
    const Ref<GameObject> parent = camera.CameraMain()->GetGameObject()->Parent();
    return parent ? parent->GetComponent<Animator>() : nullptr;
}

// True as well when the animator has moved on to another state, since the awaited one can then no
// longer reach its end. normalizedTime counts passes: 0.6 is still playing, 1 or 2.5 is over, so a
// looping state ends after its first pass.
bool HasPlayedToEnd(const Ref<Animator>& animator, int stateHash)
{
    const AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo(0);
    return state.shortNameHash != stateHash || state.normalizedTime >= 1;
}

} // namespace

ENGINE_KIND(BattleSeq_Base, BattleSeq_Pause, "Pause");
ENGINE_KIND(BattleSeq_Base, BattleSeq_Wait, "Wait");
ENGINE_KIND(BattleSeq_Base, BattleSeq_WaitAnim, "WaitAnim");
ENGINE_KIND(BattleSeq_Base, BattleSeq_WaitCmd, "WaitCmd");
ENGINE_KIND(BattleSeq_Base, BattleSeq_WaitMove, "WaitMove");
ENGINE_KIND(BattleSeq_Base, BattleSeq_Notify, "Notify");
ENGINE_KIND(BattleSeq_Base, BattleSeq_Flag, "Flag");
ENGINE_KIND(BattleSeq_Base, BattleSeq_BG, "BG");
ENGINE_KIND(BattleSeq_Base, BattleSeq_ChangeLine, "ChangeLine");
ENGINE_KIND(BattleSeq_Base, BattleSeq_Idle, "Idle");
ENGINE_KIND(BattleSeq_Base, BattleSeq_ResetFrame, "ResetFrame");
ENGINE_KIND(BattleSeq_Base, BattleSeq_RegainCtrl, "RegainCtrl");
ENGINE_KIND(BattleSeq_Base, BattleSeq_End, "End");
ENGINE_KIND(BattleSeq_Base, BattleSeqSys_ResetPos, "Sys_ResetPos");
ENGINE_KIND(BattleSeq_Base, BattleSeqSys_DebugMessage, "Sys_DebugMessage");
ENGINE_KIND(BattleSeq_Base, BattleSeqSys_SetDispChara, "Sys_SetDispChara");

ENUM_NAMES(BattleSeq_Flag::Type, Set, Rand, TargetDeath, ExistsObstacle, CmpSlotByValue)
ENUM_NAMES(BattleSeq_BG::BGOp, Invalid, DispOnMatBlack, DispOffMatBlack)
ENUM_NAMES(BattleSeq_ChangeLine::ETarget, Target)
ENUM_NAMES(BattleSeqSys_ResetPos::ETarget, PlayerTeamChara, EnemyTeamChara)
ENUM_NAMES(BattleSeqSys_DebugMessage::EParam, NoGauge, NoTarget)

Result BattleSeq_Pause::UpdateFCMD(Ref<BattleObject> source, float)
{
    if (PassesSourceCheck(sourceCheck, *source)) {
        // Sets the pause rather than adding to one already there. The step itself finishes at
        // once. At 30 frames per second, the default 3 frames would give 0.1 seconds.
        if (BattleFCMDWork* work = source->FCMDWork())
            work->pauseDuration = static_cast<float>(duration) / BattleSequencePlayer::FramesPerSecond;
    }
    return Result::Ok;
}

void BattleSeq_Pause::ListFields(Fields& fields)
{
    BattleSeq_Base::ListFields(fields);
    FIELDS(fields, duration, sourceCheck);
}

bool BattleSeq_Wait::IsCameraAnimEnd()
{
    BattleCameraCtrl* camera = CameraCtrl();
    if (!camera)
        return true;
    const Ref<Animator> animator = CameraParentAnimator(*camera);
    if (!animator)
        return true;
    // Another animator carries the camera, so the controller's state hash says nothing about it;
    // only the progress of its current state is judged.
    if (animator != camera->CurrentAnimator())
        return animator->GetCurrentAnimatorStateInfo(0).normalizedTime >= 1;
    // The base animation counts as ended even while it plays, because it is what the camera rests
    // in between others.
    return camera->IsPlayBase() || HasPlayedToEnd(animator, camera->CurrentAnimHash());
}

Result BattleSeq_Wait::UpdateFCMD(Ref<BattleObject> source, float)
{
    // Starts as true, so a step with no condition switched on finishes at once. All chosen
    // conditions must hold in the same call; one that was met earlier is not remembered.
    bool ended = true;
    // For a source that is not a unit, animType is ignored and the other conditions still count.
    if (animType != EUnitAnimType::Invalid && source.As<BattleUnit>())
        ended = IsAnimPlayEnd(source, animType);
    if (isWaitCameraAnim)
        ended = ended && IsCameraAnimEnd();
    if (isWaitFade)
        ended = ended && !GameManager::IsFadeRunning();
    // A cutscene that was skipped, could not start or has no record on this object counts as ended.
    if (isWaitCutscene)
        ended = ended && BattleSeq_Cutscene::IsEndCutscene(source);
    return RetryUnless(ended);
}

void BattleSeq_Wait::ListFields(Fields& fields)
{
    BattleSeq_Base::ListFields(fields);
    FIELDS(fields, animType, isWaitCameraAnim, isWaitFade, isWaitCutscene);
}

Result BattleSeq_WaitAnim::UpdateFCMD(Ref<BattleObject> source, float)
{
    // The same test as BattleSeq_Wait makes for its animType, without the camera, fade and
    // cutscene conditions.
    const bool isWaiting = source.As<BattleUnit>() && animType != EUnitAnimType::Invalid;
    return RetryUnless(!isWaiting || IsAnimPlayEnd(source, animType));
}

void BattleSeq_WaitAnim::ListFields(Fields& fields)
{
    BattleSeq_Base::ListFields(fields);
    FIELDS(fields, animType);
}

Result BattleSeq_WaitCmd::UpdateFCMD(Ref<BattleObject> source, float)
{
    const BattleFCMDWork* work = source->FCMDWork();
    // Without a work record there can be no sub-commands to wait for.
    return RetryUnless(!work || !work->AnySubCommandRunning());
}

Result BattleSeq_WaitMove::UpdateFCMD(Ref<BattleObject> source, float)
{
    const BattleFCMDWork* work = source->FCMDWork();
    // Looks only for the source's own movement; tracks that move other objects do not hold this
    // step.
    return RetryUnless(!work || !work->GetMoveInfo(source.Get()));
}

// The notice shows what the playing object was handed to present: in a chain, the last member's attack shows the
// whole chain.
Result BattleSeq_Notify::UpdateFCMD(Ref<BattleObject> source, float)
{
    // A null source is passed on as a null performance request instead of being dereferenced.
    ShowLinks::RequestNotice(LeadPerformanceOf(source ? source->PerfReq() : nullptr), isWithoutDmgReact,
                             isIgnorePerfSkip);
    return Result::Ok;
}

void BattleSeq_Notify::ListFields(Fields& fields)
{
    BattleSeq_Base::ListFields(fields);
    FIELDS(fields, isWithoutDmgReact, isIgnorePerfSkip);
}

// This step, like BG and ChangeLine below, overrides no UpdateFCMD, so the base's behaviour
// applies and only the fields are listed.
void BattleSeq_Flag::ListFields(Fields& fields)
{
    BattleSeq_Base::ListFields(fields);
    FIELDS(fields, type, isInvert, flagSlot, cmp, value);
}

void BattleSeq_BG::ListFields(Fields& fields)
{
    BattleSeq_Base::ListFields(fields);
    FIELDS(fields, op);
}

void BattleSeq_ChangeLine::ListFields(Fields& fields)
{
    BattleSeq_Base::ListFields(fields);
    FIELDS(fields, targetType);
}

// Everything timed against the old clock has to be rebased together with the start time; anything
// left out would jump when the clock starts again from 0.
void BattleSeq_ResetFrame::Process(const Ref<BattleObject>& source, float curTime)
{
    BattleFCMDWork* work = source ? source->FCMDWork() : nullptr;
    if (!work)
        return;
    for (const auto& track : work->moveInfo)
        track->AdjustZero();
    for (const auto& track : work->animatorInfo)
        track->AdjustZero();
    // The animator reference and its state hash belong together and are cleared as a pair.
    work->refAnimator = nullptr;
    work->refStateNameHash = 0;
    // Sub-commands also need the old clock's time, which is why curTime is handed down to here.
    for (const auto& sub : work->subCmdList)
        sub->AdustZero(curTime);
    work->startTime = 0;
}

Result BattleSeq_ResetFrame::UpdateFCMD(Ref<BattleObject> source, float curTime)
{
    Process(source, curTime);
    // Returned even when there is no work record, so the caller is told to reset in either case.
    return Result::ResetCurFrame;
}

// Restarts the clock like BattleSeq_ResetFrame, but leaves movement tracks, animator tracks and
// sub-commands as they are. Use the other step where those must carry on across the restart.
Result BattleSeq_RegainCtrl::UpdateFCMD(Ref<BattleObject> source, float)
{
    if (BattleFCMDWork* work = source->FCMDWork()) {
        work->startTime = 0;
        work->refAnimator = nullptr;
        work->refStateNameHash = 0;
    }
    return Result::ResetCurFrame;
}

Result BattleSeq_End::UpdateFCMD(Ref<BattleObject> source, float)
{
    // The end waits for running sub-commands; what follows therefore happens only once they are
    // done.
    if (const BattleFCMDWork* work = source->FCMDWork(); work && work->AnySubCommandRunning())
        return Result::Retry;
    BattleCameraCtrl* camera = CameraCtrl();
    BattlePresenter* stage = BattleSequencePlayer::Presenter();
    // Only a camera still held for a cutscene is sent back to the base selection view; after any
    // other sequence it stays as it is.
    if (stage && camera && camera->IsHeldForCutscene()) {
        stage->RequestBaseSelectCameraAnim();
        stage->SetDispOffAllPop(false, false, false);
    }
    return Result::Ok;
}

Result BattleSeqSys_ResetPos::UpdateFCMD(Ref<BattleObject>, float)
{
    const bool isPlayers = target == ETarget::PlayerTeamChara;
    for (const Ref<BattleObject>& object : ShowLinks::AllUnits()) {
        const Ref<BattleUnit> unit = object.As<BattleUnit>();
        // Comparing the two truths serves both sides: for the player side a client-team unit gives
        // true == true, for the enemy side a unit of another team gives false == false, and both
        // are reset.
        if (unit && (unit->Team() == BattleState::ClientTeam) == isPlayers)
            unit->ResetPosition();
    }
    return Result::Ok;
}

void BattleSeqSys_ResetPos::ListFields(Fields& fields)
{
    BattleSeq_Base::ListFields(fields);
    FIELDS(fields, target);
}

// Only writes to the log and never holds the sequence.
Result BattleSeqSys_DebugMessage::UpdateFCMD(Ref<BattleObject> source, float)
{
    switch (param) {
    case EParam::NoTarget:
        Log::Info("ターゲット無し");
        break;
    case EParam::NoGauge: {
        const std::shared_ptr<BtlSkillNx> skill = source->GetSkill(0);
        // Without a skill in slot 0, or without its data, the message is logged with an empty
        // name.
        Log::Info("奥義ゲージ不足：{0}", skill && skill->Data() ? skill->Data()->SkillName() : std::string());
        break;
    }
    // Reached only by a number outside the enum.
    default:
        Log::Info("err");
        break;
    }
    return Result::Ok;
}

void BattleSeqSys_DebugMessage::ListFields(Fields& fields)
{
    BattleSeq_Base::ListFields(fields);
    FIELDS(fields, param, dispTime);
}

} // namespace VQX::Battle
