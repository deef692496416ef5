#pragma once

#include "engine/animation/Animator.h"
#include "engine/animation/LayerPlayer.h"

namespace Engine {

// Everything that changes while an animator runs one controller: its layers, parameters and held triggers.
class Animator::Machine {
public:
    // What an evaluation leaves to be done to the scene. That can run any code, even code that replaces the machine.
    // A hook of the behaviours of a state.
    struct Notice {
        enum class Kind { Enter, Update, Exit };

        Kind kind;
        int layer;
        AnimatorStateInfo state;
        std::vector<std::shared_ptr<StateMachineBehaviour>> behaviours;
    };

    struct Effects {
        std::vector<std::shared_ptr<AnimatedField>> fields;
        std::vector<AnimationEvent> events;
        std::vector<Notice> notices;
    };

    Machine(Asset<AnimatorController> controller, std::shared_ptr<Pose> pose);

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

    // Runs the hook of each behaviour, as long as the animator lives.
    static void Tell(Animator& animator, const Notice& notice);

    // This animator's copies of the behaviours of all states, layer by layer.
    std::vector<std::shared_ptr<StateMachineBehaviour>> AllBehaviours() const;

private:
    bool IsOpen(const LayerPlayer& layer, const AnimatorTransition& transition) const;
    const AnimatorTransition* FindTransition(const LayerPlayer& layer) const;
    void FollowOverrides();
    void Notify(Notice::Kind kind, const LayerPlayer& layer);

    Asset<AnimatorController> controller;
    std::shared_ptr<const AnimatorController::Graph> graph;
    int revision = 0;
    std::vector<LayerPlayer> layers;
    std::map<int, float> parameters;
    std::vector<int> triggers; // in the order in which they were set
    std::shared_ptr<Pose> pose;
    std::map<const AnimatorState*, std::vector<std::shared_ptr<StateMachineBehaviour>>> behaviours;
    std::vector<Notice> notices; // in the order in which they happened
};

} // namespace Engine
