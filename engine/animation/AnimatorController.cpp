/*
 * Merges a controller with the chain it builds on into one state graph, and tells which clip a
 * state plays. GetGraph merges on first use and keeps the result, so layers and parameters must be
 * complete by then. Overrides stay out of the graph: ClipOf looks them up on every call, so
 * SetOverride can swap a clip while pointers into the graph stay valid.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/assets/AssetDecoder.h"

#include <algorithm>

namespace Engine {
namespace {

template <class T>
void AddOrReplace(std::vector<T>& items, const T& item)
{
    const auto found = std::ranges::find(items, item.name, &T::name);
    // A replaced item keeps its place in the list; a new one goes to the end.
    if (found == items.end())
        items.push_back(item);
    else
        *found = item;
}

// A replaced state loses the ways out of it, and those into it from any state; the newer transitions are tried first.
void Extend(AnimatorLayer& layer, const AnimatorLayer& addition)
{
    for (const AnimatorState& state : addition.states) {
        AddOrReplace(layer.states, state);
        std::erase_if(layer.transitions, [&state](const AnimatorTransition& transition) {
            // The name tested is the target for a transition from any state, else the source. With
            // Run replaced, Run to Idle goes and Idle to Run stays.
            return (transition.from.empty() ? transition.to : transition.from) == state.name;
        });
    }
    // Done after the loop, which would otherwise drop the addition's own transitions too. They go
    // in front because the first open transition in this order is taken.
    layer.transitions.insert(layer.transitions.begin(), addition.transitions.begin(), addition.transitions.end());
    if (!addition.defaultState.empty())
        layer.defaultState = addition.defaultState;
}

} // namespace

ENGINE_DATA_ASSET(AnimatorController, "AnimatorController");

void AnimatorState::ListFields(Fields& fields)
{
    FIELDS(fields, name, clip, like, reverse, speed, speedParameter, behaviours);
    own.ListFields(fields);
}

bool AnimatorCondition::HoldsFor(float actual) const
{
    switch (test) {
    case Test::Equal:
        return actual == value;
    case Test::NotEqual:
        return actual != value;
    case Test::Less:
        return actual < value;
    case Test::Greater:
        return actual > value;
    }
    // Reached with a test outside the enumerators; such a condition never holds.
    return false;
}

void AnimatorCondition::ListFields(Fields& fields)
{
    FIELDS(fields, parameter, test, value);
}

void AnimatorTransition::ListFields(Fields& fields)
{
    FIELDS(fields, from, to, trigger, conditions, exitTime, fade);
}

const AnimatorState* AnimatorLayer::FindState(std::string_view stateName) const
{
    const auto found = std::ranges::find(states, stateName, &AnimatorState::name);
    return found != states.end() ? &*found : nullptr;
}

void AnimatorLayer::ListFields(Fields& fields)
{
    FIELDS(fields, name, weight, mask, defaultState, states, transitions);
}

void AnimatorParameter::ListFields(Fields& fields)
{
    FIELDS(fields, name, value);
}

void AnimatorController::Override::ListFields(Fields& fields)
{
    FIELDS(fields, original, clip);
}

Asset<AnimatorController> AnimatorController::MakeOverride(const Asset<AnimatorController>& base)
{
    auto controller = std::make_shared<AnimatorController>();
    controller->SetName(base ? base->Name() : "");
    controller->base = base;
    return Asset<AnimatorController>(std::move(controller));
}

std::shared_ptr<const AnimatorController::Graph> AnimatorController::GetGraph() const
{
    // A controller that adds no layers or parameters shares its base's graph object, so pointers
    // to states are the same in both.
    if (!graph && base && layers.empty() && parameters.empty())
        graph = base->GetGraph();
    if (graph)
        return graph;

    // The base's graph already has its own bases worked in. It is copied because the base goes on
    // using it.
    Graph merged = base ? *base->GetGraph() : Graph();
    for (const AnimatorParameter& parameter : parameters)
        AddOrReplace(merged.parameters, parameter);
    for (const AnimatorLayer& layer : layers) {
        const auto inherited = std::ranges::find(merged.layers, layer.name, &AnimatorLayer::name);
        if (inherited == merged.layers.end())
            merged.layers.push_back(layer);
        else
            Extend(*inherited, layer);
    }
    graph = std::make_shared<const Graph>(std::move(merged));
    return graph;
}

void AnimatorController::SetOverride(const std::string& originalName, const Asset<AnimationClip>& clip)
{
    std::erase_if(overrides, [&originalName](const Override& entry) { return entry.original == originalName; });
    overrides.push_back({originalName, clip});
    ++revision;
}

Asset<AnimationClip> AnimatorController::FindOverride(const std::string& originalName) const
{
    const auto found = std::ranges::find(overrides, originalName, &Override::original);
    // An entry without a clip counts as none, so an override in the base shows through again.
    if (found != overrides.end() && found->clip)
        return found->clip;
    return base ? base->FindOverride(originalName) : Asset<AnimationClip>();
}

AnimatorController::ClipPointer AnimatorController::ClipOf(const AnimatorLayer& layer, const AnimatorState& state) const
{
    // Followed one step: that state's own `like` is not looked at. A name that the layer lacks
    // leaves the state to itself.
    const AnimatorState* model = state.like.empty() ? nullptr : layer.FindState(state.like);
    const AnimatorState& owner = model ? *model : state;
    // Looked up by the owner's clip name, so an override also reaches the states that are like it.
    Asset<AnimationClip> clip = FindOverride(owner.clip ? owner.clip->data.name : owner.own.name);
    if (!clip)
        clip = owner.clip;
    // Either pointer shares ownership of the whole that holds the clip, the asset or the graph. An
    // inline clip lives inside its state, so `state` must come from this controller's graph to be
    // kept alive.
    return clip ? ClipPointer(clip.Shared(), &clip->data) : ClipPointer(GetGraph(), &owner.own);
}

std::vector<AnimatorController::ClipPointer> AnimatorController::Clips() const
{
    std::vector<ClipPointer> clips;
    for (const AnimatorLayer& layer : GetGraph()->layers) {
        for (const AnimatorState& state : layer.states)
            clips.push_back(ClipOf(layer, state));
    }
    return clips;
}

void AnimatorController::ListFields(Fields& fields)
{
    FIELDS(fields, base, layers, parameters, overrides);
}

} // namespace Engine
