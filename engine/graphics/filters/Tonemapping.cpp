#include "engine/graphics/filters/Tonemapping.h"

#include "engine/base/Fields.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Shader.h"

namespace Engine {
namespace {

constexpr std::string_view ToneShader = "filter/tonemap";

// The colours are taken apart from their alpha and put back with it.
constexpr std::string_view ToneSource =
#include "engine/graphics/filters/tonemap.glsl.inc"
    ;
const ShaderRegistration Tone({.name = ToneShader, .source = ToneSource});

} // namespace

ENGINE_COMPONENT(Tonemapping, "Tonemapping");

EnumNames NamesOf(Tonemapping::Curve)
{
    using enum Tonemapping::Curve;
    static constexpr EnumName Names[] = {{Photographic, "photographic"}, {Reinhard, "reinhard"}, {Filmic, "filmic"}};
    return Names;
}

void Tonemapping::ListFields(Fields& fields)
{
    ImageEffect::ListFields(fields);
    FIELDS(fields, curve, exposure, whitePoint);
}

void Tonemapping::Render(const Camera&, const RenderTexture& source, const RenderTexture& destination)
{
    Material& tone = PassMaterial(ToneShader);
    tone.SetFloat("_Curve", static_cast<float>(curve));
    tone.SetFloat("_Exposure", exposure);
    tone.SetFloat("_WhitePoint", whitePoint);
    Pass(source, destination, ToneShader);
}

std::vector<std::string_view> Tonemapping::ShaderNames() const
{
    return {ToneShader};
}

} // namespace Engine
