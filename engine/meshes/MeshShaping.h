#pragma once

#include "engine/base/Math.h"
#include "engine/graphics/gl/MeshLayout.h"

#include <span>
#include <vector>

namespace Engine {

class Mesh;
struct BlendShape;

// The vertex data that blend shapes and bones change.
struct ShapedVertices {
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    std::vector<Vector4> tangents;
};

// How much of each frame of the shape a weight (0 to 100) gives: a blend of the two frames around it, the first fading
// in from nothing below it, the last two carried on beyond the last.
void AddFrameShares(const BlendShape& shape, float weight, std::vector<std::pair<int, float>>& shares);

// The mesh with its blend shapes at those weights (one for each shape; missing ones are 0).
ShapedVertices ApplyBlendShapes(const Mesh& mesh, std::span<const float> weights);
bool AnyShapeWeighs(std::span<const float> weights);

// Bends the vertices by the skin matrices.
void ApplySkin(const Mesh& mesh, std::span<const Matrix4> skinMatrices, ShapedVertices& vertices);

// The positions and normals that the device draws a mesh from, with its blend shapes at those weights and bent by the
// skin matrices (none: not bent). Each normal is as long as the bones stretch a unit along it, which the vertex stage
// reads as the scale of a thin feature's depth (Mesh::Thicknesses); a vertex that no bone moves keeps its place and a
// normal of length 1. Tangents are left to the mesh's own: no fragment program reads them.
std::vector<Gl::ShapeVertex> BentShapeVertices(const Mesh& mesh, std::span<const float> shapeWeights,
                                               std::span<const Matrix4> skinMatrices);

} // namespace Engine
