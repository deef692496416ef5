/*
 * Drives the motion controller with a small table of its own and reads the result from the
 * animator's state, the responses given at a start and the list of states reported to the
 * callback. SetMotionClip comes first in the fixture's tests, since it ties the animator to a
 * character's entry; time is then stepped past known clip lengths. The last test needs no scene
 * and checks the random draw alone.
 */
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/assets/ContentFolder.h"
#include "engine/assets/Resources.h"
#include "engine/base/Random.h"
#include "engine/scene/GameObject.h"
#include "game/menus/dressup/KigaeMotionCtrl.h"
#include "tests/support/EngineTest.h"

#include <set>

namespace VQX::Menu {
namespace {

using Type = KigaeMotionCtrl::Type;
using Response = KigaeMotionCtrl::MotionResponse;

// A character with two idles, an after motion of 4 s and one of 0.5 s, and a touch motion, on the test controller.
class KigaeMotionTest : public Engine::Testing::EngineTest {
protected:
    KigaeMotionTest()
    {
        Resources::AddFolder(ContentFolder::ProgramFolder() + "/test-content");
        const Ref<GameObject> stage = GameObject::Create("KigaeModelCtrl");
        // The controller asset and the table are assigned while the stage is inactive, so they are
        // in place when it is switched on.
        stage->SetActive(false);
        motion = stage->AddComponent<KigaeMotionCtrl>();
        motion->animCtrl = Resources::Load<AnimatorController>("kigae_motion_test");
        motion->motionTable = Table();
        stage->SetActive(true);
        // The callback holds its own share of the list, so the list stays alive as long as the
        // callback does. In the tests below 0 stands for the idle, 1 for the special idle and 2
        // for an after motion.
        motion->callBackStartMotion = [seen = started](int state) { seen->push_back(state); };
        animator = GameObject::Create("model")->AddComponent<Animator>();
        Step();
    }

    static Asset<KigaeMotionTable> Table()
    {
        const auto clip = [](const char* name) { return Resources::Load<AnimationClip>(name); };
        KigaeMotionInfo info{.OvraId = "OVRA_0001", .lipScale = 0.8f};
        info.idlList = {{.bodyAnimClip = clip("cc_idl")}, {.bodyAnimClip = clip("cc_idl_01")}};
        // Each after motion sets one mix point and leaves the other at its default. For this one
        // the response then gives 0 as the start and the default 0.8 as the end.
        info.afterList = {{.bodyAnimClip = clip("kigae_test_long"), .motionVoice = "VO_A", .startMixPar = 0},
                          {.bodyAnimClip = clip("kigae_test_short"), .endMixPar = 0.5f}};
        info.touchList = {{.bodyAnimClip = clip("kigae_test_short"), .motionVoice = "VO_T"}};
        auto table = std::make_shared<KigaeMotionTable>();
        table->motionList = {info};
        return Asset<KigaeMotionTable>(table);
    }

    AnimatorStateInfo State() const { return animator->GetCurrentAnimatorStateInfo(0); }

    Ref<KigaeMotionCtrl> motion;
    Ref<Animator> animator;
    std::shared_ptr<std::vector<int>> started = std::make_shared<std::vector<int>>();
};

TEST_F(KigaeMotionTest, AnAfterMotionPlaysItsOwnClipAndReportsAtItsStart)
{
    motion->SetMotionClip(animator, "OVRA_0001");
    EXPECT_TRUE(State().IsName("idl"));
    EXPECT_EQ(motion->AfterMotionNum(), 2);
    EXPECT_FLOAT_EQ(motion->VoiceLipScale(), 0.8f);

    std::optional<Response> response;
    motion->StartMotionAfter(0, [&response](const Response& given) { response = given; });
    // The response arrives during the start call itself, while the animator needs the steps below
    // to reach the new state.
    ASSERT_TRUE(response);
    EXPECT_EQ(response->voiceName, "VO_A");
    EXPECT_FLOAT_EQ(response->mixStartPar, 0);
    EXPECT_FLOAT_EQ(response->mixEndPar, 0.8f);
    EXPECT_EQ(motion->CurrentMotionInfo()->motionVoice, "VO_A");

    Step(2);
    EXPECT_TRUE(State().IsName("after"));
    EXPECT_FLOAT_EQ(State().length, 4);
    EXPECT_TRUE(motion->IsMotionPlay());
    // This runs just past the 4 s clip, after which the controller falls back to the idle and
    // reports 0 a second time.
    StepSeconds(4.2);
    EXPECT_TRUE(State().IsName("idl"));
    EXPECT_FALSE(motion->IsMotionPlay());
    EXPECT_EQ(*started, (std::vector{0, 2, 0}));
}

TEST_F(KigaeMotionTest, StartAndEndMixPointsAreReportedOncePerActionAndNeverForTheIdle)
{
    motion->SetMotionClip(animator, "OVRA_0001");
    int starts = 0;
    int ends = 0;
    motion->callBackStartIdleStartAfter = [&starts] { ++starts; };
    motion->callBackStartIdleVerge = [&ends] { ++ends; };
    StepSeconds(3);
    EXPECT_EQ(starts + ends, 0);

    motion->StartMotionAfter(1, {});
    // The clip lasts 0.5 s and its end point is 0.5, so the end is due at 0.25 s. After 0.2 s the
    // clip is at 0.4 and nothing may have come; after 0.4 s it is at 0.8 and the report must have
    // come once.
    StepSeconds(0.2);
    EXPECT_EQ(ends, 0);
    StepSeconds(0.2);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(ends, 1);
}

TEST_F(KigaeMotionTest, OutOfRangeStartsPlayNothing)
{
    motion->SetMotionClip(animator, "OVRA_0001");
    int calls = 0;
    const auto count = [&calls](const Response&) { ++calls; };
    // The character has two after motions, so 2 is the first index past the end. These two starts
    // drop a bad index without calling back.
    motion->StartMotionAfter(2, count);
    motion->StartMotionTouch(-1, count);
    EXPECT_EQ(calls, 0);

    std::optional<Response> cleared;
    // The general start does call back for a bad index, with a cleared response: no voice name and
    // a start point of -1. It still plays nothing.
    motion->StartMotion(Type::Touch, 1, [&cleared](const Response& given) { cleared = given; });
    ASSERT_TRUE(cleared);
    EXPECT_EQ(cleared->voiceName, "");
    EXPECT_FLOAT_EQ(cleared->mixStartPar, -1);
    Step(2);
    EXPECT_TRUE(State().IsName("idl"));
    EXPECT_FALSE(motion->IsMotionPlay());
}

// Mended: the counts, the current motion and the starts of a character without a table entry read nothing.
TEST_F(KigaeMotionTest, ACharacterWithoutAnEntryHasNoMotions)
{
    motion->SetMotionClip(animator, "OVRA_0099");
    EXPECT_EQ(motion->AfterMotionNum(), 0);
    EXPECT_EQ(motion->TouchMotionNum(), 0);
    EXPECT_EQ(motion->CurrentMotionInfo(), nullptr);
    int calls = 0;
    // Without an entry even the general start stays silent, unlike its answer to a bad index of a
    // known character.
    motion->StartMotion(Type::After, 0, [&calls](const Response&) { ++calls; });
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(motion->IsMotionPlay());
}

TEST_F(KigaeMotionTest, TheSpecialIdleComesOnlyFromTheDraw)
{
    motion->SetMotionClip(animator, "OVRA_0001");
    // The seed makes the draws repeatable. With free draws, two minutes at one chance in eleven
    // every 5 s, about 24 draws, would still miss the special idle roughly one time in ten.
    Random::SetSeed(7);
    StepSeconds(9.5);
    EXPECT_EQ(*started, (std::vector{0}));
    // Within a minute of plain idle, at one chance in eleven every 5 s, it came.
    StepSeconds(120);
    EXPECT_THAT(*started, testing::Contains(1));
}

TEST(KigaeMotionDrawTest, TheDrawIncludesItsUpperEnd)
{
    // If the upper end were left out, a list of two could only ever give 0. An empty list also
    // gives 0, so a caller must check for emptiness before using the result as an index.
    std::set<int> seen;
    for (int draw = 0; draw < 200; ++draw)
        seen.insert(KigaeMotionCtrl::RandIndex(std::vector{0, 1}));
    EXPECT_EQ(seen, (std::set{0, 1}));
    EXPECT_EQ(KigaeMotionCtrl::RandIndex({}), 0);
}

} // namespace
} // namespace VQX::Menu
