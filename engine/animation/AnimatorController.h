#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AvatarMask.h"
#include "engine/animation/StateMachineBehaviour.h"

#include <memory>

namespace Engine {

// A state of a layer, which plays one clip.
struct AnimatorState {
    std::string name;
    // Its clip: the asset if there is one, else that of the state `like` if that is given, else its own.
    Asset<AnimationClip> clip;
    std::string like;
    ClipData own;
    bool reverse = false;
    float speed = 1;
    std::string speedParameter; // multiplies the speed; held to [-256, 256], and below 0 it plays backwards
    std::vector<Asset<StateMachineBehaviour>> behaviours;

    void ListFields(Fields& fields);
};

// A comparison of a parameter with a number. Flags count as 0 and 1.
struct AnimatorCondition {
    enum class Test { Equal, NotEqual, Less, Greater };

    std::string parameter;
    Test test = Test::Equal;
    float value = 0;

    bool HoldsFor(float actual) const;
    void ListFields(Fields& fields);
};

// A way into a state, taken once all that it asks for holds.
struct AnimatorTransition {
    std::string from; // empty for any state
    std::string to;
    std::string trigger;
    std::vector<AnimatorCondition> conditions;
    float exitTime = 0; // the normalised time that the current state must have reached
    float fade = 0;     // seconds

    void ListFields(Fields& fields);
};

// A state machine. The layers of a controller run side by side, and later ones write over earlier ones.
struct AnimatorLayer {
    std::string name;
    float weight = 1;
    Asset<AvatarMask> mask; // none lets it write everything
    std::string defaultState;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;

    const AnimatorState* FindState(std::string_view stateName) const;
    void ListFields(Fields& fields);
};

struct AnimatorParameter {
    std::string name;
    float value = 0;

    void ListFields(Fields& fields);
};

// The states that an animator can be in and the ways between them. A controller may build on another: it then adds
// to that one's layers, replaces states of the same name, and can swap clips by their names.
class AnimatorController : public Resource {
public:
    // The controller with all that it builds on worked in.
    struct Graph {
        std::vector<AnimatorLayer> layers;
        std::vector<AnimatorParameter> parameters;
    };

    // A clip, with what keeps it alive.
    using ClipPointer = std::shared_ptr<const ClipData>;

    // An override controller: one that adds nothing to `base`, and whose clips can be swapped without touching it.
    static Asset<AnimatorController> MakeOverride(const Asset<AnimatorController>& base);

    std::shared_ptr<const Graph> GetGraph() const;

    // Every state that plays a clip of that name plays `clip` from now on; no clip brings back the original.
    // A clip that is written inside a state is named like the state.
    void SetOverride(const std::string& originalName, const Asset<AnimationClip>& clip);
    // The clip that plays in place of the original one of that name, if any.
    Asset<AnimationClip> FindOverride(const std::string& originalName) const;
    // Changes with every SetOverride.
    int Revision() const { return revision; }

    // What a state of this controller's graph plays.
    ClipPointer ClipOf(const AnimatorLayer& layer, const AnimatorState& state) const;
    // The clips of all states, overrides applied.
    std::vector<ClipPointer> Clips() const;

    void ListFields(Fields& fields);

private:
    struct Override {
        std::string original;
        Asset<AnimationClip> clip;

        void ListFields(Fields& fields);
    };

    Asset<AnimatorController> base;
    std::vector<AnimatorLayer> layers;
    std::vector<AnimatorParameter> parameters;
    std::vector<Override> overrides;
    int revision = 0;
    mutable std::shared_ptr<const Graph> graph;
};

} // namespace Engine
