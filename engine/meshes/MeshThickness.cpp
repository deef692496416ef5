#include "engine/meshes/MeshThickness.h"

#include <cmath>
#include <cstdint>
#include <unordered_map>

namespace Engine {
namespace {

// A vertex faces the other way when the two normals differ by more than 120 degrees: a tube's sides across from each
// other, a blade's two flats. Vertices round a crease face apart by less.
constexpr float OppositeFacing = -0.5f;
// Depths closer than this are the vertex itself, or a seam's copy of it.
constexpr float LeastDepthShare = 1e-3f;

using Cell = std::int64_t;

// Cells a reach wide, keyed by their three coordinates (each within 21 bits, which a mesh's extent over its smallest
// features never nears).
Cell CellOf(Vector3 position, float reach)
{
    constexpr std::int64_t Span = 1 << 21;
    const glm::i64vec3 at = glm::i64vec3(glm::floor(position / reach)) & glm::i64vec3(Span - 1);
    return (at.x << 42) | (at.y << 21) | at.z;
}

class VertexGrid {
public:
    VertexGrid(std::span<const Vector3> positions, float reach) : reach(reach)
    {
        for (std::uint32_t index = 0; index < positions.size(); ++index)
            cells[CellOf(positions[index], reach)].push_back(index);
    }

    // Calls the visitor with each vertex in the cells next to the point's and its own.
    template <class Visit>
    void Around(Vector3 position, Visit&& visit) const
    {
        for (int x = -1; x <= 1; ++x)
            for (int y = -1; y <= 1; ++y)
                for (int z = -1; z <= 1; ++z) {
                    const auto cell = cells.find(CellOf(position + Vector3(x, y, z) * reach, reach));
                    if (cell == cells.end())
                        continue;
                    for (const std::uint32_t index : cell->second)
                        visit(index);
                }
    }

private:
    float reach;
    std::unordered_map<Cell, std::vector<std::uint32_t>> cells;
};

} // namespace

std::vector<float> ThicknessesOf(std::span<const Vector3> positions, std::span<const Vector3> normals, float reach)
{
    std::vector<float> thicknesses(positions.size(), 0.0f);
    if (normals.size() != positions.size() || reach <= 0)
        return thicknesses;
    std::vector<Vector3> facing(normals.size(), Vector3(0));
    for (std::size_t vertex = 0; vertex < normals.size(); ++vertex) {
        if (glm::dot(normals[vertex], normals[vertex]) > 0)
            facing[vertex] = glm::normalize(normals[vertex]);
    }
    const VertexGrid grid(positions, reach);
    const float leastDepth = reach * LeastDepthShare;
    for (std::size_t vertex = 0; vertex < positions.size(); ++vertex) {
        const Vector3 here = positions[vertex];
        const Vector3 normal = facing[vertex];
        if (normal == Vector3(0))
            continue;
        float nearest = reach;
        grid.Around(here, [&](std::uint32_t other) {
            if (glm::dot(facing[other], normal) > OppositeFacing)
                return;
            const Vector3 inwards = here - positions[other];
            const float depth = glm::dot(inwards, normal);
            if (depth <= leastDepth || depth >= nearest)
                return;
            // Within 45 degrees of the line in: aside from it by no more than it is deep.
            if (glm::dot(inwards, inwards) - depth * depth <= depth * depth)
                nearest = depth;
        });
        thicknesses[vertex] = nearest < reach ? nearest : 0.0f;
    }
    return thicknesses;
}

} // namespace Engine
