// The corridor's carpet: toon shading in one of three colours, which the draw picks by two switches on the material
// ("_index_color1" blue, "_index_color2" green, neither the material's own red).
#include "engine/graphics/Shader.h"

namespace VQX::Menu {
namespace {

const Engine::ShaderRegistration CorridorFloor({.name = "gacha_corridor_floor",
                                                .properties = {"_RampTex", "_ShadowColor", "_LightColor", "_RimColor",
                                                               "_RimPower", "_EmissionColor", "_Outline_Width",
                                                               "_Outline_Color", "_Color_ID", "_index_color1",
                                                               "_index_color2", "_BlueColor", "_GreenColor"},
                                                .defaults = {{"_ShadowColor", 0.62f, 0.56f, 0.66f, 1},
                                                             {"_RimColor", 1, 1, 1, 0},
                                                             {"_RimPower", 3},
                                                             {"_EmissionColor", 0, 0, 0, 0},
                                                             {"_Outline_Color", 0.16f, 0.11f, 0.13f, 1},
                                                             {"_BlueColor", 0.18f, 0.32f, 0.78f, 1},
                                                             {"_GreenColor", 0.16f, 0.55f, 0.32f, 1}},
                                                .source = R"(
uniform float _index_color1;
uniform float _index_color2;
uniform vec4 _BlueColor;
uniform vec4 _GreenColor;
vec4 Shade()
{
    vec4 tint = _index_color1 > 0.5 ? _BlueColor : (_index_color2 > 0.5 ? _GreenColor : _Color);
    return ToonShade(texture(_MainTex, uv) * vec4(tint.rgb, 1.0));
}
)",
                                                .drawsMeshes = true,
                                                .hasOutline = true,
                                                .tags = {{"RenderType", "Opaque"}}});

} // namespace
} // namespace VQX::Menu
