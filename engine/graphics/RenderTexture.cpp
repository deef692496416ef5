#include "engine/graphics/RenderTexture.h"

#include "engine/assets/AssetDecoder.h"
#include "engine/graphics/gl/Surface.h"

namespace Engine {
namespace {

int UsableSide(int side)
{
    return Clamp(side, 1, Bitmap::MaxSide);
}

} // namespace

ENGINE_DATA_ASSET(RenderTexture, "RenderTexture");

RenderTexture::RenderTexture(int width, int height) : Texture(UsableSide(width), UsableSide(height)) {}

void RenderTexture::ListFields(Fields& fields)
{
    FIELDS(fields, width, height);
}

void RenderTexture::AfterRead()
{
    width = UsableSide(width);
    height = UsableSide(height);
}

Bitmap RenderTexture::ReadPixels() const
{
    return DeviceSurface().Read();
}

Gl::Surface& RenderTexture::DeviceSurface() const
{
    if (!surface)
        surface = std::make_unique<Gl::Surface>(width, height, Gl::Surface::Format::Color);
    return *surface;
}

} // namespace Engine
