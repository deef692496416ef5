#include "engine/meshes/Mesh.h"

#include "engine/meshes/MeshCombiner.h"
#include "engine/meshes/MeshShaping.h"
#include "tests/support/EngineTest.h"
#include "tests/support/ExpectedFaults.h"
#include "tests/support/MeshShapes.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gmock/gmock.h>

namespace Engine::Testing {
namespace {

using testing::ElementsAre;

using MeshDataTest = EngineTest;

Asset<Mesh> Triangle(std::string name, float x)
{
    Asset<Mesh> mesh = Mesh::Create(std::move(name));
    mesh->SetVertices({{x, 0, 0}, {x, 1, 0}, {x + 1, 0, 0}});
    mesh->SetSubMeshCount(2);
    mesh->SetTriangles({0, 1, 2}, 0);
    mesh->SetTriangles({2, 1, 0}, 1);
    return mesh;
}

TEST_F(MeshDataTest, StreamsAndTrianglesMustFitTheVertices)
{
    const Asset<Mesh> mesh = Triangle("part", 0);
    EXPECT_THROW(mesh->SetNormals({{0, 0, -1}}), std::invalid_argument);
    EXPECT_THROW(mesh->SetTriangles({0, 1, 3}, 0), std::out_of_range);
    EXPECT_THROW(mesh->SetTriangles({0, 1}, 0), std::invalid_argument);
    EXPECT_THROW(mesh->SetTriangles({0, 1, 2}, 2), std::out_of_range);
    EXPECT_THROW(mesh->AddBlendShapeFrame("smile", {.vertices = {{0, 1, 0}}}), std::invalid_argument);
    mesh->AddBlendShapeFrame("smile", {.weight = 50, .vertices = std::vector<Vector3>(3)});
    EXPECT_THROW(mesh->AddBlendShapeFrame("smile", {.weight = 50, .vertices = std::vector<Vector3>(3)}),
                 std::invalid_argument);

    mesh->SetVertices({{0, 0, 0}});
    EXPECT_TRUE(mesh->Triangles(0).empty()) << "a new vertex count drops what pointed at the old vertices";
    EXPECT_EQ(mesh->BlendShapeCount(), 0);
}

TEST_F(MeshDataTest, ACopyHasEverything)
{
    const Asset<Mesh> mesh = Triangle("part", 0);
    mesh->AddBlendShapeFrame("smile", {.vertices = std::vector<Vector3>(3, {0, 1, 0})});
    mesh->RecalculateBounds();
    const Asset<Mesh> copy = mesh->Copy();
    EXPECT_EQ(copy->Name(), "part");
    EXPECT_EQ(copy->Vertices(), mesh->Vertices());
    EXPECT_EQ(copy->Triangles(1), mesh->Triangles(1));
    EXPECT_EQ(copy->BlendShapeIndex("smile"), 0);
    EXPECT_EQ(copy->GetBounds(), Bounds::FromCorners({0, 0, 0}, {1, 1, 0}));
}

TEST_F(MeshDataTest, CombiningTakesEachSourcesVerticesOnceAndGathersSubMeshes)
{
    const Asset<Mesh> body = Triangle("body", 0);
    const Asset<Mesh> dress = Triangle("dress", 10);
    MeshCombiner combiner;
    combiner.BeginSubMesh();
    combiner.AddTriangles(*body, 0);
    combiner.AddTriangles(*dress, 0);
    combiner.BeginSubMesh();
    combiner.AddTriangles(*body, 1);
    const Asset<Mesh> merged = combiner.Build("Dress", {Matrix4(1.0f)});

    EXPECT_EQ(merged->VertexCount(), 6);
    EXPECT_EQ(merged->Vertices()[3], Vector3(10, 0, 0));
    EXPECT_THAT(merged->Triangles(0), ElementsAre(0, 1, 2, 3, 4, 5));
    EXPECT_THAT(merged->Triangles(1), ElementsAre(2, 1, 0));
    EXPECT_EQ(merged->BindPoses().size(), 1u);
    EXPECT_EQ(merged->GetBounds().Max(), Vector3(11, 1, 0));
}

TEST_F(MeshDataTest, CombinedShapesFollowTheirVerticesAndShareTheirNames)
{
    const Asset<Mesh> face = Triangle("face", 0);
    const Asset<Mesh> mouth = Triangle("mouth", 5);
    face->AddBlendShapeFrame("open", {.vertices = {{0, 1, 0}, {0, 0, 0}, {0, 0, 0}}});
    mouth->AddBlendShapeFrame("open", {.vertices = {{0, 0, 0}, {0, 0, 0}, {0, 2, 0}}});
    mouth->AddBlendShapeFrame("pout", {.weight = 40, .vertices = std::vector<Vector3>(3, {0, 0, 1})});
    MeshCombiner combiner;
    combiner.AddTriangles(*face, 0);
    combiner.AddTriangles(*mouth, 0);
    const Asset<Mesh> merged = combiner.Build("Face", {});

    ASSERT_EQ(merged->BlendShapeCount(), 2);
    const BlendShapeFrame& open = merged->BlendShapes()[0].frames.at(0);
    EXPECT_THAT(open.vertices,
                ElementsAre(Vector3(0, 1, 0), Vector3(0), Vector3(0), Vector3(0), Vector3(0), Vector3(0, 2, 0)));
    const BlendShapeFrame& pout = merged->BlendShapes()[1].frames.at(0);
    EXPECT_EQ(pout.weight, 40);
    EXPECT_EQ(pout.vertices[2], Vector3(0));
    EXPECT_EQ(pout.vertices[3], Vector3(0, 0, 1));
}

TEST_F(MeshDataTest, CombiningTakesGivenWeightsAndReportsUnequalCounts)
{
    const Asset<Mesh> body = Triangle("body", 0);
    const Asset<Mesh> hair = Triangle("hair", 2);
    const std::vector<BoneWeight> remapped(3, {.index = {7, 0, 0, 0}, .weight = {1, 0, 0, 0}});
    MeshCombiner combiner;
    combiner.AddVertices(*body, remapped);
    const ExpectedFaults faults;
    combiner.AddVertices(*hair, std::span(remapped).first(2));
    const Asset<Mesh> merged = combiner.Build("Body", {});
    EXPECT_THAT(faults.Messages(), ElementsAre("Mesh \"hair\" has 3 vertices but 2 bone weights"));
    ASSERT_EQ(merged->BoneWeights().size(), 6u);
    EXPECT_EQ(merged->BoneWeights()[4].index[0], 7);
    EXPECT_EQ(merged->BoneWeights()[5], BoneWeight{}) << "a missing weight is none";
}

// A thin feature is about as deep as it is across behind each vertex, along the normal; a deep one counts as none.
TEST_F(MeshDataTest, AThinFeatureKnowsHowDeepItIsBehindEachVertexAndADeepOneIsNone)
{
    const auto thicknesses = [](const Asset<Mesh>& mesh) { return mesh->Thicknesses(); };
    EXPECT_THAT(thicknesses(MakeLimb(0.5f, 100, 2, 8, 1)), testing::Each(testing::FloatNear(1.0f, 0.2f)));

    // A plate's broad faces are as deep as the plate; its narrow edges lie far from the edges across.
    const Asset<Mesh> plate = MakeBox({100, 100, 2});
    EXPECT_THAT(plate->Thicknesses(), testing::Each(0.0f)) << "no bone bends it: a scene's own";
    plate->SetBindPoses({Matrix4(1.0f)});
    std::vector<float> broad, narrow;
    for (int vertex = 0; vertex < plate->VertexCount(); ++vertex) {
        const bool isBroad = std::abs(plate->Normals()[static_cast<std::size_t>(vertex)].z) > 0.5f;
        (isBroad ? broad : narrow).push_back(plate->Thicknesses()[static_cast<std::size_t>(vertex)]);
    }
    EXPECT_THAT(broad, testing::Each(testing::FloatNear(2.0f, 1e-3f)));
    EXPECT_THAT(narrow, testing::Each(0.0f));

    const Asset<Mesh> cube = MakeBox({100, 100, 100});
    cube->SetBindPoses({Matrix4(1.0f)});
    EXPECT_THAT(cube->Thicknesses(), testing::Each(0.0f));
    const Asset<Mesh> bare = MakeLimb(0.5f, 100, 2, 8, 1);
    bare->SetNormals({});
    EXPECT_THAT(thicknesses(bare), testing::Each(0.0f));
}

// Five bones up a tube, each ring moved by the bones below and above it: a bone meets the next ones up and down, and
// a triangle of another sub-mesh that joins the ends makes the end bones neighbours, by all the bones that move its
// vertices or by the first of each.
TEST_F(MeshDataTest, EachBoneKnowsTheBonesThatShareATriangleWithIt)
{
    const Asset<Mesh> limb = MakeLimb(10, 120, 13, 8, 5);
    EXPECT_THAT(limb->BoneNeighbours(), ElementsAre(ElementsAre(0, 1), ElementsAre(0, 1, 2), ElementsAre(1, 2, 3),
                                                    ElementsAre(2, 3, 4), ElementsAre(3, 4)));

    const auto last = static_cast<std::uint32_t>(limb->VertexCount() - 1);
    limb->SetSubMeshCount(2);
    limb->SetTriangles({0, 1, last}, 1);
    EXPECT_THAT(limb->BoneNeighbours().front(), ElementsAre(0, 1, 4)) << "made again after the change";
    EXPECT_THAT(limb->BoneNeighbours().back(), ElementsAre(0, 3, 4));
    EXPECT_THAT(MakeBox({1, 1, 1})->BoneNeighbours(), testing::IsEmpty()) << "no bones";

    // By the first bones alone: a triangle from the second ring, which the first bone moves before the second, to the
    // tip joins the tip's bone to the first bone only.
    constexpr std::uint32_t SecondRing = 8;
    limb->SetTriangles({SecondRing, SecondRing + 1, last}, 1);
    EXPECT_THAT(limb->BoneNeighbours()[1], ElementsAre(0, 1, 2, 4));
    EXPECT_THAT(limb->FirstBoneNeighbours()[1], ElementsAre(0, 1, 2));
    EXPECT_THAT(limb->FirstBoneNeighbours().front(), ElementsAre(0, 1, 4));
    EXPECT_THAT(limb->FirstBoneNeighbours().back(), ElementsAre(0, 3, 4));
}

// What the device draws a skinned mesh from: its blend shapes first, then its bones; each normal as long as the bones
// stretch a unit along it, which the vertex stage reads as the scale of a thin feature's depth.
TEST_F(MeshDataTest, BentVerticesAreShapedThenBentAndTheirNormalsKeepTheBonesStretch)
{
    const Asset<Mesh> mesh = Mesh::Create("bent");
    mesh->SetVertices({{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {2, 2, 0}});
    mesh->SetNormals({{0, 2, 0}, {0, 1, 0}, {1, 0, 0}, {0, 0, 3}});
    // The first follows the stretching bone, the second shares it with the moving one, the third has no weight and
    // the fourth weighs a bone that the skin lacks.
    mesh->SetBoneWeights(
        {{.index = {0}, .weight = {1}}, {.index = {0, 1}, .weight = {0.5f, 0.5f}}, {}, {.index = {5}, .weight = {1}}});
    mesh->AddBlendShapeFrame("lift", {.vertices = {{0, 1, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}});
    const std::vector<Matrix4> skin = {glm::scale(Matrix4(1), {1, 3, 1}), glm::translate(Matrix4(1), {0, 0, 4})};

    const std::vector<Gl::ShapeVertex> bent = BentShapeVertices(*mesh, std::vector<float>{50}, skin);
    ASSERT_EQ(bent.size(), 4u);
    const auto near = [](Vector3 seen, Vector3 wanted) { return glm::length(seen - wanted) < 1e-5f; };
    EXPECT_TRUE(near(bent[0].position, {1, 1.5f, 0})) << "lifted by half the shape, then stretched";
    EXPECT_TRUE(near(bent[0].normal, {0, 3, 0})) << "of length 1, then stretched three times";
    EXPECT_TRUE(near(bent[1].position, {0, 2, 2}));
    EXPECT_TRUE(near(bent[1].normal, {0, 2, 0}));
    EXPECT_TRUE(near(bent[2].position, {0, 0, 1})) << "no bone moves it";
    EXPECT_TRUE(near(bent[2].normal, {1, 0, 0}));
    EXPECT_TRUE(near(bent[3].position, {2, 2, 0}));
    EXPECT_TRUE(near(bent[3].normal, {0, 0, 1}));

    const std::vector<Gl::ShapeVertex> unbent = BentShapeVertices(*mesh, {}, {});
    EXPECT_TRUE(near(unbent[0].position, {1, 0, 0}));
    EXPECT_TRUE(near(unbent[0].normal, {0, 1, 0})) << "without bones, every normal is of length 1";
}

} // namespace
} // namespace Engine::Testing
