#pragma once

#include "engine/base/EnumNames.h"
#include "engine/graphics/Texture.h"

namespace Engine {

class Fields;

// What a render texture holds: colours, or a camera's depth (read as red, 0 near and 1 far).
enum class RenderTextureFormat { Color, Depth };
EnumNames NamesOf(RenderTextureFormat);

// A texture that cameras and Graphics::Blit draw into.
class RenderTexture : public Texture {
public:
    explicit RenderTexture(int width = 1, int height = 1, RenderTextureFormat format = RenderTextureFormat::Color);

    void ListFields(Fields& fields);
    void AfterRead();

    RenderTextureFormat Format() const { return format; }

    // Of a depth texture: the depth as grey, white near and black far.
    Bitmap ReadPixels() const override;
    Gl::Surface& DeviceSurface() const override;

private:
    RenderTextureFormat format;
};

} // namespace Engine
