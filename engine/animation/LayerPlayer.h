#pragma once

#include "engine/animation/AnimatedField.h"
#include "engine/animation/AnimatorController.h"

namespace Engine {

struct AnimatorName;
struct AnimatorStateInfo;

// One layer of one animator as it runs: its current state, the time in it and the fade into it.
class LayerPlayer {
public:
    explicit LayerPlayer(const AnimatorLayer& layer);

    const AnimatorLayer& Layer() const { return *layer; }
    // Null while it rests in no state.
    const AnimatorState* State() const { return state; }
    const AnimatorState* FindState(const AnimatorName& name) const;
    AnimatorStateInfo Info() const;
    double Progress() const { return progress; }
    float Duration() const;
    bool IsFading() const { return fadeElapsed < fadeDuration; }
    // Entered, but not yet evaluated.
    bool IsFresh() const { return isFresh; }
    // Whether it has anything new to write.
    bool IsDirty() const { return isDirty; }
    void MarkDirty() { isDirty = true; }

    float Weight() const { return weight; }
    void SetWeight(float value);

    void Enter(const AnimatorState& next, AnimatorController::ClipPointer nextClip, float fadeSeconds);
    void Seek(double normalizedTime);
    // Goes on at the same place with another clip.
    void SwapClip(AnimatorController::ClipPointer newClip);

    // Appends the events that it passes.
    void Advance(float seconds, float speed, std::vector<AnimationEvent>& events);
    // Appends the fields that are then to be written: all that its clip keys, or with `heldOnly` only the held ones.
    void Sample(GameObject& root, Pose& pose, std::vector<std::shared_ptr<AnimatedField>>& touched, bool heldOnly);

private:
    // Where one of the clip's tracks writes.
    struct Target {
        std::shared_ptr<AnimatedField> field;
        Vector4 fadeFrom{0};
    };

    void CollectEvents(double from, double to, std::vector<AnimationEvent>& events) const;
    float ClipTime() const;

    const AnimatorLayer* layer;
    const AnimatorState* state = nullptr;
    AnimatorController::ClipPointer clip;
    std::vector<Target> targets; // filled by the first Sample of a clip
    double progress = 0;
    float weight;
    float fadeDuration = 0;
    float fadeElapsed = 0;
    bool isFresh = false;
    bool isDirty = false;
};

} // namespace Engine
