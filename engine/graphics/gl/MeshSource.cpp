#include "engine/graphics/gl/MeshSource.h"

namespace Engine::Gl::MeshSource {

// Both stages light the toon shading's faces (mesh-light.glsl).
const std::string_view Vertex =
#include "engine/graphics/gl/mesh-light.glsl.inc"
#include "engine/graphics/gl/mesh-vertex.glsl.inc"
    ;

const std::string_view FragmentPreamble =
#include "engine/graphics/gl/mesh-light.glsl.inc"
#include "engine/graphics/gl/mesh-preamble.glsl.inc"
    ;

const std::string_view FragmentMain =
#include "engine/graphics/gl/mesh-main.glsl.inc"
    ;

} // namespace Engine::Gl::MeshSource
