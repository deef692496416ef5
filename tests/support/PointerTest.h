#pragma once

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/events/EventSystem.h"
#include "tests/support/EngineTest.h"

namespace Engine::Testing {

// A screen-filling canvas with an event system, and a finger that goes through the real input path.
class PointerTest : public EngineTest {
protected:
    PointerTest();

    static Ref<RectTransform> AddCanvas(int order);
    // An empty rectangle, and one that can be hit. `box` is counted from the parent's bottom left corner.
    static Ref<RectTransform> AddRect(const Ref<RectTransform>& parent, std::string name, const Rect& box);
    static Ref<RectTransform> AddImage(const Ref<RectTransform>& parent, std::string name, const Rect& box);

    void Press(Vector2 point);
    void MoveTo(Vector2 point);
    void Release();
    void Tap(Vector2 point);
    // Presses and moves in even steps, one a frame, and stays down.
    void Drag(Vector2 from, Vector2 to, int steps = 10);

    Ref<EventSystem> eventSystem;
    Ref<RectTransform> screen;

private:
    Vector2 finger{};
};

} // namespace Engine::Testing
