#include "engine/meshes/TriangleOrder.h"

#include <algorithm>
#include <optional>

namespace Engine {
namespace {

constexpr std::size_t Corners = 3;

// One walk over a list's triangles, vertex by vertex.
class ReuseWalk {
public:
    explicit ReuseWalk(std::span<const std::uint32_t> indices)
        : indices(indices), triangleCount(indices.size() / Corners), drawn(triangleCount, false)
    {
        const std::uint32_t vertexCount = indices.empty() ? 0 : std::ranges::max(indices) + 1;
        trianglesLeft.assign(vertexCount, 0);
        lastCached.assign(vertexCount, 0);
        ListTrianglesAround(vertexCount);
    }

    std::vector<std::uint32_t> Walk()
    {
        ordered.reserve(indices.size());
        for (std::optional<std::uint32_t> vertex = NextUndrawn(); vertex; vertex = NextVertex())
            DrawAround(*vertex);
        ordered.insert(ordered.end(), indices.begin() + static_cast<std::ptrdiff_t>(triangleCount * Corners),
                       indices.end());
        return std::move(ordered);
    }

private:
    // For each vertex, the triangles that have it as a corner, one after another.
    void ListTrianglesAround(std::uint32_t vertexCount)
    {
        for (std::size_t corner = 0; corner < triangleCount * Corners; ++corner)
            ++trianglesLeft[indices[corner]];
        firstAround.assign(vertexCount + 1, 0);
        for (std::uint32_t vertex = 0; vertex < vertexCount; ++vertex)
            firstAround[vertex + 1] = firstAround[vertex] + trianglesLeft[vertex];
        around.resize(triangleCount * Corners);
        std::vector<std::uint32_t> filled(firstAround.begin(), firstAround.end() - 1);
        for (std::size_t corner = 0; corner < triangleCount * Corners; ++corner)
            around[filled[indices[corner]]++] = static_cast<std::uint32_t>(corner / Corners);
    }

    void DrawAround(std::uint32_t vertex)
    {
        justDrawn.clear();
        for (std::uint32_t slot = firstAround[vertex]; slot < firstAround[vertex + 1]; ++slot) {
            const std::uint32_t triangle = around[slot];
            if (!drawn[triangle])
                Draw(triangle);
        }
    }

    void Draw(std::uint32_t triangle)
    {
        drawn[triangle] = true;
        for (std::size_t corner = 0; corner < Corners; ++corner) {
            const std::uint32_t vertex = indices[triangle * Corners + corner];
            ordered.push_back(vertex);
            justDrawn.push_back(vertex);
            deadEnds.push_back(vertex);
            --trianglesLeft[vertex];
            if (!IsCached(vertex))
                lastCached[vertex] = time++;
        }
    }

    bool IsCached(std::uint32_t vertex) const { return time - lastCached[vertex] < ReuseCacheSize; }

    std::optional<std::uint32_t> NextVertex()
    {
        if (const auto cached = LongestCachedThatStays())
            return cached;
        if (const auto deadEnd = FromDeadEnds())
            return deadEnd;
        return NextUndrawn();
    }

    // Drawing a vertex's triangles caches at most two new corners for each of them: one that stays cached through
    // that is worth starting from, and the longer it has been cached, the sooner it would have fallen out.
    std::optional<std::uint32_t> LongestCachedThatStays() const
    {
        std::optional<std::uint32_t> best;
        std::size_t bestAge = 0;
        for (const std::uint32_t vertex : justDrawn) {
            if (trianglesLeft[vertex] == 0)
                continue;
            const std::size_t age = time - lastCached[vertex];
            if (age + 2 * trianglesLeft[vertex] <= ReuseCacheSize && age > bestAge) {
                best = vertex;
                bestAge = age;
            }
        }
        return best;
    }

    // The walk has nowhere near to go: the corners drawn last are the nearest, though maybe out of the cache.
    std::optional<std::uint32_t> FromDeadEnds()
    {
        while (!deadEnds.empty()) {
            const std::uint32_t vertex = deadEnds.back();
            deadEnds.pop_back();
            if (trianglesLeft[vertex] > 0)
                return vertex;
        }
        return std::nullopt;
    }

    // A part of the mesh not reached yet, in the order of the list.
    std::optional<std::uint32_t> NextUndrawn()
    {
        for (; nextUndrawn < triangleCount; ++nextUndrawn) {
            if (!drawn[nextUndrawn])
                return indices[nextUndrawn * Corners];
        }
        return std::nullopt;
    }

    std::span<const std::uint32_t> indices;
    std::size_t triangleCount;
    std::vector<bool> drawn;
    std::vector<std::uint32_t> trianglesLeft;
    std::vector<std::size_t> lastCached;
    std::vector<std::uint32_t> firstAround;
    std::vector<std::uint32_t> around;
    std::vector<std::uint32_t> justDrawn;
    std::vector<std::uint32_t> deadEnds;
    std::vector<std::uint32_t> ordered;
    // Starts a cache's length on, so that no vertex counts as cached before it is drawn.
    std::size_t time = ReuseCacheSize + 1;
    std::size_t nextUndrawn = 0;
};

} // namespace

std::vector<std::uint32_t> OrderedForVertexReuse(std::span<const std::uint32_t> indices)
{
    return ReuseWalk(indices).Walk();
}

} // namespace Engine
