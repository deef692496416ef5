#pragma once

#include "engine/graphics/Color32.h"

#include <array>
#include <cstdint>
#include <span>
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

// The rest of a vertex, as the device reads it.
struct StreamVertex {
    Vector4 tangent{};
    Vector2 uv{};
    Vector2 uv2{};
    Color32 color = Color32::White();
    std::array<std::uint8_t, 4> boneIndex{};
    Vector4 boneWeight{};
    // How deep the mesh is behind the vertex, where it is thin (Mesh::Thicknesses); 0 elsewhere.
    float thickness = 0;
};

// A vertex without a normal faces the camera of a scene laid out along z.
std::vector<ShapeVertex> ShapeVerticesOf(const std::vector<Vector3>& positions, const std::vector<Vector3>& normals);
std::vector<StreamVertex> StreamVerticesOf(const Mesh& mesh);

// The skin matrices as the device's bone block holds them: the three upper rows of each, one after the other. A skin
// matrix moves and turns, so its last row is (0, 0, 0, 1) and is left out.
std::vector<Vector4> BoneRowsOf(std::span<const Matrix4> skinMatrices);

// Describes the two buffers to the bound vertex array, from attribute 0 on.
void DescribeShapeVertices(unsigned buffer);
void DescribeStreamVertices(unsigned buffer);

} // namespace Engine::Gl
