/*
 * Draws full-picture passes for the filters derived from it, keeping one material per shader name.
 * A filter takes the material from PassMaterial and sets its inputs first, then calls Pass with
 * the same name, which finds that same material again.
 */
#include "engine/graphics/filters/ImageEffect.h"

#include "engine/graphics/Graphics.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Shader.h"
#include "engine/graphics/gl/Device.h"

#include <algorithm>

namespace Engine {
namespace {

// Nine taps of a Gaussian curve, the middle one and four to each side.
constexpr std::string_view BlurPassSource =
#include "engine/graphics/filters/blur.glsl.inc"
    ;
const ShaderRegistration BlurPass({.name = BlurShader, .source = BlurPassSource});

} // namespace

bool ImageEffect::CheckResources()
{
    // Stops at the first name that has no shader or whose shader doesn't compile; an empty list
    // counts as success.
    return std::ranges::all_of(ShaderNames(), [](std::string_view name) {
        const Shader* shader = Shader::Find(name);
        return shader && Gl::Device::Get().Compiles(*shader);
    });
}

Material& ImageEffect::PassMaterial(std::string_view shaderName)
{
    const auto found = std::ranges::find_if(
        materials, [shaderName](const Asset<Material>& material) { return material->GetShader().name == shaderName; });
    if (found != materials.end())
        return **found;
    return *materials.emplace_back(Material::Create(std::string(shaderName), BlendMode::Replace));
}

void ImageEffect::Blur(const RenderTexture& texture, const RenderTexture& spare, float spread, int rounds)
{
    Material& material = PassMaterial(BlurShader);
    const Vector2 texel = 1.0f / texture.Size();
    for (int round = 0; round < rounds; ++round) {
        // Each round reaches further, so that a few of them soften widely.
        const float reach = spread * (1 + 0.5f * static_cast<float>(round));
        // Multiplying by the texel turns pixels into a fraction of the texture: with a spread of 2
        // and a width of 400, the first round steps 2/400 across and the second 3/400.
        material.SetColor("_Direction", {reach * texel.x, 0, 0, 0});
        Graphics::Blit(&texture, spare, &material);
        material.SetColor("_Direction", {0, reach * texel.y, 0, 0});
        // Drawing back from the spare leaves each round's result in `texture`, where the next
        // round reads it; with no rounds it stays untouched.
        Graphics::Blit(&spare, texture, &material);
    }
}

void ImageEffect::Pass(const Texture& source, const RenderTexture& destination, std::string_view shaderName)
{
    Graphics::Blit(&source, destination, &PassMaterial(shaderName));
}

} // namespace Engine
