/*
 * Runs the steps that animate, move, place, scale and show units. Animations and moves turn their
 * frame into a start in seconds and hand it, with the time since then, to ProcessAnim or
 * ProcessMove; the other steps apply their change in one go. Targets come from the source itself,
 * from the performance through GetPerfTargets, or from units set directly on the step.
 * BattleSeq_Anim may erase a unit from the performance's list, so the order of steps affects whom
 * later ones reach.
 */
#include "game/battle/presentation/sequence/steps/BattleSeqMotionSteps.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Transform.h"
#include "game/battle/presentation/sequence/BattleFCMDPos.h"
#include "game/battle/presentation/sequence/BattleFCMDWork.h"
#include "game/battle/presentation/sequence/BattleSequencePlayer.h"
#include "game/battle/units/BattlePerformance.h"
#include "game/battle/units/BattleUnit.h"
#include "game/battle/units/BattleUnitAnimStore.h"

namespace VQX::Battle {
namespace {

using Result = BattleSeq_Base::EUpdateResult;
using BattleSequencePlayer::FramesPerSecond;

float SecondsOf(int frames)
{
    // The cast comes before the division so that part seconds survive.
    return static_cast<float>(frames) / FramesPerSecond;
}

Ref<BattleUnit> MainTargetUnit(const BattleObject& source)
{
    // Only the first main target counts. The result is null without a performance, with no main
    // targets, or when the first one isn't a unit.
    const std::shared_ptr<BattlePerformance>& perf = source.PerfReq();
    return perf && !perf->mainTargets.empty() ? perf->mainTargets.front().As<BattleUnit>() : nullptr;
}

} // namespace

ENGINE_KIND(BattleSeq_Base, BattleSeq_Anim, "Anim");
ENGINE_KIND(BattleSeq_Base, BattleSeq_Move, "Move");
ENGINE_KIND(BattleSeq_Base, BattleSeq_SetPos, "SetPos");
ENGINE_KIND(BattleSeq_Base, BattleSeq_SetScale, "SetScale");
ENGINE_KIND(BattleSeq_Base, BattleSeq_AdjustAvatar, "AdjustAvatar");
ENGINE_KIND(BattleSeq_Base, BattleSeq_DispChara, "DispChara");

ENUM_NAMES(BattleSeq_Anim::ETarget, Source, Target)
ENUM_NAMES(BattleSeq_SetPos::ETarget, Source, Target, All)
ENUM_NAMES(BattleSeq_SetPos::EPositionType, Invalid, Direct, SourceBaseOfs, TargetBaseOfs, DirectWithModelOf)
ENUM_NAMES(BattleSeq_SetPos::ERotationType, Invalid, Direct, SourceBaseOfs, TargetBaseOfs)
ENUM_NAMES(BattleSeq_AdjustAvatar::EMode, Unscale, Scale, FromMotion)

bool PassesSourceCheck(BattleSeq_Base::ESourceCheck check, const BattleObject& source)
{
    // The client's team is the ally side. NoCheck, like any value not named here, lets every
    // source pass.
    switch (check) {
    case BattleSeq_Base::ESourceCheck::AllyOnly:
        return source.IsClientTeam();
    case BattleSeq_Base::ESourceCheck::EnemyOnly:
        return !source.IsClientTeam();
    default:
        return true;
    }
}

Result BattleSeq_Anim::UpdateFCMD(Ref<BattleObject> source, float curTime)
{
    // With isResetStartTime the animation starts from 0 and the step answers ResetCurFrame.
    // Otherwise the time counts from the step's own frame: were FramesPerSecond 60, frame 30 would
    // start at 0.5, and a curTime of 0.75 would give a time of 0.25.
    const float start = isResetStartTime ? 0 : SecondsOf(frame);
    const float time = isResetStartTime ? 0 : curTime - start;
    Objects targets;
    if (targetType == ETarget::Target) {
        const std::shared_ptr<Objects> list = GetPerfTargets(source, ETargetBase::Target);
        // The unit whose animation drives the clock leaves the performance's own list.
        if (const BattleFCMDWork* work = source->FCMDWork(); work && work->refAnimator) {
            // This edits the list itself, not a copy. The test for a refAnimator before it
            // matters: with a null one, units that have no animator would compare equal and be
            // erased. Objects that aren't units stay.
            std::erase_if(*list, [work](const Ref<BattleObject>& target) {
                const Ref<BattleUnit> unit = target.As<BattleUnit>();
                return unit && unit->Animator() == work->refAnimator;
            });
        }
        // targetNo counts in the list after the erase: of A, B and C with B erased, 1 picks C. A
        // negative number takes them all, and one past the end takes none.
        if (targetNo < 0)
            targets = *list;
        else if (targetNo < static_cast<int>(list->size()))
            targets.push_back((*list)[static_cast<std::size_t>(targetNo)]);
    } else {
        targets.push_back(source);
    }
    for (const Ref<BattleObject>& target : targets)
        ProcessAnim(source, target, animType, isResetStartTime, start, time);
    return isResetStartTime ? Result::ResetCurFrame : Result::Ok;
}

void BattleSeq_Anim::ListFields(Fields& fields)
{
    BattleSeq_Base::ListFields(fields);
    FIELDS(fields, targetType, targetNo, animType, isResetStartTime);
}

Result BattleSeqImpl_Anim::UpdateFCMD(Ref<BattleObject> source, float curTime)
{
    // Works on the one target it was given; a null target or one that isn't a unit ends the step.
    const Ref<BattleUnit> unit = target.As<BattleUnit>();
    if (!unit)
        return Result::Ok;
    if (animType == EUnitAnimType::Damage || animType == EUnitAnimType::Dodge) {
        int hash = 0;
        Asset<AnimatorController> controller;
        // The hash and the controller are filled in together, so the controller is set first and
        // the hash played on it. With no animator or no matching information the unit keeps its
        // current animation.
        if (unit->Animator() && GetAnimInfoForPlay(hash, controller, target, animType)) {
            unit->Animator()->SetController(controller);
            unit->Animator()->Play(hash);
        }
        return Result::Ok;
    }
    const float start = SecondsOf(frame);
    // Other animations follow the clock from this step's frame. The reset flag is fixed to false,
    // so this step doesn't restart the clock.
    ProcessAnim(source, target, animType, false, start, curTime - start);
    return Result::Ok;
}

Result BattleSeq_Move::UpdateFCMD(Ref<BattleObject> source, float curTime)
{
    const Ref<BattleUnit> unit = source.As<BattleUnit>();
    const float start = SecondsOf(frame);
    // Held at 0 or above, so a curTime just short of the start isn't passed on as negative
    // progress.
    const float time = std::max(curTime - start, 0.0f);
    Vector3 position;
    Quaternion rotation;
    // Fills in the destination. The main target may be null here, for instance when the source has
    // no pending performance.
    BattleSequencePlayer::GetFCMDPos(*source, locationType, MainTargetUnit(*source), position, rotation, chainUnitIndex,
                                     chainUnitMax);
    // Added after the lookup, so it raises the end point whatever location was chosen and leaves
    // the rotation alone.
    position.y += ofsy;
    // A negative durationRot borrows duration: with the defaults 3 and -1 the turn also takes 3
    // frames. A durationRot of 0 is kept as 0.
    ProcessMove(source, unit, SecondsOf(duration), SecondsOf(durationRot < 0 ? duration : durationRot), position,
                rotation, start, time);
    return Result::Ok;
}

void BattleSeq_Move::ListFields(Fields& fields)
{
    BattleSeq_Base::ListFields(fields);
    FIELDS(fields, locationType, duration, durationRot, chainUnitIndex, chainUnitMax, ofsy);
}

void BattleSeq_SetPos::Place(BattleObject& source, BattleUnit& unit) const
{
    const Ref<Transform> transform = unit.GetTransform();
    // Asks for the SourceBase location with `of` in the role of the source, so the same lookup
    // gives the unit's own base when `of` is the unit.
    const auto baseOf = [](BattleObject& of, Vector3& position, Quaternion& rotation) {
        BattleSequencePlayer::GetFCMDPos(of, ELocation::SourceBase, nullptr, position, rotation);
    };
    Vector3 basePosition;
    Quaternion baseRotation;
    // The rotation is set before the position because an offset position below is turned by the
    // transform's current direction. With TargetBaseOfs that is the unit's own transform, so
    // swapping the two switches would use its old facing.
    switch (rotType) {
    case ERotationType::Direct:
        transform->SetRotation(FromEulerAngles(rotation));
        break;
    case ERotationType::SourceBaseOfs:
    case ERotationType::TargetBaseOfs:
        baseOf(rotType == ERotationType::SourceBaseOfs ? source : unit, basePosition, baseRotation);
        // The base rotation stands on the left, so the step's angles are a turn within the base's
        // frame and not the world's.
        transform->SetRotation(baseRotation * FromEulerAngles(rotation));
        break;
    // Invalid leaves the rotation as it is; the position has the same rule below.
    default:
        break;
    }
    switch (posType) {
    case EPositionType::Direct:
        transform->SetPosition(position);
        break;
    case EPositionType::DirectWithModelOf:
        transform->SetPosition(position + unit.GetModelOfs(true));
        break;
    case EPositionType::SourceBaseOfs:
    case EPositionType::TargetBaseOfs: {
        BattleObject& of = posType == EPositionType::SourceBaseOfs ? source : unit;
        baseOf(of, basePosition, baseRotation);
        // The starting point is the base position from the lookup, but the offset's direction
        // comes from the live transform of `of`, not from baseRotation.
        transform->SetPosition(basePosition + of.GetTransform()->TransformDirection(position));
        break;
    }
    default:
        break;
    }
    // Comes last, when the transform has its final values, and runs even if neither type changed
    // anything.
    unit.ResetSpring();
}

Result BattleSeq_SetPos::UpdateFCMD(Ref<BattleObject> source, float)
{
    // Mapped by name, since this enum gives All the number 3 and isn't the type GetPerfTargets
    // takes. Anything but All and Target falls back to the source.
    const std::shared_ptr<Objects> targets =
        GetPerfTargets(source, targetType == ETarget::All      ? ETargetBase::All
                               : targetType == ETarget::Target ? ETargetBase::Target
                                                               : ETargetBase::Source);
    // The loop walks a copy, so a change to the shared list during Place can't break the
    // iteration.
    for (const Ref<BattleObject>& target : Objects(*targets)) {
        if (const Ref<BattleUnit> unit = target.As<BattleUnit>())
            Place(*source, *unit);
    }
    return Result::Ok;
}

void BattleSeq_SetPos::ListFields(Fields& fields)
{
    BattleSeq_Base::ListFields(fields);
    FIELDS(fields, targetType, posType, rotType, position, rotation);
}

Result BattleSeq_SetScale::UpdateFCMD(Ref<BattleObject> source, float)
{
    // Acts on the source alone; a source that isn't a unit is passed over and the step still
    // reports Ok.
    if (const Ref<BattleUnit> unit = source.As<BattleUnit>(); unit && targetType == ETarget::Source)
        unit->ApplyModelScale(scale);
    return Result::Ok;
}

void BattleSeq_SetScale::ListFields(Fields& fields)
{
    BattleSeq_Base::ListFields(fields);
    FIELDS(fields, targetType, scale);
}

Result BattleSeq_AdjustAvatar::UpdateFCMD(Ref<BattleObject> source, float)
{
    const Ref<BattleUnit> unit = source.As<BattleUnit>();
    if (!unit)
        return Result::Ok;
    switch (mode) {
    case EMode::Unscale:
        unit->AdjustAvatarTransform(true);
        break;
    case EMode::Scale:
        unit->AdjustAvatarTransform(false);
        break;
    case EMode::FromMotion:
        if (const Ref<Animator> animator = unit->Animator()) {
            // The store belongs to the controller now on the animator. A Unit flag of 0 gives
            // true, the same as Unscale, and any other value gives false, as Scale does. Without
            // an animator or a store the avatar isn't touched.
            if (const auto store = unit->GetAnimStore(animator->Controller().Get()))
                unit->AdjustAvatarTransform(store->GetFlag(BattleUnitAnimStore::ECtrlType::Unit) == 0);
        }
        break;
    }
    return Result::Ok;
}

void BattleSeq_AdjustAvatar::ListFields(Fields& fields)
{
    BattleSeq_Base::ListFields(fields);
    FIELDS(fields, targetType, mode);
}

Result BattleSeq_DispChara::UpdateFCMD(Ref<BattleObject> source, float)
{
    const std::shared_ptr<BattlePerformance>& perf = source->PerfReq();
    const BattleFCMDWork* work = source->FCMDWork();
    // Any one of three things stops the step: the performance's mask, the source check or the flag
    // check. A missing performance or work can't stop it, so a source without work skips the flag
    // check.
    if ((perf && perf->IsMask_DispChara) || !PassesSourceCheck(sourceCheck, *source) ||
        (work && !flagCheck.Check(*work)))
        return Result::Ok;
    // Units set directly replace the targetType lookup altogether. Either way the list is copied
    // before any object is shown or hidden.
    const Objects targets = directUnits.empty() ? *GetPerfTargets(source, targetType) : directUnits;
    for (const Ref<BattleObject>& target : targets) {
        // An entry can be null, and it is skipped without ending the loop.
        if (target)
            target->SetDispChara(isDisp);
    }
    return Result::Ok;
}

void BattleSeq_DispChara::ListFields(Fields& fields)
{
    BattleSeq_Base::ListFields(fields);
    // directUnits and isForce aren't listed, so they have to be set in code.
    FIELDS(fields, targetType, isDisp, sourceCheck, flagCheck);
}

} // namespace VQX::Battle
