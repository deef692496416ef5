#pragma once

#include <string_view>

// The parts of a mesh shader's program that the engine writes round the shader's own `Shade()`.
namespace Engine::Gl::MeshSource {

// Uniforms whose names begin so are the engine's, not the material's.
inline constexpr std::string_view EnginePrefix = "engine";

extern const std::string_view Vertex;
extern const std::string_view FragmentPreamble;
extern const std::string_view FragmentMain;

} // namespace Engine::Gl::MeshSource
