#pragma once

#include "engine/graphics/Color32.h"

#include <cstdint>
#include <vector>

namespace Engine {
class Mesh;
}

namespace Engine::Gl {

// What blend shapes change of a vertex.
struct ShapeVertex {
    Vector3 position{};
    Vector3 normal{};
};

// The rest of a vertex, as the device reads it: no bones, which bend a mesh before it goes up, and no tangents, which
// no fragment program reads.
struct StreamVertex {
    Vector2 uv{};
    Vector2 uv2{};
    Color32 color = Color32::White();
    // How deep the mesh is behind the vertex, where it is thin (Mesh::Thicknesses); 0 elsewhere.
    float thickness = 0;
};

// A vertex without a normal faces the camera of a scene laid out along z.
inline constexpr Vector3 UnknownNormal{0, 0, -1};

// Each normal of length 1: the vertex stage reads a normal's length as the stretch of a thin feature's depth, which
// only bones give (see BentShapeVertices).
std::vector<ShapeVertex> ShapeVerticesOf(const std::vector<Vector3>& positions, const std::vector<Vector3>& normals);
std::vector<StreamVertex> StreamVerticesOf(const Mesh& mesh);

// Describes the two buffers to the bound vertex array, from attribute 0 on.
void DescribeShapeVertices(unsigned buffer);
void DescribeStreamVertices(unsigned buffer);

} // namespace Engine::Gl
