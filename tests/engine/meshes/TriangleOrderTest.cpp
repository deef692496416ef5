/*
 * Checks that OrderedForVertexReuse keeps the triangles it is given and that its order needs less
 * vertex shading. Index lists are cut into triangles and sorted, so lists holding the same
 * triangles compare equal whatever their order. A simulated cache counts the shading, for a grid
 * as built and for the same grid shuffled.
 */
#include "engine/meshes/TriangleOrder.h"

#include "tests/support/MeshShapes.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <deque>
#include <random>

namespace Engine::Testing {
namespace {

using Triangle = std::array<std::uint32_t, 3>;

// A first-in-first-out cache of the size the walk plans for, as simple devices keep.
constexpr std::size_t SimulatedCache = ReuseCacheSize;

std::size_t VerticesShaded(const std::vector<std::uint32_t>& indices)
{
    std::deque<std::uint32_t> cache;
    std::size_t shaded = 0;
    for (const std::uint32_t vertex : indices) {
        // A hit leaves the vertex at its place in the queue, so age since loading alone decides
        // what drops out. With room for three, 0 1 2 2 1 3 shades four vertices.
        if (std::ranges::find(cache, vertex) != cache.end())
            continue;
        ++shaded;
        cache.push_back(vertex);
        if (cache.size() > SimulatedCache)
            cache.pop_front();
    }
    return shaded;
}

std::vector<Triangle> TrianglesOf(const std::vector<std::uint32_t>& indices)
{
    std::vector<Triangle> triangles;
    // Adding to i rather than subtracting from the unsigned size keeps lists shorter than three
    // from wrapping around. One or two leftover indices are dropped.
    for (std::size_t i = 0; i + 3 <= indices.size(); i += 3)
        triangles.push_back({indices[i], indices[i + 1], indices[i + 2]});
    return triangles;
}

std::vector<std::uint32_t> Shuffled(const std::vector<std::uint32_t>& indices)
{
    std::vector<Triangle> triangles = TrianglesOf(indices);
    // The fixed seed repeats the same shuffle on every run.
    std::ranges::shuffle(triangles, std::mt19937(7));
    std::vector<std::uint32_t> result;
    for (const Triangle& triangle : triangles)
        result.insert(result.end(), triangle.begin(), triangle.end());
    return result;
}

std::vector<Triangle> Sorted(std::vector<Triangle> triangles)
{
    // Corners stay unsorted: {0, 1, 2} and {1, 2, 0} count as different, so a rotated or flipped
    // triangle fails the comparison.
    std::ranges::sort(triangles);
    return triangles;
}

// A wide grid drawn row by row already shades its shared corners twice: a row is longer than the cache.
TEST(TriangleOrderTest, AScatteredOrWideMeshIsShadedAboutOncePerVertexWithTheSameTriangles)
{
    const Asset<Mesh> grid = MakeGrid({1, 1}, 40, 40);
    const auto vertexCount = static_cast<double>(grid->VertexCount());
    for (const std::vector<std::uint32_t>& source : {grid->Triangles(0), Shuffled(grid->Triangles(0))}) {
        const std::vector<std::uint32_t> ordered = OrderedForVertexReuse(source);
        EXPECT_EQ(Sorted(TrianglesOf(ordered)), Sorted(TrianglesOf(source)));
        // Shows that the source leaves something to gain; otherwise the bound below could pass
        // without any reordering.
        EXPECT_GT(static_cast<double>(VerticesShaded(source)) / vertexCount, 1.9);
        EXPECT_LT(static_cast<double>(VerticesShaded(ordered)) / vertexCount, 1.5);
    }
}

TEST(TriangleOrderTest, ShortListsAndIndicesPastTheLastTriangleStayAsTheyAre)
{
    const std::vector<std::vector<std::uint32_t>> lists = {{}, {4}, {2, 0, 1}, {2, 0, 1, 7, 5}};
    for (const std::vector<std::uint32_t>& list : lists)
        EXPECT_EQ(OrderedForVertexReuse(list), list);
}

TEST(TriangleOrderTest, SeparatePiecesAndRepeatedTrianglesAreAllKept)
{
    // Two pieces without a shared vertex, 0 to 3 and 10 to 13, with 4 to 9 unused; the first
    // triangle of each comes twice.
    const std::vector<std::uint32_t> pieces = {10, 11, 12, 0, 1, 2, 10, 11, 12, 2, 1, 3, 12, 11, 13, 0, 1, 2};
    const std::vector<std::uint32_t> ordered = OrderedForVertexReuse(pieces);
    EXPECT_EQ(Sorted(TrianglesOf(ordered)), Sorted(TrianglesOf(pieces)));
}

} // namespace
} // namespace Engine::Testing
