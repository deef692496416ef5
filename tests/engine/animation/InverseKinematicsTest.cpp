/*
 * Poses a small skeleton with the inverse kinematics solvers and judges them by where its bones
 * end up. The two functions of IK take joints and world positions and turn the joints in place, so
 * a call starts from the pose that the last one left. HumanIK is bound to bones by name, then
 * given look-at settings, and turns the bones on Apply.
 */
#include "engine/animation/InverseKinematics.h"

#include "engine/scene/Transform.h"
#include "tests/support/EngineTest.h"

namespace Engine {
namespace {

constexpr float Tolerance = 1e-3f;

bool Finite(Quaternion rotation)
{
    return std::isfinite(rotation.x) && std::isfinite(rotation.y) && std::isfinite(rotation.z) &&
           std::isfinite(rotation.w);
}

// body
//   shoulder (0, 1.5, 0)
//     elbow +(0.3, 0, 0)
//       hand +(0.3, 0, 0)
//   neck (0, 1.6, 0)
//     head +(0, 0.1, 0)
//       eye +(0, 0.05, 0.1)
class InverseKinematicsTest : public Testing::EngineTest {
protected:
    static Ref<Transform> Bone(const char* name, Ref<Transform> parent, Vector3 offset)
    {
        const Ref<Transform> bone = GameObject::Create(name, parent->GetGameObject())->GetTransform();
        bone->SetLocalPosition(offset);
        return bone;
    }

    // Members are built in the order of their declaration and Bone reads the parent it is given,
    // so a parent has to stand above its children.
    const Ref<GameObject> body = GameObject::Create("body");
    const Ref<Transform> shoulder = Bone("shoulder", body->GetTransform(), {0, 1.5f, 0});
    const Ref<Transform> elbow = Bone("elbow", shoulder, {0.3f, 0, 0});
    const Ref<Transform> hand = Bone("hand", elbow, {0.3f, 0, 0});
    const Ref<Transform> neck = Bone("neck", body->GetTransform(), {0, 1.6f, 0});
    const Ref<Transform> head = Bone("head", neck, {0, 0.1f, 0});
    const Ref<Transform> eye = Bone("eye", head, {0, 0.05f, 0.1f});
};

TEST_F(InverseKinematicsTest, TwoBonesReachATargetWithinTheirLengthAndPointAtOneBeyondIt)
{
    elbow->SetLocalEulerAngles({0, 0, -30}); // a slight bend gives the plane to bend in
    const struct {
        Vector3 target;
        Vector3 handAt;
    } cases[] = {
        {{0.2f, 1.3f, 0}, {0.2f, 1.3f, 0}},
        {{0.45f, 1.5f, 0.1f}, {0.45f, 1.5f, 0.1f}},
        {{0, 1.5f, -3}, {0, 1.5f, -0.6f}},
    };
    // The limb is 0.6 long. The first two targets lie 0.28 and 0.46 from the shoulder and are
    // reached; the third is 3 away along -z, so the hand stops 0.6 along that line.
    for (const auto& [target, handAt] : cases) {
        IK::SolveTwoBone(*shoulder, *elbow, *hand, target);
        EXPECT_LT(glm::distance(hand->Position(), handAt), 2e-3f) << target.x << " " << target.y << " " << target.z;
        EXPECT_NEAR(glm::distance(shoulder->Position(), elbow->Position()), 0.3f, Tolerance);
    }
}

TEST_F(InverseKinematicsTest, AStraightLimbAndATargetOnItsLineTurnNothingAndGiveNoNaN)
{
    IK::SolveTwoBone(*shoulder, *elbow, *hand, {2, 1.5f, 0});
    EXPECT_EQ(shoulder->LocalRotation(), NoRotation);
    EXPECT_EQ(elbow->LocalRotation(), NoRotation);

    // The hand already points at the first target, and the second is the joint's own place, which
    // gives no direction to turn to.
    IK::TurnToward(*shoulder, hand->Position(), {5, 1.5f, 0});
    IK::TurnToward(*shoulder, hand->Position(), shoulder->Position());
    EXPECT_EQ(shoulder->LocalRotation(), NoRotation);

    // Floats near 1.5 are about 1.2e-7 apart, so this target is one step off the limb's line,
    // where rounding can carry a cosine past 1.
    IK::SolveTwoBone(*shoulder, *elbow, *hand, {0.6f, 1.5f + 1e-7f, 0});
    EXPECT_TRUE(Finite(shoulder->LocalRotation()) && Finite(elbow->LocalRotation()));
}

TEST_F(InverseKinematicsTest, TurningTowardATargetRepeatedlyBringsAChainOntoIt)
{
    const Vector3 target{0.3f, 1.9f, 0.2f};
    // Each turn moves the hand, so its position is read again for the next one.
    for (int pass = 0; pass < 12; ++pass) {
        IK::TurnToward(*elbow, hand->Position(), target);
        IK::TurnToward(*shoulder, hand->Position(), target);
    }
    EXPECT_LT(glm::distance(hand->Position(), target), 0.005f);

    // Half the weight turns half the angle.
    const Quaternion before = elbow->Rotation();
    // The hand lies along the elbow's own x and this target along its y, 90 degrees apart, hence
    // 45 at half weight.
    IK::TurnToward(*elbow, hand->Position(), elbow->Position() + elbow->Rotation() * Vector3(0, 0.3f, 0), 0.5f);
    EXPECT_NEAR(Angle(before, elbow->Rotation()), 45, 0.01f);
}

TEST_F(InverseKinematicsTest, TheLookAtTurnsTheHeadOntoTheTargetUnlessClampedAndTheEyesDoTheRest)
{
    HumanIK ik;
    ik.Bind(*body, {.neck = "neck", .head = "head", .leftEye = "eye"});
    const Vector3 target = head->Position() + Vector3(1, 0, 1);

    ik.GetLookAt() = {.position = target, .weight = 1, .body = 0, .head = 1, .eyes = 0, .clamp = 1};
    ik.Apply();
    EXPECT_EQ(head->Rotation(), NoRotation);

    ik.GetLookAt().clamp = 0;
    ik.Apply();
    EXPECT_LT(glm::distance(head->Forward(), Normalized(target - head->Position())), Tolerance);

    // The last Apply left the head turned, which would fail the check below that the eyes alone
    // move.
    neck->SetLocalRotation(NoRotation);
    head->SetLocalRotation(NoRotation);
    ik.GetLookAt() = {.position = target, .weight = 1, .body = 0, .head = 0, .eyes = 1, .clamp = 0};
    ik.Apply();
    EXPECT_EQ(head->Rotation(), NoRotation);
    EXPECT_LT(glm::distance(eye->Forward(), Normalized(target - eye->Position())), Tolerance);
}

} // namespace
} // namespace Engine
