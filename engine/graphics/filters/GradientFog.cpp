#include "engine/graphics/filters/GradientFog.h"

#include "engine/base/EvenKeys.h"
#include "engine/base/Fields.h"
#include "engine/graphics/Bitmap.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Shader.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr std::string_view FogShader = "filter/gradient-fog";
constexpr int RampWidth = 256;

// The fog is laid over the picture as one picture over another: the ramp's colours come multiplied by their alpha.
constexpr std::string_view FogSource =
#include "engine/graphics/filters/gradient-fog.glsl.inc"
    ;
const ShaderRegistration Fog({.name = FogShader, .source = FogSource});
// Fog by the depth texture rather than by height: a program of its own, so that one by height reads no depth.
constexpr std::string_view ByDepthKeyword = "FOG_BY_DEPTH";
// The least distance between the fog's start and end, which the shader divides by.
constexpr float LeastFogSpan = 0.0001f;

} // namespace

ENGINE_COMPONENT(GradientFog, "GradientFog");

GradientFog::GradientFog() : material(Material::Create(std::string(FogShader), BlendMode::Replace)) {}

void GradientFog::SetGradient(std::vector<Color> colors)
{
    gradient = std::move(colors);
    ramp = {};
}

void GradientFog::SetDistances(float start, float end)
{
    startDistance = start;
    endDistance = end;
}

void GradientFog::ListFields(Fields& fields)
{
    ImageFilter::ListFields(fields);
    FIELDS(fields, gradient, startDistance, endDistance, depthTexture);
}

void GradientFog::Render(const Camera& camera, const RenderTexture& source, const RenderTexture& destination)
{
    if (!ramp)
        ramp = MakeRamp();
    material->SetTexture("_RampTex", ramp);
    material->SetTexture("_DepthTex", depthTexture);
    if (depthTexture)
        material->EnableKeyword(ByDepthKeyword);
    else
        material->DisableKeyword(ByDepthKeyword);
    material->SetColor("_Planes", {camera.NearClip(), camera.FarClip(), 0, 0});
    material->SetColor("_Range", {startDistance, endDistance, std::max(endDistance - startDistance, LeastFogSpan), 0});
    Graphics::Blit(&source, destination, material.Get());
}

Asset<Texture> GradientFog::MakeRamp() const
{
    Bitmap row(RampWidth, 1);
    for (int x = 0; x < RampWidth; ++x)
        row.At(x, 0) = Color32::From(AlongKeys(gradient, static_cast<float>(x) / (RampWidth - 1), Color::Clear()));
    return Texture::FromPixels(std::move(row));
}

} // namespace Engine
