/*
 * Computes vertex and index lists for simple shapes and turns them into meshes. The box and the
 * grid hand their lists to MakeMesh, while the limb fills its mesh itself, as it carries bone
 * weights and bind poses and has no texture coordinates. All three cut their surfaces into quads
 * through AddClockwiseQuad, so each must name a quad's corners as seen from its outer side, or the
 * triangles face the wrong way.
 */
#include "tests/support/MeshShapes.h"

#include <glm/gtc/matrix_transform.hpp>

#include <array>
#include <cmath>
#include <numbers>

namespace Engine::Testing {
namespace {

struct Face {
    Vector3 normal;
    Vector3 right;
    Vector3 up;
};

// Each face seen from outside: right and up across it, so that its corners run clockwise.
constexpr std::array<Face, 6> BoxFaces = {{{{0, 0, -1}, {1, 0, 0}, {0, 1, 0}},
                                           {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}},
                                           {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
                                           {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
                                           {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},
                                           {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}}}};

void AddClockwiseQuad(std::vector<std::uint32_t>& indices, std::uint32_t bottomLeft, std::uint32_t bottomRight,
                      std::uint32_t topLeft, std::uint32_t topRight)
{
    // Two triangles that share the diagonal from bottom left to top right, both clockwise.
    indices.insert(indices.end(), {bottomLeft, topLeft, topRight, bottomLeft, topRight, bottomRight});
}

} // namespace

// The vertex lists run in parallel, entry i of each belonging to vertex i, and every three entries
// of `triangles` make one triangle.
Asset<Mesh> MakeMesh(std::string name, std::vector<Vector3> positions, std::vector<Vector3> normals,
                     std::vector<Vector2> uv, std::vector<std::uint32_t> triangles)
{
    Asset<Mesh> mesh = Mesh::Create(std::move(name));
    mesh->SetVertices(std::move(positions));
    mesh->SetNormals(std::move(normals));
    mesh->SetUv(std::move(uv));
    mesh->SetSubMeshCount(1);
    mesh->SetTriangles(std::move(triangles), 0);
    mesh->RecalculateBounds();
    return mesh;
}

Asset<Mesh> MakeBox(Vector3 size, Vector3 center)
{
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    std::vector<Vector2> uv;
    std::vector<std::uint32_t> indices;
    for (const Face& face : BoxFaces) {
        // Faces share no vertices, since a corner needs a different normal on each of its three
        // faces: 24 vertices in all.
        const auto first = static_cast<std::uint32_t>(positions.size());
        // In the order that AddClockwiseQuad takes its corners, which the indices from `first` on
        // rely on.
        for (const Vector2 corner : {Vector2(-1, -1), Vector2(1, -1), Vector2(-1, 1), Vector2(1, 1)}) {
            // For a size of (2, 4, 6) about the origin, the +z face's corner (-1, -1) sums to (1,
            // -1, 1) and lands at (1, -2, 3).
            positions.push_back(center + (face.normal + face.right * corner.x + face.up * corner.y) * size * 0.5f);
            normals.push_back(face.normal);
            uv.push_back(corner * 0.5f + 0.5f);
        }
        AddClockwiseQuad(indices, first, first + 1, first + 2, first + 3);
    }
    return MakeMesh("box", std::move(positions), std::move(normals), std::move(uv), std::move(indices));
}

Asset<Mesh> MakeGrid(Vector2 size, int columns, int rows)
{
    std::vector<Vector3> positions;
    std::vector<Vector2> uv;
    // Both loops include their last value, as n cells need n + 1 lines of vertices.
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            // Both counts must be at least 1, since they divide here.
            const Vector2 along{static_cast<float>(column) / columns, static_cast<float>(row) / rows};
            positions.emplace_back((along - 0.5f) * size, 0);
            uv.push_back(along);
        }
    }
    std::vector<std::uint32_t> indices;
    // Rows are columns + 1 vertices long: with 2 columns, column 2 of row 1 is vertex 5.
    const auto at = [&](int column, int row) { return static_cast<std::uint32_t>(row * (columns + 1) + column); };
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column)
            AddClockwiseQuad(indices, at(column, row), at(column + 1, row), at(column, row + 1),
                             at(column + 1, row + 1));
    }
    std::vector<Vector3> normals(positions.size(), Vector3(0, 0, -1));
    return MakeMesh("grid", std::move(positions), std::move(normals), std::move(uv), std::move(indices));
}

Asset<Mesh> MakeLimb(float radius, float height, int rings, int sides, int boneCount)
{
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    std::vector<BoneWeight> weights;
    // The first bone sits at 0 and the last at `height`, so there is one gap fewer than bones; a
    // single bone has no gap to divide by.
    const float boneSpacing = boneCount > 1 ? height / static_cast<float>(boneCount - 1) : height;
    for (int ring = 0; ring < rings; ++ring) {
        // Needs at least two rings, the last of which lies exactly at `height`.
        const float y = height * static_cast<float>(ring) / static_cast<float>(rings - 1);
        const float alongBones = boneCount > 1 ? y / boneSpacing : 0;
        // With height 2 and 3 bones the spacing is 1: a vertex at 1.5 gets bones 1 and 2, half
        // each. At 2 both clamp to bone 2.
        const int lower = std::min(static_cast<int>(alongBones), boneCount - 1);
        const int upper = std::min(lower + 1, boneCount - 1);
        const float share = alongBones - static_cast<float>(lower);
        for (int side = 0; side < sides; ++side) {
            const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(side) / static_cast<float>(sides);
            const Vector3 out{std::cos(angle), 0, std::sin(angle)};
            positions.push_back(out * radius + Vector3(0, y, 0));
            normals.push_back(out);
            BoneWeight weight;
            weight.index = {lower, upper, 0, 0};
            weight.weight = {1 - share, lower == upper ? 0 : share, 0, 0};
            // A vertex with one bone gives it the full weight, whatever rounding left in `share`.
            if (lower == upper)
                weight.weight[0] = 1;
            weights.push_back(weight);
        }
    }
    std::vector<std::uint32_t> indices;
    // The remainder joins the last side to the ring's first vertex: with 8 sides, side 8 is side 0
    // again.
    const auto at = [&](int ring, int side) { return static_cast<std::uint32_t>(ring * sides + side % sides); };
    for (int ring = 0; ring + 1 < rings; ++ring) {
        for (int side = 0; side < sides; ++side)
            AddClockwiseQuad(indices, at(ring, side), at(ring, side + 1), at(ring + 1, side), at(ring + 1, side + 1));
    }
    Asset<Mesh> mesh = Mesh::Create("limb");
    mesh->SetVertices(std::move(positions));
    mesh->SetNormals(std::move(normals));
    mesh->SetBoneWeights(std::move(weights));
    mesh->SetSubMeshCount(1);
    mesh->SetTriangles(std::move(indices), 0);
    std::vector<Matrix4> bindPoses;
    // Each pose undoes its bone's rest position: bone 2 at height 2 shifts the mesh down by 2,
    // which puts the bone at the origin.
    for (int bone = 0; bone < boneCount; ++bone)
        bindPoses.push_back(glm::translate(Matrix4(1.0f), Vector3(0, -boneSpacing * static_cast<float>(bone), 0)));
    mesh->SetBindPoses(std::move(bindPoses));
    mesh->RecalculateBounds();
    return mesh;
}

} // namespace Engine::Testing
