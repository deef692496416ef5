/*
 * Builds canvases with rectangles and images to point at, and plays one finger on them. Each
 * press, move or release injects its input and then steps, so the application meets them one at a
 * time. `finger` keeps the last place, which is where Release lifts it.
 */
#include "tests/support/PointerTest.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/device/Input.h"

namespace Engine::Testing {

PointerTest::PointerTest()
    : eventSystem(GameObject::Create("EventSystem")->AddComponent<EventSystem>()), screen(AddCanvas(0))
{}

Ref<RectTransform> PointerTest::AddCanvas(int order)
{
    const Ref<GameObject> object = GameObject::Create("Canvas");
    const Ref<RectTransform> rect = object->AddComponent<RectTransform>();
    object->AddComponent<Canvas>()->SetSortingOrder(order);
    object->AddComponent<GraphicRaycaster>();
    return rect;
}

Ref<RectTransform> PointerTest::AddRect(const Ref<RectTransform>& parent, std::string name, const Rect& box)
{
    const Ref<RectTransform> rect =
        GameObject::Create(std::move(name), parent->GetGameObject())->AddComponent<RectTransform>();
    // With both anchors at zero, the box counts from the parent's bottom left corner.
    rect->SetAnchors({}, {});
    rect->SetOffsets(box.Min(), box.Max());
    return rect;
}

Ref<RectTransform> PointerTest::AddImage(const Ref<RectTransform>& parent, std::string name, const Rect& box)
{
    const Ref<RectTransform> rect = AddRect(parent, std::move(name), box);
    rect->GetGameObject()->AddComponent<Image>();
    return rect;
}

void PointerTest::Press(Vector2 point)
{
    finger = point;
    Input::Inject::Press(finger);
    Step();
}

void PointerTest::MoveTo(Vector2 point)
{
    finger = point;
    Input::Inject::Move(finger);
    Step();
}

void PointerTest::Release()
{
    Input::Inject::Release(finger);
    Step();
}

void PointerTest::Tap(Vector2 point)
{
    Press(point);
    Release();
}

// Leaves the finger down at `to`, so the caller ends the drag with Release.
void PointerTest::Drag(Vector2 from, Vector2 to, int steps)
{
    Press(from);
    // Starts at 1 because Press already covers `from`; 4 steps move to 0.25, 0.5, 0.75 and 1 of
    // the way.
    for (int step = 1; step <= steps; ++step)
        MoveTo(Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps)));
}

} // namespace Engine::Testing
