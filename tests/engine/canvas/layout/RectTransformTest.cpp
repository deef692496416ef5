/*
 * Checks how a rectangle's place is derived from its parent's size, its anchors and its pivots,
 * and how it converts to and from the screen. The tests build small trees under the fixture's
 * screen and read the results at once, without stepping a frame.
 */
#include "engine/canvas/Canvas.h"
#include "engine/graphics/Camera.h"
#include "tests/support/PointerTest.h"

namespace Engine::Testing {
namespace {

using RectTransformTest = PointerTest;

TEST_F(RectTransformTest, ReplacesThePlainTransformAndKeepsItsPlace)
{
    const Ref<GameObject> object = GameObject::Create("Plain", screen->GetGameObject());
    // The child is made before the swap, so its link to the parent has to move to the new
    // transform.
    const Ref<GameObject> child = GameObject::Create("Child", object);
    object->GetTransform()->SetLocalPosition({30, 40, 5});

    const Ref<RectTransform> rect = object->AddComponent<RectTransform>();

    EXPECT_EQ(object->GetTransform().Get(), rect.Get());
    EXPECT_EQ(child->GetTransform()->Parent().Get(), rect.Get());
    EXPECT_EQ(rect->LocalPosition(), Vector3(30, 40, 5));
    EXPECT_EQ(rect->AnchoredPosition(), Vector2(30, 40));
}

TEST_F(RectTransformTest, FollowsItsParentsSizeAndPivot)
{
    const auto parent = AddRect(screen, "Parent", {100, 100, 200, 100});
    const auto bar = AddRect(parent, "Bar", {});
    bar->SetAnchors({0, 1}, {1, 1});
    bar->SetOffsets({10, -30}, {-10, 0});
    // The bar hangs from the parent's top edge, at 200: 10 in from each side leaves 200 - 20 =
    // 180, and its bottom is at 170.
    EXPECT_EQ(bar->ScreenBounds(nullptr), (Rect{110, 170, 180, 30}));

    parent->SetPivot({0, 0});
    parent->SetOffsets({0, 0}, {400, 300});
    EXPECT_EQ(bar->ScreenBounds(nullptr), (Rect{10, 270, 380, 30}));

    bar->SetLocalPosition({200, 100, 0});
    // With the parent's pivot in its corner, the middle of the top edge is (200, 300), and the
    // anchored position is measured from there.
    EXPECT_EQ(bar->AnchoredPosition(), Vector2(0, -200));
}

TEST_F(RectTransformTest, ACloneKeepsItsAnchoredPlaceInAnotherParent)
{
    const auto original = AddRect(AddRect(screen, "Small", {0, 0, 50, 50}), "Item", {10, 20, 30, 40});

    const auto clone = original->GetGameObject()->Clone(screen->GetGameObject())->GetComponent<RectTransform>();

    // The two parents differ in size, so a copied local position would put the clone elsewhere.
    EXPECT_EQ(clone->ScreenBounds(nullptr), (Rect{10, 20, 30, 40}));
}

TEST_F(RectTransformTest, ConvertsScreenPointsThroughACamera)
{
    const Ref<Camera> camera = GameObject::Create("Camera")->AddComponent<Camera>();
    screen->GetComponent<Canvas>()->SetWorldCamera(camera);
    screen->GetComponent<Canvas>()->SetRenderMode(RenderMode::ScreenSpaceCamera);
    const auto rect = AddRect(screen, "Box", {100, 200, 100, 100});

    const Vector2 local = rect->ScreenToLocal({160, 230}, camera.Get()).value();
    // The box's centre is (150, 250) on the screen; the tolerance allows for rounding in the
    // projection.
    EXPECT_LT(glm::distance(local, Vector2(10, -20)), 0.1f);

    rect->SetLocalScale({0, 1, 1});
    // A rectangle with no width cannot be mapped back from the screen, so even its centre is
    // refused.
    EXPECT_FALSE(rect->ContainsScreenPoint({150, 250}, camera.Get()));
}

} // namespace
} // namespace Engine::Testing
