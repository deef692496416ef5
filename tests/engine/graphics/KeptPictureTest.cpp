#include "engine/canvas/RawImage.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Shader.h"
#include "engine/graphics/gl/Device.h"
#include "engine/graphics/gl/Surface.h"
#include "engine/meshes/MeshRenderer.h"
#include "engine/scene/Transform.h"
#include "tests/support/CanvasTest.h"
#include "tests/support/MeshShapes.h"

#include <gmock/gmock.h>

#include <functional>

namespace Engine::Testing {
namespace {

// A background camera that keeps its picture: a canvas before it with a box and a picture, over its clear colour.
class KeptPictureTest : public CanvasTest {
protected:
    KeptPictureTest()
    {
        background->SetKeepsPicture(true);
        background->SetBackgroundColor(Blue);
        background->SetCullingMask(1 << BackgroundLayer);
        const Ref<Canvas> stage = AddCanvas(0);
        stage->GetGameObject()->SetLayer(BackgroundLayer);
        stage->SetRenderMode(RenderMode::ScreenSpaceCamera);
        stage->SetWorldCamera(background);
        box = AddBox(stage, {20, 20, 60, 60}, Red);
        box->GetGameObject()->SetLayer(BackgroundLayer);
        Blit(nullptr, *picture);
        shown = Add<RawImage>(stage, {200, 20, 60, 60});
        shown->GetGameObject()->SetLayer(BackgroundLayer);
        shown->SetTexture(picture);
    }

    // Each frame draws all of the screen, as one with a view of meshes beside does: only there do kept pictures serve,
    // since a screen of flat views alone is drawn anew only where it changed.
    void Draw()
    {
        Graphics::Blit(nullptr, Graphics::ScreenTexture());
        CanvasTest::Draw();
    }

    // Draws until the camera has kept what it draws.
    void DrawUntilKept()
    {
        Draw();
        Draw();
        ASSERT_TRUE(background->Kept().picture);
        ASSERT_EQ(background->Kept().shows, background->Kept().lastDrawn);
    }

    static void Blit(const Texture* source, const RenderTexture& target) { Graphics::Blit(source, target); }

    static constexpr int BackgroundLayer = 10;
    Ref<Camera> background = GameObject::Create("BgCamera")->AddComponent<Camera>();
    Ref<Image> box;
    Ref<RawImage> shown;
    Asset<RenderTexture> picture = MakeAsset<RenderTexture>(8, 8);
};

TEST_F(KeptPictureTest, ThePictureIsKeptOnceTwoFramesDrewTheSameAndShowsAsDrawn)
{
    Draw();
    EXPECT_FALSE(background->Kept().picture) << "one frame is no proof that it stands still";
    DrawUntilKept();
    Draw();
    EXPECT_TRUE(Shows(40, 40, Red));
    EXPECT_TRUE(Shows(230, 50, Color::White()));
    EXPECT_TRUE(Shows(140, 100, Blue));
}

// The kept picture replaces what lay there with the very pixels that drawing gave, their cover too: a translucent
// ground and box laid over the white that each frame begins with stay as translucent as drawn, not blended over it.
TEST_F(KeptPictureTest, TheKeptPictureLaysTheVeryPixelsDrawnTheirCoverToo)
{
    background->SetBackgroundColor(Blue.WithAlpha(0.5f));
    box->SetColor(Red.WithAlpha(0.25f));
    Draw();
    Draw();
    const Bitmap drawn = Graphics::ScreenTexture().DeviceSurface().Read();
    ASSERT_TRUE(background->Kept().picture);
    Draw();
    const Bitmap laid = Graphics::ScreenTexture().DeviceSurface().Read();
    EXPECT_EQ(laid.pixels, drawn.pixels);
    EXPECT_LT(laid.pixels.front().a, 255) << "the ground drawn translucent";
}

// Each change to what it would draw shows in the very next frame.
TEST_F(KeptPictureTest, ACameraThatKeepsItsPictureDrawsAfreshWhenWhatItSeesChanges)
{
    const Asset<Texture> green = Texture::FromPixels(Bitmap(4, 4, Color32::From(Green)));
    const Asset<Material> tinted = Material::Create();
    constexpr Color Darker{1, 0.5f, 1};
    struct Change {
        const char* what;
        std::function<void()> make;
        int x, y;
        Color expected;
    };
    const std::vector<Change> changes = {
        {"a colour", [&] { box->SetColor(Green); }, 40, 40, Green},
        {"a place", [&] { box->GetComponent<RectTransform>()->SetOffsets({100, 20}, {160, 80}); }, 130, 50, Green},
        {"the clear colour", [&] { background->SetBackgroundColor(Red); }, 40, 40, Red},
        {"a picture drawn into", [&] { Blit(&*green, *picture); }, 230, 50, Green},
        {"a material", [&] { box->SetMaterial(tinted); }, 130, 50, Green},
        {"a material's colour", [&] { tinted->SetColor(Material::ColorProperty, Darker); }, 130, 50, {0, 0.5f, 0}},
        {"the screen's size", [&] { Screen::SetResolution(ScreenWidth / 2, ScreenHeight / 2, false); }, 20, 20, Red},
    };
    for (const Change& change : changes) {
        DrawUntilKept();
        change.make();
        Draw();
        EXPECT_TRUE(Shows(change.x, change.y, change.expected)) << change.what;
    }
}

TEST_F(KeptPictureTest, ACameraThatDrawsMeshesKeepsNothing)
{
    const Ref<GameObject> object = GameObject::Create("Mesh");
    object->SetLayer(BackgroundLayer);
    object->GetTransform()->SetPosition({0, 0, 500});
    const Ref<MeshRenderer> renderer = object->AddComponent<MeshRenderer>();
    renderer->SetSharedMesh(MakeBox({20, 20, 1}));
    renderer->SetMaterial(Material::Create(std::string(ShaderNames::Unlit)));
    Draw();
    Draw();
    EXPECT_FALSE(background->Kept().picture) << "meshes may move in ways that their lists do not show";
}

// A camera over the background that keeps what it draws, a half-clear box and an opaque one, while the background
// beneath it changes.
class KeptLayerTest : public KeptPictureTest {
protected:
    KeptLayerTest()
    {
        background->SetKeepsPicture(false);
        over->SetKeepsPicture(true);
        over->SetClearMode(ClearMode::Depth);
        over->SetDepth(1);
        over->SetCullingMask(1 << OverLayer);
        const Ref<Canvas> panels = AddCanvas(1);
        panels->GetGameObject()->SetLayer(OverLayer);
        panels->SetRenderMode(RenderMode::ScreenSpaceCamera);
        panels->SetWorldCamera(over);
        for (const Ref<Image>& panel :
             {AddBox(panels, {20, 100, 60, 60}, HalfRed), AddBox(panels, {200, 100, 60, 60}, Green)})
            panel->GetGameObject()->SetLayer(OverLayer);
        glass = panels->GetGameObject()->GetComponentsInChildren<Image>().front();
    }

    void DrawUntilLayerKept()
    {
        Draw();
        Draw();
        ASSERT_TRUE(over->Kept().picture);
        ASSERT_EQ(over->Kept().shows, over->Kept().lastDrawn);
    }

    static constexpr int OverLayer = 11;
    static constexpr Color HalfRed{1, 0, 0, 0.5f};
    Ref<Camera> over = GameObject::Create("Camera")->AddComponent<Camera>();
    Ref<Image> glass;
};

TEST_F(KeptLayerTest, ACameraThatDrawsOverAnotherLaysWhatItKeptOverWhatLiesBehindInEachFrame)
{
    DrawUntilLayerKept();
    for (const Color behind : {Blue, Color::White(), Blue}) {
        background->SetBackgroundColor(behind);
        Draw();
        EXPECT_TRUE(Shows(50, 130, {(1 + behind.r) / 2, behind.g / 2, behind.b / 2})) << "through the glass";
        EXPECT_TRUE(Shows(230, 130, Green)) << "the opaque panel";
        EXPECT_TRUE(Shows(140, 130, behind)) << "between the panels";
        EXPECT_TRUE(Shows(40, 40, Red)) << "the background's own box";
    }
    glass->SetColor(Green);
    Draw();
    EXPECT_TRUE(Shows(50, 130, Green)) << "a change shows in the next frame";
}

// The glass slides along in every frame, as a gauge over a figure does while the view turns: no two frames draw the
// same, and each shows what drawing the whole layer would.
TEST_F(KeptLayerTest, ALayerThatChangesInAFewPlacesInEveryFrameIsDrawnAnewThereAlone)
{
    constexpr float Slide = 16;
    const Ref<RectTransform> place = glass->GetComponent<RectTransform>();
    const auto slide = [&] {
        place->SetOffsets(place->OffsetMin() + Vector2(Slide, 0), place->OffsetMax() + Vector2(Slide, 0));
    };
    Draw();
    slide();
    Draw();
    ASSERT_TRUE(over->Kept().picture) << "two frames nearly alike are proof enough";
    // A mark in the kept picture where nothing changes stays there: only where the glass moves is it drawn anew.
    Gl::Device::Get().Clear(over->Kept().picture->DeviceSurface(), {224, 124, 8, 8}, Blue);
    for (int step = 0; step < 3; ++step) {
        slide();
        Draw();
        const int left = static_cast<int>(place->OffsetMin().x);
        EXPECT_TRUE(Shows(left + 30, 130, {0.5f, 0, 0.5f})) << "the glass where it now stands, step " << step;
        EXPECT_TRUE(Shows(left - 4, 130, Blue)) << "where it stood, step " << step;
        EXPECT_TRUE(Shows(210, 110, Green)) << "the opaque panel, step " << step;
        EXPECT_TRUE(Shows(228, 128, Blue)) << "the mark, step " << step;
    }
}

TEST_F(KeptLayerTest, ALayerThatChangesAllOverIsDrawnWhole)
{
    DrawUntilLayerKept();
    Gl::Device::Get().Clear(over->Kept().picture->DeviceSurface(), {224, 124, 8, 8}, Blue);
    glass->GetComponent<RectTransform>()->SetOffsets({0, 0}, {ScreenWidth, ScreenHeight});
    Draw();
    EXPECT_TRUE(Shows(228, 128, Green)) << "the opaque panel over the glass, drawn whole";
    EXPECT_TRUE(Shows(140, 60, {0.5f, 0, 0.5f})) << "the glass over the background";
}

TEST_F(KeptLayerTest, TrianglesThatBlendOtherwiseThanOverWhatLiesBehindAreDrawnEveryFrame)
{
    glass->SetMaterial(Material::Create("default", BlendMode::Add));
    Draw();
    Draw();
    Draw();
    EXPECT_FALSE(over->Kept().picture) << "added apart, they would darken what they add to";
    EXPECT_TRUE(Shows(50, 130, {0.5f, 0, 1}));
}

} // namespace
} // namespace Engine::Testing
