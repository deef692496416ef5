/*
 * Makes a small blurred copy of the picture, then draws the full picture through a sharpening
 * shader that is given the copy. Both scratch textures are borrowed for one Render and go back to
 * the shared spares when it returns.
 */
#include "engine/graphics/filters/ContrastEnhance.h"

#include "engine/base/Fields.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Shader.h"
#include "engine/graphics/filters/TemporaryTexture.h"

namespace Engine {
namespace {

constexpr std::string_view SharpenShader = "filter/unsharp";
constexpr int Reduction = 4;
constexpr int BlurRounds = 1;

constexpr std::string_view SharpenSource =
#include "engine/graphics/filters/unsharp.glsl.inc"
    ;
const ShaderRegistration Sharpen({.name = SharpenShader, .source = SharpenSource});

} // namespace

ENGINE_COMPONENT(ContrastEnhance, "ContrastEnhance");

void ContrastEnhance::ListFields(Fields& fields)
{
    ImageEffect::ListFields(fields);
    FIELDS(fields, intensity, threshold, blurSpread);
}

void ContrastEnhance::Render(const Camera&, const RenderTexture& source, const RenderTexture& destination)
{
    // Whole-number division: 1920 by 1080 becomes 480 by 270, and a side under 4 pixels becomes 0,
    // which TemporaryTexture raises to 1.
    const TemporaryTexture blur(source.Width() / Reduction, source.Height() / Reduction);
    const TemporaryTexture spare(blur->Width(), blur->Height());
    Pass(source, *blur, "default");
    Blur(*blur, *spare, blurSpread, BlurRounds);

    Material& sharpen = PassMaterial(SharpenShader);
    sharpen.SetTexture("_BlurTex", blur.Get());
    sharpen.SetFloat("_Intensity", intensity);
    sharpen.SetFloat("_Threshold", threshold);
    Pass(source, destination, SharpenShader);
    // The material outlives this call and would otherwise keep hold of a texture that another
    // filter may borrow next.
    sharpen.SetTexture("_BlurTex", {});
}

std::vector<std::string_view> ContrastEnhance::ShaderNames() const
{
    return {BlurShader, SharpenShader};
}

} // namespace Engine
