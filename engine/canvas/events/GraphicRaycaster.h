#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <vector>

namespace Engine {

class Camera;

struct RaycastHit {
    Ref<GameObject> object;
    // The event camera of its canvas.
    Ref<Camera> camera;
};

// While it is enabled, pointers can hit the graphics of the canvas on its object. An inner canvas without a raycaster
// of its own goes by the one around it. The frame's events do not hit a canvas made in that frame, before them: a scene
// that a load brings in then, and that its loader may still hide in that frame, has never been drawn, and a press that
// the player aimed at what was on the screen goes there.
class GraphicRaycaster : public Component {
public:
    // The foremost first.
    static std::vector<RaycastHit> All(Vector2 screenPoint);
    // Empty if nothing is there.
    static RaycastHit Foremost(Vector2 screenPoint);

    bool TakesHits() const;

protected:
    void OnCreate() override;

private:
    std::int64_t madeInFrame = -1;
};

} // namespace Engine
