/*
 * Renders boxes and a grid through one or more cameras and checks the pixels that reach the
 * screen. Layers and culling masks decide which camera sees which box, and depth decides the order
 * in which the cameras draw, so each expected colour names the camera it came from. Two small
 * components count calls, to show when listeners run and which views really draw. The pixel
 * offsets rest on one unit being one pixel, with the centre at (160, 90).
 */
#include "engine/canvas/RawImage.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Shader.h"
#include "tests/engine/meshes/MeshTest.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace Engine::Testing {
namespace {

using CameraTest = MeshTest;

constexpr int CharacterLayer = 8;

Asset<Material> Unlit(Color color)
{
    const Asset<Material> material = Material::Create(std::string(ShaderNames::Unlit));
    material->SetColor(Material::ColorProperty, color);
    return material;
}

// A camera of its own at the main one's place, into a texture of that size.
Ref<Camera> AddTextureCamera(const Camera& main, int width, int height)
{
    const Ref<Camera> added = GameObject::Create("Chara Camera")->AddComponent<Camera>();
    added->CopyFrom(main);
    added->GetTransform()->SetPosition(main.GetTransform()->Position());
    added->SetTargetTexture(MakeAsset<RenderTexture>(width, height));
    return added;
}

TEST_F(CameraTest, ThreeCamerasDrawIntoTexturesThatACanvasShows)
{
    const std::array<Color, 3> colors = {Red, Green, Blue};
    for (int index = 0; index < 3; ++index) {
        const auto box = AddRenderer<MeshRenderer>(MakeBox({60, 60, 1}), Unlit(colors[index]));
        box->GetGameObject()->SetLayer(CharacterLayer + index);
        const Ref<Camera> view = AddTextureCamera(*camera, ScreenWidth, ScreenHeight);
        // Each view sees one layer alone: bits 8, 9 and 10 for the three boxes, which all stand at
        // the same place.
        view->SetCullingMask(1 << (CharacterLayer + index));
        view->SetClearMode(ClearMode::SolidColor);
        Add<RawImage>(canvas, {index * 100.0f + 10, 40, 80, 80})->SetTexture(view->TargetTexture());
    }
    // The main camera sees no box itself, so a colour on the screen can only have come through a
    // texture.
    camera->SetCullingMask(0);
    Draw();
    // Each picture shows its own box at its centre, and the black around it.
    for (int index = 0; index < 3; ++index) {
        // The pictures are 80 wide and start at 10, 110 and 210, which puts their centres at 50,
        // 150 and 250; the second point is 2 pixels inside a corner.
        EXPECT_TRUE(Shows(index * 100 + 50, 80, colors[static_cast<std::size_t>(index)])) << index;
        EXPECT_TRUE(Shows(index * 100 + 12, 42, Color::Black())) << index;
    }
}

TEST_F(CameraTest, ACameraThatClearsOnlyDepthDrawsOverTheOneBeforeInItsViewport)
{
    AddRenderer<MeshRenderer>(MakeBox({300, 160, 1}), Unlit(Red), {0, 0, 50})->GetGameObject()->SetLayer(1);
    AddRenderer<MeshRenderer>(MakeBox({40, 40, 1}), Unlit(Green))->GetGameObject()->SetLayer(2);
    camera->SetCullingMask(1 << 1);
    const Ref<Camera> front = GameObject::Create("Front")->AddComponent<Camera>();
    front->CopyFrom(*camera);
    front->GetTransform()->SetPosition(camera->GetTransform()->Position());
    front->SetCullingMask(1 << 2);
    front->SetDepth(1);
    front->SetClearMode(ClearMode::Depth);
    front->SetViewport({0.5f, 0, 0.5f, 1});
    // The viewport is half as wide but as high as the screen, so this size keeps one unit to a
    // pixel. The green box then reaches 20 pixels from 240, and 270 lies outside it.
    front->SetOrthographicSize(ScreenHeight / 2.0f);
    Draw();
    EXPECT_TRUE(Shows(160 - 30, 90, Red));
    EXPECT_TRUE(Shows(240, 90, Green)) << "the right half's centre";
    EXPECT_TRUE(Shows(240 + 30, 90, Red)) << "what the first camera drew stays";
}

// The camera's own view stays the same throughout, so the box can vanish only because the culling
// matrix leaves it out, and it must return once that is reset.
TEST_F(CameraTest, ACullingMatrixDecidesWhatIsLeftOut)
{
    AddRenderer<MeshRenderer>(MakeBox({20, 20, 1}), Unlit(Red), {-100, 0, 0});
    Draw();
    EXPECT_TRUE(Shows(60, 90, Red));
    // A view that looks the other way sees nothing of it.
    camera->SetCullingMatrix(glm::scale(camera->WorldToClip(), Vector3(1, 1, -1)) *
                             glm::translate(Matrix4(1.0f), Vector3(0, 0, 400)));
    Draw();
    EXPECT_TRUE(Shows(60, 90, Color::Black()));
    camera->ResetCullingMatrix();
    Draw();
    EXPECT_TRUE(Shows(60, 90, Red));
}

// Counts the frames in which its camera drew, and moves the camera first.
class Prepares : public Component, public CameraListener {
public:
    // The move has to count in the very frame it is made in, so the camera's view must be worked
    // out after this call. From x 100 the box at the origin appears 100 pixels left of the centre.
    void OnPreRender(const Camera& camera) override
    {
        ++count;
        camera.GetTransform()->SetPosition({100, 0, -200});
    }

    int count = 0;
};

TEST_F(CameraTest, ListenersOnTheCamerasObjectPrepareItJustBeforeItDraws)
{
    AddRenderer<MeshRenderer>(MakeBox({20, 20, 1}), Unlit(Red));
    const Ref<Prepares> listener = camera->GetGameObject()->AddComponent<Prepares>();
    Draw();
    EXPECT_EQ(listener->count, 1);
    EXPECT_TRUE(Shows(160 - 100, 90, Red));
}

// Counts the views that draw it.
class CountedBox : public MeshRenderer {
public:
    // Raised once for each view that draws the box, so a camera that is skipped leaves it as it
    // was. The call to the base keeps the box visible.
    void Draw(DrawList& list) override
    {
        ++draws;
        MeshRenderer::Draw(list);
    }

    int draws = 0;
};

// The cameras that a frame draws, by name, in their order.
std::vector<std::string> DrawnCameraNames()
{
    std::vector<std::string> names;
    for (const Camera* drawn : Graphics::DrawnCameras())
        names.push_back(drawn->GetGameObject()->Name());
    return names;
}

TEST_F(CameraTest, ACameraThatALaterOneWipesAwayDrawsNothingUnlessItIsHeard)
{
    const auto box = AddRenderer<CountedBox>(MakeBox({20, 20, 1}), Unlit(Red));
    // It draws later, covers the whole screen and sees nothing, so all that the first camera would
    // draw is lost under its blue, and that camera can be left out.
    const Ref<Camera> wipe = GameObject::Create("Wipe")->AddComponent<Camera>();
    wipe->SetDepth(1);
    wipe->SetCullingMask(0);
    wipe->SetBackgroundColor(Blue);
    Draw();
    EXPECT_EQ(box->draws, 0);
    EXPECT_TRUE(Shows(160, 90, Blue));
    EXPECT_EQ(DrawnCameraNames(), std::vector<std::string>{"Wipe"});

    // What hears the first camera draw may depend on it; a wipe over part of the screen leaves the rest.
    const Ref<Prepares> listener = camera->GetGameObject()->AddComponent<Prepares>();
    Draw();
    EXPECT_EQ(box->draws, 1);
    EXPECT_EQ(listener->count, 1);
    EXPECT_EQ(DrawnCameraNames(), (std::vector<std::string>{camera->GetGameObject()->Name(), "Wipe"}));
    // With the listener gone, only the uncovered left half still gives the first camera a reason
    // to draw. The camera stays at x 100, where the listener put it.
    listener->DestroyComponentNow();
    wipe->SetViewport({0.5f, 0, 0.5f, 1});
    Draw();
    EXPECT_EQ(box->draws, 2);
    EXPECT_TRUE(Shows(160 - 100, 90, Red)) << "where the listener moved the camera";
    EXPECT_TRUE(Shows(20, 90, Color::Black()));
    EXPECT_TRUE(Shows(240, 90, Blue));
}

TEST_F(CameraTest, APointLightLightsWhatIsNearItOnItsLayers)
{
    // With the main light off and shadows black, whatever the lamp does not reach comes out as
    // exactly 0. The far point is 200 units from the lamp's x, well past its range of 60.
    light->SetEnabled(false);
    const Asset<Material> toon = Material::Create(std::string(ShaderNames::Toon));
    toon->SetColor("_ShadowColor", Color::Black());
    AddRenderer<MeshRenderer>(MakeGrid({300, 100}), toon);
    const Ref<Light> lamp = GameObject::Create("Lamp")->AddComponent<Light>();
    lamp->SetType(LightType::Point);
    lamp->SetRange(60);
    lamp->GetTransform()->SetPosition({-100, 0, -20});
    Draw();
    EXPECT_GT(PixelAt(160 - 100, 90).r, 100);
    EXPECT_EQ(PixelAt(160 + 100, 90).r, 0) << "out of its range";

    // All bits but that of layer 0 are set, and the grid, which was given no other layer, is on
    // that one.
    lamp->SetCullingMask(~1);
    Draw();
    EXPECT_EQ(PixelAt(160 - 100, 90).r, 0);
}

} // namespace
} // namespace Engine::Testing
