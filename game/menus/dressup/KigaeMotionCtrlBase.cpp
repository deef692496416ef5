/*
 * Swaps motion clips into an animator's override controller and follows what layer 0 does with
 * them. StartAction records the layers, replaces the action clips, puts the layers back and pulls
 * the trigger, then leaves CheckMotion to wait for the action's state to come and end. WatchState
 * works beside it from the derived class's frame update and fires the callbacks for new states and
 * mix points. TakeMixPoints sets the two limits that WatchState compares with.
 */
#include "game/menus/dressup/KigaeMotionCtrlBase.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"

#include <vector>

namespace VQX::Menu {
namespace {

// These name the clips that the override replaces. The idle names take a suffix: "_01" gives
// "cc_idl_01" and "cc_face_idl_01".
constexpr std::string_view IdleSlot = "cc_idl";
constexpr std::string_view FaceIdleSlot = "cc_face_idl";
constexpr std::string_view ActionSlot = "cc_after_01";
constexpr std::string_view FaceActionSlot = "cc_face_after_01";

// What Play needs to put one layer back where it was.
struct LayerState {
    int fullPathHash;
    int shortNameHash;
    float normalizedTime;
};

std::vector<LayerState> RecordLayers(Animator& animator)
{
    std::vector<LayerState> layers;
    for (int layer = 0; layer < animator.LayerCount(); ++layer) {
        const AnimatorStateInfo state = animator.GetCurrentAnimatorStateInfo(layer);
        layers.push_back({state.fullPathHash, state.shortNameHash, state.normalizedTime});
    }
    return layers;
}

void Notify(const std::function<void()>& callback)
{
    if (callback)
        callback();
}

} // namespace

void KigaeMotionCtrlBase::SetPause(bool isFlg)
{
    isPause = isFlg;
    if (baseAnim)
        baseAnim->SetSpeed(isFlg ? 0 : 1);
}

void KigaeMotionCtrlBase::FillIdleSlot(const KigaeMotionDetail& detail, std::string_view suffix)
{
    overrideController->SetOverride(std::string(IdleSlot).append(suffix), detail.bodyAnimClip);
    overrideController->SetOverride(std::string(FaceIdleSlot).append(suffix), detail.faceAnimClip);
}

void KigaeMotionCtrlBase::FillActionSlot(const KigaeMotionDetail& detail)
{
    overrideController->SetOverride(std::string(ActionSlot), detail.bodyAnimClip);
    overrideController->SetOverride(std::string(FaceActionSlot), detail.faceAnimClip);
}

Asset<AnimationClip> KigaeMotionCtrlBase::ActionClip() const
{
    return overrideController ? overrideController->FindOverride(std::string(ActionSlot)) : Asset<AnimationClip>{};
}

void KigaeMotionCtrlBase::StartAction(const KigaeMotionDetail& detail, Resume resume, std::string_view trigger,
                                      std::string_view actionState)
{
    // Recorded before the slot changes, so that the states and times are those from before the
    // swap.
    const std::vector<LayerState> layers = RecordLayers(*baseAnim);
    FillActionSlot(detail);
    const bool byPath = resume == Resume::EvaluateThenByPath;
    if (byPath)
        baseAnim->Update(0);
    for (std::size_t layer = 0; layer < layers.size(); ++layer) {
        const LayerState& state = layers[layer];
        const int hash = byPath ? state.fullPathHash : state.shortNameHash;
        // A hash of 0 names no state, so that layer is left alone.
        if (hash != 0)
            baseAnim->Play(hash, static_cast<int>(layer), state.normalizedTime);
    }
    if (!byPath)
        baseAnim->Update(0);
    // Pulled last, so that the action starts from the layers as they were put back.
    baseAnim->SetTrigger(trigger);
    Start(CheckMotion(std::string(actionState)));
}

KigaeMotionCtrlBase::MotionResponse KigaeMotionCtrlBase::TakeMixPoints(const KigaeMotionDetail& detail, float defStart,
                                                                       float defEnd)
{
    // A mix point of 0 is a real value and is kept; only one below 0, such as the -1 of a new
    // detail, takes the default.
    MotionResponse response{
        .voiceName = detail.motionVoice,
        .mixStartPar = detail.startMixPar >= 0 ? detail.startMixPar : defStart,
        .mixEndPar = detail.endMixPar >= 0 ? detail.endMixPar : defEnd,
    };
    motionStartTime = response.mixStartPar;
    motionEndTime = response.mixEndPar;
    return response;
}

void KigaeMotionCtrlBase::WatchState(const AnimatorStateInfo& state)
{
    // A new state clears both marks, so each mix point is reported at most once per state. Playing
    // the same state again isn't seen as new, because its path hash is unchanged.
    if (state.fullPathHash != anmPlayHash) {
        anmMotionStartAfter = false;
        anmMotionEndVerge = false;
        anmPlayHash = state.fullPathHash;
        if (callBackStartMotion)
            callBackStartMotion(StateValueOf(state));
    }
    const bool isIdle = state.IsName(idlStateName);
    if (!anmMotionStartAfter && state.normalizedTime >= motionStartTime) {
        anmMotionStartAfter = true;
        if (!isIdle)
            Notify(callBackStartIdleStartAfter);
    }
    // Tested apart from the start point: with points 0.3 and 0.8, a frame that jumps from 0.2 to
    // 0.9 reports both, the start first.
    if (!anmMotionEndVerge && state.normalizedTime >= motionEndTime) {
        anmMotionEndVerge = true;
        if (!isIdle)
            Notify(callBackStartIdleVerge);
    }
}

Task KigaeMotionCtrlBase::CheckMotion(std::string stateName)
{
    isMotionPlay = true;
    const AnimatorName state(stateName);
    // The trigger takes effect only later, so the state has to be awaited first; without this the
    // next wait would see the old state and end at once. A lost animator ends both waits.
    co_await WaitUntil([this, state] { return !baseAnim || baseAnim->GetCurrentAnimatorStateInfo(0).IsName(state); });
    co_await WaitUntil([this, state] {
        if (!baseAnim)
            return true;
        const AnimatorStateInfo current = baseAnim->GetCurrentAnimatorStateInfo(0);
        // Over when the state is left or has played through once.
        return !current.IsName(state) || current.normalizedTime >= 1;
    });
    isMotionPlay = false;
    // The flag is already cleared here, so an override sees IsMotionPlay as false.
    OnMotionEnd();
}

} // namespace VQX::Menu
