#include "engine/animation/EvaluationTally.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/base/Json.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "tests/support/EngineTest.h"

#include <fmt/format.h>

namespace Engine {
namespace {

constexpr float ClipSeconds = 1;

// A looping clip that moves its object along x by one unit a second.
Asset<AnimatorController> SlideController()
{
    AnimatorLayer layer{.name = "Base Layer", .defaultState = "slide"};
    AnimatorState& state = layer.states.emplace_back();
    state.name = "slide";
    state.own = {.name = "slide", .length = ClipSeconds, .loop = true};
    AnimationTrack& track = state.own.tracks.emplace_back(AnimationTrack{.path = "", .field = "localPosition"});
    track.keys.push_back({.time = 0, .value = Vector4(0, 0, 0, 0)});
    track.keys.push_back({.time = ClipSeconds, .value = Vector4(1, 0, 0, 0)});
    const Asset<AnimatorController> controller = MakeAsset<AnimatorController>();
    Json::Read(fmt::format(R"({{"layers":[{}]}})", Json::Write(layer)), *controller);
    return controller;
}

// Evaluates an animator in its update, as a sequence that samples it does, before the frame's animation pass.
class Sampler : public Component {
public:
    Ref<Animator> sampled;

private:
    void OnUpdate() override
    {
        if (sampled)
            sampled->Update(0);
    }
};

class EvaluationTallyTest : public Testing::EngineTest {
protected:
    void SetUp() override
    {
        animator->SetController(SlideController());
        Step();
    }

    const Ref<GameObject> object = GameObject::Create("slider");
    const Ref<Animator> animator = object->AddComponent<Animator>();
    const Ref<Sampler> sampler = object->AddComponent<Sampler>();
};

TEST_F(EvaluationTallyTest, TheFrameEvaluatesAPlayingAnimatorOnceAndCodeThatSamplesAStoppedOneAlone)
{
    EvaluationTally::Start();
    Step();
    EXPECT_EQ(EvaluationTally::Read().evaluations, 1);

    // Playing, code's evaluation comes on top of the frame's, which moves it on.
    sampler->sampled = animator;
    EvaluationTally::Start();
    Step();
    EXPECT_EQ(EvaluationTally::Read().evaluations, 2);
    EXPECT_EQ(EvaluationTally::Read().animators, 1);

    // Stopped and sampled by code, the frame leaves it as the sample wrote it.
    animator->SetSpeed(0);
    const float sampled = object->GetTransform()->LocalPosition().x;
    EvaluationTally::Start();
    Step();
    EXPECT_EQ(EvaluationTally::Read().evaluations, 1);
    EXPECT_FLOAT_EQ(object->GetTransform()->LocalPosition().x, sampled);

    EvaluationTally::Stop();
    Step();
    EXPECT_EQ(EvaluationTally::Read().evaluations, 0);
}

} // namespace
} // namespace Engine
