#pragma once

#include "engine/animation/Animator.h"
#include "game/Prelude.h"

// Waits for an animator's states. They usually come in pairs:
//
//     animator->SetTrigger("IN");
//     co_await WaitForAnimatorPlayStart(animator, "IN");
//     co_await WaitForAnimatorPlayEnd(animator, "IN");
//
// which is what `co_await TriggerAndWait(animator, "IN")` does. A wait on a missing animator ends at once.
namespace VQX {

class WaitForAnimatorBase {
public:
    WaitForAnimatorBase(Ref<Animator> animator, const AnimatorName& state, bool isUseFullPath = false,
                        int layerIndex = 0);

    // Of the current state; 0 without an animator or a controller.
    static int GetStateHashValue(Ref<Animator> animator, bool isUseFullPath = false, int layerIndex = 0);
    static bool IsEqualHashValue(Ref<Animator> animator, const AnimatorName& state, bool isUseFullPath = false,
                                 int layerIndex = 0);
    // Also true when the animator is in another state.
    static bool IsAnimPlayEnd(Ref<Animator> animator, const AnimatorName& state, bool isUseFullPath = false,
                              int layerIndex = 0);
    static bool IsCurrentAnimPlayEnd(Ref<Animator> animator, int layerIndex = 0);

protected:
    Ref<Animator> animator;
    bool isUseFullPath;
    int hashValue;
    int layerIndex;
};

// Until the animator is in the state.
class WaitForAnimatorPlayStart : public WaitForAnimatorBase {
public:
    using WaitForAnimatorBase::WaitForAnimatorBase;

    static bool IsKeepWaiting(Ref<Animator> animator, const AnimatorName& state, bool isUseFullPath = false,
                              int layerIndex = 0);
    bool IsDone() const { return !IsKeepWaiting(animator, hashValue, isUseFullPath, layerIndex); }
};

// Until the state has played to its end, or the animator is in another.
class WaitForAnimatorPlayEnd : public WaitForAnimatorBase {
public:
    using WaitForAnimatorBase::WaitForAnimatorBase;

    static bool IsKeepWaiting(Ref<Animator> animator, const AnimatorName& state, bool isUseFullPath = false,
                              int layerIndex = 0);
    bool IsDone() const { return !IsKeepWaiting(animator, hashValue, isUseFullPath, layerIndex); }
};

// Waits for the state to start and then to end.
Task WaitForAnimatorPlay(Ref<Animator> animator, AnimatorName state);
// Sets the trigger of the state's name first.
Task TriggerAndWait(Ref<Animator> animator, AnimatorName state);

} // namespace VQX
