#pragma once

#include "engine/animation/Animator.h"
#include "engine/animation/LayerPlayer.h"

namespace Engine {

// Everything that changes while an animator runs one controller: its layers, parameters and held triggers.
class Animator::Machine {
public:
    // What an evaluation leaves to be done to the scene. That can run any code, even code that replaces the machine.
    struct Effects {
        std::vector<std::shared_ptr<AnimatedField>> fields;
        std::vector<AnimationEvent> events;
    };

    explicit Machine(Asset<AnimatorController> controller);

    // Back to the default states and parameters.
    void Restart();
    // Makes the next evaluation write the pose even if no time has passed.
    void MarkDirty();
    const Asset<AnimatorController>& Controller() const { return controller; }

    LayerPlayer* Layer(int index);
    int LayerCount() const { return static_cast<int>(layers.size()); }
    // The first layer, of the given one or of all, that has the state.
    LayerPlayer* LayerWith(const AnimatorName& state, int index);
    void Enter(LayerPlayer& layer, const AnimatorState& state, float fadeSeconds);

    void SetTrigger(int hash);
    void ResetTrigger(int hash);
    void SetParameter(int hash, float value);
    float Parameter(int hash) const;

    // With `holdFresh`, a state that has not been shown yet stays at its first moment.
    Effects Evaluate(GameObject& root, float seconds, bool holdFresh);

private:
    bool IsOpen(const LayerPlayer& layer, const AnimatorTransition& transition) const;
    const AnimatorTransition* FindTransition(const LayerPlayer& layer) const;
    void FollowOverrides();

    Asset<AnimatorController> controller;
    std::shared_ptr<const AnimatorController::Graph> graph;
    int revision = 0;
    std::vector<LayerPlayer> layers;
    std::map<int, float> parameters;
    std::vector<int> triggers; // in the order in which they were set
    Pose pose;
};

} // namespace Engine
