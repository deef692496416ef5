#include "engine/graphics/gl/MeshSource.h"

namespace Engine::Gl::MeshSource {

const std::string_view Vertex =
#include "engine/graphics/gl/mesh-vertex.glsl.inc"
    ;

const std::string_view FragmentPreamble =
#include "engine/graphics/gl/mesh-preamble.glsl.inc"
    ;

const std::string_view FragmentMain =
#include "engine/graphics/gl/mesh-main.glsl.inc"
    ;

} // namespace Engine::Gl::MeshSource
