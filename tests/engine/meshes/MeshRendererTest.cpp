#include "engine/base/ScopeExit.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Shader.h"
#include "engine/graphics/filters/Antialiasing.h"
#include "engine/graphics/gl/Device.h"
#include "engine/meshes/Projector.h"
#include "tests/engine/meshes/MeshTest.h"

#include <gmock/gmock.h>

namespace Engine::Testing {
namespace {

Asset<Material> MaterialOf(std::string_view shader, Color color)
{
    const Asset<Material> material = Material::Create(std::string(shader));
    material->SetColor(Material::ColorProperty, color);
    return material;
}

// A white stroke's material, as light on its shaded side as on its lit one.
Asset<Material> WhiteInk()
{
    const Asset<Material> ink = MaterialOf(ShaderNames::Stroke, Color::White());
    ink->SetColor("_ShadowColor", Color::White());
    return ink;
}

// A face that lies wholly inside its stroke, as a cluster's inner triangle does: every corner has the same place
// across.
Asset<Mesh> FaceWhollyInsideItsStroke()
{
    constexpr float HalfWidth = 0.05f;
    const Asset<Mesh> face = MakeGrid({100, 60}, 1, 1);
    face->SetUv2(std::vector<Vector2>(face->Uv().size(), Vector2(0, HalfWidth)));
    return face;
}

class MeshRendererTest : public MeshTest {
protected:
    // The camera looks straight down on a white ground, which throws no shadow, and the light from overhead lays the
    // others' ground shadows on it at half dark.
    void LookDownOnAWhiteGround()
    {
        camera->GetTransform()->SetPosition({0, 200, 0});
        camera->GetTransform()->SetRotation(FromEulerAngles({90, 0, 0}));
        light->GetTransform()->SetRotation(FromEulerAngles({90, 0, 0}));
        light->SetGroundShadows(true);
        light->SetGroundShadowColor({0, 0, 0, 0.5f});
        AddRenderer<MeshRenderer>(MakeBox({300, 1, 200}, {0, -0.5f, 0}), MaterialOf(ShaderNames::Unlit, Color::White()))
            ->SetShadowCasting(ShadowCasting::Off);
    }
};

// The places in the picture, as indices into its pixels, whose pixels `holds` takes.
template <typename Holds>
std::vector<std::size_t> PlacesWhere(const Bitmap& picture, Holds holds)
{
    std::vector<std::size_t> places;
    for (std::size_t at = 0; at < picture.pixels.size(); ++at) {
        if (holds(picture.pixels[at]))
            places.push_back(at);
    }
    return places;
}

// How many of the places hold a pixel in the picture that `holds` no longer takes.
template <typename Holds>
std::ptrdiff_t LostAmong(const std::vector<std::size_t>& places, const Bitmap& picture, Holds holds)
{
    return std::ranges::count_if(places, [&](std::size_t at) { return !holds(picture.pixels[at]); });
}

// Dark on the left, bright on the right.
Asset<Texture> LeftToRightRamp()
{
    Bitmap ramp(256, 1);
    for (int x = 0; x < ramp.width; ++x)
        ramp.At(x, 0) = {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(x), 255};
    return Texture::FromPixels(std::move(ramp));
}

TEST_F(MeshRendererTest, UnlitBoxCoversItsSizeInItsColour)
{
    AddRenderer<MeshRenderer>(MakeBox({100, 60, 10}), MaterialOf(ShaderNames::Unlit, Red));
    Draw();
    EXPECT_TRUE(Shows(160, 90, Red));
    EXPECT_EQ(CoveredInRow(90), 100);
}

// A material without a picture of its own is drawn in its colour, one with a picture in the picture times the colour,
// and a picture given later, or taken away, shows at the next draw.
TEST_F(MeshRendererTest, TheMainPictureTintedByTheColourOrTheColourAloneWithoutOne)
{
    Bitmap halves(2, 1, Color32::From(Red));
    halves.At(1, 0) = Color32::From(Green);
    const Asset<Texture> picture = Texture::FromPixels(std::move(halves));
    for (const std::string_view shader : {ShaderNames::Unlit, ShaderNames::Toon}) {
        const Asset<Material> material = MaterialOf(shader, Blue);
        material->SetColor("_ShadowColor", Color::White());
        const auto renderer = AddRenderer<MeshRenderer>(MakeGrid({200, 100}), material);
        Draw();
        EXPECT_TRUE(Shows(160, 90, Blue)) << shader;

        material->SetColor(Material::ColorProperty, Color::White());
        material->SetTexture(Material::MainTextureProperty, picture);
        Draw();
        EXPECT_TRUE(Shows(160 - 50, 90, Red)) << shader;
        EXPECT_TRUE(Shows(160 + 50, 90, Green)) << shader;

        material->SetTexture(Material::MainTextureProperty, nullptr);
        Draw();
        EXPECT_TRUE(Shows(160 + 50, 90, Color::White())) << shader;
        renderer->GetGameObject()->DestroyNow();
    }
}

// A mesh that reads one colour of its picture, as a cloth reads its cell of a character's picture, shows that colour
// times its own.
TEST_F(MeshRendererTest, AMeshThatReadsOneColourOfItsPictureShowsItTinted)
{
    constexpr int Side = 64;
    Bitmap cells(Side, Side, Color32{200, 160, 60, 255});
    for (int y = 0; y < Side; ++y) {
        for (int x = Side / 2; x < Side; ++x)
            cells.At(x, y) = Color32::From(Blue);
    }
    const Asset<Mesh> mesh = MakeGrid({200, 100});
    // The middle half of the left cell below.
    mesh->SetUv({{0.125f, 0.125f}, {0.375f, 0.125f}, {0.125f, 0.375f}, {0.375f, 0.375f}});
    for (const std::string_view shader : {ShaderNames::Unlit, ShaderNames::Toon}) {
        const Asset<Material> material = MaterialOf(shader, Color(1, 0.5f, 1));
        material->SetColor("_ShadowColor", Color::White());
        material->SetTexture(Material::MainTextureProperty, Texture::FromPixels(Bitmap(cells)));
        const auto renderer = AddRenderer<MeshRenderer>(mesh, material);
        Draw();
        EXPECT_TRUE(Shows(160, 90, Color::FromBytes(200, 80, 60), 1)) << shader;
        renderer->GetGameObject()->DestroyNow();
    }
}

// The vertex colours of each sub-mesh are its own: one of a single colour shows it, one whose corners differ blends
// them across itself, and a change of the colours shows at the next draw.
TEST_F(MeshRendererTest, VertexColoursBlendAcrossEachSubMeshThatHasMoreThanOne)
{
    const Asset<Mesh> mesh = MakeGrid({200, 100}, 2, 1);
    const std::vector<std::uint32_t> triangles = mesh->Triangles(0);
    mesh->SetSubMeshCount(2);
    mesh->SetTriangles({triangles.begin(), triangles.begin() + 6}, 0);
    mesh->SetTriangles({triangles.begin() + 6, triangles.end()}, 1);
    const Color32 red = Color32::From(Red);
    mesh->SetColors(std::vector<Color32>(mesh->Vertices().size(), red));
    const Asset<Material> white = MaterialOf(ShaderNames::Unlit, Color::White());
    AddRenderer<MeshRenderer>(mesh, white)->SetSharedMaterials({white, white});
    Draw();
    EXPECT_TRUE(Shows(160 + 50, 90, Red));

    // The grid's right column of vertices (the third of each row) turns blue.
    const Color32 blue = Color32::From(Blue);
    mesh->SetColors({red, red, blue, red, red, blue});
    Draw();
    for (const int x : {160 - 90, 160 - 50, 160 - 10})
        EXPECT_TRUE(Shows(x, 90, Red)) << "column " << x;
    EXPECT_TRUE(Shows(160 + 50, 90, Color(0.5f, 0, 0.5f), 3));
}

TEST_F(MeshRendererTest, SubMeshesTakeTheMaterialOfTheirIndexAndTheLastServesTheRest)
{
    const Asset<Mesh> mesh = MakeGrid({120, 40}, 3, 1);
    std::vector<std::uint32_t> triangles = mesh->Triangles(0);
    mesh->SetSubMeshCount(3);
    for (int third = 0; third < 3; ++third)
        mesh->SetTriangles({triangles.begin() + third * 6, triangles.begin() + third * 6 + 6}, third);
    const auto renderer = AddRenderer<MeshRenderer>(mesh, MaterialOf(ShaderNames::Unlit, Red));
    renderer->SetSharedMaterials({MaterialOf(ShaderNames::Unlit, Red), MaterialOf(ShaderNames::Unlit, Green)});
    Draw();
    EXPECT_TRUE(Shows(160 - 40, 90, Red));
    EXPECT_TRUE(Shows(160, 90, Green));
    EXPECT_TRUE(Shows(160 + 40, 90, Green));
}

// A mesh's indices go to the device in two bytes where they fit, and in four where a vertex lies past 65,535.
TEST_F(MeshRendererTest, AMeshWhoseVerticesDoNotFitInTwoBytesDrawsTheTrianglesOfItsLastOnes)
{
    constexpr std::uint32_t Unused = 65536;
    const Asset<Mesh> mesh = MakeGrid({100, 60});
    std::vector<Vector3> positions(Unused, Vector3(0));
    positions.insert(positions.end(), mesh->Vertices().begin(), mesh->Vertices().end());
    std::vector<Vector3> normals(Unused, Vector3(0, 0, -1));
    normals.insert(normals.end(), mesh->Normals().begin(), mesh->Normals().end());
    std::vector<Vector2> uv(Unused);
    uv.insert(uv.end(), mesh->Uv().begin(), mesh->Uv().end());
    std::vector<std::uint32_t> triangles = mesh->Triangles(0);
    for (std::uint32_t& index : triangles)
        index += Unused;
    mesh->SetVertices(std::move(positions));
    mesh->SetNormals(std::move(normals));
    mesh->SetUv(std::move(uv));
    mesh->SetTriangles(std::move(triangles), 0);
    mesh->RecalculateBounds();
    AddRenderer<MeshRenderer>(mesh, MaterialOf(ShaderNames::Unlit, Red));
    Draw();
    EXPECT_TRUE(Shows(160, 90, Red));
    EXPECT_EQ(CoveredInRow(90), 100);
}

TEST_F(MeshRendererTest, ANearerMeshHidesAFartherOneWhicheverIsDrawnLast)
{
    AddRenderer<MeshRenderer>(MakeBox({60, 60, 1}), MaterialOf(ShaderNames::Unlit, Red), {0, 0, -2});
    AddRenderer<MeshRenderer>(MakeBox({100, 100, 1}), MaterialOf(ShaderNames::Unlit, Blue), {0, 0, 2});
    Draw();
    EXPECT_TRUE(Shows(160, 90, Red));
    EXPECT_TRUE(Shows(160 + 40, 90, Blue));
}

// A see-through face lays its colour over what lies behind as its material's blend mode says, as flat drawing does.
TEST_F(MeshRendererTest, ASeeThroughMeshBlendsOverWhatLiesBehindAsItsMaterialSays)
{
    const Color behind{0.5f, 0, 0};
    const Color drawn = Color::Gray(0.5f);
    const struct {
        BlendMode blend;
        Color expected;
    } cases[] = {
        {BlendMode::Alpha, drawn},
        {BlendMode::Add, {1, 0.5f, 0.5f}},
        {BlendMode::Multiply, {0.25f, 0, 0}},
        {BlendMode::Screen, {0.75f, 0.5f, 0.5f}},
        {BlendMode::Plus, {1, 0.5f, 0.5f}},
    };
    AddRenderer<MeshRenderer>(MakeBox({100, 100, 1}), MaterialOf(ShaderNames::Unlit, behind), {0, 0, 2});
    const Ref<MeshRenderer> front =
        AddRenderer<MeshRenderer>(MakeGrid({60, 60}), MaterialOf(ShaderNames::EffectAlpha, drawn), {0, 0, -2});
    for (const auto& each : cases) {
        const Asset<Material> material = Material::Create(std::string(ShaderNames::EffectAlpha), each.blend);
        material->SetColor(Material::ColorProperty, drawn);
        front->SetMaterial(material);
        Draw();
        EXPECT_TRUE(Shows(160, 90, each.expected)) << NameOf(each.blend);
        EXPECT_TRUE(Shows(160 + 40, 90, behind)) << NameOf(each.blend);
    }
}

TEST_F(MeshRendererTest, AnOutlineIsAsWideAsItsMaterialSays)
{
    const Asset<Material> toon = MaterialOf(ShaderNames::Toon, Color::White());
    toon->SetColor("_Outline_Color", Blue);
    // The hull is pushed out along smooth normals: a tube's sides, seen across.
    AddRenderer<MeshRenderer>(MakeLimb(50, 120, 2, 64, 1), toon, {0, -60, 0});
    Draw();
    EXPECT_NEAR(CoveredInRow(90), 100, 1);

    toon->SetFloat("_Outline_Width", 4);
    Draw();
    EXPECT_NEAR(CoveredInRow(90), 108, 1);
    EXPECT_TRUE(Shows(160 - 52, 90, Blue));
    EXPECT_TRUE(Shows(160 + 52, 90, Blue));
    EXPECT_FALSE(Shows(160 - 47, 90, Blue));
}

// Five outlined tubes, each nearer and further than its neighbours in places, hold some 50,000 solid triangles: the
// device is handed them in parts as they are listed, and the depth and the pixels that one part leaves are those
// that the next one meets, as in a list drawn whole.
TEST_F(MeshRendererTest, ALongListHandedOverInPartsDrawsThePixelsOfTheListDrawnWhole)
{
    const Asset<Material> toon = MaterialOf(ShaderNames::Toon, Color::White());
    toon->SetColor("_Outline_Color", Blue);
    toon->SetFloat("_Outline_Width", 3);
    constexpr int Tubes = 5;
    for (int tube = 0; tube < Tubes; ++tube) {
        const auto renderer = AddRenderer<MeshRenderer>(MakeLimb(24, 140, 40, 64, 1), toon,
                                                        {-80.0f + 40.0f * tube, -70, 10.0f * (tube % 2)});
        renderer->GetTransform()->SetRotation(FromEulerAngles({20.0f * (tube % 3 - 1), 0, 15.0f * (tube - 2)}));
    }
    light->GetTransform()->SetRotation(FromEulerAngles({30, 40, 0}));
    const ScopeExit asBefore([] { Gl::Device::Get().SetPartsOfALongList(Gl::PartsHandedOver::PartsOfALongList); });
    Gl::Device::Get().SetPartsOfALongList(Tubes);
    Draw();
    const Bitmap inParts = picture;

    Gl::Device::Get().SetPartsOfALongList(1);
    Draw();
    EXPECT_TRUE(inParts.pixels == picture.pixels);
    EXPECT_GT(CoveredInRow(90), 100);
}

// A tube whose lower and upper halves are sub-meshes of their own materials, which may read alike: the device then
// draws them together, and must still draw each half, with its own outline where the two differ.
TEST_F(MeshRendererTest, EachSubMeshHasItsOwnOutlineWhetherOrNotItsMaterialReadsAsTheOnesBeside)
{
    struct Case {
        const char* name;
        float upperWidth;
        Color upperInk;
        int upperCovered;
    };
    const std::array cases = {Case{"alike", 4, Blue, 108}, Case{"narrower", 2, Blue, 104},
                              Case{"another ink", 4, Green, 108}};
    constexpr int LowerRow = 60;
    constexpr int UpperRow = 120;
    for (const Case& each : cases) {
        const Asset<Mesh> limb = MakeLimb(50, 120, 3, 64, 1);
        const std::vector<std::uint32_t> triangles = limb->Triangles(0);
        const auto half = static_cast<std::ptrdiff_t>(triangles.size() / 2);
        limb->SetSubMeshCount(2);
        limb->SetTriangles({triangles.begin(), triangles.begin() + half}, 0);
        limb->SetTriangles({triangles.begin() + half, triangles.end()}, 1);
        const auto inked = [](float width, Color ink) {
            const Asset<Material> toon = MaterialOf(ShaderNames::Toon, Color::White());
            toon->SetColor("_Outline_Color", ink);
            toon->SetFloat("_Outline_Width", width);
            return toon;
        };
        const auto renderer = AddRenderer<MeshRenderer>(limb, inked(4, Blue), {0, -60, 0});
        renderer->SetSharedMaterials({inked(4, Blue), inked(each.upperWidth, each.upperInk)});
        Draw();
        EXPECT_NEAR(CoveredInRow(LowerRow), 108, 1) << each.name;
        EXPECT_TRUE(Shows(160 + 52, LowerRow, Blue)) << each.name;
        EXPECT_NEAR(CoveredInRow(UpperRow), each.upperCovered, 1) << each.name;
        EXPECT_TRUE(Shows(160 + 51, UpperRow, each.upperInk)) << each.name;
        renderer->GetGameObject()->DestroyNow();
    }
}

// The hull here is a wider tube than the mesh, so that its outline shows where it is drawn from.
TEST_F(MeshRendererTest, TheOutlineIsDrawnFromTheOutlineHullWhereItsErrorDoesNotShowAndItHasTheSubMesh)
{
    const Asset<Material> toon = MaterialOf(ShaderNames::Toon, Color::White());
    toon->SetColor("_Outline_Color", Blue);
    toon->SetFloat("_Outline_Width", 4);
    const Asset<Mesh> limb = MakeLimb(50, 120, 2, 64, 1);
    const Asset<Mesh> hull = MakeLimb(60, 120, 2, 64, 1);
    // A unit is a pixel here: an error of two units would hardly show, one of three would.
    limb->SetOutlineHull(hull, 2);
    AddRenderer<MeshRenderer>(limb, toon, {0, -60, 0});
    Draw();
    EXPECT_NEAR(CoveredInRow(90), 128, 1);
    EXPECT_TRUE(Shows(160 + 62, 90, Blue));

    limb->SetOutlineHull(hull, 3);
    Draw();
    EXPECT_NEAR(CoveredInRow(90), 108, 1);

    limb->SetOutlineHull(hull);

    hull->SetTriangles({}, 0);
    Draw();
    EXPECT_NEAR(CoveredInRow(90), 108, 1);
}

// A blade seen from its back, a tube under half a pixel across, slanted so that it steps from pixel to pixel, with an
// outline a tenth of a pixel wide. Its surface fell between the pixel centres in places and the least width of its
// outline wrapped it into a dark rod: it is drawn a whole bright line in every row, edged each side by its outline,
// which is no wider than the line itself.
TEST_F(MeshRendererTest, AFeatureThinnerThanAPixelIsAWholeLineEdgedByAnOutlineNoWiderThanItself)
{
    constexpr int Top = 150;
    constexpr int Bottom = 30;
    constexpr int MostCoveredInARow = 5;
    const Asset<Material> toon = MaterialOf(ShaderNames::Toon, Color::White());
    toon->SetColor("_Outline_Color", Blue);
    toon->SetFloat("_Outline_Width", 0.1f);
    const auto blade = AddRenderer<MeshRenderer>(MakeLimb(0.2f, 200, 2, 8, 1), toon, {0, -100, 0});
    blade->GetTransform()->SetRotation(glm::angleAxis(glm::radians(8.0f), Vector3(0, 0, 1)));
    Draw();
    for (int y = Bottom; y < Top; ++y) {
        std::vector<Color32> row;
        for (int x = 0; x < ScreenWidth; ++x) {
            if (PixelAt(x, y) != Color32::From(Color::Black()))
                row.push_back(PixelAt(x, y));
        }
        const auto bright = std::ranges::find_if(row, [](Color32 pixel) { return pixel.g > 128; });
        ASSERT_NE(bright, row.end()) << "row " << y << ": the line is whole";
        EXPECT_NE(bright, row.begin()) << "row " << y << ": edged on the left";
        EXPECT_NE(std::find_if(bright, row.end(), [](Color32 pixel) { return pixel.g <= 128; }), row.end())
            << "row " << y << ": edged on the right";
        EXPECT_LE(std::ssize(row), MostCoveredInARow) << "row " << y << ": no dark rod";
    }
}

// A dark outline two pixels wide between a light ground and a light tube, slanted so that it steps from pixel to
// pixel: the corners of such a line often put the edge across it, and its pixels lightened half the way to the ground
// at some steps. Every edge-following mode smooths the pixels beside the line, and no more than softens the line
// itself along its length; the line stays opaque in a view that draws into a picture of its own.
TEST_F(MeshRendererTest, TheEdgePassSmoothsBesideAnOutlineAndKeepsItWholeAndOpaque)
{
    constexpr Color Ground{0.85f, 0.9f, 0.95f};
    constexpr Color Line{0.1f, 0.05f, 0.12f};
    // A quarter of the way to the ground.
    constexpr int LineTolerance = 48;
    const auto picture = MakeAsset<RenderTexture>(ScreenWidth, ScreenHeight);
    camera->SetTargetTexture(picture);
    camera->SetBackgroundColor(Ground);
    const Asset<Material> toon = MaterialOf(ShaderNames::Toon, Color::White());
    toon->SetColor("_Outline_Color", Line);
    toon->SetFloat("_Outline_Width", 2);
    const auto limb = AddRenderer<MeshRenderer>(MakeLimb(40, 240, 2, 64, 1), toon, {0, -120, 0});
    limb->GetTransform()->SetRotation(glm::angleAxis(glm::radians(70.0f), Vector3(0, 0, 1)));
    const Color32 line = Color32::From(Line);
    const auto isLine = [&](Color32 pixel) { return ChannelDistance(pixel, line) <= LineTolerance; };
    const auto drawn = [&] {
        Draw();
        return picture->ReadPixels();
    };
    const Bitmap hard = drawn();
    const std::vector<std::size_t> linePixels = PlacesWhere(hard, isLine);
    ASSERT_GT(linePixels.size(), 300U);

    const auto antialiasing = camera->GetGameObject()->AddComponent<Antialiasing>();
    for (const auto mode : {Antialiasing::Mode::FastLight, Antialiasing::Mode::FastConsole,
                            Antialiasing::Mode::FastPresetA, Antialiasing::Mode::FastPresetB}) {
        antialiasing->SetMode(mode);
        const Bitmap soft = drawn();
        EXPECT_GT(DifferingPixels(hard, soft), 200) << NameOf(mode) << ": the stairs beside the line are smoothed";
        EXPECT_EQ(LostAmong(linePixels, soft, isLine), 0) << NameOf(mode);
        EXPECT_TRUE(std::ranges::all_of(soft.pixels, [](Color32 pixel) { return pixel.a == 255; })) << NameOf(mode);
    }
}

// A wide dark outline seen through a crack a third of a pixel wide between two plates in front of it, slanted so
// that the crack takes in a pixel's centre here and there: the line behind showed through it in single dots. Every
// edge-following mode takes those specks for what lies round them, and leaves no pixel of the line in the crack.
TEST_F(MeshRendererTest, TheEdgePassDropsTheSpecksOfAnOutlineSeenThroughACrackNarrowerThanAPixel)
{
    constexpr Color Ground{0.85f, 0.9f, 0.95f};
    constexpr Color Line{0.1f, 0.05f, 0.12f};
    constexpr float Radius = 40;
    constexpr float LineWidth = 30;
    constexpr float Crack = 0.3f;
    constexpr float PlateWidth = 100;
    // The rows over which the crack crosses the line, and how near to the line's colour a pixel of it is.
    constexpr int CrackRows = 35;
    constexpr int LineTolerance = 48;
    // The crack runs through the middle of the line behind, 0.37 pixels across for each pixel up: no two pixels
    // that it takes in touch.
    const float slant = std::atan(0.37f);
    const Vector3 middle{Radius + LineWidth / 2, 0, -100};
    const auto picture = MakeAsset<RenderTexture>(ScreenWidth, ScreenHeight);
    camera->SetTargetTexture(picture);
    camera->SetBackgroundColor(Ground);
    const Asset<Material> toon = MaterialOf(ShaderNames::Toon, Color::White());
    toon->SetColor("_Outline_Color", Line);
    toon->SetFloat("_Outline_Width", LineWidth);
    AddRenderer<MeshRenderer>(MakeLimb(Radius, 240, 2, 64, 1), toon, {0, -120, 0});
    const Quaternion turn = glm::angleAxis(-slant, Vector3(0, 0, 1));
    for (const float side : {-1.0f, 1.0f}) {
        const Vector3 aside = turn * Vector3(side * (PlateWidth + Crack) / 2, 0, 0);
        const auto plate = AddRenderer<MeshRenderer>(MakeGrid({PlateWidth, 200}),
                                                     MaterialOf(ShaderNames::Unlit, Ground), middle + aside);
        plate->GetTransform()->SetRotation(turn);
    }
    const Color32 line = Color32::From(Line);
    const auto linePixelsInTheCrack = [&] {
        Draw();
        const Bitmap drawn = picture->ReadPixels();
        int count = 0;
        for (int y = ScreenHeight / 2 - CrackRows; y < ScreenHeight / 2 + CrackRows; ++y) {
            for (int x = ScreenWidth / 2 + static_cast<int>(Radius); x < ScreenWidth / 2 + Radius + LineWidth; ++x) {
                const Color32 pixel = drawn.At(x, y);
                count += ChannelDistance(pixel, line) <= LineTolerance;
            }
        }
        return count;
    };
    ASSERT_GT(linePixelsInTheCrack(), 10) << "the line shows through the crack in dots";

    const auto antialiasing = camera->GetGameObject()->AddComponent<Antialiasing>();
    for (const auto mode : {Antialiasing::Mode::FastLight, Antialiasing::Mode::FastConsole,
                            Antialiasing::Mode::FastPresetA, Antialiasing::Mode::FastPresetB}) {
        antialiasing->SetMode(mode);
        EXPECT_EQ(linePixelsInTheCrack(), 0) << NameOf(mode);
    }
}

// A dark stroke a pixel and a half wide without an outline of its own, as a lash is drawn at the battle's distance,
// slanted as the outline above, and a wide surface of the same dark beside it: the edge pass no more than softens the
// stroke, as it does an outline, and smooths the wide surface's edge as any; both come out opaque. The stroke lies in
// the left half of the picture, the surface in the right.
TEST_F(MeshRendererTest, TheEdgePassKeepsAThinDarkStrokeAsDrawnAndSmoothsAWideDarkSurface)
{
    constexpr Color Ground{0.85f, 0.9f, 0.95f};
    constexpr Color Stroke{0.1f, 0.05f, 0.12f};
    constexpr int StrokeTolerance = 48;
    constexpr float Slant = 70;
    const auto picture = MakeAsset<RenderTexture>(ScreenWidth, ScreenHeight);
    camera->SetTargetTexture(picture);
    camera->SetBackgroundColor(Ground);
    const Asset<Material> ink = MaterialOf(ShaderNames::Toon, Stroke);
    ink->SetColor("_ShadowColor", Color::White());
    const auto stroke = AddRenderer<MeshRenderer>(MakeGrid({1.5f, 120}), ink, {-80, 0, 0});
    const auto wide = AddRenderer<MeshRenderer>(MakeGrid({60, 120}), ink, {90, 0, 0});
    for (const auto& renderer : {stroke, wide})
        renderer->GetTransform()->SetRotation(glm::angleAxis(glm::radians(Slant), Vector3(0, 0, 1)));
    const Color32 ink32 = Color32::From(Stroke);
    const auto isInk = [&](Color32 pixel) { return ChannelDistance(pixel, ink32) <= StrokeTolerance; };
    const auto drawn = [&] {
        Draw();
        return picture->ReadPixels();
    };
    const Bitmap hard = drawn();
    std::vector<std::size_t> strokePixels;
    for (int y = 0; y < ScreenHeight; ++y) {
        for (int x = 0; x < ScreenWidth / 2; ++x) {
            if (isInk(hard.At(x, y)))
                strokePixels.push_back(static_cast<std::size_t>(y * ScreenWidth + x));
        }
    }
    ASSERT_GT(strokePixels.size(), 150U);
    const auto changedOnTheRight = [&](const Bitmap& soft) {
        int count = 0;
        for (int y = 0; y < ScreenHeight; ++y) {
            for (int x = ScreenWidth / 2; x < ScreenWidth; ++x)
                count += hard.At(x, y) != soft.At(x, y);
        }
        return count;
    };

    const auto antialiasing = camera->GetGameObject()->AddComponent<Antialiasing>();
    for (const auto mode : {Antialiasing::Mode::FastLight, Antialiasing::Mode::FastConsole,
                            Antialiasing::Mode::FastPresetA, Antialiasing::Mode::FastPresetB}) {
        antialiasing->SetMode(mode);
        const Bitmap soft = drawn();
        const auto lightened =
            std::ranges::count_if(strokePixels, [&](std::size_t at) { return !isInk(soft.pixels[at]); });
        EXPECT_EQ(lightened, 0) << NameOf(mode);
        EXPECT_GT(changedOnTheRight(soft), 100) << NameOf(mode) << ": the wide surface's edges are smoothed";
        EXPECT_TRUE(std::ranges::all_of(soft.pixels, [](Color32 pixel) { return pixel.a == 255; })) << NameOf(mode);
    }
}

// Unlit strokes a pixel and a half wide over a ground of another brightness, as a hill's ridge or a glow's rim stands
// at a distance: a bright one is no line art, and the edge pass smooths it as any edge; one as dark as the outlines'
// ink is line art, as a toon stroke is, and is kept as drawn.
TEST_F(MeshRendererTest, AnUnlitStrokeIsLineArtOnlyWhereItIsAsDarkAsTheOutlines)
{
    constexpr float Slant = 70;
    struct Case {
        Color stroke, ground;
        bool isKept;
    };
    const auto antialiasing = camera->GetGameObject()->AddComponent<Antialiasing>();
    antialiasing->SetMode(Antialiasing::Mode::FastPresetB);
    for (const Case& given : {Case{{0.95f, 0.9f, 0.8f}, {0.2f, 0.25f, 0.4f}, false},
                              Case{{0.1f, 0.05f, 0.12f}, {0.85f, 0.9f, 0.95f}, true}}) {
        const auto picture = MakeAsset<RenderTexture>(ScreenWidth, ScreenHeight);
        camera->SetTargetTexture(picture);
        camera->SetBackgroundColor(given.ground);
        const auto stroke =
            AddRenderer<MeshRenderer>(MakeGrid({1.5f, 120}), MaterialOf(ShaderNames::Unlit, given.stroke));
        stroke->GetTransform()->SetRotation(glm::angleAxis(glm::radians(Slant), Vector3(0, 0, 1)));
        antialiasing->SetEnabled(false);
        Draw();
        const Bitmap hard = picture->ReadPixels();
        const auto isStroke = [stroke32 = Color32::From(given.stroke)](Color32 pixel) { return pixel == stroke32; };
        const std::vector<std::size_t> strokePixels = PlacesWhere(hard, isStroke);
        ASSERT_GT(strokePixels.size(), 150U);

        antialiasing->SetEnabled(true);
        Draw();
        const Bitmap soft = picture->ReadPixels();
        const auto changed = LostAmong(strokePixels, soft, isStroke);
        if (given.isKept)
            EXPECT_EQ(changed, 0);
        else
            EXPECT_GT(changed, 20) << "the bright stroke's stairs are smoothed";
        stroke->GetGameObject()->DestroyNow();
    }
}

// A dark stroke seen in perspective, leaning away from the eye, as a lash is on a face turned aside: its colour is
// the same all along it, and the edge pass keeps every pixel of it as drawn, none of them blended with the ground.
TEST_F(MeshRendererTest, ADarkStrokeSeenInPerspectiveIsLineArtAllAlongIt)
{
    constexpr Color Stroke{0.1f, 0.05f, 0.12f};
    constexpr Color Ground{0.85f, 0.9f, 0.95f};
    constexpr float Slant = 70;
    constexpr float Lean = 60;
    camera->SetOrthographic(false);
    const auto picture = MakeAsset<RenderTexture>(ScreenWidth, ScreenHeight);
    camera->SetTargetTexture(picture);
    camera->SetBackgroundColor(Ground);
    const auto stroke = AddRenderer<MeshRenderer>(MakeGrid({2, 160}), MaterialOf(ShaderNames::Unlit, Stroke));
    stroke->GetTransform()->SetRotation(glm::angleAxis(glm::radians(Lean), Vector3(1, 0, 0)) *
                                        glm::angleAxis(glm::radians(Slant), Vector3(0, 0, 1)));
    const auto antialiasing = camera->GetGameObject()->AddComponent<Antialiasing>();
    antialiasing->SetMode(Antialiasing::Mode::FastPresetB);
    antialiasing->SetEnabled(false);
    Draw();
    const Bitmap hard = picture->ReadPixels();
    const auto isStroke = [stroke32 = Color32::From(Stroke)](Color32 pixel) { return pixel == stroke32; };
    const std::vector<std::size_t> strokePixels = PlacesWhere(hard, isStroke);
    ASSERT_GT(strokePixels.size(), 80U);

    antialiasing->SetEnabled(true);
    Draw();
    const Bitmap soft = picture->ReadPixels();
    EXPECT_EQ(LostAmong(strokePixels, soft, isStroke), 0);
}

// A white stroke, slanted, drawn by the stroke shader over black from a band a pixel and a half wider on either side:
// each row takes as much of its colour as the stroke covers of it, however thin the stroke, and in no gaps; a stroke
// three pixels wide is whole in its middle and the margin beyond it is left as it was.
TEST_F(MeshRendererTest, AStrokeCoversEachPixelByTheShareOfItThatItsWidthTakes)
{
    constexpr float Margin = 1.5f;
    constexpr float Slant = 20;
    constexpr int Length = 100;
    constexpr float Tolerance = 0.05f;
    struct Case {
        float width;
        int wholePixels;
    };
    for (const Case& given : {Case{0.4f, 0}, Case{3, 1}}) {
        const float drawn = given.width + 2 * Margin;
        const Asset<Mesh> band = MakeGrid({drawn, Length}, 1, 1);
        std::vector<Vector2> across;
        for (const Vector2 uv : band->Uv())
            across.emplace_back((uv.x - 0.5f) * drawn, given.width / 2);
        band->SetUv2(std::move(across));
        const auto stroke = AddRenderer<MeshRenderer>(band, WhiteInk());
        stroke->GetTransform()->SetRotation(glm::angleAxis(glm::radians(Slant), Vector3(0, 0, 1)));
        Draw();
        for (int y = ScreenHeight / 2 - Length / 4; y < ScreenHeight / 2 + Length / 4; ++y) {
            float sum = 0;
            int whole = 0;
            for (int x = 0; x < ScreenWidth; ++x) {
                sum += static_cast<float>(PixelAt(x, y).g) / 255;
                whole += PixelAt(x, y).g == 255;
            }
            // A row crosses the slanted stroke over its width divided by the slant's cosine.
            EXPECT_NEAR(sum, given.width / std::cos(glm::radians(Slant)), Tolerance) << "row " << y;
            EXPECT_GE(whole, given.wholePixels) << "row " << y;
            EXPECT_LE(CoveredInRow(y), static_cast<int>(std::ceil(given.width / std::cos(glm::radians(Slant)))) + 2)
                << "row " << y << ": the margin draws nothing";
        }
        stroke->GetGameObject()->DestroyNow();
    }
}

// The place across does not change over a pixel there, and the pixel is covered whole, not left out.
TEST_F(MeshRendererTest, AFaceWhollyInsideItsStrokeIsDrawnWhole)
{
    AddRenderer<MeshRenderer>(FaceWhollyInsideItsStroke(), WhiteInk());
    Draw();
    EXPECT_EQ(CoveredInRow(ScreenHeight / 2), 100);
    EXPECT_EQ(PixelAt(ScreenWidth / 2, ScreenHeight / 2).g, 255);
}

// A stroke lays its colour over what lies under it and leaves the pixel's cover as it was, where the edge pass finds
// its marks: over a clear picture the pixels take the stroke's colour and stay clear.
TEST_F(MeshRendererTest, AStrokeLeavesTheCoverUnderItAsItWas)
{
    const auto picture = MakeAsset<RenderTexture>(ScreenWidth, ScreenHeight);
    camera->SetTargetTexture(picture);
    camera->SetBackgroundColor(Color::Clear());
    AddRenderer<MeshRenderer>(FaceWhollyInsideItsStroke(), WhiteInk());
    Draw();
    const Color32 middle = picture->ReadPixels().At(ScreenWidth / 2, ScreenHeight / 2);
    EXPECT_EQ(middle.g, 255) << "the stroke's colour is laid in";
    EXPECT_EQ(middle.a, 0) << "the cover under it stays";
}

TEST_F(MeshRendererTest, ToonLightsTheSideThatFacesTheLightAndShadesTheOther)
{
    const Asset<Material> toon = MaterialOf(ShaderNames::Toon, Color::White());
    toon->SetColor("_ShadowColor", Color::Gray(0.25f));
    camera->GetTransform()->SetRotation(FromEulerAngles({30, 40, 0}));
    camera->GetTransform()->SetPosition(camera->GetTransform()->Rotation() * Vector3(0, 0, -200));
    light->GetTransform()->SetRotation(FromEulerAngles({0, 120, 0}));
    AddRenderer<MeshRenderer>(MakeBox({60, 60, 60}), toon);
    Draw();
    // The light goes along x and back along z: the face at -x is lit, the one at -z is in shadow.
    const Vector3 litFace = camera->WorldToScreenPoint({-30, 0, 0});
    const Vector3 shadedFace = camera->WorldToScreenPoint({0, 0, -30});
    EXPECT_TRUE(Shows(static_cast<int>(litFace.x) + 3, static_cast<int>(litFace.y), Color::White()));
    EXPECT_TRUE(Shows(static_cast<int>(shadedFace.x), static_cast<int>(shadedFace.y), Color::Gray(0.25f)));

    light->SetCullingMask(~1);
    Draw();
    EXPECT_TRUE(Shows(static_cast<int>(litFace.x) + 3, static_cast<int>(litFace.y), Color::Gray(0.25f)));
}

// The vertices of a mesh whose faces are flat work out each face's tones. A point light, however dark, has the pixels
// light each face one by one: the two pictures are the same, at every turn of the light, the soft band between the
// tones included (a side that the light grazes).
TEST_F(MeshRendererTest, AFlatFacedMeshIsLitByItsFacesAsItsPixelsWouldLightIt)
{
    const Asset<Material> toon = MaterialOf(ShaderNames::Toon, Color::White());
    toon->SetColor("_ShadowColor", Color::Gray(0.25f));
    toon->SetColor("_EmissionColor", {0.1f, 0, 0.05f, 1});
    camera->GetTransform()->SetRotation(FromEulerAngles({30, 40, 0}));
    camera->GetTransform()->SetPosition(camera->GetTransform()->Rotation() * Vector3(0, 0, -200));
    AddRenderer<MeshRenderer>(MakeBox({60, 60, 60}), toon);
    const Ref<Light> dark = GameObject::Create("Dark lamp")->AddComponent<Light>();
    dark->SetType(LightType::Point);
    dark->SetColor(Color::Black());
    dark->SetRange(1000);
    dark->GetTransform()->SetPosition({0, 300, 0});
    for (const float turn : {0.0f, 60.0f, 88.0f, 91.5f, 150.0f}) {
        light->GetTransform()->SetRotation(FromEulerAngles({10, turn, 0}));
        dark->SetEnabled(false);
        Draw();
        const Bitmap byFace = picture;
        dark->SetEnabled(true);
        Draw();
        int differing = 0;
        for (std::size_t at = 0; at < picture.pixels.size(); ++at)
            differing += byFace.pixels[at] != picture.pixels[at];
        EXPECT_EQ(differing, 0) << "light turned by " << turn;
    }
}

// A mesh whose corners turn different ways is lit pixel by pixel: across one face, the side whose corners face the
// light is lit and the other is in shadow, where a face lit alike would take one tone all over.
TEST_F(MeshRendererTest, ASmoothMeshIsLitPixelByPixelAcrossEachFace)
{
    const Asset<Material> toon = MaterialOf(ShaderNames::Toon, Color::White());
    toon->SetColor("_ShadowColor", Color::Gray(0.25f));
    const Asset<Mesh> quad = MakeGrid({200, 100});
    // The light comes from -x: the left corners face it, the right ones face away.
    const Vector3 towardsLight = glm::normalize(Vector3(-1, 0, -1));
    const Vector3 awayFromLight = glm::normalize(Vector3(1, 0, -1));
    quad->SetNormals({towardsLight, awayFromLight, towardsLight, awayFromLight});
    light->GetTransform()->SetRotation(FromEulerAngles({0, 90, 0}));
    AddRenderer<MeshRenderer>(quad, toon);
    Draw();
    for (const int y : {90 - 40, 90 + 40}) {
        EXPECT_TRUE(Shows(160 - 60, y, Color::White())) << "row " << y;
        EXPECT_TRUE(Shows(160 + 60, y, Color::Gray(0.25f))) << "row " << y;
    }
}

TEST_F(MeshRendererTest, ADissolveAtHalfCutsAwayTheDarkHalfOfItsNoise)
{
    const Asset<Material> dissolve = MaterialOf(ShaderNames::Dissolve, Color::White());
    dissolve->SetTexture("_DissolveTex", LeftToRightRamp());
    dissolve->SetColor("_ShadowColor", Color::White());
    dissolve->SetFloat("_EdgeWidth", 0);
    AddRenderer<MeshRenderer>(MakeGrid({200, 100}), dissolve);
    Draw();
    EXPECT_EQ(CoveredInRow(90), 200);

    dissolve->SetFloat("_Dissolve", 0.5f);
    Draw();
    EXPECT_NEAR(CoveredInRow(90), 100, 2);
    EXPECT_TRUE(Shows(160 - 50, 90, Color::Black()));
    EXPECT_TRUE(Shows(160 + 50, 90, Color::White()));

    dissolve->SetFloat("_Dissolve", 1);
    Draw();
    EXPECT_EQ(CoveredInRow(90), 0);
}

TEST_F(MeshRendererTest, ShadowOnlyRenderersAreNotSeenButThrowAGroundShadow)
{
    LookDownOnAWhiteGround();
    const auto caster =
        AddRenderer<MeshRenderer>(MakeBox({40, 40, 40}), MaterialOf(ShaderNames::Unlit, Red), {0, 50, 0});
    caster->SetShadowCasting(ShadowCasting::ShadowsOnly);
    Draw();
    EXPECT_TRUE(Shows(160, 90, Color::Gray(0.5f)));
    EXPECT_TRUE(Shows(160 + 30, 90, Color::White()));

    // A caster's outline hull throws its shadow.
    caster->SharedMesh()->SetOutlineHull(MakeBox({80, 40, 80}));
    Draw();
    EXPECT_TRUE(Shows(160 + 30, 90, Color::Gray(0.5f)));
}

// A closed box's ground shadow draws only the faces turned towards the eye, which cover it whole; a sheet, which is
// open, draws both of its sides, so that it throws its shadow turned either way to the light.
TEST_F(MeshRendererTest, OnlyAClosedMeshLeavesOutTheBackFacesOfItsGroundShadow)
{
    constexpr float Apart = 80;
    LookDownOnAWhiteGround();
    std::vector<Ref<MeshRenderer>> casters{
        AddRenderer<MeshRenderer>(MakeBox({40, 40, 40}), MaterialOf(ShaderNames::Unlit, Red), {-Apart, 50, 0})};
    for (const float turn : {90.0f, -90.0f}) {
        casters.push_back(AddRenderer<MeshRenderer>(MakeGrid({40, 40}), MaterialOf(ShaderNames::Unlit, Red),
                                                    {turn > 0 ? 0 : Apart, 50, 0}));
        casters.back()->GetTransform()->SetRotation(FromEulerAngles({turn, 0, 0}));
    }
    for (const Ref<MeshRenderer>& caster : casters)
        caster->SetShadowCasting(ShadowCasting::ShadowsOnly);
    Draw();
    for (const float x : {-Apart, 0.0f, Apart})
        EXPECT_TRUE(Shows(160 + static_cast<int>(x), 90, Color::Gray(0.5f))) << "at " << x;

    DrawList list;
    list.Begin(Matrix4(1), {0, 0, 1, 1});
    std::vector<bool> closed;
    for (const Ref<MeshRenderer>& caster : casters) {
        caster->Draw(list);
        closed.push_back(list.Meshes().back().pass == MeshPass::GroundShadow && list.Meshes().back().isClosed);
    }
    EXPECT_THAT(closed, testing::ElementsAre(true, false, false));
}

// A bar under a third of a pixel thick, seen from above with the light straight overhead: its ground shadow, laid flat,
// is as thin, and fell between the pixel centres in dots. It is grown as it lies, and darkens every column along it.
TEST_F(MeshRendererTest, AGroundShadowThinnerThanAPixelIsAWholeLine)
{
    constexpr int Length = 200;
    LookDownOnAWhiteGround();
    const auto bar = AddRenderer<MeshRenderer>(MakeLimb(0.15f, Length, 2, 8, 1), MaterialOf(ShaderNames::Unlit, Red),
                                               {Length / 2.0f, 50, 10.4f});
    bar->SetShadowCasting(ShadowCasting::ShadowsOnly);
    bar->GetTransform()->SetRotation(glm::angleAxis(glm::radians(6.0f), Vector3(0, 1, 0)) *
                                     glm::angleAxis(glm::radians(90.0f), Vector3(0, 0, 1)));
    Draw();
    for (int x = ScreenWidth / 2 - Length / 3; x < ScreenWidth / 2 + Length / 3; ++x) {
        int shaded = 0;
        for (int y = 0; y < ScreenHeight; ++y)
            shaded += Shows(x, y, Color::Gray(0.5f));
        EXPECT_GE(shaded, 1) << "column " << x;
    }
}

TEST_F(MeshRendererTest, AProjectorDarkensWhatReceivesShadowsUnderIt)
{
    const auto ground = AddRenderer<MeshRenderer>(MakeGrid({300, 180}), MaterialOf(ShaderNames::Unlit, Color::White()));
    const Ref<Projector> projector = GameObject::Create("Shadow")->AddComponent<Projector>();
    projector->GetTransform()->SetPosition({0, 0, -20});
    projector->SetOrthographic(true);
    projector->SetOrthographicSize(30);
    Draw();
    EXPECT_TRUE(Shows(160, 90, Color::Gray(0.5f)));
    EXPECT_TRUE(Shows(160 + 40, 90, Color::White()));

    ground->SetReceivesShadows(false);
    Draw();
    EXPECT_TRUE(Shows(160, 90, Color::White()));
}

TEST_F(MeshRendererTest, ADepthPassDrawsNearerThingsBrighterIntoAMask)
{
    AddRenderer<MeshRenderer>(MakeBox({60, 60, 1}), MaterialOf(ShaderNames::Unlit, Red), {-50, 0, 10});
    AddRenderer<MeshRenderer>(MakeBox({60, 60, 1}), MaterialOf(ShaderNames::Unlit, Red), {50, 0, 60});
    const auto effect =
        AddRenderer<MeshRenderer>(MakeBox({20, 20, 1}), MaterialOf(ShaderNames::EffectAdditive, Red), {0, 60, 0});
    const Asset<RenderTexture> mask = MakeAsset<RenderTexture>(ScreenWidth, ScreenHeight);
    const Ref<Camera> depthCamera = GameObject::Create("Depth")->AddComponent<Camera>();
    depthCamera->CopyFrom(*camera);
    depthCamera->GetTransform()->SetPosition(camera->GetTransform()->Position());
    depthCamera->SetTargetTexture(mask);
    depthCamera->SetEnabled(false);
    depthCamera->RenderWithShader(*Shader::Find(ShaderNames::Depth), "RenderType");

    const Bitmap pixels = mask->ReadPixels();
    const auto shade = [&](int x, int y) { return pixels.At(x, pixels.height - 1 - y).r; };
    EXPECT_GT(shade(160 - 50, 90), shade(160 + 50, 90));
    EXPECT_GT(shade(160 + 50, 90), 0);
    EXPECT_EQ(shade(160, 90 + 60), 0) << "a transparent effect is no opaque thing";
    EXPECT_EQ(depthCamera->ReplacementShader(), nullptr);
}

TEST_F(MeshRendererTest, ACameraKeepsItsDepthInADepthTexture)
{
    AddRenderer<MeshRenderer>(MakeBox({60, 60, 1}), MaterialOf(ShaderNames::Unlit, Red), {-50, 0, 10});
    AddRenderer<MeshRenderer>(MakeBox({60, 60, 1}), MaterialOf(ShaderNames::Unlit, Red), {50, 0, 60});
    const Asset<RenderTexture> color = MakeAsset<RenderTexture>(ScreenWidth, ScreenHeight);
    const Asset<RenderTexture> depth = MakeAsset<RenderTexture>(ScreenWidth, ScreenHeight, RenderTextureFormat::Depth);
    camera->SetTargetBuffers(color, depth);
    Draw();

    const Bitmap colors = color->ReadPixels();
    const Bitmap depths = depth->ReadPixels();
    const auto at = [](const Bitmap& bitmap, int x, int y) { return bitmap.At(x, bitmap.height - 1 - y); };
    EXPECT_EQ(at(colors, 160 - 50, 90), Color32::From(Red));
    EXPECT_GT(at(depths, 160 - 50, 90).r, at(depths, 160 + 50, 90).r);
    EXPECT_EQ(at(depths, 160, 170).r, 0) << "nothing was drawn there";
}

TEST_F(MeshRendererTest, ARendererCopiesItsSharedMaterialsOnFirstAccessAndKeepsTheCopies)
{
    const Asset<Material> shared = MaterialOf(ShaderNames::Unlit, Red);
    shared->SetName("BODY_SKIN");
    const auto first = AddRenderer<MeshRenderer>(MakeBox({40, 40, 1}), shared, {-60, 0, 0});
    const auto second = AddRenderer<MeshRenderer>(MakeBox({40, 40, 1}), shared, {60, 0, 0});

    const Asset<Material> own = first->InstanceMaterial();
    EXPECT_EQ(own->Name(), "BODY_SKIN (Instance)");
    EXPECT_EQ(first->InstanceMaterial(), own);
    EXPECT_EQ(first->GetMaterial(), own) << "from then on the copy is what it draws with";
    own->SetColor(Material::ColorProperty, Green);
    Draw();
    EXPECT_TRUE(Shows(160 - 60, 90, Green));
    EXPECT_TRUE(Shows(160 + 60, 90, Red));

    shared->SetColor(Material::ColorProperty, Blue);
    Draw();
    EXPECT_TRUE(Shows(160 - 60, 90, Green));
    EXPECT_TRUE(Shows(160 + 60, 90, Blue));
    EXPECT_EQ(second->GetMaterial(), shared);
}

TEST_F(MeshRendererTest, AGameNameForAShaderFindsTheEnginesAndAShaderCanBeSwappedByName)
{
    ASSERT_TRUE(Shader::Alias("Studio/Character", ShaderNames::Unlit));
    EXPECT_FALSE(Shader::Alias("Studio/Nothing", "no such shader"));
    const Asset<Material> material = MaterialOf("Studio/Character", Red);
    EXPECT_EQ(&material->GetShader(), Shader::Find(ShaderNames::Unlit));
    AddRenderer<MeshRenderer>(MakeBox({40, 40, 1}), material);
    Draw();
    EXPECT_TRUE(Shows(160, 90, Red));

    material->SetShader(ShaderNames::ProjectorShadow);
    Draw();
    EXPECT_TRUE(Shows(160, 90, Color::Black())) << "a projector's shader draws nothing outside a projection";
}

TEST_F(MeshRendererTest, AKeywordSwitchesAShadersVariant)
{
    Bitmap halfClear(2, 1, Color32::White());
    halfClear.At(0, 0).a = 0;
    const Asset<Material> toon = MaterialOf(ShaderNames::Toon, Color::White());
    toon->SetTexture(Material::MainTextureProperty, Texture::FromPixels(std::move(halfClear)));
    toon->SetColor("_ShadowColor", Color::White());
    AddRenderer<MeshRenderer>(MakeGrid({200, 100}), toon);
    AddRenderer<MeshRenderer>(MakeGrid({300, 180}), MaterialOf(ShaderNames::Unlit, Blue), {0, 0, 50});
    Draw();
    EXPECT_TRUE(Shows(160 - 80, 90, Color::Black())) << "the clear half covers what lies behind";

    toon->EnableKeyword("ALPHA_CUTOUT");
    Draw();
    EXPECT_TRUE(Shows(160 - 80, 90, Blue));
    EXPECT_TRUE(Shows(160 + 80, 90, Color::White()));
    toon->DisableKeyword("ALPHA_CUTOUT");
    EXPECT_THAT(toon->Keywords(), testing::IsEmpty());
}

} // namespace
} // namespace Engine::Testing
