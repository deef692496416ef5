/*
 * Moves a renderer's materials to cheaper shaders. A fixed table maps full shader names to the
 * names of their replacements, and the cheaper toon among these is registered here from an
 * included GLSL source. SetLowerShader looks up the current shader of each material through
 * LowerOf and swaps it only when the replacement can be found.
 */
#include "game/avatar/LowerShaders.h"

#include "engine/graphics/Material.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/Shader.h"

namespace VQX::LowerShaders {
namespace {

constexpr std::string_view MultiplyLightName = "Ostrel/multipl_shader_noline_light";
constexpr std::string_view EnemyLowName = "Ostrel/ToonEnemyLow";

// Which shaders the low battle quality swaps, and for what. Our parts are drawn with the engine's toon, the rim toon
// of the family.
const std::map<std::string, std::string_view, std::less<>>& Table()
{
    // Built on the first call and then shared. The values are views of constants that live as long
    // as the program, and std::less<> lets a string_view be looked up without making a string of
    // it.
    static const std::map<std::string, std::string_view, std::less<>> table{
        {std::string(ShaderNames::Toon), ToonLowName},
        {"Ostrel/ToonShader_rim", ToonLowName},
        {"Ostrel/ToonShader_rim_StencilMask", ToonLowName},
        {"Ostrel/ToonShader_rim_StencilOut", ToonLowName},
        {"Ostrel/Toon_trans_rim", ToonLowName},
        {"Ostrel/Toon_trans_rim2", ToonLowName},
        {"Ostrel/multipl_shader_noline_StencilClear", MultiplyLightName},
        {"Ostrel/ToonEnemy", EnemyLowName},
    };
    return table;
}

// The included file is pasted in as the initialiser, so it has to hold a string literal and
// nothing after it.
constexpr std::string_view ToonLowSource =
#include "game/avatar/toon-low.glsl.inc"
    ;
const ShaderRegistration ToonLow({.name = ToonLowName,
                                  // The toon's that this one does not read, so that a material keeps
                                  // the toon's properties.
                                  .unreadProperties = {"_RampTex", "_RimColor", "_RimPower", "_Color_ID"},
                                  .defaults = {{"_ShadowColor", 0.62f, 0.56f, 0.66f, 1},
                                               {"_RimColor", 1, 1, 1, 0},
                                               {"_RimPower", 3},
                                               {"_EmissionColor", 0, 0, 0, 0},
                                               {"_Outline_Color", 0.16f, 0.11f, 0.13f, 1}},
                                  .source = ToonLowSource,
                                  .drawsMeshes = true,
                                  .hasOutline = true,
                                  .tags = {{"RenderType", "Opaque"}}});

} // namespace

// Only the whole name matches: "Ostrel/ToonEnemy" gives "Ostrel/ToonEnemyLow", while a name that
// merely begins like a key gives none.
std::optional<std::string_view> LowerOf(std::string_view shaderName)
{
    const auto found = Table().find(shaderName);
    if (found == Table().end())
        return std::nullopt;
    return found->second;
}

void SetLowerShader(Renderer* renderer)
{
    if (!renderer)
        return;
    for (const auto& material : renderer->Materials()) {
        if (!material)
            continue;
        const std::optional<std::string_view> lower = LowerOf(material->GetShader().name);
        if (lower && Shader::Find(*lower))
            material->SetShader(*lower);
    }
}

} // namespace VQX::LowerShaders
