#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

#include <vector>

namespace Engine {

class Camera;

struct RaycastHit {
    Ref<GameObject> object;
    // The event camera of its canvas.
    Ref<Camera> camera;
};

// While it is enabled, pointers can hit the graphics of the canvas on its object. An inner canvas without a raycaster
// of its own goes by the one around it.
class GraphicRaycaster : public Component {
public:
    // The foremost first.
    static std::vector<RaycastHit> All(Vector2 screenPoint);
    // Empty if nothing is there.
    static RaycastHit Foremost(Vector2 screenPoint);
};

} // namespace Engine
