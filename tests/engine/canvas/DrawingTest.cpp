/*
 * Builds small scenes, draws them and compares single pixels with the colours they must have.
 * Paint and Disc make the pictures, the fixture's canvas holds the graphics, and Shows looks at
 * what the last Draw left, so a changed scene has to be drawn again before it is checked. Screen
 * heights count from the bottom, while rows of a Bitmap count from the top. Many checked points
 * lie just inside or outside an edge, so moving a rectangle means working out its points anew. The
 * remaining tests look at hits, faults, rebuild counts and draw calls instead of pixels.
 */
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Gradient.h"
#include "engine/canvas/Mask.h"
#include "engine/canvas/RawImage.h"
#include "engine/canvas/Text.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/DrawList.h"
#include "tests/support/CanvasTest.h"
#include "tests/support/ExpectedFaults.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

using DrawingTest = Testing::CanvasTest;

// The picture is encoded as PNG and loaded again, so the tests use textures that came through the
// decoder. The painter gets the column and the row, with row 0 at the top.
template <class Painter>
Asset<Texture> Paint(int side, Painter colorAt)
{
    Bitmap bitmap(side, side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x)
            bitmap.At(x, y) = Color32::From(colorAt(x, y));
    }
    return Texture::FromEncoded(bitmap.EncodePng());
}

Asset<Sprite> Disc()
{
    // The centre at 31.5 lies between the two middle pixels of 64, which keeps the disc
    // symmetrical. Its clear corners are what the mask and rim tests rely on.
    return Sprite::Create(
        Paint(64, [](int x, int y) { return std::hypot(x - 31.5, y - 31.5) < 32 ? Color::White() : Color::Clear(); }));
}

Ref<Camera> AddCamera(float depth)
{
    const Ref<Camera> camera = GameObject::Create("Camera")->AddComponent<Camera>();
    camera->SetDepth(depth);
    return camera;
}

TEST_F(DrawingTest, ASlicedImageKeepsItsBorderAndStandsUpright)
{
    const auto frame = Paint(24, [](int x, int y) { return y < 4 ? Red : x < 8 || x >= 16 || y >= 16 ? Green : Blue; });
    Add<Image>(canvas, {10, 10, 200, 100})->SetSprite(Sprite::Create(frame, {8, 4, 8, 8}));
    Draw();
    // The frame covers x 10 to 210 and y 10 to 110, so 106 is the lowest of the four red rows at
    // its top. Simple stretching would widen the left green band from 8 to about 67 pixels and
    // turn x 40 green; blue there shows that the border kept its size.
    EXPECT_TRUE(Shows(100, 106, Red));
    EXPECT_TRUE(Shows(100, 90, Blue));
    EXPECT_TRUE(Shows(17, 50, Green));
    EXPECT_TRUE(Shows(40, 50, Blue));
    EXPECT_TRUE(Shows(202, 50, Green));
    EXPECT_TRUE(Shows(210, 50, Color::Black()));
}

TEST_F(DrawingTest, FilledImagesShowTheirShare)
{
    const Ref<Image> bar = AddBox(canvas, {0, 0, 100, 10}, Red);
    bar->SetLinearFill(FillOrigin::Right);
    bar->SetFillAmount(0.3f);
    const Ref<Image> clock = AddBox(canvas, {100, 50, 100, 100}, Green);
    clock->SetRadialFill(FillOrigin::Top, true);
    clock->SetFillAmount(0.3f);
    Draw();
    // Filling 0.3 of 100 pixels from the right leaves 70 to 99, so 69 is the last empty column.
    // The clock runs clockwise from the top over 108 degrees around (150, 100): (198, 90) lies at
    // about 101 degrees and is filled, (198, 60) at about 129 and is not.
    EXPECT_TRUE(Shows(69, 5, Color::Black()));
    EXPECT_TRUE(Shows(70, 5, Red));
    EXPECT_TRUE(Shows(198, 148, Green));
    EXPECT_TRUE(Shows(198, 90, Green));
    EXPECT_TRUE(Shows(198, 60, Color::Black()));
    EXPECT_TRUE(Shows(140, 140, Color::Black()));
}

TEST_F(DrawingTest, ScaledPicturesAreSmoothAndHaveNoDarkRim)
{
    // Black and white alternate at every pixel, so shrinking 256 to 37 gives an even grey only if
    // all the texels under a pixel are averaged; picking single ones would leave a pattern.
    const auto checks = Paint(256, [](int x, int y) { return Color::Gray((x + y) % 2); });
    Add<RawImage>(canvas, {0, 0, 37, 37})->SetTexture(checks);
    Add<Image>(AddBox(canvas, {100, 0, 170, 170}, Color::White()), {0, 0, 170, 170})->SetSprite(Disc());
    Draw();
    for (int step = 0; step < 37; ++step) {
        EXPECT_TRUE(Shows(step, 9, Color::Gray(0.5f)));
        // The diagonal enters the disc about 25 pixels in, so these steps cross its rim. White
        // over white must stay white there, even where the edge is partly transparent.
        EXPECT_TRUE(Shows(100 + step, step, Color::White()));
    }
}

TEST_F(DrawingTest, NestedMasksShowAndTakePointersOnlyWhereAllAgree)
{
    const Ref<RectMask> strip = Add<RectMask>(canvas, {0, 0, 320, 70});
    const auto addDisc = [](Ref<Component> parent, const Rect& area) {
        const Ref<Image> disc = Add<Image>(parent, area);
        disc->SetSprite(Disc());
        // The disc only cuts out its shape. Were it drawn too, the points below that must be black
        // inside a single disc would show it.
        disc->GetGameObject()->AddComponent<Mask>()->SetShowGraphic(false);
        return disc;
    };
    const Ref<Image> left = addDisc(strip, {0, 0, 100, 100});
    // The offset of -50 undoes that of the parent disc, so the red box starts at the screen's left
    // edge and only the masks limit it.
    const Ref<Image> content = AddBox(addDisc(left, {50, 0, 100, 100}), {-50, 0, 320, 180}, Red);
    AddBox(left, {0, 0, 20, 100}, Green);
    AddBox(addDisc(canvas, {200, 0, 50, 50}), {-200, 0, 320, 180}, Blue);
    Draw();
    // The discs have a radius of 50 around (50, 50) and (100, 50), and the strip ends at height
    // 70. (75, 50) is inside all three; (75, 75) is inside both discs but above the strip; (40,
    // 50) and (120, 50) are each inside one disc only.
    EXPECT_TRUE(Shows(75, 50, Red));
    EXPECT_TRUE(Shows(75, 75, Color::Black()));
    EXPECT_TRUE(Shows(40, 50, Color::Black()));
    EXPECT_TRUE(Shows(120, 50, Color::Black()));
    EXPECT_TRUE(Shows(10, 50, Green));
    EXPECT_TRUE(Shows(3, 3, Color::Black()));
    // This disc hangs from the canvas itself, so the masks before it must not have any effect
    // here.
    EXPECT_TRUE(Shows(225, 25, Blue));

    // Pointer hits have to follow the same masks as the pixels, or hidden parts could be pressed.
    EXPECT_TRUE(content->IsHit({75, 50}, nullptr));
    EXPECT_FALSE(content->IsHit({75, 75}, nullptr));
    EXPECT_FALSE(content->IsHit({120, 50}, nullptr));
}

TEST_F(DrawingTest, GroupAlphasMultiply)
{
    const Ref<CanvasGroup> outer = Add<CanvasGroup>(canvas, {0, 0, 100, 100});
    const Ref<CanvasGroup> inner = Add<CanvasGroup>(outer, {0, 0, 100, 100});
    outer->SetAlpha(0.5f);
    inner->SetAlpha(0.5f);
    AddBox(inner, {0, 0, 10, 10}, Color::White());
    Draw();
    EXPECT_TRUE(Shows(5, 5, Color::Gray(0.25f)));

    // The inner group now drops the outer 0.5 and keeps its own, so the grey rises from 0.25 to
    // 0.5.
    inner->SetIgnoreParentGroups(true);
    Draw();
    EXPECT_TRUE(Shows(5, 5, Color::Gray(0.5f)));
}

TEST_F(DrawingTest, CanvasesStackByOrderAndOverlaysCoverCameras)
{
    AddBox(canvas, {0, 0, 30, 10}, Red);
    AddBox(AddCanvas(-1), {0, 0, 40, 10}, Green);
    // The parent canvas has order -5, which would put the blue box under all the other overlays;
    // its own order of 1 counts only because sorting is overridden.
    const Ref<Canvas> inner = Add<Canvas>(AddCanvas(-5), {0, 0, 100, 100});
    inner->SetOverrideSorting(true);
    inner->SetSortingOrder(1);
    AddBox(inner, {0, 0, 20, 10}, Blue);
    const Ref<Canvas> filmed = AddCanvas(99);
    filmed->SetRenderMode(RenderMode::ScreenSpaceCamera);
    filmed->SetWorldCamera(AddCamera(0));
    AddBox(filmed, {0, 0, 50, 10}, Color::White());
    Draw();
    // The boxes start at the same corner and are 20, 30, 40 and 50 wide from front to back, so the
    // last column of each shows whether it lies above the next. The filmed canvas comes last in
    // spite of its order of 99.
    EXPECT_TRUE(Shows(19, 5, Blue));
    EXPECT_TRUE(Shows(29, 5, Red));
    EXPECT_TRUE(Shows(39, 5, Green));
    EXPECT_TRUE(Shows(49, 5, Color::White()));
    EXPECT_TRUE(Shows(50, 5, Color::Black()));
    EXPECT_TRUE(canvas->IsDrawnOver(*filmed));
}

TEST_F(DrawingTest, ACameraDrawsIntoATextureThatAnImageShows)
{
    const auto texture = MakeAsset<RenderTexture>(ScreenWidth, ScreenHeight);
    const Ref<Camera> camera = AddCamera(5);
    camera->SetTargetTexture(texture);
    camera->SetBackgroundColor(Blue);
    const Ref<Canvas> filmed = AddCanvas(0);
    filmed->SetRenderMode(RenderMode::ScreenSpaceCamera);
    filmed->SetWorldCamera(camera);
    AddBox(filmed, {0, 0, ScreenWidth, 90}, Red);
    Add<RawImage>(canvas, {0, 0, 40, 40})->SetTexture(texture);
    Draw();
    // The red strip at the bottom of the camera's view must be at the bottom of the small image
    // too, which rules out a flipped texture. Black at x 60 shows that the camera drew into the
    // texture and not onto the screen.
    EXPECT_TRUE(Shows(20, 5, Red));
    EXPECT_TRUE(Shows(20, 35, Blue));
    EXPECT_TRUE(Shows(60, 5, Color::Black()));
}

TEST_F(DrawingTest, ScreenAndWorldPointsAgreeInAnyCamera)
{
    const Ref<Camera> camera = AddCamera(0);
    camera->SetViewport({0.5f, 0, 0.5f, 1});
    camera->GetTransform()->SetPosition({1, 2, 3});
    camera->GetTransform()->SetRotation(FromEulerAngles({20, 40, 10}));
    for (const bool isOrthographic : {false, true}) {
        camera->SetOrthographic(isOrthographic);
        const Vector3 world = camera->ScreenToWorldPoint({200, 135, 10});
        EXPECT_LT(glm::distance(camera->WorldToScreenPoint(world), Vector3(200, 135, 10)), 0.01f);
        const Vector4 clip = camera->WorldToClip() * Vector4(world, 1);
        // The viewport is the right half of a screen 320 by 180: x 200 is a quarter of the way
        // across it and y 135 three quarters up, which gives -0.5 and 0.5 on the clip range of -1
        // to 1. Dividing by w matters for the perspective camera.
        EXPECT_LT(glm::distance(Vector2(clip) / clip.w, Vector2(-0.5f, 0.5f)), 0.001f);
    }
}

TEST_F(DrawingTest, AMaterialsStencilKeepsALaterGraphicOut)
{
    const auto withStencil = [](StencilCompare compare, StencilOperation operation) {
        const Asset<Material> material = Material::Create();
        material->SetInt("_Stencil", 3);
        material->SetInt("_StencilComp", static_cast<int>(compare));
        material->SetInt("_StencilOp", static_cast<int>(operation));
        return material;
    };
    // The red box, drawn first, writes 3 into the stencil wherever it covers. The blue one is
    // drawn only where the value is not 3, which leaves it x 10 to 19; in the other order it would
    // not be held back.
    AddBox(canvas, {0, 0, 10, 10}, Red)->SetMaterial(withStencil(StencilCompare::Always, StencilOperation::Replace));
    AddBox(canvas, {0, 0, 20, 10}, Blue)->SetMaterial(withStencil(StencilCompare::NotEqual, StencilOperation::Keep));
    Draw();
    EXPECT_TRUE(Shows(5, 5, Red));
    EXPECT_TRUE(Shows(15, 5, Blue));
}

// A canvas draws one graphic of an object: a second, which would hide the first, is a fault where it is enabled.
TEST_F(DrawingTest, ASecondGraphicOnAnObjectIsAFault)
{
    const Ref<Image> box = AddBox(canvas, {0, 0, 20, 20}, Red);
    // It has to exist before the second graphic is added, since the fault is raised during that
    // call.
    const Testing::ExpectedFaults faults;
    box->GetGameObject()->AddComponent<RawImage>();
    EXPECT_THAT(faults.Messages(), testing::ElementsAre(testing::HasSubstr("has a second graphic")));
}

TEST_F(DrawingTest, EachShaderAndBlendModeOverRed)
{
    struct Case {
        const char* shader;
        BlendMode blend;
        Color expected;
    };
    // Over red, adding green gives yellow and multiplying by it gives black. No shader parameter
    // is set, so the other rows record what each shader does with its defaults; a changed default
    // shows up here.
    const Case cases[] = {
        {"default", BlendMode::Add, {1, 1, 0}},
        {"default", BlendMode::Multiply, Color::Black()},
        {"silhouette", BlendMode::Alpha, Green},
        {"grayscale", BlendMode::Alpha, Green},
        {"alpha-mask", BlendMode::Alpha, Green},
        {"cutout", BlendMode::Alpha, Green},
        {"wipe", BlendMode::Alpha, Color::White()},
        {"frosted", BlendMode::Alpha, Color::Black()},
        {"monochrome", BlendMode::Alpha, Color::Gray(0.598f)},
    };
    AddBox(canvas, {0, 0, 20, 20}, Red);
    const Ref<Image> image = AddBox(canvas, {0, 0, 20, 20}, Green);
    for (const Case& each : cases) {
        image->SetMaterial(Material::Create(each.shader, each.blend));
        Draw();
        EXPECT_TRUE(Shows(10, 10, each.expected)) << each.shader;
    }
}

TEST_F(DrawingTest, BlitDrawsThroughAMaterialWhoseCopyIsItsOwn)
{
    const Asset<Material> original = Material::Create("cutout");
    original->SetTexture("_MaskTex", Paint(2, [](int x, int) { return Color::Gray(x); }));
    const Asset<Material> copy = original->Copy();
    copy->SetFloat("_Range", 0.5f);
    const RenderTexture target(2, 2);

    Graphics::Blit(nullptr, target, copy.Get());
    // The target has one pixel for each texel of the mask across. At 0.5 the black left side is
    // cut away and the white right side stays, so the copy took the texture along, while the
    // original's own range is still 0.
    EXPECT_EQ(target.ReadPixels().At(0, 0).a, 0);
    EXPECT_EQ(target.ReadPixels().At(1, 0), Color32::White());
    EXPECT_EQ(original->GetFloat("_Range"), 0);
}

TEST_F(DrawingTest, AGradientRunsFromTopToBottom)
{
    // The gradient tints the box's own colour, so a white box shows its colours unchanged, the
    // first one at the top.
    AddBox(canvas, {0, 0, 10, 180}, Color::White())->GetGameObject()->AddComponent<Gradient>()->SetColors(Red, Blue);
    Draw();
    EXPECT_TRUE(Shows(5, 179, Red));
    EXPECT_TRUE(Shows(5, 90, {0.5f, 0, 0.5f}));
}

// Over black, the glow's brightness is its cover: whole at the middle, 0.4 at 0.4 of the way out along either axis,
// half that again halfway on to the rim, and nothing at the rim nor in the rectangle's corners.
TEST_F(DrawingTest, ARadialGlowFadesFromItsMiddleToTheRimOfTheEllipseInItsRectangle)
{
    AddBox(canvas, {0, 0, 200, 100}, Color::White())->SetMaterial(Material::Create("radial-glow"));
    Draw();
    // The ellipse has half axes of 100 and 50. (170, 50) and (100, 85) both lie 0.7 of the way
    // out, halfway between 0.4 and the rim, hence 0.2.
    const struct {
        int x;
        int y;
        float cover;
    } points[] = {{100, 50, 1},    {140, 50, 0.4f}, {100, 70, 0.4f}, {60, 50, 0.4f}, {170, 50, 0.2f},
                  {100, 85, 0.2f}, {199, 50, 0},    {100, 99, 0},    {3, 3, 0},      {196, 96, 0}};
    for (const auto& point : points) {
        SCOPED_TRACE(fmt::format("at {} {}", point.x, point.y));
        EXPECT_TRUE(Shows(point.x, point.y, Color::Gray(point.cover), 4));
    }
}

TEST_F(DrawingTest, AStillCanvasRebuildsNothingAndLikeGraphicsShareADrawCall)
{
    const Ref<Image> box = AddBox(canvas, {0, 0, 10, 10}, Red);
    AddBox(canvas, {10, 0, 10, 10}, Blue);
    Add<Text>(canvas, {0, 50, 200, 30})->SetText("静止");
    DrawList list;
    // This first pass builds all the graphics, so it must come before the count is read. The two
    // boxes share one batch and the text takes the other.
    Graphics::Collect(nullptr, list);
    EXPECT_EQ(list.Batches().size(), 2u);

    const int rebuilds = Graphic::RebuildCount();
    // A move needs no new geometry, but a new size does, and only for the box that changed. The
    // count is shared by all graphics, so only differences are compared.
    box->GetRectTransform()->SetAnchoredPosition({30, 30});
    Step();
    Graphics::Collect(nullptr, list);
    EXPECT_EQ(Graphic::RebuildCount(), rebuilds);

    box->GetRectTransform()->SetSizeDelta({20, 20});
    Graphics::Collect(nullptr, list);
    EXPECT_EQ(Graphic::RebuildCount(), rebuilds + 1);
}

TEST_F(DrawingTest, ADamagedPictureIsRefusedOrDrawsAsNothing)
{
    const std::string png = Bitmap(8, 8, Color32::White()).EncodePng();
    EXPECT_FALSE(Texture::FromEncoded("no picture"));
    // Twelve bytes end inside the PNG header, before the picture's size is known. Forty bytes,
    // used below, include the header but no pixels; whether that gives a texture is left open,
    // only that nothing shows.
    EXPECT_FALSE(Texture::FromEncoded(png.substr(0, 12)));

    Add<RawImage>(canvas, {0, 0, 8, 8})->SetTexture(Texture::FromEncoded(png.substr(0, 40)));
    Draw();
    EXPECT_TRUE(Shows(4, 4, Color::Black()));
}

} // namespace
} // namespace Engine
