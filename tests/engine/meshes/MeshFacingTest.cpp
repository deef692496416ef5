#include "engine/meshes/MeshFacing.h"

#include "engine/graphics/Material.h"
#include "engine/graphics/Shader.h"
#include "tests/engine/meshes/MeshTest.h"

#include <gmock/gmock.h>

namespace Engine::Testing {
namespace {

using Gl::ShapeVertex;

// A view 100 pixels square whose clip w is the point's z, so that a corner at z = 1 stands at its x and y times 50
// pixels from the middle and one at z = -1 stands behind the eye.
FacingView DepthIsW()
{
    Matrix4 toClip(1.0f);
    toClip[2][2] = 0;
    toClip[2][3] = 1;
    toClip[3][3] = 0;
    return {.worldToClip = toClip, .viewportSize = {100, 100}};
}

std::vector<ShapeVertex> Corners(std::initializer_list<Vector3> positions)
{
    std::vector<ShapeVertex> vertices;
    for (const Vector3& position : positions)
        vertices.push_back({position, {0, 0, -1}});
    return vertices;
}

std::vector<std::uint32_t> Kept(std::span<const ShapeVertex> vertices, std::span<const std::uint32_t> triangles,
                                CullFaces culled, std::span<const float> thicknesses = {})
{
    std::vector<std::uint32_t> kept;
    const FacingPass pass{.pass = MeshPass::Surface, .culled = culled};
    EXPECT_TRUE(KeepDrawnTriangles(vertices, thicknesses, triangles, pass, DepthIsW(), kept));
    return kept;
}

// The device's front faces run clockwise on screen (y up). What it culls is left out, the rest kept in its order.
TEST(MeshFacingTest, TheFacesThatThePassCullsAreLeftOutAndTheRestKeptInTheirOrder)
{
    const std::vector<ShapeVertex> vertices = Corners({{0, 0, 1}, {0, 0.5f, 1}, {0.5f, 0.5f, 1}, {0.5f, 0, 1}});
    // Clockwise, anticlockwise, clockwise.
    const std::vector<std::uint32_t> triangles{0, 1, 2, 0, 3, 2, 0, 2, 3};
    EXPECT_THAT(Kept(vertices, triangles, CullFaces::Back), testing::ElementsAre(0, 1, 2, 0, 2, 3));
    EXPECT_THAT(Kept(vertices, triangles, CullFaces::Front), testing::ElementsAre(0, 3, 2));
}

// Where the device might place or cut a triangle otherwise than worked out here, it is kept for the device to cull.
TEST(MeshFacingTest, ATriangleThatTheDeviceMightDrawIsKeptAndOneWhollyOutOfViewLeftOut)
{
    struct Case {
        const char* what;
        std::vector<ShapeVertex> corners;
        bool isKept;
    };
    // Each but the last runs anticlockwise: a back face.
    const std::vector<Case> cases{
        {"turned away", Corners({{0, 0, 1}, {0.5f, 0, 1}, {0.5f, 0.5f, 1}}), false},
        {"a corner behind the eye", Corners({{0, 0, 1}, {0.5f, 0, 1}, {0.5f, 0.5f, -1}}), true},
        {"a corner before the near side", Corners({{0, 0, 1}, {0.5f, 0, 1}, {0.5f, 0.5f, 0}}), true},
        {"across the left side", Corners({{-1.5f, 0, 1}, {0.5f, 0, 1}, {0.5f, 0.5f, 1}}), true},
        {"turned away by under a hundredth of a pixel", Corners({{0, 0, 1}, {0.5f, 0, 1}, {0, 0.0002f, 1}}), true},
        {"wholly beyond the right side", Corners({{1.5f, 0, 1}, {1.5f, 0.5f, 1}, {2, 0.5f, 1}}), false},
    };
    const std::vector<std::uint32_t> triangle{0, 1, 2};
    for (const Case& test : cases) {
        EXPECT_EQ(!Kept(test.corners, triangle, CullFaces::Back).empty(), test.isKept) << test.what;
    }
    // Beyond the right side, it is left out whichever way it faces.
    EXPECT_THAT(Kept(cases.back().corners, triangle, CullFaces::Front), testing::IsEmpty());
}

TEST(MeshFacingTest, ATriangleThatNamesAVertexThatThereIsNotLeavesTheDrawWhole)
{
    std::vector<std::uint32_t> kept;
    const std::vector<std::uint32_t> triangles{0, 1, 3};
    EXPECT_FALSE(
        KeepDrawnTriangles(Corners({{0, 0, 1}, {0.5f, 0, 1}, {0.5f, 0.5f, 1}}), {}, triangles, {}, DepthIsW(), kept));
}

// The same triangles in sub-meshes too small to be culled before the device (64 triangles and more are): the device
// is handed all of them.
Asset<Mesh> InSmallPieces(const Mesh& mesh)
{
    constexpr std::size_t PieceIndices = 30 * 3;
    const Asset<Mesh> pieces = mesh.Copy();
    const std::vector<std::uint32_t>& triangles = mesh.Triangles(0);
    const int count = static_cast<int>((triangles.size() + PieceIndices - 1) / PieceIndices);
    pieces->SetSubMeshCount(count);
    for (int piece = 0; piece < count; ++piece) {
        const auto first = triangles.begin() + static_cast<std::ptrdiff_t>(piece * PieceIndices);
        const auto end =
            triangles.begin() + static_cast<std::ptrdiff_t>(std::min(triangles.size(), (piece + 1) * PieceIndices));
        pieces->SetTriangles({first, end}, piece);
    }
    return pieces;
}

class MeshFacingPictureTest : public MeshTest {
protected:
    MeshFacingPictureTest()
    {
        camera->SetOrthographic(false);
        camera->SetFieldOfView(60);
        camera->SetClipPlanes(10, 1000);
        light->GetTransform()->SetRotation(FromEulerAngles({50, 30, 0}));
        light->SetGroundShadows(true);
        light->SetGroundHeight(-60);
        toon->SetFloat("_Outline_Width", 0.5f);
    }

    // The picture of the mesh, at that place and turn, drawn as it is and in small pieces.
    std::pair<Bitmap, Bitmap> Pictures(const Asset<Mesh>& mesh, Vector3 position, Quaternion rotation)
    {
        std::pair<Bitmap, Bitmap> pictures;
        for (const bool isWhole : {true, false}) {
            const auto renderer = AddRenderer<MeshRenderer>(isWhole ? mesh : InSmallPieces(*mesh), toon, position);
            renderer->GetTransform()->SetRotation(rotation);
            renderer->SetSharedMaterials(std::vector<Asset<Material>>(renderer->SharedMesh()->SubMeshCount(), toon));
            Draw();
            (isWhole ? pictures.first : pictures.second) = picture;
            renderer->GetGameObject()->DestroyNow();
        }
        return pictures;
    }

    const Asset<Material> toon = Material::Create(std::string(ShaderNames::Toon));
};

// A tube with its outline and its shadow, whole in view, across the view's side and through the near side of the
// view, and blades thinner than a pixel whose surfaces and outlines grow across the screen: the device is handed only
// what it keeps of every pass that culls, and the pictures are the same to the pixel. Culled by where their corners
// lie before they grow, the square blade's sides lost 11 pixels.
TEST_F(MeshFacingPictureTest, APassHandedOnlyWhatTheDeviceKeepsDrawsTheSamePicture)
{
    struct Case {
        const char* what;
        Asset<Mesh> mesh;
        Vector3 position;
        Quaternion rotation;
    };
    const Quaternion leaning = glm::angleAxis(glm::radians(70.0f), Vector3(0.3f, 0.2f, 1));
    const std::vector<Case> cases{
        {"whole in view", MakeLimb(20, 90, 12, 24, 3), {0, -40, 100}, leaning},
        {"across the side", MakeLimb(20, 90, 12, 24, 3), {-95, -40, 100}, leaning},
        {"through the near side",
         MakeLimb(20, 300, 12, 24, 3),
         {0, -20, -150},
         glm::angleAxis(glm::radians(80.0f), Vector3(1, 0, 0))},
        {"thinner than a pixel", MakeLimb(0.1f, 150, 8, 12, 2), {0, -70, 200}, leaning},
        // Its sides, turned away by a little, turn to the eye as the blade grows.
        {"a square blade thinner than a pixel, edge on",
         MakeLimb(0.1f, 150, 10, 4, 2),
         {0, -70, 200},
         glm::angleAxis(glm::radians(50.0f), Vector3(0, 0, 1)) * glm::angleAxis(glm::radians(45.0f), Vector3(0, 1, 0))},
    };
    for (const Case& test : cases) {
        const auto [whole, inPieces] = Pictures(test.mesh, test.position, test.rotation);
        EXPECT_TRUE(whole.pixels == inPieces.pixels) << test.what;
        EXPECT_GT(DifferingPixels(whole, Bitmap(whole.width, whole.height, Color32::From(Color::Black()))), 50)
            << test.what << ": it shows";
    }
}

} // namespace
} // namespace Engine::Testing
