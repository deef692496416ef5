#include "game/core/util/AnimatorWaits.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"
#include "engine/base/Log.h"
#include "engine/canvas/CanvasGroup.h"

#include <algorithm>
#include <optional>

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
    return !IsEqualHashValue(animator, state, isUseFullPath, layerIndex) || IsCurrentAnimPlayEnd(animator, layerIndex);
}

bool WaitForAnimatorBase::IsCurrentAnimPlayEnd(Ref<Animator> animator, int layerIndex)
{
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
    co_await WaitForAnimatorPlayStart(animator, state);
    co_await WaitForAnimatorPlayEnd(animator, state);
}

Task TriggerAndWait(Ref<Animator> animator, AnimatorName state)
{
    if (animator)
        animator->SetTrigger(state);
    co_await WaitForAnimatorPlay(animator, state);
}

namespace {

constexpr std::string_view MainEntrance = "FOR_TOP_MAIN_IN";
constexpr std::string_view ButtonEntrance = "FOR_TOP_BUTTON_IN";

// The transparency at which the state's clip starts the layer's own group, if it animates it at all.
std::optional<float> StartingAlpha(const Animator& layer, const AnimatorName& state)
{
    const Asset<AnimatorController>& controller = layer.Controller();
    if (!controller)
        return std::nullopt;
    const std::shared_ptr<const AnimatorController::Graph> graph = controller->GetGraph();
    for (const AnimatorLayer& machineLayer : graph->layers) {
        const auto found = std::ranges::find(machineLayer.states, state.hash, [](const AnimatorState& each) {
            return Animator::StringToHash(each.name);
        });
        if (found == machineLayer.states.end())
            continue;
        const AnimatorController::ClipPointer clip = controller->ClipOf(machineLayer, *found);
        if (!clip)
            return std::nullopt;
        for (const AnimationTrack& track : clip->tracks) {
            if (track.path.empty() && track.component == "CanvasGroup" && track.field == "alpha")
                return track.ValueAt(found->reverse ? clip->length : 0).x;
        }
        return std::nullopt;
    }
    return std::nullopt;
}

// A trigger is taken at the next evaluation: the frame in which it is set would draw the layer at rest, a flash of
// the whole page before it comes in.
void TriggerEntrance(const Ref<Animator>& layer, const AnimatorName& entrance)
{
    if (!layer)
        return;
    HoldOutOfSightFor(layer, entrance);
    layer->SetTrigger(entrance);
}

} // namespace

bool EntranceStartsOutOfSight(const Ref<Animator>& layer, const AnimatorName& entrance)
{
    const std::optional<float> alpha = layer ? StartingAlpha(*layer, entrance) : std::nullopt;
    return alpha && *alpha <= 0;
}

void HoldOutOfSightFor(const Ref<Animator>& layer, const AnimatorName& entrance)
{
    if (!EntranceStartsOutOfSight(layer, entrance))
        return;
    if (const Ref<CanvasGroup> group = layer->GetComponent<CanvasGroup>())
        group->SetAlpha(0);
}

void HoldTopOutOfSight(const Ref<Animator>& mainPanel, const Ref<Animator>& buttonSet)
{
    HoldOutOfSightFor(mainPanel, MainEntrance);
    HoldOutOfSightFor(buttonSet, ButtonEntrance);
}

Task PlayTopIn(Ref<Animator> mainPanel, Ref<Animator> buttonSet)
{
    TriggerEntrance(mainPanel, MainEntrance);
    TriggerEntrance(buttonSet, ButtonEntrance);
    co_await WaitForAnimatorPlayStart(buttonSet, ButtonEntrance);
    co_await WaitForAnimatorPlayEnd(buttonSet, "FOR_TOP_BUTTON_STAY");
}

Task PlayTopOut(Ref<Animator> mainPanel, Ref<Animator> buttonSet)
{
    if (mainPanel)
        mainPanel->SetTrigger("FOR_TOP_MAIN_OUT");
    if (buttonSet)
        buttonSet->SetTrigger("FOR_TOP_BUTTON_OUT");
    co_await WaitForAnimatorPlay(mainPanel, "FOR_TOP_MAIN_OUT");
    co_await WaitForAnimatorPlay(buttonSet, "FOR_TOP_BUTTON_OUT");
}

} // namespace VQX
