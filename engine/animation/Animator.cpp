/*
 * Plays an animator controller on an object: calls set parameters and ask for states, a machine
 * works out the fields that result, and an evaluation writes them. Machine and pose are made on
 * first use, which also enters the animator in a roster for the run. In the animation phase the
 * roster evaluates each active animator that has not had its turn; at the end of the frame it
 * drops dead ones and restarts those used while inactive. An evaluation writes the pose first,
 * then runs inverse kinematics, then sends events and notices.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimatorMachine.h"
#include "engine/animation/EvaluationTally.h"
#include "engine/base/Fault.h"
#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/base/Strings.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Time.h"

namespace Engine {

ENGINE_COMPONENT(Animator, "Animator");

// Every animator that has been used, and their turns in the frame.
class Animator::Roster {
public:
    static void Add(Animator& animator)
    {
        static PerRun<Roster> roster;
        roster->animators.emplace_back(&animator);
    }

    Roster()
    {
        Frame::Join(Frame::Phase::Animation, [this] { Animate(); });
        Frame::Join(Frame::Phase::End, [this] { Tidy(); });
    }

private:
    // A clip may activate an animator whose turn has passed; a second round keeps it from being drawn unposed.
    void Animate()
    {
        constexpr int Rounds = 2;
        for (int round = 0; round < Rounds; ++round) {
            // An evaluation may add animators, which can move the list's storage, so it is walked
            // by index and its size is read anew each time. lastFrame keeps an animator from a
            // second turn in the same frame.
            for (size_t i = 0; i < animators.size(); ++i) {
                Animator* animator = animators[i].Get();
                if (animator && animator->IsActiveAndEnabled() && animator->lastFrame != Time::FrameCount())
                    RunGuarded("an animator", [animator] { animator->EvaluateFrame(); });
            }
        }
    }

    // What an animator was told while inactive counts only if it is activated in the same frame.
    void Tidy()
    {
        std::erase_if(animators, [](const Ref<Animator>& animator) { return !animator; });
        for (const Ref<Animator>& animator : animators) {
            // Without the flag, each inactive animator would be restarted at the end of every
            // frame.
            if (animator->hasMoved && !animator->IsActiveInHierarchy())
                animator->Restart();
        }
    }

    std::vector<Ref<Animator>> animators;
};

AnimatorName::AnimatorName(std::string_view text) : hash(Animator::StringToHash(text)), text(text) {}

Animator::Animator() = default;

Animator::~Animator() = default;

int Animator::StringToHash(std::string_view name)
{
    // Zero is kept for the empty name, which LayerToPlay lets pass without a fault.
    return name.empty() ? 0 : Strings::Hash(name);
}

// The bones keep the rest pose that they were first found in.
void Animator::SetController(Asset<AnimatorController> value)
{
    controller = std::move(value);
    if (!pose)
        return Rebind();
    // Only the machine is replaced. A new pose would find the bones where the last clip left them
    // and take that for their rest.
    machine = std::make_unique<Machine>(controller, pose);
}

void Animator::Play(const AnimatorName& state, int layer)
{
    // A state that is already playing goes on undisturbed, whereas the overload with a time enters
    // it again.
    CrossFadeInFixedTime(state, 0, layer);
}

void Animator::Play(const AnimatorName& state, int layer, float normalizedTime)
{
    if (LayerPlayer* player = LayerToPlay(state, layer)) {
        machine->Enter(*player, *player->FindState(state), 0);
        player->Seek(normalizedTime);
    }
}

void Animator::PlayInFixedTime(const AnimatorName& state, int layer, float seconds)
{
    if (LayerPlayer* player = LayerToPlay(state, layer)) {
        machine->Enter(*player, *player->FindState(state), 0);
        // Seek takes a share of the duration: 0.5 seconds of 2 become 0.25.
        player->Seek(seconds / player->Duration());
    }
}

void Animator::CrossFadeInFixedTime(const AnimatorName& state, float seconds, int layer)
{
    LayerPlayer* player = LayerToPlay(state, layer);
    if (player && player->State() != player->FindState(state))
        machine->Enter(*player, *player->FindState(state), seconds);
}

void Animator::CrossFade(const AnimatorName& state, float normalizedDuration, int layer)
{
    // The fraction is of the duration that the layer reports before the change: 0.25 of 2 seconds
    // makes a fade of 0.5 seconds.
    if (const LayerPlayer* player = LayerToPlay(state, layer))
        CrossFadeInFixedTime(state, normalizedDuration * player->Duration(), layer);
}

bool Animator::HasState(const AnimatorName& state, int layer)
{
    return GetMachine().LayerWith(state, layer) != nullptr;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer)
{
    const LayerPlayer* player = GetMachine().Layer(layer);
    return player ? player->Info() : AnimatorStateInfo();
}

bool Animator::IsInTransition(int layer)
{
    const LayerPlayer* player = GetMachine().Layer(layer);
    return player && player->IsFading();
}

void Animator::SetTrigger(const AnimatorName& trigger)
{
    GetMachine().SetTrigger(trigger.hash);
}

void Animator::ResetTrigger(const AnimatorName& trigger)
{
    GetMachine().ResetTrigger(trigger.hash);
}

void Animator::SetBool(const AnimatorName& parameter, bool value)
{
    // Flags and whole numbers are stored as floats, so GetBool is true for any parameter other
    // than zero, and whole numbers are exact up to 16777216.
    SetFloat(parameter, value ? 1 : 0);
}

void Animator::SetInteger(const AnimatorName& parameter, int value)
{
    SetFloat(parameter, static_cast<float>(value));
}

void Animator::SetFloat(const AnimatorName& parameter, float value)
{
    GetMachine().SetParameter(parameter.hash, value);
}

bool Animator::GetBool(const AnimatorName& parameter)
{
    return GetFloat(parameter) != 0;
}

int Animator::GetInteger(const AnimatorName& parameter)
{
    return ToInt(GetFloat(parameter));
}

float Animator::GetFloat(const AnimatorName& parameter)
{
    return GetMachine().Parameter(parameter.hash);
}

int Animator::LayerCount()
{
    return GetMachine().LayerCount();
}

int Animator::GetLayerIndex(std::string_view layerName)
{
    for (int layer = 0; layer < LayerCount(); ++layer) {
        if (GetMachine().Layer(layer)->Layer().name == layerName)
            return layer;
    }
    return -1;
}

float Animator::GetLayerWeight(int layer)
{
    const LayerPlayer* player = GetMachine().Layer(layer);
    return player ? player->Weight() : 0;
}

void Animator::SetLayerWeight(int layer, float weight)
{
    if (LayerPlayer* player = GetMachine().Layer(layer))
        player->SetWeight(weight);
}

void Animator::SetLookAtPosition(Vector3 worldPosition)
{
    ik.GetLookAt().position = worldPosition;
}

void Animator::SetLookAtWeight(float weight, float body, float head, float eyes, float clamp)
{
    HumanIK::LookAt& lookAt = ik.GetLookAt();
    // Everything but the position is replaced. These weights are stored as given, while those of
    // the goals are clamped to 0 to 1.
    lookAt = {.position = lookAt.position, .weight = weight, .body = body, .head = head, .eyes = eyes, .clamp = clamp};
}

void Animator::SetIKPosition(AvatarIKGoal goal, Vector3 worldPosition)
{
    ik.GetGoal(goal).position = worldPosition;
}

void Animator::SetIKRotation(AvatarIKGoal goal, Quaternion worldRotation)
{
    ik.GetGoal(goal).rotation = Normalized(worldRotation);
}

void Animator::SetIKPositionWeight(AvatarIKGoal goal, float weight)
{
    ik.GetGoal(goal).positionWeight = Clamp01(weight);
}

void Animator::SetIKRotationWeight(AvatarIKGoal goal, float weight)
{
    ik.GetGoal(goal).rotationWeight = Clamp01(weight);
}

void Animator::SetHumanBones(HumanBoneNames names)
{
    humanBones = std::move(names);
    // The next evaluation binds the bones again, by the new names.
    ik.Unbind();
}

void Animator::Update(float seconds)
{
    Evaluate(seconds, false);
    // Stopped, it would only write the same pose again in the frame's pass: code that samples it drives it alone.
    if (speed == 0)
        lastFrame = Time::FrameCount();
}

void Animator::Rebind()
{
    // An animator without a machine has not joined the roster yet; one that has a machine must not
    // be listed twice.
    if (!machine)
        Roster::Add(*this);
    pose = std::make_shared<Pose>();
    machine = std::make_unique<Machine>(controller, pose);
}

void Animator::ListFields(Fields& fields)
{
    Component::ListFields(fields);
    FIELDS(fields, controller, speed, unscaledTime, humanBones);
}

// While it was disabled, others may have written over its pose.
void Animator::OnEnable()
{
    GetMachine().MarkDirty();
}

void Animator::OnDisable()
{
    // Switching off the component alone keeps its state for later; deactivating the object starts
    // it over.
    if (!IsActiveInHierarchy())
        Restart();
}

void Animator::OnFieldsChanged()
{
    ik.Unbind();
    // The field can be set without SetController, so it is compared with the controller that the
    // machine runs.
    if (machine && machine->Controller() != controller)
        SetController(controller);
}

Animator::Machine& Animator::GetMachine()
{
    if (!machine)
        Rebind();
    // Queries come through here too, so they count as use just as changes do.
    hasMoved = true;
    return *machine;
}

void Animator::Restart()
{
    GetMachine().Restart();
    // This must come last, because GetMachine has just set the flag.
    hasMoved = false;
}

LayerPlayer* Animator::LayerToPlay(const AnimatorName& state, int layer)
{
    // A missing state is a fault unless the name was empty. The message gives the hash when the
    // text is not known.
    LayerPlayer* player = GetMachine().LayerWith(state, layer);
    if (!player && state.hash != 0) {
        ReportFault(fmt::format("the animator on {} (controller \"{}\") has no state {}", GetGameObject()->Path(),
                                controller ? controller->Name() : "",
                                state.text.empty() ? fmt::format("with the hash {}", state.hash) : state.text));
    }
    return player;
}

void Animator::EvaluateFrame()
{
    lastFrame = Time::FrameCount();
    Evaluate(unscaledTime ? Time::UnscaledDelta() : Time::Delta(), true);
}

void Animator::Evaluate(float seconds, bool holdFresh)
{
    EvaluationTally::Note(*this);
    // The bones' forward directions are those of the pose before the first animation.
    if (!ik.IsBound())
        ik.Bind(*GetGameObject(), humanBones);
    const Machine::Effects effects = GetMachine().Evaluate(*GetGameObject(), seconds * speed, holdFresh);
    for (const auto& field : effects.fields)
        field->Write();
    if (!effects.fields.empty())
        RunIKPass();
    // Events follow the fields and the kinematics, so receivers see the finished pose. One
    // receiver may destroy the animator, so this is checked again before each event.
    for (const AnimationEvent& event : effects.events) {
        if (IsAlive())
            Send(event);
    }
    for (const Machine::Notice& notice : effects.notices)
        Machine::Tell(*this, notice);
}

std::vector<std::shared_ptr<StateMachineBehaviour>> Animator::Behaviours()
{
    return GetMachine().AllBehaviours();
}

void Animator::RunIKPass()
{
    // Receivers set the goals that Apply then carries out, so all of them run before it. The list
    // is copied since they may change the components, and any of them may destroy this animator.
    for (const auto& component : std::vector(GetGameObject()->ComponentList())) {
        auto* receiver = dynamic_cast<AnimatorIKReceiver*>(component.get());
        if (receiver && component->IsAlive() && IsAlive())
            RunGuarded("the inverse kinematics", [&] { receiver->OnAnimatorIK(*this); });
    }
    if (IsAlive())
        ik.Apply();
}

void Animator::Send(const AnimationEvent& event)
{
    // An event that nobody takes is only logged as a warning, not reported as a fault.
    if (!SendAnimationEvent(*GetGameObject(), event))
        Log::Warning("no component takes the animation event {}", event.call);
}

} // namespace Engine
