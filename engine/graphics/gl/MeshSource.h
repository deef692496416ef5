#pragma once

#include <string_view>

// The parts of a mesh shader's program that the engine writes round the shader's own `Shade()`.
namespace Engine::Gl::MeshSource {

// The most bones that one skinned mesh can have: as many as fit the smallest uniform block the device must allow.
inline constexpr int MaxBones = 256;
// A bone goes to the device as the three upper rows of its skin matrix (see BoneRowsOf): the last row of a bone's
// matrix is (0, 0, 0, 1).
inline constexpr int RowsPerBone = 3;
inline constexpr std::string_view BonesBlock = "EngineBones";
// Uniforms whose names begin so are the engine's, not the material's.
inline constexpr std::string_view EnginePrefix = "engine";

extern const std::string_view Vertex;
extern const std::string_view FragmentPreamble;
extern const std::string_view FragmentMain;

} // namespace Engine::Gl::MeshSource
