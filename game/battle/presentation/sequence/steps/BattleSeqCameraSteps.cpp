/*
 * Carries out the camera steps of a battle sequence: starting a shot, raising the camera base,
 * shaking the camera and holding the sequence until a camera animation ends. A shot starts in
 * BattleSeq_Camera::UpdateFCMD, which turns sequence time into animation time; Process then finds
 * a request kind and an animator controller for the camera type, adds a base position, and hands
 * the shot to the presenter. Afterwards it records the playing animation as a track in the
 * source's BattleFCMDWork. Where several system cameras are possible, a lottery draws one using
 * switches from the target's unit row, and those switches stay in shared state between draws.
 */
#include "game/battle/presentation/sequence/steps/BattleSeqCameraSteps.h"

#include "engine/animation/Animator.h"
#include "engine/base/PerRun.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/flow/BattlePresenter.h"
#include "game/battle/presentation/BattleNames.h"
#include "game/battle/presentation/ShowLinks.h"
#include "game/battle/presentation/params/BattleSeqParam.h"
#include "game/battle/presentation/sequence/BattleFCMDPos.h"
#include "game/battle/presentation/sequence/BattleFCMDWork.h"
#include "game/battle/presentation/sequence/BattleSequencePlayer.h"
#include "game/battle/presentation/sequence/steps/BattleSeqMotionSteps.h"
#include "game/battle/units/BattlePerformance.h"
#include "game/battle/units/BattleUnit.h"
#include "game/battle/units/BattleUnitAnimStore.h"
#include "game/core/util/Util.h"

#include <algorithm>
#include <optional>

namespace VQX::Battle {
namespace {

using Result = BattleSeq_Base::EUpdateResult;
using ECamAnimType = BattleSeq_Base::ECamAnimType;
using ReqType = BattleCameraCtrl::ReqType;
using AnimStoreType = BattleUnit::AnimStoreType;

constexpr int SysAttackCount = 15;
constexpr int SysChainCount = 5;
constexpr int PercentRange = 100;

// The switches of the last lotteries: a target without a unit row is filmed as the one before it.
struct CameraLottery {
    // Slot 0 is the unit's own attack camera and slots 1 to 15 are the system cameras, hence the
    // extra element.
    std::array<bool, SysAttackCount + 1> swork_isAtkCameraValid{};
    std::array<bool, SysChainCount> swork_isChnCameraValid{};
    // Scratch list of candidate indices used by both lotteries; each clears it before filling it.
    std::vector<int> swork_CamLottery;
};
PerRun<CameraLottery> lottery;

BattleCameraCtrl* CameraCtrl()
{
    // Can be null, so callers test the result before using it.
    return ShowLinks::Camera();
}

const BattleSeqParam::UnitParam* UnitRowOf(const Ref<BattleObject>& target)
{
    const Ref<BattleUnit> unit = target.As<BattleUnit>();
    return unit ? unit->SeqUnitParam() : nullptr;
}

int DrawCandidate(const std::vector<int>& candidates)
{
    // The list must not be empty, which both lotteries ensure by adding a fallback first. The
    // index also relies on the upper bound being left out: three candidates need a draw of 0, 1 or
    // 2.
    return candidates[static_cast<std::size_t>(Util::GetRandomInt(0, static_cast<int>(candidates.size())))];
}

ReqType Offset(ReqType first, int by)
{
    // Works only while the requests counted from first have consecutive values in the enum.
    return static_cast<ReqType>(static_cast<int>(first) + by);
}

// Where a camera kind's animator controller comes from: the system camera set, one of the source unit's motion sets,
// or nowhere (a fixed camera).
enum class CameraSource { None, System, Battle, Enter, Victory, Chain };

// The camera kinds that map to one request and one controller whatever the sequence.
struct FixedCamera {
    ECamAnimType type;
    ReqType kind;
    CameraSource source;
};
// GetCameraAnimInfo looks here before anything else, so a type listed in this table never reaches
// its switch or its range checks.
constexpr FixedCamera FixedCameras[] = {
    {ECamAnimType::Default, ReqType::__BaseSEL, CameraSource::System},
    {ECamAnimType::Enter, ReqType::Enter, CameraSource::Enter},
    {ECamAnimType::Victory, ReqType::Vic, CameraSource::Victory},
    {ECamAnimType::Lose, ReqType::Lose00, CameraSource::System},
    {ECamAnimType::CommandSelect, ReqType::Fix, CameraSource::None},
    {ECamAnimType::Chain, ReqType::Chain, CameraSource::Chain},
    {ECamAnimType::__Attack00SEL, ReqType::__Attack00SEL, CameraSource::Battle},
    {ECamAnimType::__Attack01SEL, ReqType::__Attack01SEL, CameraSource::Battle},
};

const FixedCamera* FixedCameraOf(ECamAnimType type)
{
    // Null tells the caller that the type depends on the sequence or belongs to a numbered range.
    // A found pointer stays valid because the table is static.
    const auto found = std::ranges::find(FixedCameras, type, &FixedCamera::type);
    return found == std::end(FixedCameras) ? nullptr : &*found;
}

Asset<AnimatorController> ControllerOf(CameraSource source, BattleUnit* unit, const Asset<AnimatorController>& sys)
{
    // A source that is not a unit gets a null controller here, while the System case still works
    // for it.
    const auto unitCamera = [unit](AnimStoreType type) { return unit ? unit->GetAnimCtrl(type, true) : nullptr; };
    switch (source) {
    case CameraSource::System:
        return sys;
    case CameraSource::Battle:
        return unitCamera(AnimStoreType::Battle);
    case CameraSource::Enter:
        return unitCamera(AnimStoreType::Enter);
    case CameraSource::Victory:
        return unitCamera(AnimStoreType::Victory);
    case CameraSource::Chain:
        return unitCamera(AnimStoreType::Chain);
    case CameraSource::None:
        break;
    }
    return nullptr;
}

// The numbered attack cameras and the system attack cameras map in order onto their requests.
bool IsInRange(ECamAnimType type, ECamAnimType first, ECamAnimType last)
{
    // Both ends are included, so the test depends on the declaration order of the camera types.
    return static_cast<int>(type) >= static_cast<int>(first) && static_cast<int>(type) <= static_cast<int>(last);
}

int IndexIn(ECamAnimType type, ECamAnimType first)
{
    return static_cast<int>(type) - static_cast<int>(first);
}

// The state the source's animator plays in this sequence.
int SourceStateHash(const BattleUnit& unit)
{
    const BattleFCMDWork* work = unit.FCMDWork();
    // The track is looked up by the unit's animator; without work, animator or track the result is
    // 0.
    const BattleFCMDAnimInfo* track = work && unit.Animator() ? work->GetAnimatorInfo(unit.Animator().Get()) : nullptr;
    return track ? track->stateNameHash() : 0;
}

BattleFCMDAnimInfo* CameraTrack(BattleFCMDWork& work, const Ref<Camera>& camera)
{
    // One track is kept per camera, so a later shot on the same camera overwrites the earlier
    // entry instead of adding a second one.
    for (const auto& track : work.animatorInfo) {
        if (track->camera == camera)
            return track.get();
    }
    // The new track has no camera yet; the caller must set it, or the next search will not find
    // this entry. The list holds shared pointers, so the returned raw pointer survives growth of
    // the list but not removal of the entry.
    work.animatorInfo.push_back(std::make_shared<BattleFCMDAnimInfo>());
    return work.animatorInfo.back().get();
}

} // namespace

ENGINE_KIND(BattleSeq_Base, BattleSeq_Camera, "Camera");
ENGINE_KIND(BattleSeq_Base, BattleSeq_CameraBaseAdd, "CameraBaseAdd");
ENGINE_KIND(BattleSeq_Base, BattleSeq_CameraShake, "CameraShake");
ENGINE_KIND(BattleSeq_Base, BattleSeq_WaitCamera, "WaitCamera");

ENUM_NAMES(BattleSeq_CameraBaseAdd::EMode, Direct, FromMotion)

ECamAnimType BattleSeq_Camera::LotteryAtkCamera(const Ref<BattleObject>& target, ECamAnimType unitAtkCam)
{
    CameraLottery& work = *lottery;
    auto& valid = work.swork_isAtkCameraValid;
    if (const BattleSeqParam::UnitParam* row = UnitRowOf(target)) {
        const std::array<int, SysAttackCount> sys{row->cam_s1,  row->cam_s2,  row->cam_s3,  row->cam_s4,  row->cam_s5,
                                                  row->cam_s6,  row->cam_s7,  row->cam_s8,  row->cam_s9,  row->cam_s10,
                                                  row->cam_s11, row->cam_s12, row->cam_s13, row->cam_s14, row->cam_s15};
        // The switches are overwritten only when the target has a row. Otherwise the lottery below
        // runs on what the previous call left, including its narrowing to either the unit camera
        // or the system cameras.
        valid[0] = row->cam_u1 != 0;
        for (int i = 0; i < SysAttackCount; ++i)
            valid[static_cast<std::size_t>(i + 1)] = sys[static_cast<std::size_t>(i)] != 0;
        const int indivPercent = ShowLinks::Times().value_or(BattleTimeParam{}).attackCameraIndivPercent;
        const bool anySystem = std::any_of(valid.begin() + 1, valid.end(), [](bool on) { return on; });
        // The percentage decides between the two groups before a camera is drawn. With
        // indivPercent at 30, a roll of 29 clears the system slots and a roll of 30 clears the
        // unit slot. If no system camera is on, the unit slot survives a failed roll and is the
        // only candidate.
        if (valid[0] && Util::GetRandomInt(0, PercentRange) < indivPercent)
            std::fill(valid.begin() + 1, valid.end(), false);
        else if (anySystem)
            valid[0] = false;
    }
    work.swork_CamLottery.clear();
    for (int i = 0; i <= SysAttackCount; ++i) {
        if (valid[static_cast<std::size_t>(i)])
            work.swork_CamLottery.push_back(i);
    }
    // With every switch off, the first system camera is used, so the draw always has a candidate.
    if (work.swork_CamLottery.empty())
        work.swork_CamLottery.push_back(1);
    const int chosen = DrawCandidate(work.swork_CamLottery);
    if (chosen == 0)
        return unitAtkCam;
    // Slot 1 is the first system camera, hence the minus one: a chosen 3 gives __SysAttack01 plus
    // 2. GetCameraAnimInfo later turns that type into the matching request.
    return static_cast<ECamAnimType>(static_cast<int>(ECamAnimType::__SysAttack01) + chosen - 1);
}

BattleCameraCtrl::ReqType BattleSeq_Camera::LotterySysChnCamera(const Ref<BattleObject>& target)
{
    CameraLottery& work = *lottery;
    if (const BattleSeqParam::UnitParam* row = UnitRowOf(target)) {
        // Unlike the attack lottery, there is no unit camera and no percentage here: switched-on
        // cameras go straight into one draw. With only cam_c2 and cam_c4 on, the candidates are 1
        // and 3, and the result is SysChain01 plus 1 or plus 3.
        const std::array<int, SysChainCount> switches{row->cam_c1, row->cam_c2, row->cam_c3, row->cam_c4, row->cam_c5};
        for (std::size_t i = 0; i < switches.size(); ++i)
            work.swork_isChnCameraValid[i] = switches[i] != 0;
    }
    work.swork_CamLottery.clear();
    for (int i = 0; i < SysChainCount; ++i) {
        if (work.swork_isChnCameraValid[static_cast<std::size_t>(i)])
            work.swork_CamLottery.push_back(i);
    }
    // Falls back to SysChain01 when no switch is on.
    if (work.swork_CamLottery.empty())
        work.swork_CamLottery.push_back(0);
    return Offset(ReqType::SysChain01, DrawCandidate(work.swork_CamLottery));
}

Result BattleSeq_Camera::UpdateFCMD(Ref<BattleObject> source, float curTime)
{
    // A masked performance leaves before any request, so neither the stage nor the camera track
    // changes.
    const std::shared_ptr<BattlePerformance>& perf = source->PerfReq();
    if (perf && perf->IsMask_Camra)
        return Result::Ok;
    // The step's frame becomes seconds on the sequence clock, and the rest of curTime is how far
    // the animation should already be. At 30 frames per second, frame 60 starts at 2.0 s; an
    // update at 2.1 s opens the shot 0.1 s in.
    const float start = static_cast<float>(frame) / BattleSequencePlayer::FramesPerSecond;
    Process(source, start, curTime - start);
    return Result::Ok;
}

void BattleSeq_Camera::GetBaseLocation(BattleObject& source, Vector3& position, Quaternion& rotation,
                                       std::optional<Vector3>& mainCameraRotation) const
{
    // These values stand for Default, and for CommandSelect when no command camera pose exists.
    position = Vector3(0);
    rotation = NoRotation;
    switch (animType) {
    case ECamAnimType::CommandSelect:
        if (const std::optional<CameraPose> pose = ShowLinks::CommandCamera()) {
            position = pose->position;
            rotation = FromEulerAngles(pose->eulerDegrees);
        }
        return;
    case ECamAnimType::Default:
        return;
    default:
        break;
    }
    BattleSequencePlayer::GetFCMDPos(source, baseLocation, nullptr, position, rotation);
    auto* unit = dynamic_cast<BattleUnit*>(&source);
    if (animType != ECamAnimType::Lose || !unit)
        return;
    if (const BattleSeqParam::UnitParam* row = unit->SeqUnitParam()) {
        // The row's offset is turned by the unit's rotation, so it is measured along the unit's
        // own axes and follows its facing. Only this case fills mainCameraRotation; for other
        // types it stays as the caller passed it.
        position += unit->GetTransform()->Rotation() * Vector3(row->loscam_ofsx, row->loscam_ofsy, row->loscam_ofsz);
        mainCameraRotation = Vector3(row->loscam_rotx, row->loscam_roty, row->loscam_rotz);
    }
}

void BattleSeq_Camera::GetCameraAnimInfo(BattleObject& source, ReqType& kind,
                                         Asset<AnimatorController>& controller) const
{
    BattleCameraCtrl* camera = CameraCtrl();
    const Asset<AnimatorController> sys = camera ? camera->GetSysAnimatorController() : nullptr;
    auto* unit = dynamic_cast<BattleUnit*>(&source);
    // Invalid remains for a type that no branch below handles, and Process then drops the shot.
    kind = ReqType::Invalid;
    controller = nullptr;
    if (const FixedCamera* fixed = FixedCameraOf(animType)) {
        kind = fixed->kind;
        controller = ControllerOf(fixed->source, unit, sys);
        return;
    }
    switch (animType) {
    case ECamAnimType::Attack:
        // Depends on the state recorded in the source's track at this moment, so the attack motion
        // must be recorded before this step runs. Any state other than HashAtk01 selects
        // __Attack00SEL.
        kind =
            unit && SourceStateHash(*unit) == BattleDefine::HashAtk01 ? ReqType::__Attack01SEL : ReqType::__Attack00SEL;
        controller = ControllerOf(CameraSource::Battle, unit, sys);
        return;
    case ECamAnimType::Skill: {
        const BattleFCMDWork* work = source.FCMDWork();
        kind = ReqType::Jingi;
        // The camera belongs to the motion of the skill in progress, so its id comes from the
        // work. Without a unit or work the request is still Jingi, but with a null controller.
        controller = unit && work ? unit->GetAnimCtrlFromMotionId(work->skillMotionMasterId, true) : nullptr;
        return;
    }
    case ECamAnimType::SysChain: {
        // Only the first target's row steers the draw, even when the chain hits several. Each call
        // draws anew, so calling twice for one shot could give two different cameras.
        const std::shared_ptr<Objects> targets = GetPerfTargets(Ref<BattleObject>(&source), ETargetBase::Target);
        kind = LotterySysChnCamera(targets->empty() ? nullptr : targets->front());
        controller = sys;
        return;
    }
    default:
        break;
    }
    if (IsInRange(animType, ECamAnimType::__Attack00_00, ECamAnimType::__Attack01_01)) {
        // The distance from the first type is added to the first request, so both enums must list
        // these cameras in the same order without gaps. The third type in the range gives the
        // third request.
        kind = Offset(ReqType::Attack00_00, IndexIn(animType, ECamAnimType::__Attack00_00));
        controller = ControllerOf(CameraSource::Battle, unit, sys);
    } else if (IsInRange(animType, ECamAnimType::__SysAttack01, ECamAnimType::__SysAttack15)) {
        kind = Offset(ReqType::SysAttack01, IndexIn(animType, ECamAnimType::__SysAttack01));
        controller = sys;
    }
}

void BattleSeq_Camera::Process(const Ref<BattleObject>& source, float animStartTime, float animCurTime)
{
    BattleCameraCtrl* camera = CameraCtrl();
    BattlePresenter* stage = BattleSequencePlayer::Presenter();
    // A Default step does nothing while the base camera already plays, so it does not request that
    // shot again.
    if (!stage || !source || (animType == ECamAnimType::Default && camera && camera->IsPlayBase()))
        return;
    BattleFCMDWork* work = source->FCMDWork();
    // The flag check needs a work; a source without one has to pass only the source check.
    if (!PassesSourceCheck(sourceCheck, *source) || (work && !flagCheck.Check(*work)))
        return;
    ReqType kind = ReqType::Invalid;
    Asset<AnimatorController> controller;
    // Resolved before the stage is touched, so a type without a request leaves the stage as it
    // was.
    GetCameraAnimInfo(*source, kind, controller);
    // Invalid and __Chain00SEL name no request; the content check refuses them.
    if (kind == ReqType::Invalid)
        return;
    stage->SetDispOffAllPop(animType != ECamAnimType::Default, false, true);
    // The shot's startTime is the position inside the animation, whereas the track's startTime
    // further down is a time on the sequence clock.
    CameraShot shot{
        .kind = kind, .startTime = animCurTime, .controller = controller, .nearClip = nearClip, .farClip = farClip};
    GetBaseLocation(*source, shot.position, shot.rotation, shot.mainCameraRotation);
    stage->RequestCameraShot(shot);
    // The sequence's clock follows the animation that the camera now plays.
    if (!work || !camera)
        return;
    // Must follow the shot request, because the animator and state hash copied below are those the
    // camera control reports as current.
    BattleFCMDAnimInfo* track = CameraTrack(*work, camera->CameraMain());
    track->isNoUpdate = animType == ECamAnimType::Default;
    track->camera = camera->CameraMain();
    track->unit = nullptr;
    track->animator = camera->CurrentAnimator();
    track->SetStateNameHash(camera->CurrentAnimHash());
    // The two times add up to the sequence time of this update: a start of 2.0 s and 0.1 s elapsed
    // make 2.1 s.
    track->startTime = animStartTime;
    track->curTime = animCurTime;
}

void BattleSeq_Camera::ListFields(Fields& fields)
{
    BattleSeq_Base::ListFields(fields);
    FIELDS(fields, animType, baseLocation, nearClip, farClip, sourceCheck, flagCheck, directReq);
}

Result BattleSeq_CameraBaseAdd::UpdateFCMD(Ref<BattleObject> source, float)
{
    BattlePresenter* stage = BattleSequencePlayer::Presenter();
    if (!stage)
        return Result::Ok;
    const Ref<BattleUnit> unit = source.As<BattleUnit>();
    // Stays 0 in FromMotion mode when there is no unit, animator or store for the controller. The
    // request below is sent even then.
    float raise = 0;
    if (mode == EMode::Direct) {
        raise = ofsy;
    } else if (unit && unit->Animator()) {
        // The store is chosen by the controller now on the animator, so the motion's controller
        // must be set before this step runs.
        if (const auto store = unit->GetAnimStore(unit->Animator()->Controller().Get()))
            raise = store->GetFParam(BattleUnitAnimStore::ECtrlType::Unit, 0);
    }
    // The model's local height is added in either mode: an ofsy of 0.5 and a model raised by 0.1
    // give 0.6.
    if (isAddDressOfs && unit && unit->ModelTransform())
        raise += unit->ModelTransform()->LocalPosition().y;
    stage->RaiseCameraBase(cameraAnimSet, raise);
    return Result::Ok;
}

void BattleSeq_CameraBaseAdd::ListFields(Fields& fields)
{
    BattleSeq_Base::ListFields(fields);
    FIELDS(fields, mode, cameraAnimSet, ofsy, isAddDressOfs);
}

Result BattleSeq_CameraShake::UpdateFCMD(Ref<BattleObject> source, float)
{
    BattlePresenter* stage = BattleSequencePlayer::Presenter();
    // The duration is authored in frames and converted before the division to keep fractions: 15
    // frames at 30 per second last 0.5 s.
    if (stage && PassesSourceCheck(sourceCheck, *source))
        stage->ShakeCamera({.seconds = static_cast<float>(duration) / BattleSequencePlayer::FramesPerSecond,
                            .strengthXZ = strength_xz,
                            .strengthY = strength_y,
                            .vibrato = vibrato,
                            .randomness = randomness});
    return Result::Ok;
}

void BattleSeq_CameraShake::ListFields(Fields& fields)
{
    BattleSeq_Base::ListFields(fields);
    FIELDS(fields, duration, strength_xz, strength_y, vibrato, randomness, sourceCheck);
}

Result BattleSeq_WaitCamera::UpdateFCMD(Ref<BattleObject>, float)
{
    BattleCameraCtrl* camera = CameraCtrl();
    // A missing camera, parent or animator ends the wait at once, so the step cannot hold the
    // sequence for an animation that it cannot observe.
    if (!camera || !camera->CameraMain())
        return Result::Ok;
    // The animation is read from the parent of the main camera's object, not from the camera
    // object itself.
    const Ref<GameObject> parent = camera->CameraMain()->GetGameObject()->Parent();
    const Ref<Animator> animator = parent ? parent->GetComponent<Animator>() : nullptr;
    if (!animator)
        return Result::Ok;
    const AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo(0);
    if (animator == camera->CurrentAnimator()) {
        // When this is the camera control's own animator, the state must also be the current
        // shot's; a different state ends the wait. At a normalizedTime of 0.98 the step retries,
        // and at 1 it is done.
        const bool isPlaying = state.shortNameHash == camera->CurrentAnimHash() && state.normalizedTime < 1;
        // The base camera is not waited for, even if its animation is still running.
        return !camera->IsPlayBase() && isPlaying ? Result::Retry : Result::Ok;
    }
    // Another animator has no known shot to compare with, so only the progress of its current
    // state counts.
    return state.normalizedTime < 1 ? Result::Retry : Result::Ok;
}

} // namespace VQX::Battle
