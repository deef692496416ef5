#pragma once

#include "game/Prelude.h"

namespace Engine {
class Renderer;
} // namespace Engine

namespace VQX::LowerShaders {

// The cheaper toon that the low battle quality draws characters with: the light's bands and the outline, without the
// rim light, the ramp texture and the point lights.
inline constexpr std::string_view ToonLowName = "Ostrel/ToonShader_rim_Low";

// Gives each of the renderer's own materials whose shader has a cheaper one that one; a material whose replacement
// is not there is left alone, and so is one of any other shader. Nothing without a renderer.
void SetLowerShader(Renderer* renderer);

// The replacement for a shader, or none.
std::optional<std::string_view> LowerOf(std::string_view shaderName);

} // namespace VQX::LowerShaders
