#pragma once

#include "engine/canvas/events/GraphicRaycaster.h"
#include "engine/scene/Component.h"

#include <functional>
#include <vector>

namespace Engine {

// A press that no control took: nothing was hit, the control hit ignored it, or pointer events were off.
struct UntakenPress {
    Vector2 position{};
    Ref<GameObject> hit;    // none with events off
    Ref<GameObject> target; // the control that ignored it, if one did
};

// Turns the touches into pointer events, for as long as one is enabled. Disabling it cancels the touches under way.
class EventSystem : public Component {
public:
    // The enabled one, if any.
    static Ref<EventSystem> Current();

    // What a pointer at this screen position would hit, the foremost first.
    static std::vector<RaycastHit> RaycastAll(Vector2 position);
    static Ref<GameObject> HitAt(Vector2 position);

    // The object that a press on `hit` would go to, if any.
    static Ref<GameObject> PressTargetOf(GameObject& hit);
    // Whether events are on and no control that would get a press on `hit` would ignore it.
    static bool WouldTakePress(GameObject& hit);

    // Told of each press that no control takes, so that a screen that stops listening can say why. One at a time.
    static void SetUntakenPressWatcher(std::function<void(const UntakenPress&)> watcher);

    // How many screen pixels a pointer moves before its press becomes a drag.
    float DragThreshold() const { return dragThreshold; }
    void SetDragThreshold(float pixels) { dragThreshold = pixels; }

    void ListFields(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float dragThreshold = 10;
};

} // namespace Engine
