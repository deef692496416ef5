/*
 * Checks the rotation helpers as plain functions, then transforms on a parent and child that the
 * fixture makes anew for each test. Most vectors and rotations are compared through Near and
 * SameRotation, since float trigonometry leaves small errors; exact equality is kept for results
 * that are a constant or must stay untouched. The transform tests turn, move or replace the parent
 * and then read the child in world and local space. The last test leaves geometry and searches by
 * name over more than one scene.
 */
#include "engine/scene/Transform.h"
#include "engine/scene/Scene.h"
#include "tests/support/EngineTest.h"

namespace Engine::Testing {
namespace {

constexpr float Tolerance = 1e-4f;

bool Near(Vector3 a, Vector3 b)
{
    return glm::distance(a, b) < Tolerance;
}

// The angle is in degrees. Comparing by angle lets q and -q count as equal, which a comparison by
// component would not.
bool SameRotation(Quaternion a, Quaternion b)
{
    return Angle(a, b) < 0.01f;
}

class Transforms : public EngineTest {
protected:
    const Ref<GameObject> parent = GameObject::Create("parent");
    const Ref<GameObject> child = GameObject::Create("child", parent);
};

TEST(Rotations, LookAndFromToTurnTheRightWayAndIgnoreDirectionsTooShortToHaveOne)
{
    EXPECT_TRUE(Near(LookRotation({1, 0, 0}) * Vector3(0, 0, 1), {1, 0, 0}));
    EXPECT_TRUE(Near(LookRotation({1, 0, 0}) * Vector3(0, 1, 0), {0, 1, 0}));
    // Straight up is parallel to the usual up direction, so the two give no side axis; the length
    // of 5 must not matter either.
    EXPECT_TRUE(Near(LookRotation({0, 5, 0}) * Vector3(0, 0, 1), {0, 1, 0}));
    EXPECT_EQ(LookRotation({0, 0, 1e-6f}), NoRotation);

    // The second and third pairs are half turns, whose cross product is zero and names no axis;
    // the last pair needs no turn.
    const struct {
        Vector3 from, to;
    } turns[] = {{{1, 0, 0}, {0, 1, 0}}, {{0, 0, 2}, {0, 0, -3}}, {{1, 1, 0}, {-1, -1, 0}}, {{0, 1, 0}, {0, 1, 0}}};
    for (const auto& [from, to] : turns)
        EXPECT_TRUE(Near(FromToRotation(from, to) * Normalized(from), Normalized(to))) << to.x << to.y << to.z;
    EXPECT_EQ(FromToRotation({1, 0, 0}, {0, 9e-6f, 0}), NoRotation);
    EXPECT_EQ(Normalized(Vector3(0, 9e-6f, 0)), Vector3(0));
    EXPECT_EQ(Normalized(Quaternion(0, 0, 0, 0)), NoRotation);
}

TEST(Rotations, SlerpKeepsAnEvenPaceAndTakesTheShorterWay)
{
    const Quaternion quarter = AngleAxis(90, {0, 1, 0});
    EXPECT_NEAR(Angle(NoRotation, Slerp(NoRotation, quarter, 0.5f)), 45, 0.01f);
    // A step of 2 is held to 1, which gives 90 degrees and not 180.
    EXPECT_NEAR(Angle(NoRotation, Slerp(NoRotation, quarter, 2)), 90, 0.01f);
    // -q is the same rotation as q: the way there is no turn at all.
    EXPECT_TRUE(SameRotation(Slerp(quarter, -quarter, 0.5f), quarter));
    EXPECT_TRUE(SameRotation(Lerp(quarter, -quarter, 0.5f), quarter));
    // Mixing the components alone would leave a length of about 0.94, so Lerp has to normalize.
    EXPECT_NEAR(glm::length(Lerp(NoRotation, quarter, 0.3f)), 1, Tolerance);
}

TEST(Rotations, EulerAnglesReadBackInAFullTurn)
{
    // Each angle is brought into one turn: -30 + 360 = 330, 400 - 360 = 40, -90 + 360 = 270.
    const Vector3 angles = ToEulerAngles(FromEulerAngles({-30, 400, -90}));
    EXPECT_TRUE(Near(angles, {330, 40, 270})) << angles.x << " " << angles.y << " " << angles.z;
}

TEST_F(Transforms, ANewParentKeepsWorldOrLocalPlacementAndScaleMultipliesByAxis)
{
    parent->GetTransform()->SetLocalPosition({10, 0, 0});
    parent->GetTransform()->SetLocalEulerAngles({0, 90, 0});
    parent->GetTransform()->SetLocalScale({2, 3, 4});
    child->GetTransform()->SetLocalScale({1, 2, 0.5f});
    EXPECT_TRUE(Near(child->GetTransform()->LossyScale(), {2, 6, 2}));

    const Ref<GameObject> other = GameObject::Create("other");
    const Ref<Transform> transform = child->GetTransform();
    const Vector3 world = transform->Position();
    const Quaternion rotation = transform->Rotation();
    child->SetParent(other, Placement::World);
    EXPECT_TRUE(Near(transform->Position(), world));
    EXPECT_TRUE(SameRotation(transform->Rotation(), rotation));

    transform->SetLocalPosition({1, 0, 0});
    child->SetParent(parent, Placement::Local);
    EXPECT_TRUE(Near(transform->LocalPosition(), {1, 0, 0}));
    // Turned a quarter about Y and scaled by 2 along its own X, which now lies along the world's -Z.
    EXPECT_TRUE(Near(transform->Position(), {10, 0, -2}));
}

TEST_F(Transforms, LookAtFacesThePointAndDirectionsFollowTheRotation)
{
    const Ref<Transform> transform = child->GetTransform();
    // With the parent turned by 45 degrees, a world rotation stored as the local one would miss
    // the point by that much.
    parent->GetTransform()->SetLocalEulerAngles({0, 45, 0});
    transform->LookAt({0, 0, -10});
    EXPECT_TRUE(Near(transform->Forward(), {0, 0, -1}));
    EXPECT_TRUE(Near(transform->Up(), {0, 1, 0}));
    EXPECT_TRUE(Near(transform->Right(), {-1, 0, 0}));
    EXPECT_TRUE(Near(transform->InverseTransformDirection(transform->TransformDirection({0, 1, 2})), {0, 1, 2}));

    const Quaternion before = transform->Rotation();
    // Its own position gives no direction, so the rotation must stay exactly as it was and not
    // fall back to NoRotation.
    transform->LookAt(transform->Position());
    EXPECT_EQ(transform->Rotation(), before);

    transform->SetLocalRotation(NoRotation);
    transform->Rotate({0, 90, 0});
    transform->Rotate({0, 90, 0});
    EXPECT_TRUE(Near(transform->LocalEulerAngles(), {0, 180, 0}));
}

TEST_F(Transforms, ADeepSearchAcrossScenesSkipsInactiveObjectsUnlessAsked)
{
    const Ref<Scene> second = Scenes::Create("second");
    const Ref<GameObject> hidden = GameObject::CreateIn(*second, "holder");
    const Ref<GameObject> wanted = GameObject::Create("j_head", hidden);
    hidden->SetActive(false);
    second->Wake();
    // The object itself was not deactivated: its parent's state is enough to hide it from the
    // search.
    EXPECT_FALSE(Scenes::FindDeep("j_head"));
    EXPECT_EQ(Scenes::FindDeep("j_head", Inactive::Include), wanted);
    hidden->SetActive(true);
    EXPECT_EQ(Scenes::FindDeep("j_head"), wanted);
    EXPECT_EQ(Scenes::FindDeep("child"), child);
}

} // namespace
} // namespace Engine::Testing
