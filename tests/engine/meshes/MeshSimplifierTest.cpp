#include "engine/meshes/MeshSimplifier.h"

#include "engine/meshes/Mesh.h"
#include "engine/meshes/TriangleOrder.h"
#include "tests/support/EngineTest.h"
#include "tests/support/MeshShapes.h"

#include <gmock/gmock.h>

#include <array>
#include <set>

namespace Engine::Testing {
namespace {

using MeshSimplifierTest = EngineTest;

constexpr float Half = 0.5f;

Vector3 FacingOf(const Mesh& mesh, const std::vector<std::uint32_t>& list, std::size_t first)
{
    const auto& p = mesh.Vertices();
    return glm::cross(p[list[first + 1]] - p[list[first]], p[list[first + 2]] - p[list[first]]);
}

Bounds BoundsOf(const Mesh& mesh, const std::vector<std::uint32_t>& list)
{
    Bounds box{mesh.Vertices()[list.front()], Vector3(0)};
    for (const std::uint32_t vertex : list)
        box.Encapsulate(mesh.Vertices()[vertex]);
    return box;
}

TEST_F(MeshSimplifierTest, AFlatGridKeepsItsCornersAndItsFacingWithFewerTriangles)
{
    const Asset<Mesh> grid = MakeGrid({4, 2}, 8, 8);
    const auto lists = SimplifiedTriangles(*grid, Half);
    ASSERT_EQ(lists.size(), 1u);
    const auto& list = lists[0];
    EXPECT_LE(list.size(), grid->Triangles(0).size() / 2 + 3);
    EXPECT_GE(list.size(), 6u);

    const Bounds whole = grid->GetBounds();
    const Bounds kept = BoundsOf(*grid, list);
    EXPECT_EQ(kept.Min(), whole.Min()) << "the outline's corners stay";
    EXPECT_EQ(kept.Max(), whole.Max());
    for (std::size_t first = 0; first < list.size(); first += 3) {
        const Vector3 facing = FacingOf(*grid, list, first);
        EXPECT_GT(glm::length(facing), 1e-4f) << "no triangle flattened to a line";
        EXPECT_GT(facing.z * FacingOf(*grid, grid->Triangles(0), 0).z, 0) << "none turned over";
    }
}

// The grid with each face again the other way round, on vertices of its own at the same places with the same picture,
// their normals facing the other way: a sheet seen from both sides (a skirt, a sleeve).
Asset<Mesh> BothSides(const Mesh& sheet)
{
    const std::size_t count = sheet.Vertices().size();
    std::vector<Vector3> positions = sheet.Vertices();
    positions.insert(positions.end(), sheet.Vertices().begin(), sheet.Vertices().end());
    std::vector<Vector3> normals = sheet.Normals();
    for (const Vector3& normal : sheet.Normals())
        normals.push_back(-normal);
    std::vector<Vector2> uv = sheet.Uv();
    uv.insert(uv.end(), sheet.Uv().begin(), sheet.Uv().end());
    std::vector<std::uint32_t> indices = sheet.Triangles(0);
    const auto& front = sheet.Triangles(0);
    for (std::size_t first = 0; first < front.size(); first += 3) {
        for (const std::size_t corner : {0, 2, 1})
            indices.push_back(front[first + corner] + static_cast<std::uint32_t>(count));
    }
    return MakeMesh("sheet", std::move(positions), std::move(normals), std::move(uv), std::move(indices));
}

// A sheet seen from both sides folds as far as one seen from one side, where each edge inside it had counted as a
// border; its two layers keep lying on each other, each on its own vertices, which face its own way.
TEST_F(MeshSimplifierTest, ASheetSeenFromBothSidesFoldsAsOneLayerAndKeepsItsLayersApart)
{
    const Asset<Mesh> grid = MakeGrid({4, 2}, 8, 8);
    const Asset<Mesh> sheet = BothSides(*grid);
    const auto oneSided = SimplifiedTriangles(*grid, Half)[0];
    const auto list = SimplifiedTriangles(*sheet, Half)[0];
    EXPECT_EQ(list.size(), 2 * oneSided.size());

    // Each layer's triangles, as the places of their corners in the plane, in any order.
    using Places = std::array<std::pair<float, float>, 3>;
    std::array<std::multiset<Places>, 2> layers;
    const auto layerCount = static_cast<std::uint32_t>(grid->Vertices().size());
    const float frontFacing = FacingOf(*grid, grid->Triangles(0), 0).z;
    for (std::size_t first = 0; first < list.size(); first += 3) {
        const bool isBack = FacingOf(*sheet, list, first).z * frontFacing < 0;
        Places places{};
        for (std::size_t corner = 0; corner < 3; ++corner) {
            EXPECT_EQ(list[first + corner] >= layerCount, isBack) << "a corner of one layer took the other's vertex";
            const Vector3& place = sheet->Vertices()[list[first + corner]];
            places[corner] = {place.x, place.y};
        }
        std::ranges::sort(places);
        layers[isBack ? 1 : 0].insert(places);
    }
    EXPECT_EQ(layers[0], layers[1]) << "the layers lie on each other";
}

// The mesh with another part's vertices and triangles after its own, in a sub-mesh of their own.
Asset<Mesh> WithPart(const Mesh& mesh, const Mesh& part)
{
    const auto count = static_cast<std::uint32_t>(mesh.Vertices().size());
    std::vector<Vector3> positions = mesh.Vertices();
    positions.insert(positions.end(), part.Vertices().begin(), part.Vertices().end());
    std::vector<Vector3> normals = mesh.Normals();
    normals.insert(normals.end(), part.Normals().begin(), part.Normals().end());
    std::vector<std::uint32_t> partTriangles = part.Triangles(0);
    for (std::uint32_t& vertex : partTriangles)
        vertex += count;
    Asset<Mesh> joined = Mesh::Create("joined");
    joined->SetVertices(std::move(positions));
    joined->SetNormals(std::move(normals));
    joined->SetSubMeshCount(2);
    joined->SetTriangles(mesh.Triangles(0), 0);
    joined->SetTriangles(std::move(partTriangles), 1);
    joined->RecalculateBounds();
    return joined;
}

// A sleeve seen from both sides, 48 sides round: alone, it folds its sides, each fold moving it in by under a
// centimetre; over an arm a centimetre inside it, it keeps them, since folded it would come within half of that of the
// arm. The same sleeve as an outline hull, drawn behind its part, folds them over the arm too.
TEST_F(MeshSimplifierTest, ASheetFoldsOnlyByHalfAsFarAsItLiesFromAnotherPartUnlessItIsAnOutlineHull)
{
    constexpr int Sides = 48;
    const Asset<Mesh> sleeve = BothSides(*MakeLimb(1, 1, 2, Sides, 1));
    const Asset<Mesh> clothed = WithPart(*sleeve, *MakeLimb(0.99f, 1, 2, Sides, 1));
    const std::size_t sleeveSize = sleeve->Triangles(0).size();
    EXPECT_LT(SimplifiedTriangles(*sleeve, Half)[0].size(), sleeveSize);
    EXPECT_EQ(SimplifiedTriangles(*clothed, Half)[0].size(), sleeveSize);

    ASSERT_EQ(clothed->ReducedTriangles(0).size(), sleeveSize);
    MakeLimb(1, 1, 2, Sides, 1)->SetOutlineHull(clothed);
    EXPECT_TRUE(clothed->IsOutlineHull());
    EXPECT_LT(clothed->ReducedTriangles(0).size(), sleeveSize) << "a hull's lists are made anew, folding freely";
}

// A tube on one bone: folds merge its rings, but every corner drawn is one of the tube's own vertices, with its
// weights, and each triangle still faces the way the tube's own do. On a chain of bones, which bend it along its
// length, it keeps more of its rings.
TEST_F(MeshSimplifierTest, ATubeKeepsItsOwnVerticesItsFacingAndTheRingsThatBonesBend)
{
    const Asset<Mesh> limb = MakeLimb(0.5f, 4, 16, 12, 1);
    const auto lists = SimplifiedTriangles(*limb, Half);
    const Asset<Mesh> bentLimb = MakeLimb(0.5f, 4, 16, 12, 3);
    EXPECT_GT(SimplifiedTriangles(*bentLimb, Half)[0].size(), lists[0].size());
    ASSERT_EQ(lists.size(), 1u);
    const auto& list = lists[0];
    EXPECT_LT(list.size(), limb->Triangles(0).size());
    ASSERT_FALSE(list.empty());

    const std::set<std::uint32_t> own(limb->Triangles(0).begin(), limb->Triangles(0).end());
    for (const std::uint32_t vertex : list)
        EXPECT_TRUE(own.contains(vertex)) << vertex;
    const auto& p = limb->Vertices();
    const auto outwardness = [&](const std::vector<std::uint32_t>& triangles, std::size_t first) {
        const Vector3 middle = (p[triangles[first]] + p[triangles[first + 1]] + p[triangles[first + 2]]) / 3.0f;
        return glm::dot(glm::normalize(FacingOf(*limb, triangles, first)),
                        glm::normalize(Vector3(middle.x, 0, middle.z)));
    };
    const float side = outwardness(limb->Triangles(0), 0) > 0 ? 1.0f : -1.0f;
    for (std::size_t first = 0; first < list.size(); first += 3) {
        EXPECT_GT(side * outwardness(list, first), 0.3f) << "none turned over";
        const Vector3 &a = p[list[first]], &b = p[list[first + 1]], &c = p[list[first + 2]];
        EXPECT_TRUE(a != b && b != c && a != c) << "no degenerate triangle";
    }
    const Bounds whole = limb->GetBounds();
    const Bounds kept = BoundsOf(*limb, list);
    EXPECT_NEAR(kept.Min().y, whole.Min().y, 1e-5f) << "the ends of the tube stay";
    EXPECT_NEAR(kept.Max().y, whole.Max().y, 1e-5f);
}

// Two tubes that lie on each other as the mesh is bound, each moved by a bone of its own (the swords of both hands, a
// copy of one model each): no triangle of the coarser lists joins the one to the other, which the bones draw apart.
TEST_F(MeshSimplifierTest, PartsThatLieOnEachOtherButMoveApartStayApart)
{
    const Asset<Mesh> limb = MakeLimb(0.5f, 4, 16, 12, 1);
    const auto twice = [](const auto& stream) {
        auto both = stream;
        both.insert(both.end(), stream.begin(), stream.end());
        return both;
    };
    const auto count = static_cast<std::uint32_t>(limb->VertexCount());
    std::vector<BoneWeight> weights = twice(limb->BoneWeights());
    for (std::size_t vertex = count; vertex < weights.size(); ++vertex)
        weights[vertex] = {.index = {1, 0, 0, 0}, .weight = {1, 0, 0, 0}};
    std::vector<std::uint32_t> triangles = twice(limb->Triangles(0));
    for (std::size_t corner = limb->Triangles(0).size(); corner < triangles.size(); ++corner)
        triangles[corner] += count;
    const Asset<Mesh> pair = Mesh::Create("pair");
    pair->SetVertices(twice(limb->Vertices()));
    pair->SetNormals(twice(limb->Normals()));
    pair->SetBoneWeights(std::move(weights));
    pair->SetBindPoses(twice(limb->BindPoses()));
    pair->SetSubMeshCount(1);
    pair->SetTriangles(std::move(triangles), 0);

    constexpr std::array<SimplificationLevel, 2> Levels{
        {{.keptShare = Half}, {.keptShare = Half / 2, .errorScale = 2}}};
    for (const TriangleLists& lists : SimplifiedTriangles(*pair, Levels)) {
        const auto& list = lists[0];
        EXPECT_LT(list.size(), pair->Triangles(0).size());
        for (std::size_t first = 0; first < list.size(); first += 3) {
            const bool second = list[first] >= count;
            EXPECT_EQ(list[first + 1] >= count, second) << "triangle " << first / 3;
            EXPECT_EQ(list[first + 2] >= count, second) << "triangle " << first / 3;
        }
    }
}

// A blade, bent along its length: a fold that moves its surface by more than a quarter of its depth is not made, so
// that it keeps its shape where a reduced outline hull of it would otherwise come through it; a tube five times as
// deep, of the same bend, is no thin feature and loses rings.
TEST_F(MeshSimplifierTest, AThinFeatureKeepsItsShapeWhereAThickOneOfTheSameBendLosesRings)
{
    const auto bent = [](float radius) {
        const Asset<Mesh> tube = MakeLimb(radius, 1, 12, 6, 1);
        std::vector<Vector3> positions = tube->Vertices();
        for (Vector3& position : positions)
            position.x += position.y * position.y;
        const std::vector<Vector3> normals = tube->Normals();
        const std::vector<std::uint32_t> triangles = tube->Triangles(0);
        tube->SetVertices(positions);
        tube->SetNormals(normals);
        tube->SetTriangles(triangles, 0);
        return tube;
    };
    const Asset<Mesh> blade = bent(0.01f);
    ASSERT_THAT(blade->Thicknesses(), testing::Each(testing::Gt(0.0f)));
    EXPECT_EQ(SimplifiedTriangles(*blade, Half)[0].size(), blade->Triangles(0).size());
    const Asset<Mesh> thick = bent(0.05f);
    EXPECT_LT(SimplifiedTriangles(*thick, Half)[0].size(), thick->Triangles(0).size());
}

// A limb that three bones bend stops folding at the default error before it reaches a quarter of its triangles; a
// level that allows twice the error folds on from where the finer level stopped, which it gives as alone.
TEST_F(MeshSimplifierTest, ACoarserLevelFoldsOnPastTheErrorThatStoppedTheFinerOne)
{
    const Asset<Mesh> limb = MakeLimb(0.5f, 4, 16, 12, 3);
    const TriangleLists cappedQuarter = SimplifiedTriangles(*limb, 0.25f);
    const std::array levels = {SimplificationLevel{.keptShare = Half},
                               SimplificationLevel{.keptShare = 0.25f, .errorScale = 2}};
    const std::vector<TriangleLists> lists = SimplifiedTriangles(*limb, levels);
    ASSERT_EQ(lists.size(), 2u);
    EXPECT_EQ(lists[0], SimplifiedTriangles(*limb, Half));
    ASSERT_GT(cappedQuarter[0].size(), limb->Triangles(0).size() / 4 + 3) << "the default error stops it first";
    EXPECT_LT(lists[1][0].size(), cappedQuarter[0].size());
    EXPECT_GE(lists[1][0].size(), limb->Triangles(0).size() / 4);
}

// A flat disc of `rings` rings of `sides` points round a centre of its own, in the plane z = 0, its texture coordinates
// in a square of the picture from `uvCorner`, appended to the mesh's vertices; gives its triangles.
std::vector<std::uint32_t> AddDisc(std::vector<Vector3>& positions, std::vector<Vector2>& uv, float radius, int rings,
                                   int sides, Vector2 uvCorner)
{
    constexpr float UvSize = 0.5f;
    const auto centre = static_cast<std::uint32_t>(positions.size());
    positions.emplace_back(0);
    uv.push_back(uvCorner + Vector2(UvSize / 2));
    for (int ring = 1; ring <= rings; ++ring) {
        for (int side = 0; side < sides; ++side) {
            const float angle = glm::two_pi<float>() * static_cast<float>(side) / static_cast<float>(sides);
            const float out = static_cast<float>(ring) / static_cast<float>(rings);
            const Vector2 across = Vector2(std::cos(angle), std::sin(angle)) * out;
            positions.emplace_back(across * radius, 0);
            uv.push_back(uvCorner + (across + Vector2(1)) * (UvSize / 2));
        }
    }
    const auto at = [&](int ring, int side) {
        return ring == 0 ? centre : centre + static_cast<std::uint32_t>((ring - 1) * sides + (side % sides) + 1);
    };
    std::vector<std::uint32_t> triangles;
    for (int side = 0; side < sides; ++side) {
        triangles.insert(triangles.end(), {at(0, 0), at(1, side), at(1, side + 1)});
        for (int ring = 1; ring < rings; ++ring) {
            triangles.insert(triangles.end(), {at(ring, side), at(ring + 1, side), at(ring + 1, side + 1)});
            triangles.insert(triangles.end(), {at(ring, side), at(ring + 1, side + 1), at(ring, side + 1)});
        }
    }
    return triangles;
}

// A sword's guard and the end of its blade, two parts of their own colours that touch at one point: the centres of
// their faces, which lie in one plane. Folds weld the two centres into one point, but no triangle of either takes the
// other's vertex there, nor one of its rim, and so the other's colour.
TEST_F(MeshSimplifierTest, PartsThatTouchAtAPointKeepEachTheirOwnVertices)
{
    std::vector<Vector3> positions;
    std::vector<Vector2> uv;
    std::vector<std::uint32_t> guard = AddDisc(positions, uv, 1, 3, 16, Vector2(0));
    std::vector<std::uint32_t> blade = AddDisc(positions, uv, 0.2f, 1, 6, Vector2(Half));
    const Asset<Mesh> sword = Mesh::Create("sword");
    sword->SetVertices(positions);
    sword->SetUv(uv);
    sword->SetSubMeshCount(2);
    sword->SetTriangles(guard, 0);
    sword->SetTriangles(blade, 1);

    for (int subMesh = 0; subMesh < 2; ++subMesh) {
        const std::set<std::uint32_t> own(sword->Triangles(subMesh).begin(), sword->Triangles(subMesh).end());
        for (const auto& list : {sword->ReducedTriangles(subMesh), sword->CoarseTriangles(subMesh)}) {
            for (const std::uint32_t vertex : list)
                EXPECT_TRUE(own.contains(vertex)) << "sub-mesh " << subMesh << " took vertex " << vertex;
        }
    }
    EXPECT_LT(sword->ReducedTriangles(0).size(), guard.size()) << "the guard's face still folds";
}

TEST_F(MeshSimplifierTest, TheMeshMakesItsReducedTrianglesOnceForEachVersion)
{
    const Asset<Mesh> grid = MakeGrid({4, 2}, 8, 8);
    EXPECT_FALSE(grid->HasReducedTriangles());
    const auto first = grid->ReducedTriangles(0);
    EXPECT_TRUE(grid->HasReducedTriangles());
    EXPECT_TRUE(grid->ReducedTriangles(1).empty());
    grid->SetTriangles({0, 1, 2}, 0);
    EXPECT_FALSE(grid->HasReducedTriangles()) << "an edit makes them anew";
    EXPECT_EQ(grid->ReducedTriangles(0).size(), 3u);
}

// A copy that differs only in its blend shapes takes the lists its source made as it loaded; one that differs in what
// they are made from (its positions, here) takes none, and makes its own.
TEST_F(MeshSimplifierTest, ACopyTakesTheReducedTrianglesOfItsSourceWhereOnlyItsBlendShapesDiffer)
{
    const Asset<Mesh> limb = MakeLimb(0.5f, 4, 16, 12, 3);
    const Asset<Mesh> unmade = limb->Copy();
    unmade->TakeReducedTrianglesOf(*limb);
    EXPECT_FALSE(unmade->HasReducedTriangles()) << "the source has made none yet";

    const std::vector<std::uint32_t> reduced = limb->ReducedTriangles(0);
    const Asset<Mesh> shaped = limb->Copy();
    shaped->AddBlendShapeFrame("swell", {.weight = 100, .vertices = std::vector<Vector3>(limb->VertexCount())});
    shaped->TakeReducedTrianglesOf(*limb);
    ASSERT_TRUE(shaped->HasReducedTriangles());
    EXPECT_EQ(shaped->ReducedTriangles(0), reduced);
    EXPECT_EQ(shaped->CoarseTriangles(0), limb->CoarseTriangles(0));
    EXPECT_EQ(shaped->Thicknesses(), limb->Thicknesses());

    const Asset<Mesh> moved = limb->Copy();
    std::vector<Vector3> positions = moved->Vertices();
    positions.front().x += 0.25f;
    moved->SetVertices(positions);
    moved->TakeReducedTrianglesOf(*limb);
    EXPECT_FALSE(moved->HasReducedTriangles());
}

// Made ahead, as a scene's loading does, on several threads: the same lists as made on first request, each mesh once,
// and a mesh that has its lists keeps them.
TEST_F(MeshSimplifierTest, ReducedTrianglesMadeAheadAreThoseMadeOnRequest)
{
    const Asset<Mesh> grid = MakeGrid({4, 2}, 8, 8);
    const Asset<Mesh> limb = MakeLimb(0.5f, 4, 16, 12, 3);
    const Asset<Mesh> kept = MakeGrid({1, 1}, 4, 4);
    kept->ReducedTriangles(0);
    const std::vector<std::uint32_t> keptBefore = kept->ReducedTriangles(0);
    const std::vector<std::uint32_t>* keptList = &kept->ReducedTriangles(0);

    const std::array<const Mesh*, 5> meshes = {grid.Get(), limb.Get(), grid.Get(), kept.Get(), nullptr};
    Mesh::PrepareReducedTriangles(meshes);

    for (const Asset<Mesh>& mesh : {grid, limb}) {
        ASSERT_TRUE(mesh->HasReducedTriangles());
        EXPECT_EQ(mesh->ReducedTriangles(0), OrderedForVertexReuse(SimplifiedTriangles(*mesh, Mesh::ReducedShare)[0]));
        EXPECT_LE(mesh->CoarseTriangles(0).size(), mesh->ReducedTriangles(0).size());
    }
    EXPECT_LT(limb->CoarseTriangles(0).size(), limb->ReducedTriangles(0).size());
    EXPECT_EQ(&kept->ReducedTriangles(0), keptList);
    EXPECT_EQ(kept->ReducedTriangles(0), keptBefore);
}

} // namespace
} // namespace Engine::Testing
