#pragma once

#include "engine/scene/Component.h"

namespace Engine {

class Camera;
class RenderTexture;

// Changes the picture of the camera on its object. The enabled filters there run in their order on the object, each
// drawing the picture that the one before it made into the next; the last draws into the camera's target.
class ImageFilter : public Component {
public:
    // The enabled ones on the camera's object, in order.
    static std::vector<Ref<ImageFilter>> ChainOf(const Camera& camera);

    // Replaces all of `destination` with `source` as the filter changes it. Both have the size of the camera's view.
    virtual void Render(const Camera& camera, const RenderTexture& source, const RenderTexture& destination) = 0;
};

} // namespace Engine
