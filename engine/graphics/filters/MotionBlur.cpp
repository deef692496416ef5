/*
 * Mixes each frame with a kept picture of what the filter last showed, then keeps the result for
 * the next frame. The trace thus carries state between Render calls, and OnDisable drops it.
 */
#include "engine/graphics/filters/MotionBlur.h"

#include "engine/base/Fields.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Shader.h"
#include "engine/graphics/filters/TemporaryTexture.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr std::string_view TraceShader = "filter/motion-trace";
constexpr float MaxBlurAmount = 0.92f;
constexpr float ExtraBlurSpread = 1;

constexpr std::string_view TraceSource =
#include "engine/graphics/filters/motion-trace.glsl.inc"
    ;
const ShaderRegistration Trace({.name = TraceShader, .source = TraceSource});

} // namespace

ENGINE_COMPONENT(MotionBlur, "MotionBlur");

void MotionBlur::ListFields(Fields& fields)
{
    ImageEffect::ListFields(fields);
    FIELDS(fields, blurAmount, extraBlur);
}

void MotionBlur::Render(const Camera&, const RenderTexture& source, const RenderTexture& destination)
{
    // On the first frame, or after a change of size, the trace starts as a copy of the source, so
    // that frame is mixed with its own picture.
    if (!trace || trace->Size() != source.Size()) {
        trace = MakeAsset<RenderTexture>(source.Width(), source.Height());
        Graphics::Blit(&source, *trace);
    }
    if (extraBlur) {
        const TemporaryTexture spare(trace->Width(), trace->Height());
        Blur(*trace, *spare, ExtraBlurSpread, 1);
    }

    Material& mix = PassMaterial(TraceShader);
    mix.SetTexture("_TraceTex", trace);
    // Clamped only here: an amount of 1 is drawn as 0.92, while BlurAmount still returns 1.
    mix.SetFloat("_Amount", std::clamp(blurAmount, 0.0f, MaxBlurAmount));
    Pass(source, destination, TraceShader);
    // Unbound first because the next line draws into the trace.
    mix.SetTexture("_TraceTex", {});
    // Copies the mixed output rather than the source, so older frames go through the mix again
    // each time and fade step by step.
    Graphics::Blit(&destination, *trace);
}

std::vector<std::string_view> MotionBlur::ShaderNames() const
{
    return {TraceShader, BlurShader};
}

} // namespace Engine
