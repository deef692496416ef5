#include "engine/scene/Physics.h"

#include "engine/device/Screen.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/CapsuleCollider.h"
#include "engine/scene/Transform.h"
#include "tests/support/EngineTest.h"

namespace Engine::Testing {
namespace {

class Capsules : public EngineTest {
protected:
    static Ref<CapsuleCollider> Capsule(const char* name, Vector3 position, float radius, float height, int axis)
    {
        const Ref<GameObject> object = GameObject::Create(name);
        object->GetTransform()->SetPosition(position);
        const Ref<CapsuleCollider> capsule = object->AddComponent<CapsuleCollider>();
        capsule->SetRadius(radius);
        capsule->SetHeight(height);
        capsule->SetDirection(axis);
        return capsule;
    }

    static std::string NameHit(Vector3 origin, Vector3 direction, float reach = 100)
    {
        const auto hit = Physics::Raycast({origin, direction}, reach);
        return hit ? hit->object->Name() : "";
    }
};

TEST_F(Capsules, ARayEntersTheSideOrTheEndsAndTheNearestCapsuleIsHit)
{
    const Ref<CapsuleCollider> chest = Capsule("chest", {0, 1, 0}, 0.15f, 1, 0);
    Capsule("behind", {0, 1, 2}, 0.8f, 2, 1);

    const auto side = Physics::Raycast({{0, 1, -5}, {0, 0, 2}});
    ASSERT_TRUE(side);
    EXPECT_EQ(side->collider, chest);
    EXPECT_NEAR(side->distance, 4.85f, 1e-4f);
    EXPECT_LT(glm::distance(side->normal, Vector3(0, 0, -1)), 1e-4f);

    const struct {
        Vector3 origin, direction;
        const char* hit;
    } rays[] = {
        {{-5, 1, 0}, {1, 0, 0}, "chest"},     // along the axis, onto the rounded end
        {{0.45f, 1, -5}, {0, 0, 1}, "chest"}, // through the end's half sphere
        {{0.6f, 1, -5}, {0, 0, 1}, "behind"}, // past the chest's end
        {{0, 1.2f, -5}, {0, 0, 1}, "behind"}, // above the chest
        {{0, 1, 5}, {0, 0, 1}, ""},           // away from both
        {{0, 1, -5}, {0, 0, 0}, ""},          // no direction
        {{0, 1, 2}, {0, 0, 1}, ""},           // from inside
    };
    for (const auto& [origin, direction, hit] : rays)
        EXPECT_EQ(NameHit(origin, direction), hit) << origin.x << " " << origin.y << " " << origin.z;
    EXPECT_EQ(NameHit({0, 1, -5}, {0, 0, 1}, 4), "");
}

TEST_F(Capsules, ScaleLayersAndInactivityCount)
{
    const Ref<CapsuleCollider> capsule = Capsule("arm", {0, 0, 0}, 0.5f, 2, 2);
    capsule->GetTransform()->SetLocalScale({3, 1, 1});
    EXPECT_EQ(NameHit({1.4f, 0, -5}, {0, 0, 1}), "arm");
    EXPECT_EQ(NameHit({0, 0.6f, -5}, {0, 0, 1}), "arm");

    capsule->GetGameObject()->SetLayer(Physics::IgnoreRaycastLayer);
    EXPECT_EQ(NameHit({0, 0, -5}, {0, 0, 1}), "");
    EXPECT_TRUE(Physics::Raycast({{0, 0, -5}, {0, 0, 1}}, 100, 1 << Physics::IgnoreRaycastLayer));
    capsule->GetGameObject()->SetLayer(0);
    capsule->GetGameObject()->SetActive(false);
    EXPECT_EQ(NameHit({0, 0, -5}, {0, 0, 1}), "");
}

TEST_F(Capsules, ARayFromACameraThroughAScreenPointFindsTheObjectThere)
{
    Capsule("body", {0, 0, 0}, 0.3f, 1.6f, 1);
    const Ref<Camera> camera = GameObject::Create("camera")->AddComponent<Camera>();
    camera->GetTransform()->SetPosition({0, 0, -5});
    const Vector2 middle(Screen::Width() / 2.0f, Screen::Height() / 2.0f);
    const auto hit = Physics::Raycast(camera->ScreenPointToRay(middle));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object->Name(), "body");
    EXPECT_FALSE(Physics::Raycast(camera->ScreenPointToRay({0, 0})));
}

} // namespace
} // namespace Engine::Testing
