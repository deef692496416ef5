/*
 * Keeps a bar's value between 0 and 1 and hands it to a shader that is registered here. On
 * creation the Image gets its own copy of the material, and from then on each update sends the
 * value.
 */
#include "game/ui/toolkit/gauges/CustomGauge.h"

#include "engine/base/Log.h"
#include "engine/canvas/Image.h"
#include "engine/graphics/Shader.h"

namespace VQX {

VQX_COMPONENT(CustomGauge, "VQX.CustomGauge");

namespace {

constexpr std::string_view ValueProperty = "_Value";

constexpr std::string_view GaugeShaderSource =
#include "game/ui/toolkit/gauges/custom-gauge.glsl.inc"
    ;
const ShaderRegistration GaugeShader({
    .name = CustomGauge::ShaderName,
    .source = GaugeShaderSource,
});

bool DrawsGauge(const Ref<Image>& image)
{
    return image && image->GetMaterial()->GetShader().name == CustomGauge::ShaderName;
}

} // namespace

void CustomGauge::SetValue(float value)
{
    _val = Clamp01(value);
    // Before creation the value is just stored: the material may still be shared, and writing to
    // it would move other gauges. The next update after creation sends it.
    if (const Ref<Image> image = GetComponent<Image>(); IsCreated() && DrawsGauge(image))
        image->GetMaterial()->SetFloat(ValueProperty, _val);
}

void CustomGauge::ListFields(Fields& fields)
{
    Component::ListFields(fields);
    FIELDS(fields, _val);
}

void CustomGauge::OnCreate()
{
    const Ref<Image> image = GetComponent<Image>();
    if (!image)
        Log::Error("No Image:{}", Name());
    else if (!DrawsGauge(image))
        Log::Error("No shader");
    else // Gauges of one material must not share their value.
        image->SetMaterial(image->GetMaterial()->Copy());
}

} // namespace VQX
