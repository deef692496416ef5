/*
 * Tells, from the animator's current state, whether a coroutine must go on waiting for a state to
 * start or to end. States are compared by hash: GetStateHashValue serves IsEqualHashValue, on
 * which both kinds of wait rest. The start has to be awaited before the end, because an animator
 * that is still in an earlier state already counts as finished.
 */
#include "game/core/util/AnimatorWaits.h"

#include "engine/base/Log.h"

namespace VQX {

WaitForAnimatorBase::WaitForAnimatorBase(Ref<Animator> animator, const AnimatorName& state, bool isUseFullPath,
                                         int layerIndex)
    : animator(animator), isUseFullPath(isUseFullPath), hashValue(state.hash), layerIndex(layerIndex)
{
    if (!animator) {
        Log::Error("WaitForAnimatorBase.Init: animator is null:hashValue={0},isUseFullPath={1},lyaerIndex={2}",
                   hashValue, isUseFullPath, layerIndex);
    }
}

int WaitForAnimatorBase::GetStateHashValue(Ref<Animator> animator, bool isUseFullPath, int layerIndex)
{
    if (!animator)
        return 0;
    const AnimatorStateInfo current = animator->GetCurrentAnimatorStateInfo(layerIndex);
    // The sought hash must be made from the same form of the name, full path or short, or the
    // comparison fails.
    return isUseFullPath ? current.fullPathHash : current.shortNameHash;
}

bool WaitForAnimatorBase::IsEqualHashValue(Ref<Animator> animator, const AnimatorName& state, bool isUseFullPath,
                                           int layerIndex)
{
    return GetStateHashValue(animator, isUseFullPath, layerIndex) == state.hash;
}

bool WaitForAnimatorBase::IsAnimPlayEnd(Ref<Animator> animator, const AnimatorName& state, bool isUseFullPath,
                                        int layerIndex)
{
    // The time matters only while the state matches: at 0.4 the sought state is not over, at 1.0
    // it is, and another state at 0.4 gives true at once.
    return !IsEqualHashValue(animator, state, isUseFullPath, layerIndex) || IsCurrentAnimPlayEnd(animator, layerIndex);
}

bool WaitForAnimatorBase::IsCurrentAnimPlayEnd(Ref<Animator> animator, int layerIndex)
{
    // Needs an animator, as there is no test for one here. The layer's current state is judged,
    // whichever it is.
    return animator->GetCurrentAnimatorStateInfo(layerIndex).normalizedTime >= 1;
}

bool WaitForAnimatorPlayStart::IsKeepWaiting(Ref<Animator> animator, const AnimatorName& state, bool isUseFullPath,
                                             int layerIndex)
{
    if (!animator) {
        Log::Warning("WaitForAnimatorPlayStart: animator is null.");
        return false;
    }
    return !IsEqualHashValue(animator, state, isUseFullPath, layerIndex);
}

bool WaitForAnimatorPlayEnd::IsKeepWaiting(Ref<Animator> animator, const AnimatorName& state, bool isUseFullPath,
                                           int layerIndex)
{
    if (!animator) {
        Log::Warning("WaitForAnimatorPlayEnd: animator is null.");
        return false;
    }
    return !IsAnimPlayEnd(animator, state, isUseFullPath, layerIndex);
}

Task WaitForAnimatorPlay(Ref<Animator> animator, AnimatorName state)
{
    // Without this wait the next could end at once, since the trigger may not have moved the
    // animator out of its old state yet.
    co_await WaitForAnimatorPlayStart(animator, state);
    co_await WaitForAnimatorPlayEnd(animator, state);
}

Task TriggerAndWait(Ref<Animator> animator, AnimatorName state)
{
    if (animator)
        animator->SetTrigger(state);
    co_await WaitForAnimatorPlay(animator, state);
}

} // namespace VQX
