/*
 * Runs a pose slot's motion controller through animation time and checks the animator's state
 * against what the controller reports. The fixture starts the idle; each test then starts a
 * four-second action over it and steps the clock. One follows the action through its callbacks
 * back to the idle, the other pauses it and sets its frame by hand.
 */
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/assets/ContentFolder.h"
#include "engine/assets/Resources.h"
#include "engine/scene/GameObject.h"
#include "game/menus/pose/KigaePoseCtrls.h"
#include "tests/support/EngineTest.h"

namespace VQX::Menu {
namespace {

// A pose slot's motion controller on the test controller, holding an idle of 2 s.
class PoseMotionTest : public Engine::Testing::EngineTest {
protected:
    PoseMotionTest()
    {
        Resources::AddFolder(ContentFolder::ProgramFolder() + "/test-content");
        motion = GameObject::Create("PoseSlot")->AddComponent<KigaePoseMotionCtrl>();
        // Set before the idle starts, so that its 0 is recorded too; the lambda holds its own
        // share of the list.
        motion->callBackStartMotion = [seen = started](int state) { seen->push_back(state); };
        animator = GameObject::Create("model")->AddComponent<Animator>();
        motion->SetMotionClip(Resources::Load<AnimatorController>("pose_motion_test"), animator,
                              {.bodyAnimClip = Clip("cc_idl")});
        Step();
    }

    static Asset<AnimationClip> Clip(const char* name) { return Resources::Load<AnimationClip>(name); }
    AnimatorStateInfo State() const { return animator->GetCurrentAnimatorStateInfo(0); }

    Ref<KigaePoseMotionCtrl> motion;
    Ref<Animator> animator;
    std::shared_ptr<std::vector<int>> started = std::make_shared<std::vector<int>>();
};

TEST_F(PoseMotionTest, AnActionPlaysItsClipReportsItsMixPointsOnceAndEndsBackInTheIdle)
{
    EXPECT_TRUE(State().IsName("idl"));
    EXPECT_EQ(motion->MotionName(), "cc_idl");
    int starts = 0;
    int verges = 0;
    int ends = 0;
    motion->callBackStartIdleStartAfter = [&starts] { ++starts; };
    motion->callBackStartIdleVerge = [&verges] { ++verges; };
    motion->callBackMotionEnd = [&ends] { ++ends; };
    StepSeconds(2.5);
    // The idle has run past its 2 s by now, so its wrapping round must not count as a mix point or
    // an end.
    EXPECT_EQ(starts + verges, 0);

    motion->StartMotion({.bodyAnimClip = Clip("kigae_test_long"), .endMixPar = 0.5f});
    EXPECT_EQ(motion->MotionName(), "kigae_test_long");
    Step(2);
    EXPECT_TRUE(State().IsName("action"));
    EXPECT_FLOAT_EQ(State().length, 4);
    EXPECT_TRUE(motion->IsMotionPlay());
    StepSeconds(1.5);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(verges, 0);
    // An end mix of 0.5 on the 4 s clip falls at 2 s: not reached after about 1.5 s, passed after
    // 2.5 s.
    StepSeconds(1);
    EXPECT_EQ(verges, 1);
    StepSeconds(2);
    EXPECT_TRUE(State().IsName("idl"));
    EXPECT_FALSE(motion->IsMotionPlay());
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(*started, (std::vector{0, 1, 0}));
}

TEST_F(PoseMotionTest, AStoppedActionCanBeScrubbedToAFrame)
{
    motion->StartMotion({.bodyAnimClip = Clip("kigae_test_long")});
    Step(2);
    motion->SetPause(true);
    EXPECT_TRUE(motion->IsPause());
    // At 30 frames a second the 4 s clip has 120 frames, so frame 60 is 0.5 of it.
    motion->SetFrame(60);
    Step();
    EXPECT_TRUE(State().IsName("action"));
    EXPECT_NEAR(motion->NormalizedTime(), 0.5f, 1e-4f);
    // Were the clip still running, this second would carry it on by 0.25.
    StepSeconds(1);
    EXPECT_NEAR(motion->NormalizedTime(), 0.5f, 1e-4f);
}

} // namespace
} // namespace VQX::Menu
