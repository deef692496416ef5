#pragma once

#include "engine/graphics/Texture.h"

namespace Engine {

class Fields;

// A texture that cameras and Graphics::Blit draw into.
class RenderTexture : public Texture {
public:
    explicit RenderTexture(int width = 1, int height = 1);

    void ListFields(Fields& fields);
    void AfterRead();

    Bitmap ReadPixels() const override;
    Gl::Surface& DeviceSurface() const override;
};

} // namespace Engine
