#include "engine/base/SharedWork.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Shader.h"
#include "engine/graphics/gl/MeshBuffers.h"
#include "engine/meshes/Mesh.h"
#include "engine/meshes/MeshDrawing.h"
#include "engine/meshes/MeshShaping.h"
#include "engine/meshes/SkinBending.h"
#include "engine/scene/Frame.h"
#include "tests/engine/meshes/MeshTest.h"
#include "tests/support/ExpectedFaults.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <thread>

namespace Engine::Testing {
namespace {

constexpr float BoneSpacing = 60;
constexpr int BoneCount = 3;

// Whether each triangle, at the places of the baked mesh's vertices in the world, lies whole within one of the boxes.
testing::AssertionResult EachTriangleLiesInOneBox(std::span<const WorldBox> cover, const Mesh& baked,
                                                  const Matrix4& toWorld, const std::vector<std::uint32_t>& triangles)
{
    constexpr float Rounding = 0.01f;
    const auto holds = [&](const WorldBox& box, Vector3 point) {
        return glm::all(glm::greaterThanEqual(point, box.low - Rounding)) &&
               glm::all(glm::lessThanEqual(point, box.high + Rounding));
    };
    const auto inWorld = [&](std::uint32_t vertex) { return Vector3(toWorld * Vector4(baked.Vertices()[vertex], 1)); };
    for (std::size_t first = 0; first + 3 <= triangles.size(); first += 3) {
        const bool held = std::ranges::any_of(cover, [&](const WorldBox& box) {
            return holds(box, inWorld(triangles[first])) && holds(box, inWorld(triangles[first + 1])) &&
                   holds(box, inWorld(triangles[first + 2]));
        });
        if (!held)
            return testing::AssertionFailure() << "triangle " << first / 3 << " lies in none";
    }
    return testing::AssertionSuccess();
}

// The boxes' areas across the view, added up.
float AreaAcross(std::span<const WorldBox> boxes)
{
    float area = 0;
    for (const WorldBox& box : boxes)
        area += (box.high.x - box.low.x) * (box.high.y - box.low.y);
    return area;
}

// A tube bent by a chain of three bones, the renderer on an object of its own beside the chain.
class SkinnedMeshRendererTest : public MeshTest {
protected:
    SkinnedMeshRendererTest()
    {
        AddChain(skeleton, {0, -70, 0});
        renderer = AddRenderer<SkinnedMeshRenderer>(MakeLimb(15, 120, 13, 24, BoneCount), material);
        EXPECT_THAT(renderer->BindBones(*skeleton->GetTransform(), BoneNames()), testing::IsEmpty());
        renderer->GetTransform()->SetPosition({0, -70, 0});
    }

    static std::vector<std::string> BoneNames() { return {"j_0", "j_1", "j_2"}; }

    // The chain of bones under a skeleton standing at `position`.
    static void AddChain(const Ref<GameObject>& root, Vector3 position)
    {
        Ref<GameObject> parent = root;
        for (int bone = 0; bone < BoneCount; ++bone) {
            parent = GameObject::Create(fmt::format("j_{}", bone), parent);
            parent->GetTransform()->SetLocalPosition({0, bone == 0 ? 0 : BoneSpacing, 0});
        }
        root->GetTransform()->SetPosition(position);
    }

    Ref<Transform> Bone(int index) const { return renderer->Bones()[static_cast<std::size_t>(index)]; }

    void Bend()
    {
        Bone(1)->SetLocalEulerAngles({0, 0, 45});
        Bone(2)->SetLocalEulerAngles({0, 0, 40});
    }

    Bitmap DrawBaked()
    {
        const Asset<Mesh> baked = Mesh::Create("baked");
        renderer->BakeMesh(*baked);
        renderer->SetEnabled(false);
        const auto plain = AddRenderer<MeshRenderer>(baked, material, renderer->GetTransform()->Position());
        Draw();
        plain->GetGameObject()->DestroyNow();
        renderer->SetEnabled(true);
        return picture;
    }

    Asset<Material> material = Material::Create(std::string(ShaderNames::Unlit));
    Ref<GameObject> skeleton = GameObject::Create("Skeleton");
    Ref<SkinnedMeshRenderer> renderer;
};

TEST_F(SkinnedMeshRendererTest, TheMeshIsDrawnBentAsTheBakedPoseHasIt)
{
    Draw();
    const Bitmap straight = picture;
    Bend();
    Draw();
    const Bitmap bent = picture;
    EXPECT_GT(DifferingPixels(straight, bent), 2000) << "the bones bend the tube";
    EXPECT_LT(DifferingPixels(bent, DrawBaked()), 40);
}

// Each mesh is bent by its own bones, beside one that has none.
TEST_F(SkinnedMeshRendererTest, EachMeshOfAListIsBentByItsOwnBones)
{
    constexpr Vector3 OtherPlace = {90, -70, 0};
    constexpr float BoxX = 50;
    const Ref<GameObject> otherSkeleton = GameObject::Create("OtherSkeleton");
    AddChain(otherSkeleton, OtherPlace);
    const auto other = AddRenderer<SkinnedMeshRenderer>(renderer->SharedMesh(), material, OtherPlace);
    ASSERT_THAT(other->BindBones(*otherSkeleton->GetTransform(), BoneNames()), testing::IsEmpty());
    other->Bones()[1]->SetLocalEulerAngles({0, 0, -30});
    Bend();
    AddRenderer<MeshRenderer>(MakeBox({20, 20, 20}), material, {BoxX, -60, 0});
    Draw();
    const Bitmap drawn = picture;

    for (const Ref<SkinnedMeshRenderer>& bent : {renderer, other}) {
        const Asset<Mesh> mesh = Mesh::Create("baked");
        bent->BakeMesh(*mesh);
        bent->SetEnabled(false);
        AddRenderer<MeshRenderer>(mesh, material, bent->GetTransform()->Position());
    }
    Draw();
    EXPECT_LT(DifferingPixels(drawn, picture), 80) << "both tubes as their baked poses, and the box";
    EXPECT_GT(CoveredInColumn(ScreenWidth / 2 + static_cast<int>(BoxX)), 15) << "the box";
}

// However thin her material's outline, a figure's stands at least a pixel and a half past her on screen, so that it
// does not fall between the pixels in places; a prop's keeps its own width.
TEST_F(SkinnedMeshRendererTest, AFiguresOutlineAndAPropsStandAtLeastAPixelAndAHalfPastThem)
{
    constexpr int Row = 90;
    constexpr float ThinWidth = 0.25f;
    constexpr int LeastWidthBothSides = 3;
    const Asset<Material> toon = Material::Create(std::string(ShaderNames::Toon));
    toon->SetColor("_Outline_Color", Blue);
    renderer->SetMaterial(toon);
    const auto prop = AddRenderer<MeshRenderer>(MakeLimb(15, 120, 13, 24, 1), toon, {80, -70, 0});
    const auto widthOf = [&](int left, int right) {
        int count = 0;
        for (int x = left; x < right; ++x)
            count += PixelAt(x, Row) != Color32::From(Color::Black());
        return count;
    };
    const int figureCentre = ScreenWidth / 2;
    const int propCentre = figureCentre + 80;
    constexpr int Half = 30;
    Draw();
    const int figure = widthOf(figureCentre - Half, figureCentre + Half);
    const int plain = widthOf(propCentre - Half, propCentre + Half);
    toon->SetFloat("_Outline_Width", ThinWidth);
    Draw();
    EXPECT_NEAR(widthOf(figureCentre - Half, figureCentre + Half), figure + LeastWidthBothSides, 1);
    EXPECT_NEAR(widthOf(propCentre - Half, propCentre + Half), plain + LeastWidthBothSides, 1);
}

TEST_F(SkinnedMeshRendererTest, TheBoxOfWhereItIsDrawnFollowsTheBentBones)
{
    Bend();
    const Asset<Mesh> baked = Mesh::Create("baked");
    renderer->BakeMesh(*baked);
    const Bounds bent = baked->GetBounds().Transformed(renderer->GetTransform()->LocalToWorld());
    DrawList list;
    list.Begin(Matrix4(1), {0, 0, 1, 1});
    renderer->Draw(list);
    ASSERT_FALSE(list.Meshes().empty());
    const MeshDraw& draw = list.Meshes()[0];
    constexpr Vector3 Rounding(0.01f);
    EXPECT_TRUE(glm::all(glm::lessThanEqual(draw.worldLow, bent.Min() + Rounding)));
    EXPECT_TRUE(glm::all(glm::greaterThanEqual(draw.worldHigh, bent.Max() - Rounding)));
    const Vector3 size = draw.worldHigh - draw.worldLow;
    EXPECT_LT(size.x * size.y, bent.Size().x * bent.Size().y * 1.6f) << "close around it";
}

// Bent, each triangle lies whole within one of the boxes that the renderer hands the draw, and the boxes of the lower
// bones leave the tip of the bent tube out: a filter that runs where the mesh is drawn looks at less than the box
// around it all.
TEST_F(SkinnedMeshRendererTest, EveryTriangleLiesWithinOneOfTheBoxesOfItsBones)
{
    Bend();
    const Asset<Mesh> baked = Mesh::Create("baked");
    renderer->BakeMesh(*baked);
    const Matrix4 toWorld = renderer->GetTransform()->LocalToWorld();
    DrawList list;
    list.Begin(Matrix4(1), {0, 0, 1, 1});
    renderer->Draw(list);
    ASSERT_FALSE(list.Meshes().empty());
    EXPECT_THAT(list.CoverBoxesOf(list.Meshes()[0]), testing::IsEmpty()) << "a list that finds no drawn areas";
    list.Begin(Matrix4(1), {0, 0, 1, 1}, DrawList::Joining::WithTheLastOnly);
    renderer->Draw(list);
    ASSERT_FALSE(list.Meshes().empty());
    const MeshDraw& draw = list.Meshes()[0];
    const std::span<const WorldBox> cover = list.CoverBoxesOf(draw);
    ASSERT_FALSE(cover.empty());
    EXPECT_TRUE(EachTriangleLiesInOneBox(cover, *baked, toWorld, baked->Triangles(0)));
    const Vector3 tip = Vector3(toWorld * Vector4(baked->Vertices().back(), 1));
    EXPECT_TRUE(std::ranges::any_of(cover, [&](const WorldBox& box) {
        return !glm::all(glm::greaterThanEqual(tip, box.low)) || !glm::all(glm::lessThanEqual(tip, box.high));
    }));
    for (const MeshDraw& other : list.Meshes())
        EXPECT_EQ(other.cover, draw.cover) << "every pass of the mesh shares them";
}

// A list's boxes are made once it is drawn: where the device has drawn the bent tube by then, they are the boxes of the
// bent vertices, bone by bone, and of the bent hull's where its outline drew it. Each triangle of either still lies
// whole within one, and together they take in less than the bones' boxes as bound, carried at a slant, which a list
// asked at once gives.
TEST_F(SkinnedMeshRendererTest, TheBoxesOfAListDrawnBentAreThoseOfTheBentVertices)
{
    const Asset<Material> toon = Material::Create(std::string(ShaderNames::Toon));
    toon->SetFloat("_Outline_Width", 1);
    const Asset<Mesh> hull = MakeLimb(22, 120, 13, 24, BoneCount);
    const auto fill = [&](DrawList& list) {
        list.Begin(Matrix4(1), {0, 0, 1, 1}, DrawList::Joining::WithTheLastOnly);
        renderer->Draw(list);
        return list.Meshes()[0];
    };
    for (const bool hasHull : {false, true}) {
        SCOPED_TRACE(hasHull ? "with a hull" : "without");
        if (hasHull) {
            renderer->SetMaterial(toon);
            renderer->SharedMesh()->SetOutlineHull(hull);
        }
        Bone(1)->SetLocalEulerAngles({0, 0, hasHull ? 50.0f : 45.0f});
        Bone(2)->SetLocalEulerAngles({0, 0, 40});
        DrawList askedAtOnce;
        const std::span<const WorldBox> asBound = askedAtOnce.CoverBoxesOf(fill(askedAtOnce));
        DrawList askedOnceDrawn;
        const MeshDraw draw = fill(askedOnceDrawn);
        Draw();
        const std::span<const WorldBox> asBent = askedOnceDrawn.CoverBoxesOf(draw);

        const Matrix4 toWorld = renderer->GetTransform()->LocalToWorld();
        const Asset<Mesh> baked = Mesh::Create("baked");
        renderer->BakeMesh(*baked);
        EXPECT_TRUE(EachTriangleLiesInOneBox(asBent, *baked, toWorld, baked->Triangles(0)));
        if (hasHull) {
            const Asset<Mesh> bakedHull = Mesh::Create("baked hull");
            ASSERT_TRUE(renderer->BakeOutlineHull(*bakedHull));
            EXPECT_TRUE(EachTriangleLiesInOneBox(asBent, *bakedHull, toWorld, bakedHull->Triangles(0)));
        }
        EXPECT_LT(AreaAcross(asBent), AreaAcross(asBound) * 0.9f);
    }
    renderer->SharedMesh()->SetOutlineHull(nullptr);
}

// Close up (a unit spans half the view) the surface and the outline keep every triangle, while the ground shadow,
// flattened into one shape, draws the reduced ones, made ahead where the scene prepares them. At the battle's distance
// (a unit spans a sixth of the view) the surface draws the reduced ones and the shadow the coarse ones; further off (a
// tenth) both draw the coarse ones.
TEST_F(SkinnedMeshRendererTest, TheSmallerAMeshStandsTheFewerTrianglesItsSurfaceAndItsGroundShadowDraw)
{
    light->GetTransform()->SetRotation(FromEulerAngles({60, 0, 0}));
    light->SetGroundShadows(true);
    const Mesh& mesh = *renderer->SharedMesh();
    PrepareReducedTriangles(*renderer->GetGameObject());
    ASSERT_TRUE(mesh.HasReducedTriangles());
    ASSERT_LT(mesh.ReducedTriangles(0).size(), mesh.Triangles(0).size());
    ASSERT_LT(mesh.CoarseTriangles(0).size(), mesh.ReducedTriangles(0).size());

    const struct {
        float scale;
        std::size_t surface;
        std::size_t shadow;
    } cases[] = {{1, mesh.Triangles(0).size(), mesh.ReducedTriangles(0).size()},
                 {0.33f, mesh.ReducedTriangles(0).size(), mesh.CoarseTriangles(0).size()},
                 {0.2f, mesh.CoarseTriangles(0).size(), mesh.CoarseTriangles(0).size()}};
    for (const auto& shot : cases) {
        DrawList list;
        list.Begin(glm::scale(Matrix4(1), Vector3(shot.scale)), {0, 0, 1, 1});
        renderer->Draw(list);
        std::map<MeshPass, std::size_t> indices;
        for (const MeshDraw& draw : list.Meshes())
            indices[draw.pass] += static_cast<std::size_t>(draw.buffers->SubMesh(draw.subMesh, draw.detail).count);
        EXPECT_EQ(indices[MeshPass::Surface], shot.surface) << shot.scale;
        EXPECT_EQ(indices[MeshPass::GroundShadow], shot.shadow) << shot.scale;
    }
}

TEST_F(SkinnedMeshRendererTest, BonesKeepBendingAfterTheyAreMovedElsewhereInTheTree)
{
    Bend();
    Draw();
    const Bitmap bent = picture;
    const Ref<GameObject> elsewhere = GameObject::Create("Elsewhere");
    Bone(2)->GetGameObject()->SetParent(elsewhere, Placement::World);
    Draw();
    EXPECT_LT(DifferingPixels(bent, picture), 10);

    elsewhere->GetTransform()->SetPosition({40, 0, 0});
    Draw();
    EXPECT_GT(DifferingPixels(bent, picture), 200);
}

// The bones alone place a bent mesh in the world: moving the renderer's own object leaves it where it is. New bind
// poses bend it anew.
TEST_F(SkinnedMeshRendererTest, TheBentMeshStaysWithItsBonesAndTakesNewBindPoses)
{
    Bend();
    Draw();
    const Bitmap bent = picture;
    renderer->GetTransform()->SetPosition({40, -70, 0});
    Draw();
    EXPECT_LT(DifferingPixels(bent, picture), 10);

    std::vector<Matrix4> bindPoses = renderer->SharedMesh()->BindPoses();
    for (Matrix4& pose : bindPoses)
        pose = glm::translate(Matrix4(1.0f), Vector3(-40, 0, 0)) * pose;
    renderer->SharedMesh()->SetBindPoses(std::move(bindPoses));
    Draw();
    EXPECT_GT(DifferingPixels(bent, picture), 200);
}

// Two meshes made alike stand at the same version: the one put in the other's place bends by its own bind poses.
TEST_F(SkinnedMeshRendererTest, AnotherMeshOfTheSameVersionBendsByItsOwnBindPoses)
{
    const Asset<Mesh> own = renderer->SharedMesh();
    own->SetBindPoses(own->BindPoses());
    const Asset<Mesh> shifted = MakeLimb(15, 120, 13, 24, BoneCount);
    std::vector<Matrix4> bindPoses = shifted->BindPoses();
    for (Matrix4& pose : bindPoses)
        pose = glm::translate(Matrix4(1.0f), Vector3(-40, 0, 0)) * pose;
    shifted->SetBindPoses(std::move(bindPoses));
    ASSERT_EQ(shifted->Version(), own->Version());
    Bend();
    Draw();
    const Bitmap bent = picture;
    renderer->SetSharedMesh(shifted);
    Draw();
    EXPECT_GT(DifferingPixels(bent, picture), 200);
}

TEST_F(SkinnedMeshRendererTest, MissingBoneNamesAreReturnedAndLeaveTheirVerticesAsBound)
{
    const std::vector<std::string> names = {"j_0", "j_gone", "j_2"};
    EXPECT_THAT(renderer->BindBones(*skeleton->GetTransform(), names), testing::ElementsAre("j_gone"));
    EXPECT_FALSE(renderer->Bones()[1]);
    Bone(0)->SetLocalEulerAngles({0, 0, 10});
    Draw();
    const Bitmap drawn = picture;
    EXPECT_LT(DifferingPixels(drawn, DrawBaked()), 40);
}

TEST_F(SkinnedMeshRendererTest, MoreBonesThanAMeshMayHaveAreAFault)
{
    const ExpectedFaults faults;
    renderer->SetBones(std::vector<Ref<Transform>>(300, Bone(0)));
    EXPECT_THAT(faults.Messages(), testing::ElementsAre("\"Mesh\" has 300 bones, of which only 256 can bend its mesh"));
    Draw();
}

// Waits, up to a bound, until the workers have made that many parts since the last count.
bool WorkersMade(int parts)
{
    constexpr auto Patience = std::chrono::seconds(20);
    const auto end = std::chrono::steady_clock::now() + Patience;
    int made = 0;
    while ((made += SkinBending::TakeMadeParts().onWorkers) < parts && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return made == parts;
}

// The frame starts bending on the workers once the bones have moved, and the draw takes what they bent; bones moved
// after that start are drawn where they are at the draw.
TEST_F(SkinnedMeshRendererTest, TheFrameBendsTheMeshAheadAndBonesMovedSinceAreDrawnWhereTheyAre)
{
    if (Workers::Count() == 0)
        GTEST_SKIP() << "no workers";
    Draw();
    const Bitmap straight = picture;
    Bend();
    SkinBending::TakeMadeParts();
    Frame::Run(Frame::Phase::Posed);
    ASSERT_TRUE(WorkersMade(1)) << "the frame hands the new pose to the workers";
    Draw();
    EXPECT_EQ(SkinBending::TakeMadeParts().elsewhere, 0) << "the draw takes what the workers made";
    const Bitmap bent = picture;
    EXPECT_LT(DifferingPixels(bent, DrawBaked()), 40);

    Frame::Run(Frame::Phase::Posed);
    Bone(1)->SetLocalEulerAngles({0, 0, 0});
    Bone(2)->SetLocalEulerAngles({0, 0, 0});
    Draw();
    EXPECT_LT(DifferingPixels(picture, straight), 10);
}

// A pose's part goes from waiting to taken to made once, by the first thread that takes it; one left to the drawing
// is taken by no helper, and made by the thread that waits for it.
TEST_F(SkinnedMeshRendererTest, EachPartOfABentSkinIsMadeOnceByTheFirstThreadThatTakesIt)
{
    if (Workers::Count() == 0)
        GTEST_SKIP() << "no workers";
    Bend();
    const std::span<const Matrix4> skin = renderer->SkinMatrices();
    const std::vector<Gl::ShapeVertex> expected = BentShapeVertices(*renderer->SharedMesh(), {}, skin);
    const auto same = [&](const std::optional<std::span<const Gl::ShapeVertex>>& vertices) {
        return vertices && std::ranges::equal(*vertices, expected, [](const auto& a, const auto& b) {
                   return a.position == b.position && a.normal == b.normal;
               });
    };
    const auto onWorker = [](BentSkin& bent, BentSkin::Part part) { StartOnWorker([&] { bent.Make(part); }).get(); };
    using Part = BentSkin::Part;
    SkinBending::TakeMadeParts();

    BentSkin helped(BentSkin::PoseOf(renderer->SharedMesh(), skin, {}));
    onWorker(helped, Part::Surface);
    onWorker(helped, Part::Surface);
    helped.Make(Part::Surface);
    EXPECT_TRUE(same(helped.Await(Part::Surface)));
    const SkinBending::MadeParts once = SkinBending::TakeMadeParts();
    EXPECT_EQ(once.onWorkers, 1);
    EXPECT_EQ(once.elsewhere, 0);
    onWorker(helped, Part::Hull);
    EXPECT_EQ(helped.Await(Part::Hull)->size(), 0u) << "a mesh without a hull bends none";

    for (const bool isSettled : {false, true}) {
        BentSkin left(BentSkin::PoseOf(renderer->SharedMesh(), skin, {}));
        if (isSettled)
            left.Settle(Part::Surface);
        else
            left.Leave(Part::Surface);
        EXPECT_TRUE(left.IsLeft(Part::Surface));
        onWorker(left, Part::Surface);
        EXPECT_TRUE(same(left.Await(Part::Surface)));
        EXPECT_FALSE(left.IsLeft(Part::Surface));
        const SkinBending::MadeParts here = SkinBending::TakeMadeParts();
        EXPECT_EQ(here.onWorkers, 0) << "settled: " << isSettled;
        EXPECT_EQ(here.elsewhere, 1) << "settled: " << isSettled;
    }
}

// The outline hull follows the bones as the mesh does: here a wider tube, so that its outline shows where it lies.
TEST_F(SkinnedMeshRendererTest, TheOutlineHullIsBentWithTheMesh)
{
    const Asset<Material> toon = Material::Create(std::string(ShaderNames::Toon));
    toon->SetColor("_Outline_Color", Blue);
    toon->SetFloat("_Outline_Width", 1);
    renderer->SetMaterial(toon);
    const Asset<Mesh> hull = MakeLimb(22, 120, 13, 24, BoneCount);
    renderer->SharedMesh()->SetOutlineHull(hull);
    Bend();
    Draw();
    const Bitmap drawn = picture;

    const Asset<Mesh> baked = Mesh::Create("baked");
    renderer->BakeMesh(*baked);
    const Asset<Mesh> bakedHull = Mesh::Create("baked hull");
    ASSERT_TRUE(renderer->BakeOutlineHull(*bakedHull));
    // Standing as small as it does here, the skinned one draws the coarse triangles of either, and the plain one
    // draws every triangle that it is given.
    baked->SetTriangles(renderer->SharedMesh()->CoarseTriangles(0), 0);
    bakedHull->SetTriangles(hull->CoarseTriangles(0), 0);
    baked->SetOutlineHull(bakedHull);
    renderer->SetEnabled(false);
    const auto plain = AddRenderer<MeshRenderer>(baked, toon, renderer->GetTransform()->Position());
    Draw();
    EXPECT_LT(DifferingPixels(drawn, picture), 80);
    plain->GetGameObject()->DestroyNow();
    renderer->SharedMesh()->SetOutlineHull(nullptr);
    renderer->SetEnabled(true);
    Draw();
    EXPECT_GT(DifferingPixels(drawn, picture), 300) << "the hull's outline is wider than the mesh's own";

    // Not drawn in a frame, too coarse to serve, the hull is left out of the next frame's bending, and bent once it
    // is drawn after all.
    constexpr float TooCoarse = 100;
    renderer->SharedMesh()->SetOutlineHull(hull, TooCoarse);
    Bone(2)->SetLocalEulerAngles({0, 0, 41});
    Draw();
    Bend();
    Frame::Run(Frame::Phase::Posed);
    renderer->SharedMesh()->SetOutlineHull(hull);
    Draw();
    EXPECT_LT(DifferingPixels(drawn, picture), 80);
}

// A mesh drawn through bent vertices of its own, as a skinned renderer draws it; the test fills them.
class BentVerticesRenderer : public MeshRenderer {
public:
    void Draw(DrawList& list) override
    {
        const Bounds bounds = WorldBounds();
        SubmitMesh(list, {.renderer = *this,
                          .mesh = *SharedMesh(),
                          .localToWorld = GetTransform()->LocalToWorld(),
                          .worldBounds = bounds,
                          .shapes = &bent});
    }

    Gl::ShapeBuffer bent;
};

ENGINE_COMPONENT(BentVerticesRenderer, "Test.BentVerticesRenderer");

using BentVerticesTest = MeshTest;

// A renderer whose mesh changes keeps its buffer of bent vertices, and where the new mesh's first pose could not be
// bent (the memory ran out) it still holds the old mesh's: the new mesh is drawn as it is, not its triangles over
// another mesh's vertices, whether that mesh had fewer vertices or as many. Vertices made from its own are drawn.
TEST_F(BentVerticesTest, AMeshDrawsItsOwnVerticesWhereItsBentOnesAreAnotherMeshs)
{
    const Asset<Material> material = Material::Create(std::string(ShaderNames::Unlit));
    const Asset<Mesh> mesh = MakeLimb(15, 120, 13, 24, BoneCount);
    const Asset<Mesh> fewer = MakeLimb(40, 120, 4, 6, BoneCount);
    const Asset<Mesh> asMany = MakeLimb(40, 120, 13, 24, BoneCount);
    ASSERT_EQ(asMany->VertexCount(), mesh->VertexCount());
    const auto unmade = [] { return std::optional<std::span<const Gl::ShapeVertex>>(); };

    const auto own = AddRenderer<MeshRenderer>(mesh, material, {0, -70, 0});
    Draw();
    const Bitmap asItIs = picture;
    own->GetGameObject()->DestroyNow();

    const auto renderer = AddRenderer<BentVerticesRenderer>(mesh, material, {0, -70, 0});
    for (const Asset<Mesh>& before : {fewer, asMany}) {
        renderer->bent.Upload(BentShapeVertices(*before, {}, {}), before->DeviceBuffers());
        renderer->bent.UploadWhenDrawn(unmade);
        Draw();
        EXPECT_EQ(DifferingPixels(asItIs, picture), 0) << before->VertexCount() << " vertices before";
    }

    std::vector<Gl::ShapeVertex> moved = BentShapeVertices(*mesh, {}, {});
    for (Gl::ShapeVertex& vertex : moved)
        vertex.position.x += 50;
    renderer->bent.Upload(moved, mesh->DeviceBuffers());
    renderer->bent.UploadWhenDrawn(unmade);
    Draw();
    EXPECT_GT(DifferingPixels(asItIs, picture), 2000) << "its own bent vertices are drawn";
}

TEST_F(SkinnedMeshRendererTest, ACopyBindsItsBonesByNameUnderItsOwnRootBone)
{
    const Ref<GameObject> character = GameObject::Create("Character");
    skeleton->SetParent(character);
    renderer->GetGameObject()->SetParent(character);
    renderer->SetRootBone(skeleton->GetTransform());

    const Ref<GameObject> copy = character->Clone();
    const auto copied = copy->GetComponentInChildren<SkinnedMeshRenderer>();
    ASSERT_EQ(copied->Bones().size(), 3u);
    for (const Ref<Transform>& bone : copied->Bones())
        EXPECT_TRUE(bone->GetGameObject()->IsWithin(*copy));
    EXPECT_EQ(copied->Bones()[2]->Name(), "j_2");
}

// A square whose top edge a shape raises, and whose right edge a two-frame shape moves out and back.
class BlendShapeTest : public MeshTest {
protected:
    BlendShapeTest()
    {
        mesh = MakeGrid({100, 100});
        // The vertices run bottom left, bottom right, top left, top right.
        mesh->AddBlendShapeFrame("raise", {.weight = 100, .vertices = {{0, 0, 0}, {0, 0, 0}, {0, 40, 0}, {0, 40, 0}}});
        mesh->AddBlendShapeFrame("widen", {.weight = 50, .vertices = {{0, 0, 0}, {40, 0, 0}, {0, 0, 0}, {40, 0, 0}}});
        mesh->AddBlendShapeFrame("widen", {.weight = 100, .vertices = {{0, 0, 0}, {20, 0, 0}, {0, 0, 0}, {20, 0, 0}}});
        renderer = AddRenderer<SkinnedMeshRenderer>(mesh, Material::Create(std::string(ShaderNames::Unlit)));
    }

    Asset<Mesh> mesh;
    Ref<SkinnedMeshRenderer> renderer;
};

TEST_F(BlendShapeTest, AShapeMovesItsVerticesByItsWeight)
{
    Draw();
    EXPECT_EQ(CoveredInColumn(160), 100);
    renderer->SetBlendShapeWeight("raise", 50);
    Draw();
    EXPECT_EQ(CoveredInColumn(160), 120);
    EXPECT_EQ(renderer->GetBlendShapeWeight(0), 50);
    renderer->SetBlendShapeWeight(0, 0);
    Draw();
    EXPECT_EQ(CoveredInColumn(160), 100);
}

TEST_F(BlendShapeTest, FramesBlendInTurnAndTheFirstFadesInFromNothing)
{
    const std::vector<std::pair<float, int>> widths = {{25, 120}, {50, 140}, {75, 130}, {100, 120}};
    for (const auto& [weight, width] : widths) {
        renderer->SetBlendShapeWeight("widen", weight);
        Draw();
        EXPECT_EQ(CoveredInRow(90), width) << "at weight " << weight;
    }
}

TEST_F(BlendShapeTest, TheBakedMeshHasTheShapesAtTheirWeights)
{
    renderer->SetBlendShapeWeight("raise", 100);
    renderer->SetBlendShapeWeight("widen", 50);
    const Asset<Mesh> baked = Mesh::Create();
    renderer->BakeMesh(*baked);
    EXPECT_THAT(baked->Vertices(), testing::ElementsAre(Vector3(-50, -50, 0), Vector3(90, -50, 0), Vector3(-50, 90, 0),
                                                        Vector3(90, 90, 0)));
    EXPECT_EQ(baked->BlendShapeCount(), 0);
    EXPECT_EQ(baked->Triangles(0), mesh->Triangles(0));
}

TEST_F(BlendShapeTest, UnknownShapesReadNothingAndAreIgnored)
{
    renderer->SetBlendShapeWeight("smile", 80);
    renderer->SetBlendShapeWeight(7, 80);
    EXPECT_EQ(renderer->GetBlendShapeWeight("smile"), 0);
    EXPECT_EQ(renderer->GetBlendShapeWeight(-1), 0);
    Draw();
    EXPECT_EQ(CoveredInColumn(160), 100);
}

} // namespace
} // namespace Engine::Testing
