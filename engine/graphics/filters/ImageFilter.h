#pragma once

#include "engine/scene/Component.h"

namespace Engine {

class Camera;
struct PixelRect;
class RenderTexture;

// Changes the picture of the camera on its object. The enabled filters there run in their order on the object, each
// drawing the picture that the one before it made into the next; the last draws into the camera's target.
class ImageFilter : public Component {
public:
    // The enabled ones on the camera's object, in order.
    static std::vector<Ref<ImageFilter>> ChainOf(const Camera& camera);

    // Replaces all of `destination` with `source` as the filter changes it. Both have the size of the camera's view.
    virtual void Render(const Camera& camera, const RenderTexture& source, const RenderTexture& destination) = 0;

    // Whether the filter only adds to the picture, so that it can work where the picture lies: in the camera's area
    // of its target, which spares the copies of the whole view that a picture of its own costs.
    virtual bool AddsInPlace() const { return false; }
    // Adds to the picture that lies in that area of `target`. Called instead of Render where AddsInPlace says so.
    virtual void AddInPlace(const Camera& camera, const RenderTexture& target, const PixelRect& area);
};

} // namespace Engine
