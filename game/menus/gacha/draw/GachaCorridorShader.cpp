// The corridor's carpet: toon shading in one of three colours, which the draw picks by two switches on the material
// ("_index_color1" blue, "_index_color2" green, neither the material's own red).
#include "engine/graphics/Shader.h"

namespace VQX::Menu {
namespace {

constexpr std::string_view CorridorFloorSource =
#include "game/menus/gacha/draw/corridor-floor.glsl.inc"
    ;
const Engine::ShaderRegistration CorridorFloor({.name = "gacha_corridor_floor",
                                                .unreadProperties = {"_Color_ID"},
                                                .defaults = {{"_ShadowColor", 0.62f, 0.56f, 0.66f, 1},
                                                             {"_RimColor", 1, 1, 1, 0},
                                                             {"_RimPower", 3},
                                                             {"_EmissionColor", 0, 0, 0, 0},
                                                             {"_Outline_Color", 0.16f, 0.11f, 0.13f, 1},
                                                             {"_BlueColor", 0.18f, 0.32f, 0.78f, 1},
                                                             {"_GreenColor", 0.16f, 0.55f, 0.32f, 1}},
                                                .source = CorridorFloorSource,
                                                .drawsMeshes = true,
                                                .hasOutline = true,
                                                .tags = {{"RenderType", "Opaque"}}});

} // namespace
} // namespace VQX::Menu
