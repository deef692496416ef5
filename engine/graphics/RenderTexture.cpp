/*
 * Keeps one device surface of colour or depth, made when first asked for from the sides and format
 * held then. The constructor and the step after reading fields clamp the sides alike, so both give
 * the surface a usable size. Reading back colour asks the surface directly; depth goes through the
 * shader registered here.
 */
#include "engine/graphics/RenderTexture.h"

#include "engine/assets/AssetDecoder.h"
#include "engine/base/Fields.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Shader.h"
#include "engine/graphics/gl/Surface.h"

namespace Engine {
namespace {

int UsableSide(int side)
{
    return Clamp(side, 1, Bitmap::MaxSide);
}

// Shows a depth texture as grey, white near and black far.
constexpr std::string_view DepthViewSource =
#include "engine/graphics/depth-view.glsl.inc"
    ;
const ShaderRegistration DepthView({.name = "depth-view", .source = DepthViewSource});

} // namespace

ENGINE_DATA_ASSET(RenderTexture, "RenderTexture");

EnumNames NamesOf(RenderTextureFormat)
{
    using enum RenderTextureFormat;
    static constexpr EnumName Names[] = {{Color, "color"}, {Depth, "depth"}};
    return Names;
}

RenderTexture::RenderTexture(int width, int height, RenderTextureFormat format)
    : Texture(UsableSide(width), UsableSide(height)), format(format)
{}

void RenderTexture::ListFields(Fields& fields)
{
    FIELDS(fields, width, height, format);
}

void RenderTexture::AfterRead()
{
    // Reading the fields writes the sides directly, past the constructor's clamp: a stored width
    // of 0 becomes 1 here.
    width = UsableSide(width);
    height = UsableSide(height);
}

Bitmap RenderTexture::ReadPixels() const
{
    if (format == RenderTextureFormat::Color)
        return DeviceSurface().Read();
    // The device cannot read depth back, so it is drawn into colours first.
    const RenderTexture view(width, height);
    const Material shown("depth-view");
    Graphics::Blit(this, view, &shown);
    // The view has the default colour format, so this second call reads its surface directly and
    // the recursion ends there.
    return view.ReadPixels();
}

Gl::Surface& RenderTexture::DeviceSurface() const
{
    if (!surface)
        surface = std::make_unique<Gl::Surface>(width, height,
                                                format == RenderTextureFormat::Depth ? Gl::Surface::Format::Depth
                                                                                     : Gl::Surface::Format::Color);
    return *surface;
}

} // namespace Engine
