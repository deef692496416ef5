#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/base/Json.h"
#include "engine/scene/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <benchmark/benchmark.h>

#include <fmt/format.h>

namespace Engine {
namespace {

constexpr int Characters = 8;
constexpr int Chains = 10;
constexpr int JointsInChain = 11; // 110 joints, as the game's skeleton has
constexpr int KeysPerTrack = 30;
constexpr float ClipSeconds = 2;
constexpr float FrameSeconds = 1.0f / 30;

// A looping clip that turns every joint, as a character's idle does.
Asset<AnimatorController> IdleController()
{
    AnimatorLayer layer{.name = "Base Layer", .defaultState = "idle"};
    AnimatorState& state = layer.states.emplace_back();
    state.name = "idle";
    state.own = {.name = "idle", .length = ClipSeconds, .loop = true};
    for (int chain = 0; chain < Chains; ++chain) {
        std::string path;
        for (int joint = 0; joint < JointsInChain; ++joint) {
            path += fmt::format("{}j_{}_{}", path.empty() ? "" : "/", chain, joint);
            AnimationTrack& track =
                state.own.tracks.emplace_back(AnimationTrack{.path = path, .field = "localRotation"});
            for (int key = 0; key < KeysPerTrack; ++key) {
                const float time = ClipSeconds * key / (KeysPerTrack - 1);
                const Quaternion turn = FromEulerAngles({10.0f * std::sin(time * 3 + joint), 5.0f * chain, 0});
                track.keys.push_back({.time = time, .value = RotationChannels(turn)});
            }
        }
    }
    const Asset<AnimatorController> controller = MakeAsset<AnimatorController>();
    Json::Read(fmt::format(R"({{"layers":[{}]}})", Json::Write(layer)), *controller);
    return controller;
}

Ref<GameObject> Skeleton(int index)
{
    const Ref<GameObject> root = GameObject::Create(fmt::format("character_{}", index));
    for (int chain = 0; chain < Chains; ++chain) {
        Ref<GameObject> parent = root;
        for (int joint = 0; joint < JointsInChain; ++joint) {
            parent = GameObject::Create(fmt::format("j_{}_{}", chain, joint), parent);
            parent->GetTransform()->SetLocalPosition({0.1f, 0, 0});
        }
    }
    return root;
}

// The goal: well under the 2 ms that a frame of eight characters may take outside the driver, all of it included.
void EightSkeletonsAnimated(benchmark::State& state)
{
    Application application;
    const Asset<AnimatorController> controller = IdleController();
    std::vector<Ref<GameObject>> skeletons;
    for (int index = 0; index < Characters; ++index) {
        skeletons.push_back(Skeleton(index));
        skeletons.back()->AddComponent<Animator>()->SetController(controller);
    }
    application.Step(FrameSeconds);
    for (auto _ : state)
        application.Step(FrameSeconds);
    state.counters["joints"] = Characters * Chains * JointsInChain;
    // How far the last joint of the last chain has turned, to show that the clip plays.
    const Ref<GameObject> tip = skeletons.back()->FindDeep(fmt::format("j_{}_{}", Chains - 1, JointsInChain - 1));
    state.counters["tip_degrees"] = Angle(NoRotation, tip->GetTransform()->LocalRotation());
}

BENCHMARK(EightSkeletonsAnimated)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Engine
