/*
 * Plays one packed timeline, "door", against a small stage and checks what the cutscene does to
 * cameras, actors, method calls and handlers at chosen running times. The fixture's constructor
 * packs and loads the timeline, hooks up counters, and leaves each test to drive time. Some tests
 * let frames pass after Play, others set the running time and call Evaluate, and others switch to
 * manual updates. Values in the timeline are simple ramps, so an expected position or alpha
 * follows from the running time alone.
 */
#include "engine/sequencer/Cutscene.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/assets/Resources.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/Transform.h"
#include "tests/tools/packer/PackerFixture.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Takes the timeline's calls, as a screen's controller does.
class Stagehand : public Component, public AnimationEventReceiver {
public:
    bool OnAnimationEvent(const AnimationEvent& event) override
    {
        // The text is recorded before the answer is given, so even a refused call would show up in
        // the list.
        calls.push_back(event.call + "(" + event.text + ")");
        return event.call != "Unknown";
    }

    std::vector<std::string> calls;
};

ENGINE_COMPONENT(Stagehand, "Stagehand");

// The latest item ends at 1 + 1 = 2 seconds, which is the length the tests expect. "swing" moves y
// by 2 units a second and "atk" moves x by 5, so a position tells how far into its item the
// cutscene is. "swing" starts at 0.5, so at a running time of 1.25 its actor stands at y = 0.75 *
// 2 = 1.5.
constexpr const char* Sources = R"(<content>
  <clip name="swing"><object localPosition="0 0 0, 1: 0 2 0" localRotation="0 0 0 0"/></clip>
  <animator name="hero"><state name="idl" loop="true"/><state name="atk"><object localPosition="0 0 0, 1: 5 0 0"/></state></animator>
  <Timeline name="door">
    <group name="Director Group" kind="Director">
      <track name="Shot Track" kind="Shot">
        <item start="0" duration="1" camera="CamA"/>
        <item start="1" duration="1" camera="CamB" revert="true"/>
      </track>
      <track name="Calls" kind="Method">
        <item start="0.5" name="OpenDoor" text="slow"/>
        <item start="1.5" name="PlaySe" text="SE_DOOR"/>
      </track>
      <track name="Cues" kind="Trigger"><item start="0" name="Bow"/></track>
      <track name="Voices" kind="Voice"><item start="1" name="VO_OLD" text="VOICE_SHEET"/></track>
    </group>
    <group name="Door Group" kind="Actor" actor="Door">
      <track name="Shown" kind="Activation"><item start="0.2" duration="1.3"/></track>
      <track name="Move" kind="Animation"><item start="0.5" duration="1" clip="swing"/></track>
    </group>
    <group name="Hero Group" kind="Actor" actor="Hero">
      <track name="Motion" kind="AnimatorState"><item start="0.5" duration="1" name="atk"/></track>
    </group>
    <group name="Crowd" kind="MultiActor">
      <track name="Fade" kind="GroupAlpha"><item start="1" duration="1" from="1" to="0"/></track>
    </group>
  </Timeline>
</content>)";

// Stage (Cutscene, Stagehand)
//   CamA, CamB
//   Door
class CutsceneTest : public Packer::PackerFixture {
protected:
    // The order matters: the source must be written and packed before the timeline can be loaded
    // by name. The members declared below are already built when this body runs, so the stage and
    // its children exist before the timeline is set. No "Hero" is made here, so a test that needs
    // one creates it itself.
    CutsceneTest()
    {
        Write("cutscene.xml", Sources);
        PackCleanly();
        cutscene->SetTimeline(Resources::Load<Timeline>("door"));
        cutscene->Finished().Subscribe([this] { ++finishes; });
        cutscene->SetTriggerHandler([this](const TimelineItem& item, GameObject& actor) {
            triggers.push_back(item.name + "@" + actor.Name());
            return true;
        });
    }

    // Cameras start disabled, so one found enabled later was switched on by the cutscene.
    Ref<Camera> MakeCamera(const char* name)
    {
        const Ref<Camera> camera = GameObject::Create(name, stage)->AddComponent<Camera>();
        camera->SetEnabled(false);
        return camera;
    }

    Vector3 DoorAt() const { return door->GetTransform()->LocalPosition(); }

    // Members are initialised in the order of their declaration, and the ones below are created on
    // or under this object, so it has to stay first.
    const Ref<GameObject> stage = GameObject::Create("Stage");
    const Ref<Camera> camA = MakeCamera("CamA");
    const Ref<Camera> camB = MakeCamera("CamB");
    const Ref<GameObject> door = GameObject::Create("Door", stage);
    const Ref<Stagehand> stagehand = stage->AddComponent<Stagehand>();
    const Ref<Cutscene> cutscene = stage->AddComponent<Cutscene>();
    std::vector<std::string> triggers;
    int finishes = 0;
};

TEST_F(CutsceneTest, PlayedItCallsMethodsSwitchesShotsMovesItsActorsAndEndsOnce)
{
    // A turn of 45 degrees is set first so that the later check for no rotation proves that the
    // clip wrote one.
    door->GetTransform()->SetLocalEulerAngles({0, 45, 0});
    cutscene->Play();
    // After the first step the time is still below 0.2, where the door's activation item starts,
    // so the door is hidden. The trigger at 0 has already fired, with the stage as its actor
    // because a Director group names none.
    Step();
    EXPECT_TRUE(camA->IsEnabled());
    EXPECT_FALSE(camB->IsEnabled());
    EXPECT_FALSE(door->IsActiveSelf());
    EXPECT_THAT(triggers, ElementsAre("Bow@Stage"));

    StepSeconds(0.5);
    EXPECT_THAT(stagehand->calls, ElementsAre("OpenDoor(slow)"));
    EXPECT_TRUE(door->IsActiveSelf());
    StepSeconds(0.55);
    EXPECT_TRUE(camB->IsEnabled());
    EXPECT_FALSE(camA->IsEnabled());
    // A height of 1.2 is 0.6 seconds into the swing, a running time of 1.1. The tolerance of 0.07
    // allows 0.035 seconds either way for whole frames.
    EXPECT_NEAR(DoorAt().y, 1.2f, 0.07f);
    EXPECT_EQ(door->GetTransform()->LocalRotation(), NoRotation) << "a rotation of no length is none";

    EXPECT_TRUE(StepUntil([this] { return finishes > 0; }));
    // Further frames after the end would reveal a second call of the finish callback.
    Step(5);
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(cutscene->GetState(), Cutscene::State::Stopped);
    EXPECT_FLOAT_EQ(cutscene->RunningTime(), 2);
    EXPECT_THAT(stagehand->calls, ElementsAre("OpenDoor(slow)", "PlaySe(SE_DOOR)"));
    // The activation item ended at 0.2 + 1.3 = 1.5, so the door is hidden again at 2, while its
    // position stays where the swing left it.
    EXPECT_FALSE(door->IsActiveSelf());
    EXPECT_EQ(DoorAt(), Vector3(0, 2, 0));
    EXPECT_FALSE(camB->IsEnabled()) << "the last shot gives its camera back";
}

TEST_F(CutsceneTest, SetTimeEvaluationAndSkipShowWithoutFiringAndManualUpdateFires)
{
    cutscene->SetManualUpdate(true);
    cutscene->Play();
    // Frames alone must not move the time once manual updates are on.
    Step(10);
    EXPECT_FLOAT_EQ(cutscene->RunningTime(), 0);

    // The jump passes the method item at 0.5 without calling it, yet poses the door and picks the
    // second shot.
    cutscene->SetRunningTime(1.25f);
    cutscene->Evaluate();
    EXPECT_NEAR(DoorAt().y, 1.5f, 1e-4f);
    EXPECT_TRUE(camB->IsEnabled());
    EXPECT_THAT(stagehand->calls, IsEmpty());

    // This moves the time from 1.25 to 1.75, so only the call at 1.5 lies in the stretch played.
    cutscene->UpdateManually(0.5f);
    EXPECT_THAT(stagehand->calls, ElementsAre("PlaySe(SE_DOOR)"));
    cutscene->Pause();
    cutscene->Rewind();
    EXPECT_FALSE(door->IsActiveSelf());
    EXPECT_EQ(DoorAt(), Vector3(0, 2, 0)) << "an animation not yet begun leaves its actor as it is";

    // Skipping passes both method items again, and the list of calls must not grow.
    cutscene->Skip();
    EXPECT_EQ(finishes, 1);
    EXPECT_FLOAT_EQ(cutscene->RunningTime(), 2);
    EXPECT_EQ(DoorAt(), Vector3(0, 2, 0));
    EXPECT_THAT(stagehand->calls, ElementsAre("PlaySe(SE_DOOR)"));
    cutscene->UpdateManually(1);
    EXPECT_EQ(finishes, 1) << "an ended cutscene does not end again";
}

TEST_F(CutsceneTest, ActorsAndCamerasGivenAtRunTimeTakeTheNamedOnesPlace)
{
    const Ref<GameObject> first = GameObject::Create("first");
    const Ref<GameObject> second = GameObject::Create("second");
    const Ref<CanvasGroup> fading = first->AddComponent<CanvasGroup>();
    cutscene->AddActor("Crowd", first);
    // The same actor is added twice on purpose: a duplicate counts once, so the group ends up with
    // two.
    cutscene->AddActor("Crowd", first);
    cutscene->AddActor("Crowd", second);
    EXPECT_EQ(cutscene->Actors("Crowd").size(), 2u);

    const Ref<GameObject> stand_in = GameObject::Create("stand-in");
    cutscene->SetActor("Door Group", stand_in);
    // A track is addressed as "group/track", and an unknown one gives false. The camera given here
    // replaces those of the track's items: at 1.5 the second shot is on, which names CamB, yet
    // CamA is the one enabled.
    EXPECT_TRUE(cutscene->SetShotCamera("Director Group/Shot Track", camA));
    EXPECT_FALSE(cutscene->SetShotCamera("Director Group/None", camA));

    cutscene->SetRunningTime(1.5f);
    cutscene->Evaluate();
    // The fade runs from 1 to 0 between 1 and 2 seconds, so it is half done at 1.5.
    EXPECT_FLOAT_EQ(fading->Alpha(), 0.5f);
    EXPECT_EQ(stand_in->GetTransform()->LocalPosition(), Vector3(0, 2, 0));
    EXPECT_EQ(DoorAt(), Vector3(0, 0, 0));
    EXPECT_TRUE(camA->IsEnabled());
    EXPECT_FALSE(camB->IsEnabled());
}

TEST_F(CutsceneTest, AnAnimatorStateIsEnteredAtTheCutscenesTimeIntoIt)
{
    const Ref<GameObject> hero = GameObject::Create("Hero", stage);
    const Ref<Animator> animator = hero->AddComponent<Animator>();
    animator->SetController(Resources::Load<AnimatorController>("hero"));
    cutscene->SetRunningTime(0.75f);
    cutscene->Evaluate();
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("atk"));
    // The state starts at 0.5, so at 0.75 it is 0.25 seconds in, and 0.25 * 5 = 1.25.
    EXPECT_NEAR(hero->GetTransform()->LocalPosition().x, 1.25f, 1e-4f);

    // Leaving "atk" first makes the last check meaningful: playing on from 0.4 for 0.2 seconds
    // crosses the item's start at 0.5 and has to enter the state again.
    animator->Play("idl");
    cutscene->SetRunningTime(0.4f);
    cutscene->Play();
    StepSeconds(0.2);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("atk"));
}

TEST_F(CutsceneTest, ItsOwnCopyOfAnItemChangesOnlyItself)
{
    const Ref<Cutscene> twin = GameObject::Create("Twin")->AddComponent<Cutscene>();
    twin->SetTimeline(cutscene->GetTimeline());
    ASSERT_EQ(cutscene->ItemCount("Director Group/Shot Track"), 2);
    // Items are counted from 0, so index 2 is one past the last of two and gives null.
    EXPECT_FALSE(cutscene->EditItem("Director Group/Shot Track", 2));

    // The first shot lasts to the end, and keeps its camera then.
    TimelineItem* first = cutscene->EditItem("Director Group/Shot Track", 0);
    ASSERT_TRUE(first);
    first->duration = cutscene->Duration() - first->start;
    cutscene->Skip();
    EXPECT_TRUE(camA->IsEnabled());
    // The twin was given the same timeline, whose first shot must still last 1 second although the
    // cutscene's own copy now lasts 2.
    EXPECT_FLOAT_EQ(twin->GetTimeline()->groups[0].tracks[0].items[0].duration, 1);
}

TEST_F(CutsceneTest, AVoiceGoesToItsHandlerWithTheCueGivenAtRunTime)
{
    std::vector<std::string> voices;
    cutscene->SetVoiceHandler([&voices](const TimelineItem& item, GameObject& actor) {
        voices.push_back(item.name + "/" + item.text + "@" + actor.Name());
        return true;
    });
    // Only the item's name is replaced; its text still reaches the handler. The track must be
    // given with its group, so "Voices" alone is not found.
    EXPECT_TRUE(cutscene->SetCueName("Director Group/Voices", "VO_NEW"));
    EXPECT_FALSE(cutscene->SetCueName("Voices", "VO_NEW"));
    cutscene->SetManualUpdate(true);
    // The voice item starts at 1: 0.9 falls short of it, and the next 0.2 carries the time to 1.1.
    cutscene->UpdateManually(0.9f);
    EXPECT_THAT(voices, IsEmpty());
    cutscene->UpdateManually(0.2f);
    EXPECT_THAT(voices, ElementsAre("VO_NEW/VOICE_SHEET@Stage"));
}

} // namespace
} // namespace Engine
