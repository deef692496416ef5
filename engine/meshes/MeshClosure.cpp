/*
 * Gives equal positions one shared number, then walks the index lists in threes and tallies each
 * triangle side by its direction. One tally serves all the lists, so sides from different lists
 * can cancel out. Edges whose tally does not end at zero count as open.
 */
#include "engine/meshes/MeshClosure.h"

#include "engine/base/PointHash.h"

#include <array>
#include <unordered_map>

namespace Engine {
namespace {

// One number for each position that the vertices stand at.
std::vector<std::uint32_t> WeldedByPosition(std::span<const Vector3> positions)
{
    std::unordered_map<Vector3, std::uint32_t, PointHash> ids;
    ids.reserve(positions.size());
    std::vector<std::uint32_t> welded(positions.size());
    // The size is read before the insertion, so a new position gets the next number and a repeated
    // one keeps its first: A, B, A give 0, 1, 0.
    for (std::size_t vertex = 0; vertex < positions.size(); ++vertex)
        welded[vertex] = ids.try_emplace(positions[vertex], static_cast<std::uint32_t>(ids.size())).first->second;
    return welded;
}

} // namespace

Closure ClosureOf(std::span<const Vector3> positions, std::span<const std::vector<std::uint32_t>* const> lists)
{
    const std::vector<std::uint32_t> welded = WeldedByPosition(positions);
    // For each edge by its lower and its higher end, how many more times it runs upwards than downwards.
    std::unordered_map<std::uint64_t, int> balance;
    for (const std::vector<std::uint32_t>* list : lists) {
        for (std::size_t first = 0; first + 2 < list->size(); first += 3) {
            const std::array<std::uint32_t, 3> corners{welded[(*list)[first]], welded[(*list)[first + 1]],
                                                       welded[(*list)[first + 2]]};
            for (int side = 0; side < 3; ++side) {
                const std::uint32_t from = corners[side];
                const std::uint32_t to = corners[(side + 1) % 3];
                if (from == to)
                    continue;
                // Widened before the shift, as the lower end takes the upper 32 bits. Sides 3 to 1
                // and 1 to 3 share a key and add -1 and +1.
                const std::uint64_t key = (std::uint64_t{std::min(from, to)} << 32) | std::max(from, to);
                balance[key] += from < to ? 1 : -1;
            }
        }
    }
    Closure closure;
    for (const auto& [edge, count] : balance)
        closure.openEdges += count != 0 ? 1 : 0;
    return closure;
}

} // namespace Engine
