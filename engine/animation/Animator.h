#pragma once

#include "engine/animation/InverseKinematics.h"
#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Animator;
class AnimatorController;
class Pose;
class StateMachineBehaviour;
class LayerPlayer;
struct AnimationEvent;

// The name of a state, a trigger or a parameter, given as text or as its Animator::StringToHash.
struct AnimatorName {
    AnimatorName(int hash) : hash(hash) {}
    AnimatorName(std::string_view text);
    AnimatorName(const char* text) : AnimatorName(std::string_view(text)) {}
    AnimatorName(const std::string& text) : AnimatorName(std::string_view(text)) {}

    int hash;
    std::string text;
};

// Where a layer is. All zero without a controller or for a layer that does not exist.
struct AnimatorStateInfo {
    int shortNameHash = 0;
    int fullPathHash = 0;     // of "Base Layer.NAME"
    float normalizedTime = 0; // 1 at the end of the clip; it goes on growing, whether the clip loops or not
    float length = 0;         // in seconds
    bool loop = false;

    bool IsName(const AnimatorName& name) const { return name.hash == shortNameHash || name.hash == fullPathHash; }
};

// Implemented by components on an animator's object that set its look-at and hand goals. It is asked after each
// evaluation that has written the pose, before the goals are applied.
class AnimatorIKReceiver {
public:
    virtual void OnAnimatorIK(Animator& animator) = 0;

protected:
    ~AnimatorIKReceiver() = default;
};

// Plays a controller's clips on its object and on those below it; see docs/components/animation.md.
//
// Disabling the component freezes it. Deactivating its object takes it back to its default states and parameters;
// triggers set and states played in the frame of the next activation still count.
class Animator : public Component {
public:
    static constexpr int AnyLayer = -1;

    Animator();
    ~Animator() override;

    // 0 for the empty name.
    static int StringToHash(std::string_view name);

    const Asset<AnimatorController>& Controller() const { return controller; }
    // Starts again from the new controller's default states. What it has animated keeps its rest values.
    void SetController(Asset<AnimatorController> value);

    // Makes the state the current one at once, unless it already is; the pose follows in the next evaluation.
    // A state that does not exist is a fault, but the empty name does nothing.
    void Play(const AnimatorName& state, int layer = AnyLayer);
    // The same, but it also moves a state that is already playing: `Play(state, 0, 0)` restarts it.
    void Play(const AnimatorName& state, int layer, float normalizedTime);
    void PlayInFixedTime(const AnimatorName& state, int layer, float seconds);
    // Starts the state and blends into it from the present pose. CrossFade counts in lengths of the state it leaves.
    void CrossFadeInFixedTime(const AnimatorName& state, float seconds, int layer = AnyLayer);
    void CrossFade(const AnimatorName& state, float normalizedDuration, int layer = AnyLayer);

    bool HasState(const AnimatorName& state, int layer = AnyLayer);
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0);
    // Whether the layer is still blending into its current state.
    bool IsInTransition(int layer = 0);

    // A trigger is held until a transition takes it, at the earliest in the next evaluation. Triggers that the
    // controller does not know are ignored.
    void SetTrigger(const AnimatorName& trigger);
    void ResetTrigger(const AnimatorName& trigger);
    void SetBool(const AnimatorName& parameter, bool value);
    void SetInteger(const AnimatorName& parameter, int value);
    void SetFloat(const AnimatorName& parameter, float value);
    bool GetBool(const AnimatorName& parameter);
    int GetInteger(const AnimatorName& parameter);
    float GetFloat(const AnimatorName& parameter);

    float Speed() const { return speed; }
    void SetSpeed(float value) { speed = value; }
    void SetUnscaledTime(bool value) { unscaledTime = value; }

    int LayerCount();
    // -1 for a name that no layer has.
    int GetLayerIndex(std::string_view layerName);
    float GetLayerWeight(int layer);
    void SetLayerWeight(int layer, float weight);

    // Goals that bend the pose after each evaluation. They hold until they are changed; a weight of 0 switches one
    // off. The look-at turns the spine and chest by `body`, the neck and head by `head`, the eyes by `eyes`.
    void SetLookAtPosition(Vector3 worldPosition);
    void SetLookAtWeight(float weight, float body = 0, float head = 1, float eyes = 0, float clamp = 0.5f);
    void SetIKPosition(AvatarIKGoal goal, Vector3 worldPosition);
    void SetIKRotation(AvatarIKGoal goal, Quaternion worldRotation);
    void SetIKPositionWeight(AvatarIKGoal goal, float weight);
    void SetIKRotationWeight(AvatarIKGoal goal, float weight);
    const HumanBoneNames& HumanBones() const { return humanBones; }
    // The bones are looked for again at the next evaluation, in the pose they then have.
    void SetHumanBones(HumanBoneNames names);

    // This animator's own copies of the behaviours of its states; the first of the class, or all of it.
    template <class T>
    std::shared_ptr<T> GetBehaviour()
    {
        const std::vector<std::shared_ptr<T>> all = GetBehaviours<T>();
        return all.empty() ? nullptr : all.front();
    }

    template <class T>
    std::vector<std::shared_ptr<T>> GetBehaviours()
    {
        std::vector<std::shared_ptr<T>> typed;
        for (const auto& behaviour : Behaviours()) {
            if (auto cast = std::dynamic_pointer_cast<T>(behaviour))
                typed.push_back(std::move(cast));
        }
        return typed;
    }

    // Evaluates now, `seconds` further on: with 0 it writes the present pose.
    void Update(float seconds);
    // Goes back to the default states and parameters, and looks for the animated objects again.
    void Rebind();

    void ListFields(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnFieldsChanged() override;

private:
    class Machine;
    class Roster;

    Machine& GetMachine();
    void Restart();
    LayerPlayer* LayerToPlay(const AnimatorName& state, int layer);
    void EvaluateFrame();
    void Evaluate(float seconds, bool holdFresh);
    void Send(const AnimationEvent& event);
    void RunIKPass();
    std::vector<std::shared_ptr<StateMachineBehaviour>> Behaviours();

    Asset<AnimatorController> controller;
    HumanBoneNames humanBones;
    HumanIK ik;
    float speed = 1;
    bool unscaledTime = false;
    std::shared_ptr<Pose> pose; // outlives controllers, so that bones keep their rest
    std::unique_ptr<Machine> machine;
    std::int64_t lastFrame = -1;
    bool hasMoved = false; // it may have left its default states
};

} // namespace Engine
