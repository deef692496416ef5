/*
 * Keeps the state a playing sequence works on: animator tracks, move tracks, sub-command lists and
 * cutscene data. Tracks are given seconds of the sequence clock and subtract their own start time,
 * so that clock can be held without the tracks counting time themselves. They are made on demand
 * and looked up by animator or by unit, which gives an animator one track however often steps ask
 * for it. The work area owns the tracks and lends out raw pointers, which are good only while the
 * track stays in its list.
 */
#include "game/battle/presentation/sequence/BattleFCMDWork.h"

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/presentation/BattleSeq_Base.h"
#include "game/battle/units/BattleUnit.h"
#include "game/battle/units/BattleUnitAnimStore.h"
#include "game/data/master/tables/Skill.h"

#include <algorithm>
#include <cmath>

namespace VQX::Battle {
namespace {

constexpr float FramesPerSecond = 30;

// Callers rule out durations below MinDuration first, since 0 / 0 would give NaN here. Past the
// end the clamp holds 1: 0.6 s into a 0.5 s move gives 1, not 1.2.
float Progress(float time, float duration)
{
    return std::clamp(time / duration, 0.0f, 1.0f);
}

template <class Track>
void Recycle(std::vector<std::shared_ptr<Track>>& tracks, std::size_t capacity)
{
    tracks.clear();
    tracks.reserve(capacity);
}

} // namespace

void BattleFCMDAnimInfo::SetStateNameHash(int hash)
{
    _prevStateNameHash = _nowStateNameHash;
    _nowStateNameHash = hash;
}

// With a start time of 1, t = 1.05 leaves 0.05 s, or 1.5 frames at 30 a second: frame 1 is
// returned and the state is sampled at 1/30 s. Before its start time a track holds at frame 0.
int BattleFCMDAnimInfo::UpdateInFixedTime(float t, bool isDeferred)
{
    if (isNoUpdate)
        return 0;
    curTime = std::max(t - startTime, 0.0f);
    const int frame = static_cast<int>(curTime * FramesPerSecond);
    const float sampleTime = static_cast<float>(frame) / FramesPerSecond;
    if (_nowStateNameHash != 0 && animator) {
        // An earlier sample left the speed at 0.
        animator->SetSpeed(1);
        if (animator->Controller()) {
            OnChangeAnim();
            animator->PlayInFixedTime(_nowStateNameHash, 0, sampleTime);
        }
        // Stopped before its evaluation, so that the frame does not evaluate it a second time.
        animator->SetSpeed(0);
        if (!isDeferred && animator->IsActiveAndEnabled())
            animator->Update(0);
    }
    // With both hashes equal, later samples report no change to the unit until SetStateNameHash
    // stores a different state.
    _prevStateNameHash = _nowStateNameHash;
    return frame;
}

void BattleFCMDAnimInfo::PlayAnimOuter(int hash, float inStartTime, float runningTime)
{
    SetStateNameHash(hash);
    startTime = inStartTime;
    UpdateInFixedTime(runningTime);
}

// Reads the controller without a check: UpdateInFixedTime calls this once it has found both the
// animator and its controller.
void BattleFCMDAnimInfo::OnChangeAnim()
{
    if (unit && _nowStateNameHash != _prevStateNameHash)
        unit->OnPrePlayAnim(_nowStateNameHash, animator->Controller().Get(), _prevStateNameHash);
}

void BattleFCMDMoveInfo::Update(float t)
{
    curTime = std::max(t - startTime, 0.0f);
    Apply();
}

Vector3 BattleFCMDMoveInfo::GetIntrPosition() const
{
    if (durationMovSecond < MinDuration)
        return targetPosition;
    return Lerp(startPosition, targetPosition, Progress(curTime, durationMovSecond));
}

// A move below MinDuration puts the turn at its target too, whatever the turn's own length.
// Otherwise the two run separately: with a 0.5 s move and a 0.2 s turn, 0.1 s in, the unit is a
// fifth of the way there and half turned.
Quaternion BattleFCMDMoveInfo::GetIntrRotation() const
{
    if (durationMovSecond < MinDuration)
        return targetRotation;
    const float turn = durationRotSecond < 0 ? durationMovSecond : durationRotSecond;
    return Slerp(startRotation, targetRotation, turn < MinDuration ? 1.0f : Progress(curTime, turn));
}

bool BattleFCMDMoveInfo::IsEnd() const
{
    return curTime >= durationMovSecond && (durationRotSecond < 0 || curTime >= durationRotSecond);
}

void BattleFCMDMoveInfo::Apply() const
{
    if (!unit)
        return;
    const Ref<Transform> transform = unit->GetTransform();
    transform->SetPosition(GetIntrPosition());
    transform->SetRotation(GetIntrRotation());
}

void BattleFCMDSubCommand::Reset()
{
    indexCMD = 0;
    cmds.clear();
}

// With t = 0.5, 15 frames come off each step, so one at frame 20 is due at frame 5 of the
// restarted clock. A step whose frame drops to 0 or below is due at once. The shift is written
// into the step objects, so a second call shifts them again.
void BattleFCMDSubCommand::AdustZero(float t)
{
    const int frames = static_cast<int>(t * FramesPerSecond);
    for (const std::shared_ptr<BattleSeq_Base>& step : cmds) {
        if (step)
            step->frame -= frames;
    }
}

void BattleFCMDCutsceneInfo::Reset()
{
    cutName.clear();
    if (ohgiAnimStore)
        ohgiAnimStore->Destroy();
    ohgiAnimStore.reset();
    cutsceneAnimatorList.clear();
    charaList.clear();
    isCutsceneEnd = false;
    isVictory = false;
    cutscene = nullptr;
}

BattleFCMDWork::BattleFCMDWork(bool isNeedCutsceneWork)
{
    animatorInfo.reserve(TrackCapacity);
    moveInfo.reserve(TrackCapacity);
    loadedAnimStore.reserve(TrackCapacity);
    subCmdList.reserve(SubCommandCapacity);
    // Otherwise the pointer stays null, so code that reads cutsceneInfo has to test it.
    if (isNeedCutsceneWork)
        cutsceneInfo = std::make_unique<BattleFCMDCutsceneInfo>();
}

BattleFCMDAnimInfo* BattleFCMDWork::GetAnimatorInfo(const Animator* inAnimator) const
{
    const auto found = std::ranges::find_if(
        animatorInfo, [inAnimator](const auto& track) { return track->animator.Get() == inAnimator; });
    return found == animatorInfo.end() ? nullptr : found->get();
}

BattleFCMDMoveInfo* BattleFCMDWork::GetMoveInfo(const BattleObject* obj) const
{
    const auto* unit = dynamic_cast<const BattleUnit*>(obj);
    if (!unit)
        return nullptr;
    const auto found = std::ranges::find_if(moveInfo, [unit](const auto& track) { return track->unit.Get() == unit; });
    return found == moveInfo.end() ? nullptr : found->get();
}

// An existing track comes back with its old times and state, so the caller sets whatever its new
// motion needs.
BattleFCMDAnimInfo* BattleFCMDWork::NewFCMDAnimInfo(const Ref<Animator>& inAnimator)
{
    if (!inAnimator)
        return nullptr;
    if (BattleFCMDAnimInfo* track = GetAnimatorInfo(inAnimator.Get()))
        return track;
    auto track = std::make_shared<BattleFCMDAnimInfo>();
    track->animator = inAnimator;
    animatorInfo.push_back(track);
    return track.get();
}

BattleFCMDMoveInfo* BattleFCMDWork::NewFCMDMoveInfo(const Ref<BattleUnit>& target)
{
    if (BattleFCMDMoveInfo* track = GetMoveInfo(target.Get()))
        return track;
    auto track = std::make_shared<BattleFCMDMoveInfo>();
    track->unit = target;
    moveInfo.push_back(track);
    return track.get();
}

bool BattleFCMDWork::AnySubCommandRunning() const
{
    return std::ranges::any_of(subCmdList, [](const auto& sub) { return !sub->IsEnd(); });
}

void BattleFCMDWork::Reset()
{
    fcmdData = nullptr;
    refAnimator = nullptr;
    refStateNameHash = 0;
    startTime = 0;
    pauseDuration = 0;
    Recycle(animatorInfo, TrackCapacity);
    Recycle(moveInfo, TrackCapacity);
    sourceMasterId.clear();
    skillDesc.reset();
    skillMotionMasterId.clear();
    skillSoundMasterId.clear();
    for (const std::shared_ptr<BattleUnitAnimStore>& store : loadedAnimStore)
        store->Destroy();
    loadedAnimStore.clear();
    if (cutsceneInfo)
        cutsceneInfo->Reset();
    flagSlots.fill(false);
    // Each list is emptied before it is let go: PreWaitFrameFCMD may still hold the sub-command,
    // and an empty list at index 0 reads as ended.
    for (const auto& sub : subCmdList)
        sub->Reset();
    subCmdList.clear();
}

std::string BattleFCMDWork::SkillMasterId() const
{
    return skillDesc ? std::string(skillDesc->SkillMasterID()) : std::string();
}

std::string BattleFCMDWork::SkillName() const
{
    if (!skillDesc)
        return {};
    // A skill without a name goes by its master ID.
    std::string name = skillDesc->SkillName();
    return name.empty() ? SkillMasterId() : name;
}

} // namespace VQX::Battle
