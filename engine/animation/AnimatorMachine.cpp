/*
 * Runs a controller's graph for one animator and collects what has to happen in the scene as a
 * result. Evaluate takes at most one transition per layer, advances the layers, drops the used
 * triggers and samples the pose. Events and behaviour hooks are handed back in Effects instead of
 * being run on the way, because a hook may replace the machine. Behaviour copies are keyed by the
 * address of their state, so the machine holds on to one graph for its whole life.
 */
#include "engine/animation/AnimatorMachine.h"

#include "engine/base/Fault.h"

#include <algorithm>

namespace Engine {
namespace {

// The most that a speed parameter can multiply a state's speed by, either way.
constexpr float FastestPace = 256;

} // namespace

Animator::Machine::Machine(Asset<AnimatorController> newController, std::shared_ptr<Pose> sharedPose)
    : controller(std::move(newController)), pose(std::move(sharedPose))
{
    // Never null, so code that walks the graph's layers needs no check when there is no
    // controller.
    graph = controller ? controller->GetGraph() : std::make_shared<AnimatorController::Graph>();
    Restart();
}

void Animator::Machine::Restart()
{
    triggers.clear();
    parameters.clear();
    layers.clear();
    behaviours.clear();
    notices.clear();
    if (!controller)
        return;

    // The copies must exist before the layers enter their default states below, since Enter looks
    // them up for its notices.
    for (const AnimatorLayer& layer : graph->layers) {
        for (const AnimatorState& state : layer.states) {
            for (const Asset<StateMachineBehaviour>& behaviour : state.behaviours) {
                if (behaviour)
                    behaviours[&state].push_back(behaviour->MakeCopy());
            }
        }
    }

    for (const AnimatorParameter& parameter : graph->parameters)
        parameters[StringToHash(parameter.name)] = parameter.value;
    for (const AnimatorLayer& layer : graph->layers) {
        layers.emplace_back(layer);
        if (const AnimatorState* state = layer.FindState(layer.defaultState))
            Enter(layers.back(), *state, 0);
    }
}

void Animator::Machine::MarkDirty()
{
    for (LayerPlayer& layer : layers)
        layer.MarkDirty();
}

LayerPlayer* Animator::Machine::Layer(int index)
{
    return index >= 0 && index < LayerCount() ? &layers[index] : nullptr;
}

LayerPlayer* Animator::Machine::LayerWith(const AnimatorName& state, int index)
{
    for (LayerPlayer& layer : layers) {
        if ((index == AnyLayer || &layer == Layer(index)) && layer.FindState(state))
            return &layer;
    }
    return nullptr;
}

void Animator::Machine::Enter(LayerPlayer& layer, const AnimatorState& state, float fadeSeconds)
{
    if (!controller)
        return;
    // Must come before the change, as Notify reads the layer's present state and time. Entering
    // the state that is already playing leaves both an Exit and an Enter.
    Notify(Notice::Kind::Exit, layer);
    layer.Enter(state, controller->ClipOf(layer.Layer(), state), fadeSeconds);
    Notify(Notice::Kind::Enter, layer);
}

void Animator::Machine::Notify(Notice::Kind kind, const LayerPlayer& layer)
{
    const auto found = layer.State() ? behaviours.find(layer.State()) : behaviours.end();
    if (found != behaviours.end()) {
        // The distance from the first element, so `layer` must be an element of `layers` and not a
        // copy.
        const int index = static_cast<int>(&layer - layers.data());
        // The notice has its own info and shares ownership of the behaviours, so it can be told
        // after the layer has moved on or the machine is gone.
        notices.push_back({kind, index, layer.Info(), found->second});
    }
}

void Animator::Machine::Tell(Animator& animator, const Notice& notice)
{
    for (const auto& behaviour : notice.behaviours) {
        // Asked again before each hook, because the one before may have destroyed the animator.
        if (!animator.IsAlive())
            return;
        RunGuarded("a state's behaviour", [&] {
            if (notice.kind == Notice::Kind::Enter)
                behaviour->OnStateEnter(animator, notice.state, notice.layer);
            else if (notice.kind == Notice::Kind::Update)
                behaviour->OnStateUpdate(animator, notice.state, notice.layer);
            else
                behaviour->OnStateExit(animator, notice.state, notice.layer);
        });
    }
}

std::vector<std::shared_ptr<StateMachineBehaviour>> Animator::Machine::AllBehaviours() const
{
    std::vector<std::shared_ptr<StateMachineBehaviour>> all;
    // Goes by the graph because the map is ordered by address, not by layer.
    for (const AnimatorLayer& layer : graph->layers) {
        for (const AnimatorState& state : layer.states) {
            if (const auto found = behaviours.find(&state); found != behaviours.end())
                std::ranges::copy(found->second, std::back_inserter(all));
        }
    }
    return all;
}

void Animator::Machine::SetTrigger(int hash)
{
    const auto listensTo = [hash](const LayerPlayer& layer) {
        return std::ranges::any_of(layer.Layer().transitions, [hash](const AnimatorTransition& transition) {
            return StringToHash(transition.trigger) == hash;
        });
    };
    // Setting a held trigger again moves it to the back: with A, B held, setting A gives B, A.
    ResetTrigger(hash);
    // 0 is the hash of the empty name, which would match every transition that has no trigger.
    if (hash != 0 && std::ranges::any_of(layers, listensTo))
        triggers.push_back(hash);
}

void Animator::Machine::ResetTrigger(int hash)
{
    std::erase(triggers, hash);
}

void Animator::Machine::SetParameter(int hash, float value)
{
    parameters[hash] = value;
}

float Animator::Machine::Parameter(int hash) const
{
    const auto found = parameters.find(hash);
    return found != parameters.end() ? found->second : 0;
}

Animator::Machine::Effects Animator::Machine::Evaluate(GameObject& root, float seconds, bool holdFresh)
{
    Effects effects;
    if (!controller)
        return effects;
    FollowOverrides();

    // One trigger can move several layers, so it is used up only after all have seen it.
    std::vector<int> usedTriggers;
    for (LayerPlayer& layer : layers) {
        const AnimatorTransition* transition = FindTransition(layer);
        const AnimatorState* next = transition ? layer.Layer().FindState(transition->to) : nullptr;
        // Without a trigger this adds 0, which is never held. A trigger is used up even if `to`
        // names no state.
        if (transition)
            usedTriggers.push_back(StringToHash(transition->trigger));
        if (next)
            Enter(layer, *next, transition->fade);

        // A state entered in this evaluation gets 0 seconds, so that its first moment is not
        // skipped.
        const bool isHeld = next || (holdFresh && layer.IsFresh());
        const bool isPaced = layer.State() && !layer.State()->speedParameter.empty();
        // Read after a possible change of state, so it is the new state's parameter that counts. A
        // value of 1000 becomes 256, and a parameter that was never set gives 0, not 1.
        const float pace =
            isPaced ? Clamp(Parameter(StringToHash(layer.State()->speedParameter)), -FastestPace, FastestPace) : 1;
        layer.Advance(isHeld ? 0 : seconds, pace, effects.events);
    }
    for (const int trigger : usedTriggers)
        ResetTrigger(trigger);

    // Comes after all transitions, so a state just entered gets Enter and then Update in the same
    // evaluation.
    for (const LayerPlayer& layer : layers)
        Notify(Notice::Kind::Update, layer);
    effects.notices = std::exchange(notices, {});

    // Bones are written in every evaluation, even where nothing has moved.
    const bool isDirty = std::ranges::any_of(layers, &LayerPlayer::IsDirty);
    if (isDirty || pose->HasHeldFields()) {
        // One dirty layer has all of them sampled, in order, because later layers write over
        // earlier ones.
        for (LayerPlayer& layer : layers)
            layer.Sample(root, *pose, effects.fields, !isDirty);
    }
    return effects;
}

// Whether all holds that the transition asks for besides its trigger.
bool Animator::Machine::IsOpen(const LayerPlayer& layer, const AnimatorTransition& transition) const
{
    const std::string_view current = layer.State() ? std::string_view(layer.State()->name) : "";
    if (!transition.from.empty() && transition.from != current)
        return false;
    // A condition that goes on holding must not restart its state in every frame.
    if (transition.from.empty() && transition.trigger.empty() && transition.to == current)
        return false;
    // With an exit time of 0.9, a progress of 0.85 keeps the transition closed. An exit time of 0
    // asks for nothing.
    if (transition.exitTime > 0 && layer.Progress() < transition.exitTime)
        return false;
    return std::ranges::all_of(transition.conditions, [this](const AnimatorCondition& condition) {
        return condition.HoldsFor(Parameter(StringToHash(condition.parameter)));
    });
}

const AnimatorTransition* Animator::Machine::FindTransition(const LayerPlayer& layer) const
{
    // The trigger that was set first wins, whatever the order of the transitions. If none of its
    // transitions is open, the next trigger gets its turn.
    for (const int trigger : triggers) {
        for (const AnimatorTransition& transition : layer.Layer().transitions) {
            if (StringToHash(transition.trigger) == trigger && IsOpen(layer, transition))
                return &transition;
        }
    }
    for (const AnimatorTransition& transition : layer.Layer().transitions) {
        if (transition.trigger.empty() && IsOpen(layer, transition))
            return &transition;
    }
    return nullptr;
}

void Animator::Machine::FollowOverrides()
{
    // Stores the new revision and compares the old one in one step. States entered later need no
    // swap, since Enter asks ClipOf itself.
    if (std::exchange(revision, controller->Revision()) == controller->Revision())
        return;
    for (LayerPlayer& layer : layers) {
        if (layer.State())
            layer.SwapClip(controller->ClipOf(layer.Layer(), *layer.State()));
    }
}

} // namespace Engine
