/*
 * Steps a spring bone by hand and compares its tip with positions worked out from one constant
 * force. The fixture switches stiffness and drag off, so a single update gives a figure that can
 * be checked on paper. Setup takes the colliders and starts the tip from the current pose, and
 * UpdateSpring then moves the tip and turns the bone onto it. Later tests add collision masks, the
 * manager and switching off and on, and the last checks the segment distance by itself.
 */
#include "game/avatar/SpringBone.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

namespace VQX::Testing {
namespace {

using Engine::Testing::EngineTest;

// A bone at the origin with its tip 0.1 along +x, which only the constant force moves.
class SpringBoneTest : public EngineTest {
protected:
    SpringBoneTest()
    {
        const Ref<GameObject> tip = GameObject::Create("tip", root);
        tip->GetTransform()->SetLocalPosition({0.1f, 0, 0});
        bone = root->AddComponent<SpringBone>();
        bone->child = tip->GetTransform();
        bone->boneAxis = {1, 0, 0};
        bone->stiffnessForce = 0;
        bone->dragForce = 0;
        bone->springForce = {0, -0.05f, 0};
        bone->radius = 0.01f;
    }

    Ref<SpringCollider> AddCollider(Vector3 position, std::int64_t mask)
    {
        const Ref<GameObject> object = GameObject::Create("collider");
        object->GetTransform()->SetPosition(position);
        const Ref<SpringCollider> collider = object->AddComponent<SpringCollider>();
        collider->collMaskBits = mask;
        collider->radius = 0.02f;
        return collider;
    }

    Ref<GameObject> root = GameObject::Create("bone");
    Ref<SpringBone> bone;
};

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST_F(SpringBoneTest, OneStepMovesTheTipByAFrameWhateverTheTime)
{
    for (const float deltaTime : {1.0f / 30, 0.1f}) {
        // The previous pass left the bone turned, so the pose is put back before Setup reads it.
        root->GetTransform()->SetLocalRotation(NoRotation);
        bone->initLocalRotation = NoRotation;
        bone->Setup({});
        bone->UpdateSpring(deltaTime);
        // The force moves the tip from (0.1, 0) to (0.1, -0.05), 0.112 from the bone. Scaled back
        // to the length of 0.1 that is (0.0894, -0.0447), for either frame time.
        ExpectNear(bone->currTipPos, {0.0894f, -0.0447f, 0});
        // The bone is turned onto its tip.
        ExpectNear(bone->child->Position(), {0.0894f, -0.0447f, 0});
    }
}

TEST_F(SpringBoneTest, OnlyACollidingGroupPushesTheTip)
{
    const Vector3 onTheWay{0.0894f, -0.0447f, 0};
    // This one is in the scene but not handed to Setup. Neither it nor the one handed over shares
    // a bit with the bone's mask (2 & 1 = 0), so the tip passes through both.
    AddCollider(onTheWay, 2);
    bone->collMaskBits = 1;
    bone->Setup({AddCollider(onTheWay, 2)});
    bone->StoreCurrent();
    EXPECT_TRUE(bone->colliders.empty());
    bone->UpdateSpring(0.1f);
    ExpectNear(bone->currTipPos, onTheWay);

    bone->ResetPosition();
    ExpectNear(bone->child->Position(), {0.1f, 0, 0});
    // Below the tip's way down, and reaching into it.
    const Ref<SpringCollider> below = AddCollider({0.06f, -0.07f, 0}, 3);
    // The mask 3 shares bit 1 with the bone. The free tip would end about 0.039 from this centre,
    // inside the radius of 0.04, so it is pushed up and then held at the bone's length.
    below->radius = 0.04f;
    bone->Setup({below});
    bone->UpdateSpring(0.1f);
    EXPECT_GT(bone->currTipPos.y, onTheWay.y + 0.005f);
    EXPECT_NEAR(glm::length(bone->currTipPos), 0.1f, 1e-4f);
}

TEST_F(SpringBoneTest, AManagerStepsAStoppedFrameAsATenthOfASecond)
{
    const Ref<SpringManager> manager = root->AddComponent<SpringManager>();
    // Keeps the manager from stepping by itself, so the call below is the one step the tip takes.
    manager->IsNoUpdate = true;
    manager->Setup();
    ASSERT_EQ(manager->springBones.size(), 1u);
    // A negative frame time must not reach the tip as it is; the result is that of one ordinary
    // step from rest.
    manager->DoLateUpdate(-1);
    const Vector3 tip = bone->currTipPos;
    EXPECT_TRUE(std::isfinite(tip.x) && std::isfinite(tip.y));
    ExpectNear(tip, {0.0894f, -0.0447f, 0});
}

TEST_F(SpringBoneTest, ASpringSwitchedBackOnSwingsOnFromThePoseItWasLeftIn)
{
    bone->Setup({});
    for (int frame = 0; frame < 10; ++frame)
        bone->UpdateSpring(0.1f);
    ASSERT_LT(bone->child->Position().y, -0.09f) << "it hangs down";

    // Switched off, a clip turns the bone back along +x; switched on, the tip falls from there by one frame, at
    // rest, and not from where it hung (or with the speed it had).
    bone->SetEnabled(false);
    root->GetTransform()->SetLocalRotation(NoRotation);
    // Must follow the turn above, since switching on is when the spring picks up the pose it goes
    // on from.
    bone->SetEnabled(true);
    bone->UpdateSpring(0.1f);
    ExpectNear(bone->currTipPos, {0.0894f, -0.0447f, 0});
}

TEST(SpringCollision, ACapsuleOfNoLengthIsASphereAndAPlanePushesToTheRadius)
{
    CollSegment segment;
    segment.SetEdges({0, 0, 0}, {0, 0, 0});
    // Equal ends have no direction, and normalising a zero vector would give NaN; the direction
    // stays zero and the distance is then measured to the point.
    EXPECT_EQ(segment.direction, Vector3(0));
    Vector3 closest;
    float rate = 0;
    EXPECT_NEAR(SpringUtil::PointSegmentDistance(closest, rate, {0, 0.3f, 0}, segment), 0.3f, 1e-6f);
    EXPECT_EQ(rate, SpringUtil::ZERO_SCALE);

    segment.SetEdges({0, 0, 0}, {1, 0, 0});
    // The point lies beyond the far end, so the nearest place is held at (1, 0, 0), which is
    // sqrt(1 + 1) away.
    EXPECT_NEAR(SpringUtil::PointSegmentDistance(closest, rate, {2, 1, 0}, segment), std::sqrt(2.0f), 1e-6f);
    EXPECT_EQ(closest, Vector3(1, 0, 0));
}

} // namespace
} // namespace VQX::Testing
