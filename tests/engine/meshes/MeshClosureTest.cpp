/*
 * Checks when a triangle mesh counts as closed: each edge between two places must be run as often
 * one way as the other. The first test hands index lists straight to ClosureOf through OpenEdgesOf
 * and compares the number of open edges. The second asks the mesh itself through IsClosed, with
 * its triangles split between sub-meshes and then partly taken away.
 */
#include "engine/meshes/MeshClosure.h"

#include "engine/graphics/DrawList.h"
#include "engine/meshes/Mesh.h"
#include "tests/support/EngineTest.h"
#include "tests/support/MeshShapes.h"

#include <gmock/gmock.h>

#include <functional>

namespace Engine::Testing {
namespace {

using MeshClosureTest = EngineTest;

// Swapping the last two corners of a triangle turns its winding: 0, 1, 2 becomes 0, 2, 1, so all
// three of its edges run the other way.
std::vector<std::uint32_t> Reversed(std::vector<std::uint32_t> list)
{
    // Adding to first, rather than subtracting from the unsigned size, keeps an empty list from
    // wrapping round.
    for (std::size_t first = 0; first + 2 < list.size(); first += 3)
        std::swap(list[first + 1], list[first + 2]);
    return list;
}

int OpenEdgesOf(const Mesh& mesh, const std::vector<std::vector<std::uint32_t>>& lists)
{
    std::vector<const std::vector<std::uint32_t>*> named;
    // Bound by reference, since the pointers must name the caller's lists; the address of a copy
    // would dangle after each turn of the loop.
    for (const std::vector<std::uint32_t>& list : lists)
        named.push_back(&list);
    return ClosureOf(mesh.Vertices(), named).openEdges;
}

// A box whose left face stands at x = 0, every other vertex there written at -0, as a mirrored half writes its middle
// where the other half writes 0.
Asset<Mesh> BoxWithASignedZeroSeam()
{
    const Asset<Mesh> box = MakeBox({2, 2, 2}, {1, 0, 0});
    std::vector<Vector3> positions = box->Vertices();
    for (std::size_t vertex = 0; vertex < positions.size(); vertex += 2) {
        // -0 equals 0 in this comparison though its bits differ, so a match of places by their
        // bytes would split the seam.
        if (positions[vertex].x == 0)
            positions[vertex].x = -0.0f;
    }
    box->SetVertices(std::move(positions));
    return box;
}

// The box's six faces each have four vertices of their own (a normal for each face), so that it closes only with its
// vertices taken by their places.
TEST_F(MeshClosureTest, EdgesThatDoNotRunAsOftenEachWayOpenTheTriangles)
{
    const Asset<Mesh> box = MakeBox({2, 2, 2});
    const std::vector<std::uint32_t>& all = box->Triangles(0);
    const std::vector<std::uint32_t> withoutOne(all.begin() + 3, all.end());
    std::vector<std::uint32_t> oneTurned = all;
    std::swap(oneTurned[1], oneTurned[2]);
    const std::vector<std::uint32_t> firstFace(all.begin(), all.begin() + 6);
    const std::vector<std::uint32_t> otherFaces(all.begin() + 6, all.end());
    const Asset<Mesh> sheet = MakeGrid({2, 2}, 2, 2);
    const Asset<Mesh> seam = BoxWithASignedZeroSeam();

    struct Case {
        const char* what;
        const Mesh& mesh;
        std::vector<std::vector<std::uint32_t>> lists;
        int openEdges;
    };
    // The counts follow from the shapes: one face has 4 outer edges, its diagonal being run both
    // ways; a missing or turned triangle upsets its own 3; a sheet of 2 by 2 cells has 4 sides of
    // 2 edges.
    const Case cases[] = {
        {"a box, its faces' vertices apart", *box, {all}, 0},
        {"a box, its vertices at 0 and -0 at one place", *seam, {seam->Triangles(0)}, 0},
        {"a box twice, touching along every edge", *box, {all, all}, 0},
        {"a box turned inside out", *box, {Reversed(all)}, 0},
        {"a box in two lists", *box, {firstFace, otherFaces}, 0},
        {"a box's one face alone", *box, {firstFace}, 4},
        {"a box without a triangle", *box, {withoutOne}, 3},
        {"a box with a triangle turned round", *box, {oneTurned}, 3},
        {"a sheet", *sheet, {sheet->Triangles(0)}, 8},
        {"a sheet and its back", *sheet, {sheet->Triangles(0), Reversed(sheet->Triangles(0))}, 0},
    };
    for (const Case& test : cases)
        EXPECT_EQ(OpenEdgesOf(test.mesh, test.lists), test.openEdges) << test.what;
}

// Every sub-mesh together, at every detail; a change finds it again.
TEST_F(MeshClosureTest, AMeshIsClosedByAllItsSubMeshesAtEachDetail)
{
    const Asset<Mesh> box = MakeBox({2, 2, 2});
    // A copy, because sub-mesh 0 is overwritten below before the second half is read.
    const std::vector<std::uint32_t> all = box->Triangles(0);
    box->SetSubMeshCount(2);
    box->SetTriangles({all.begin(), all.begin() + 6}, 0);
    box->SetTriangles({all.begin() + 6, all.end()}, 1);
    for (const MeshDetail detail : {MeshDetail::Full, MeshDetail::Reduced, MeshDetail::Coarse})
        EXPECT_TRUE(box->IsClosed(detail)) << static_cast<int>(detail);

    // With one face gone, the other five leave its 4 outer edges open.
    box->SetTriangles({}, 0);
    EXPECT_FALSE(box->IsClosed(MeshDetail::Full));
    EXPECT_FALSE(MakeLimb(1, 4, 4, 8, 1)->IsClosed(MeshDetail::Full)) << "a tube open at its ends";
}

} // namespace
} // namespace Engine::Testing
