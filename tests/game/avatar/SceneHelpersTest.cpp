/*
 * Exercises small scene components one at a time: followers, camera helpers, a joint solver, a
 * sliding image, an effect controller and an object mover. Each test builds its objects, sets the
 * component's public fields, steps frames and reads the transforms back. A Ref to a component that
 * has removed itself turns false, which is how the tests see that it ended. Several results depend
 * on elapsed time, so the number of steps before a check matters.
 */
#include "game/avatar/SceneHelpers.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

namespace VQX::Testing {
namespace {

using Engine::Testing::EngineTest;

class SceneHelpersTest : public EngineTest {};

TEST_F(SceneHelpersTest, FollowersTakeWhatTheyAreToldOfTheirSource)
{
    const Ref<GameObject> parent = GameObject::Create("Parent");
    // The turned parent makes the source's local and world rotations differ, so the checks can
    // tell which of them a follower takes.
    parent->GetTransform()->SetLocalEulerAngles({0, 90, 0});
    const Ref<GameObject> source = GameObject::Create("Source", parent);
    source->GetTransform()->SetPosition({1, 2, 3});
    source->GetTransform()->SetLocalEulerAngles({0, 0, 30});

    const Ref<TracePosition> trace = GameObject::Create("Trace")->AddComponent<TracePosition>();
    trace->targetTrans = source->GetTransform();
    const Ref<BattleSimpleShadow> shadow = GameObject::Create("Shadow")->AddComponent<BattleSimpleShadow>();
    // The shadow keeps this height of its own while it follows the source across the ground: y
    // stays 0.01 although the source is at 2, and z becomes 3.
    shadow->GetTransform()->SetPosition({0, 0.01f, 0});
    shadow->SetAttachTransform(source->GetTransform());
    const Ref<EffectUtil::TransformConnector> connector =
        GameObject::Create("Effect")->AddComponent<EffectUtil::TransformConnector>();
    // The offset is turned by the source's world rotation. The parent's quarter turn about y takes
    // (0, 0, 1) to (1, 0, 0), so the effect lands at (2, 2, 3), at twice its size.
    connector->Init(source->GetTransform(), {0, 0, 1}, {0, 0, 0}, 2);
    Step();

    // The local rotation is copied, not the world one.
    EXPECT_EQ(trace->GetTransform()->LocalRotation(), source->GetTransform()->LocalRotation());
    EXPECT_NEAR(glm::length(trace->GetTransform()->Position() - Vector3(1, 2, 3)), 0, 1e-5f);
    EXPECT_NEAR(shadow->GetTransform()->Position().y, 0.01f, 1e-6f);
    EXPECT_NEAR(shadow->GetTransform()->Position().z, 3, 1e-5f);
    const Vector3 expected = source->GetTransform()->Position() + source->GetTransform()->Rotation() * Vector3(0, 0, 1);
    EXPECT_NEAR(glm::length(connector->GetTransform()->Position() - expected), 0, 1e-5f);
    EXPECT_EQ(connector->GetTransform()->LocalScale(), Vector3(2));
}

TEST_F(SceneHelpersTest, AShakeMovesOnlyWhatItsTypeSaysAndTheFieldOfViewWantsAScaleAboveOne)
{
    const Ref<ShakeCam> still = GameObject::Create("Still")->AddComponent<ShakeCam>();
    still->type = ShakeCam::NoiseType::None;
    const Ref<ShakeCam> turning = GameObject::Create("Turning")->AddComponent<ShakeCam>();
    turning->type = ShakeCam::NoiseType::Rotation;
    turning->rotationShakeSpeed = 50;
    Step(3);
    EXPECT_EQ(still->GetTransform()->LocalRotation(), NoRotation);
    // The rotation type must leave the position alone, even after several frames of shaking.
    EXPECT_EQ(turning->GetTransform()->LocalPosition(), Vector3(0));
    EXPECT_NE(turning->GetTransform()->LocalRotation(), NoRotation);

    const Ref<GameObject> rig = GameObject::Create("CameraRig");
    const Ref<Camera> camera = GameObject::Create("Camera", rig)->AddComponent<Camera>();
    camera->SetFieldOfView(30);
    const Ref<ScaleFovCamera> converter = rig->AddComponent<ScaleFovCamera>();
    rig->GetTransform()->SetLocalScale({1, 1, 1});
    Step();
    // A z scale of 1 is not above one, so the camera keeps the 30 it was given.
    EXPECT_EQ(camera->FieldOfView(), 30);
    rig->GetTransform()->SetLocalScale({1, 1, 42});
    // This applies the rig's z scale at once, without a frame in between: a scale of 42 becomes a
    // field of view of 42.
    converter->ResetCamera(camera);
    EXPECT_EQ(camera->FieldOfView(), 42);
}

// The pose screen sets the joint once the characters are built: before that, the joint's node does not exist yet
// and the component must wait for it rather than give up at its start.
TEST_F(SceneHelpersTest, TheIkWaitsToBeSetAndThenBendsTheJointsParentsTowardsTheTargetFromTheRememberedPose)
{
    const Ref<GameObject> shoulder = GameObject::Create("shoulder");
    const Ref<GameObject> elbow = GameObject::Create("elbow", shoulder);
    elbow->GetTransform()->SetLocalPosition({1, 0, 0});
    const Ref<GameObject> target = GameObject::Create("target");
    // The outstretched arm puts the hand at (2, 0, 0), about 2.12 from here. The target is about
    // 1.58 from the shoulder, within the arm's reach of 2, so the hand can get there.
    target->GetTransform()->SetPosition({0.5f, 1.5f, 0});

    const Ref<SimpleTargetIK> ik = GameObject::Create("ik")->AddComponent<SimpleTargetIK>();
    ik->ikJointObj = shoulder;
    ik->ikJointNodeName = "hand";
    ik->ikTargetObj = target;
    Step();
    // The named node is still missing after the first frame, and the component must have survived
    // that.
    ASSERT_TRUE(ik);
    const Ref<GameObject> hand = GameObject::Create("hand", elbow);
    hand->GetTransform()->SetLocalPosition({1, 0, 0});
    // The node is looked up by name here, so the hand has to exist under the elbow first.
    ik->SetJoint();
    Step(2);
    // Four passes of turning each parent onto the target bring the hand most of the way from over 2 off.
    EXPECT_LT(glm::length(hand->GetTransform()->Position() - target->GetTransform()->Position()), 0.1f);
    // The solver turns the joint's parents, not the joint itself.
    EXPECT_EQ(hand->GetTransform()->LocalRotation(), NoRotation);

    const Ref<SimpleTargetIK> lost = GameObject::Create("lost")->AddComponent<SimpleTargetIK>();
    lost->ikJointObj = shoulder;
    lost->ikJointNodeName = "no_such_joint";
    lost->ikTargetObj = target;
    lost->SetJoint();
    Step();
    // Once SetJoint has been asked for a name that is not in the hierarchy, waiting is over and
    // the component removes itself.
    EXPECT_FALSE(lost);
}

TEST_F(SceneHelpersTest, AMiniImageSlidesAtItsSpeedFromTheStartOfItsMoveAndGoes)
{
    const Ref<GameObject> start = GameObject::Create("start");
    start->GetTransform()->SetPosition({5, 5, 0});
    const Ref<GameObject> end = GameObject::Create("end");
    end->GetTransform()->SetPosition({4, 0, 0});
    // Lets the scene's clock run ahead, so a move timed from the scene's start instead of its own
    // would already be well along at the first check.
    StepSeconds(2);
    const Ref<AR_MiniImageMove> image = GameObject::Create("image")->AddComponent<AR_MiniImageMove>();
    image->startMovePos = start->GetTransform();
    image->endMovePos = end->GetTransform();
    image->initFlag = true;
    Step();
    // The way is measured from the image's own place at the origin to the end marker, not from the
    // start marker, which would give about 5.1.
    EXPECT_EQ(image->twoPointBetweenDistance, 4);
    StepSeconds(1);
    // Halfway along the 4 units after one second, so the image travels at about 2 units a second
    // and is due at the end after two.
    EXPECT_NEAR(image->GetTransform()->Position().x, 2, 0.15f);
    StepSeconds(3.5);
    EXPECT_FALSE(image);
}

TEST_F(SceneHelpersTest, AnEffectWithoutParticlesIsStoppedAndEndsItselfWhenAsked)
{
    const Ref<EffectUtil::EffectController> effect =
        GameObject::Create("Effect")->AddComponent<EffectUtil::EffectController>();
    // With no particles to play, the effect counts as stopped from the beginning, before any Play.
    EXPECT_TRUE(effect->isStopped());
    EXPECT_FALSE(effect->IsAlive());
    effect->Play(0);
    Step();
    // Having nothing left to play does not end the effect by itself; it goes only after
    // self-destruction is switched on below.
    EXPECT_TRUE(effect);
    effect->SetPlayEndSelfDestroy(true);
    Step(2);
    EXPECT_FALSE(effect);
}

TEST_F(SceneHelpersTest, AnObjectSwaysOnItsSineAfterItsDelayAndTweensOutAndBack)
{
    const Ref<ObjectOperation> sway = GameObject::Create("Lantern")->AddComponent<ObjectOperation>();
    sway->GetTransform()->SetPosition({1, 2, 3});
    sway->sinMove = {0, 0.5f, 0};
    sway->sinMoveSpeed = 0.9f;
    sway->delayStartTime = 0.5f;
    StepSeconds(0.4);
    // At 0.4 s the delay of 0.5 s has not run out; the next 0.2 s carry it past.
    EXPECT_FALSE(sway->isRun);
    StepSeconds(0.2);
    ASSERT_TRUE(sway->isRun);
    const float before = sway->GetTransform()->Position().y;
    StepSeconds(0.5);
    EXPECT_GT(sway->GetTransform()->Position().y, before);
    // The sine swings by 0.5 around the starting height of 2, so 2.5 is the highest it may reach.
    EXPECT_LE(sway->GetTransform()->Position().y, 2.5f + 1e-5f);

    const Ref<ObjectOperation> drift = GameObject::Create("Petal")->AddComponent<ObjectOperation>();
    drift->tweenTarget = ObjectOperation::TweenTarget::Simple;
    drift->tweenAddPos = {0, 1, 0};
    drift->tweenTime = 1;
    StepSeconds(1);
    // The tween takes one second to add its offset and another to take it off again, so the height
    // is 1 here and 0 after the next second.
    EXPECT_NEAR(drift->GetTransform()->Position().y, 1, 0.05f);
    StepSeconds(1);
    EXPECT_NEAR(drift->GetTransform()->Position().y, 0, 0.05f);
}

} // namespace
} // namespace VQX::Testing
