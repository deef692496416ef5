/*
 * Checks how the animator poses a chain of bones, model, hips, j_head and j_eye, and how it works
 * with the components and state behaviours around it. `Run` packs XML declarations and installs
 * the controller "main"; the tests then step frames or sample with `Update(0)`, and read the
 * bones' local transforms. Small helper components add rotations, aim the head, or record events
 * and state changes. As 30 frames make a second and the first shows time 0, n frames from the
 * start reach (n - 1) / 30 seconds.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimatorController.h"
#include "engine/assets/AssetDecoder.h"
#include "engine/assets/Resources.h"
#include "engine/meshes/Mesh.h"
#include "engine/meshes/SkinnedMeshRenderer.h"
#include "engine/scene/Transform.h"
#include "tests/tools/packer/PackerFixture.h"

namespace Engine {
namespace {

using testing::ElementsAre;

constexpr float Tolerance = 1e-3f;

// Adds a nod to the head after the animation, as a look-at or a spring would.
class Nodder : public Component {
public:
    // Turns the head by 10 degrees from wherever the animation left it, so the turns would add up
    // if the bone were not written again each frame.
    void OnAfterAnimation() override { head->Rotate({0, 0, 10}); }

    Ref<Transform> head;
};

ENGINE_COMPONENT(Nodder, "Nodder");

// Notes the events that it gets, with their arguments.
class Listener : public Component, public AnimationEventReceiver {
public:
    bool OnAnimationEvent(const AnimationEvent& event) override
    {
        // An event `Hit` with the arguments slash, 3 and 0.5 is noted as "Hit(slash, 3, 0.5)".
        calls.push_back(fmt::format("{}({}, {}, {})", event.call, event.text, event.integer, event.number));
        return true;
    }

    std::vector<std::string> calls;
};

ENGINE_COMPONENT(Listener, "Listener");

// Aims the head in the animator's own pass, as a game's look-at does.
class Aimer : public Component, public AnimatorIKReceiver {
public:
    void OnAnimatorIK(Animator& animator) override
    {
        // Counts the calls, so that a test can tell that there is one pass a frame.
        ++passes;
        animator.SetLookAtPosition(target);
        // These weights turn the head the whole way to the target, and the test checks its forward
        // direction against that.
        animator.SetLookAtWeight(1, 0, 1, 0, 0);
    }

    Vector3 target{0};
    int passes = 0;
};

ENGINE_COMPONENT(Aimer, "Aimer");

// Times its state, as a game's waits for a motion do.
class Timer : public StateBehaviour<Timer> {
public:
    void OnStateEnter(Animator&, const AnimatorStateInfo& state, int layer) override
    {
        // A state of another name would show up as "?" in the log.
        log.push_back(fmt::format("enter {} {}", state.IsName("Swing") ? "Swing" : "?", layer));
        seconds = 0;
    }
    // Adds `step` once an update, not the time that passed, so with a step of 1 the sum is the
    // number of updates.
    void OnStateUpdate(Animator&, const AnimatorStateInfo&, int) override { seconds += step; }
    void OnStateExit(Animator&, const AnimatorStateInfo&, int) override { log.push_back("exit"); }

    // Only `step` comes from the declaration; the sum and the log belong to the running copy.
    void ListFields(Fields& fields) { FIELDS(fields, step); }

    float step = 0;
    float seconds = 0;
    std::vector<std::string> log;
};

ENGINE_DATA_ASSET(Timer, "Timer");

// model
//   hips
//     j_head
//       j_eye
class SkeletonAnimatorTest : public Packer::PackerFixture {
protected:
    void Run(const std::string& declarations)
    {
        Write("animation.xml", "<content>" + declarations + "</content>");
        PackCleanly();
        // The declarations have to hold an animator named "main", or there is nothing to load
        // here.
        animator->SetController(Resources::Load<AnimatorController>("main"));
    }

    float HeadZ() const { return head->LocalEulerAngles().z; }
    float HipsX() const { return hips->LocalPosition().x; }
    float EyeY() const { return eye->LocalEulerAngles().y; }

    const Ref<GameObject> model = GameObject::Create("model");
    // Each bone is made under the one before, so this order of the members has to stay.
    const Ref<Transform> hips = GameObject::Create("hips", model)->GetTransform();
    const Ref<Transform> head = GameObject::Create("j_head", hips->GetGameObject())->GetTransform();
    const Ref<Transform> eye = GameObject::Create("j_eye", head->GetGameObject())->GetTransform();
    const Ref<Animator> animator = model->AddComponent<Animator>();
};

// Assets and the tools that write them hold these values: the 32-bit FNV-1a of the name's UTF-8 bytes.
TEST(AnimatorHashes, AreThoseThatStoredAssetsHold)
{
    EXPECT_EQ(Animator::StringToHash("idl"), 2043656804);
    // The name with its layer in front has a hash of its own. States can be played by either, as a
    // test below does.
    EXPECT_EQ(Animator::StringToHash("Base Layer.idl"), 1504384320);
    EXPECT_EQ(Animator::StringToHash("待機"), 9210965);
    EXPECT_EQ(Animator::StringToHash(""), 0);
}

TEST_F(SkeletonAnimatorTest, KeyedBonesAreWrittenEveryFrameSoOffsetsAddedAfterwardsNeverPileUp)
{
    model->AddComponent<Nodder>()->head = head;
    Run(R"(<animator name="main">
             <state name="Nod"><object path="hips/j_head" localRotation="0 0 0, 0.5: 0 0 30"/></state>
           </animator>)");
    // The key ends at 0.5 s with 30 degrees, and the nod adds 10. The five frames after it give 40
    // again, because a bone is still written after its last key; otherwise each frame would add
    // another 10.
    Step(30);
    EXPECT_NEAR(HeadZ(), 40, Tolerance);
    Step(5);
    EXPECT_NEAR(HeadZ(), 40, Tolerance);

    animator->SetSpeed(0);
    // The time is a share of the length: half of 0.5 s is 0.25 s, where the key stands at 15, and
    // the nod makes it 25.
    animator->Play("Nod", 0, 0.5f);
    Step(3);
    EXPECT_NEAR(HeadZ(), 25, Tolerance);
}

TEST_F(SkeletonAnimatorTest, TheLookAtOfTheAnimatorsPassTurnsTheKeyedPoseAfreshEachFrame)
{
    const Ref<Aimer> aimer = model->AddComponent<Aimer>();
    aimer->target = {5, 0, 5};
    // Tells the animator which bone the look-at has to turn.
    animator->SetHumanBones({.head = "j_head"});
    Run(R"(<animator name="main">
             <state name="Stand"><object path="j_head" localRotation="0 0 0, 1: 0 0 0"/></state>
           </animator>)");
    // The clock stands still, but the keyed pose and the pass still run each frame, which makes
    // six passes in six frames.
    animator->SetSpeed(0);
    Step(3);
    const Quaternion aimed = head->Rotation();
    // The head is at the origin, so the direction to (5, 0, 5) is (1, 0, 1), normalized.
    EXPECT_LT(glm::distance(head->Forward(), Normalized(Vector3(1, 0, 1))), Tolerance);
    Step(3);
    EXPECT_EQ(aimer->passes, 6);
    // The second three frames leave the same rotation, so the look-at doesn't build on its own
    // earlier result.
    EXPECT_LT(Angle(head->Rotation(), aimed), 0.01f);
}

TEST_F(SkeletonAnimatorTest, FaceAndBodyLayersWriteOnlyWhatTheirMasksLetThemByTheirWeights)
{
    // Layer 0 is the base layer, which is empty here.
    Run(R"(<AvatarMask name="face" include="j_head"/>
           <AvatarMask name="body" exclude="j_head"/>
           <animator name="main">
             <layer name="Body" mask="body">
               <state name="Stand"><object path="hips" localPosition="1 0 0"/><object path="j_eye" localRotation="0 10 0"/></state>
             </layer>
             <layer name="Face" mask="face" weight="0.5">
               <state name="Look"><object path="j_eye" localRotation="0 40 0"/><object path="hips" localPosition="9 0 0"/></state>
             </layer>
           </animator>)");
    animator->Update(0);
    // The face mask keeps out the 9 that the Face layer keys for the hips; at half weight it would
    // make 5.
    EXPECT_NEAR(HipsX(), 1, Tolerance);
    // Half of 40 over the rest pose's 0. The body mask shuts out j_eye as well, since it lies
    // below j_head: had the Body layer written its 10, this would be 25.
    EXPECT_NEAR(EyeY(), 20, Tolerance);

    // A new controller blends over the same rest pose, not over what the last one made of it.
    animator->SetController(animator->Controller());
    animator->Update(0);
    EXPECT_NEAR(EyeY(), 20, Tolerance);

    animator->SetLayerWeight(2, 1);
    animator->Update(0);
    EXPECT_NEAR(EyeY(), 40, Tolerance);
    // At weight 0 nothing writes the eye, so it goes back to its rest pose instead of keeping 40,
    // while the Body layer still holds the hips.
    animator->SetLayerWeight(2, 0);
    animator->Update(0);
    EXPECT_NEAR(EyeY(), 0, Tolerance);
    EXPECT_NEAR(HipsX(), 1, Tolerance);
}

TEST_F(SkeletonAnimatorTest, OverridesSwapClipsByNameAndStatesPlayByHashAtATimeOrInSeconds)
{
    Run(R"(<animator name="main">
             <state name="Idle" loop="true"><object path="hips" localPosition="0 0 0, 2: 4 0 0"/></state>
             <state name="Attack"><object path="hips" localPosition="10 0 0"/></state>
           </animator>
           <animator name="other"><state name="Sit"><object path="hips" localPosition="-1 0 0"/></state></animator>
           <clip name="walk"><object path="hips" localPosition="0 0 0, 1: 0 8 0"/></clip>)");
    const Asset<AnimatorController> overridden = AnimatorController::MakeOverride(animator->Controller());
    overridden->SetOverride("Idle", Resources::Load<AnimationClip>("walk"));
    animator->SetController(overridden);

    // A quarter of the one-second walk clip: 8 * 0.25 = 2.
    animator->Play(Animator::StringToHash("Idle"), 0, 0.25f);
    animator->Update(0);
    EXPECT_NEAR(hips->LocalPosition().y, 2, Tolerance);
    // This time is in seconds, 0.75 s of 1 s, which gives 8 * 0.75 = 6.
    animator->PlayInFixedTime(Animator::StringToHash("Base Layer.Idle"), 0, 0.75f);
    animator->Update(0);
    EXPECT_NEAR(hips->LocalPosition().y, 6, Tolerance);
    // The state keeps its own name, whichever clip it plays.
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Idle"));

    // An empty clip takes the override away. The state keeps its progress of 0.75, not its
    // seconds: on the original two-second clip that is 1.5 s, and x is 4 * 1.5 / 2 = 3.
    overridden->SetOverride("Idle", {});
    animator->Update(0);
    EXPECT_NEAR(HipsX(), 3, Tolerance);

    animator->SetController(Resources::Load<AnimatorController>("other"));
    animator->Update(0);
    EXPECT_NEAR(HipsX(), -1, Tolerance);
}

TEST_F(SkeletonAnimatorTest, ANegativeSpeedParameterPlaysBackwardsAndAnyIsHeldToItsRange)
{
    Run(R"(<animator name="main">
             <parameter name="pace" value="-1"/>
             <state name="Spin" loop="true" speedParameter="pace"><object path="hips" localPosition="0 0 0, 1: 30 0 0"/></state>
           </animator>)");
    // Starts at the end of the clip, since the pace of -1 runs it backwards: 15 frames after the
    // first it has come down from 30 to 15.
    animator->Play("Spin", 0, 1);
    Step(16);
    EXPECT_NEAR(HipsX(), 15, 0.01f);

    animator->SetFloat("pace", 1000);
    const float before = animator->GetCurrentAnimatorStateInfo().normalizedTime;
    Step();
    // A pace of 1000 is held to 256, so one frame moves the one-second clip on by 256 / 30, about
    // 8.5 rounds.
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo().normalizedTime - before, 256 * FrameSeconds, 1e-3);
}

TEST_F(SkeletonAnimatorTest, BlendShapesAreKeyedByNameAndHeldLikeBones)
{
    const Asset<Mesh> mesh = Mesh::Create("face");
    mesh->SetVertices({{0, 0, 0}});
    // The first shape added to the mesh, so index 0 below means "mouth_a" too.
    mesh->AddBlendShapeFrame("mouth_a", {.vertices = {{0, 1, 0}}});
    const Ref<SkinnedMeshRenderer> face = GameObject::Create("Face", model)->AddComponent<SkinnedMeshRenderer>();
    face->SetSharedMesh(mesh);
    Run(R"(<animator name="main">
             <state name="Talk"><SkinnedMeshRenderer path="Face" blendShape.mouth_a="0, 0.5: 100" blendShape.none="20"/></state>
           </animator>)");
    // Three frames after it the time is 0.1 s, a fifth of the way to 0.5 s, and the weight is 20.
    // The key for the shape "none", which the mesh doesn't have, is passed over.
    Step(4); // the first frame shows the time 0
    EXPECT_NEAR(face->GetBlendShapeWeight("mouth_a"), 20, Tolerance);
    Step(30);
    // The last key was reached long ago, yet the next frame overwrites this 0 with 100: blend
    // shapes are held after the end, as bones are.
    face->SetBlendShapeWeight("mouth_a", 0);
    Step();
    EXPECT_EQ(face->GetBlendShapeWeight(0), 100);
}

TEST_F(SkeletonAnimatorTest, EachAnimatorRunsItsOwnCopiesOfTheBehavioursOfItsStates)
{
    Run(R"(<Timer name="timer" step="1"/>
           <animator name="main">
             <state name="Idle"/>
             <state name="Swing" behaviours="timer"/>
           </animator>)");
    const Ref<Animator> other = GameObject::Create("other")->AddComponent<Animator>();
    // Both animators share one controller, but each has to get its own `Timer`, or they would
    // count into the same sum.
    other->SetController(animator->Controller());
    // The copy exists before its state has been entered, so it can be fetched here.
    const std::shared_ptr<Timer> timer = animator->GetBehaviour<Timer>();
    ASSERT_TRUE(timer);
    EXPECT_NE(timer, other->GetBehaviour<Timer>());

    animator->Play("Swing");
    Step(3);
    animator->Play("Idle");
    // Switching to Idle calls the exit without another update, so the sum stays at the 3 of the
    // three frames in Swing.
    Step();
    EXPECT_THAT(timer->log, ElementsAre("enter Swing 0", "exit"));
    EXPECT_EQ(timer->seconds, 3);
    // The other animator was not told to play Swing, so its copy has noted nothing.
    EXPECT_THAT(other->GetBehaviour<Timer>()->log, testing::IsEmpty());
}

TEST_F(SkeletonAnimatorTest, EventsCarryTextIntegerAndNumberArguments)
{
    const Ref<Listener> listener = model->AddComponent<Listener>();
    Run(R"(<animator name="main">
             <state name="Swing"><event call="Hit" text="slash" integer="3" number="0.5"/><event time="0.1" call="End"/></state>
           </animator>)");
    // Five frames reach 4 / 30, about 0.13 s, just past the event at 0.1. Arguments left out
    // arrive as empty text and zeros.
    Step(5);
    EXPECT_THAT(listener->calls, ElementsAre("Hit(slash, 3, 0.5)", "End(, 0, 0)"));
}

} // namespace
} // namespace Engine
