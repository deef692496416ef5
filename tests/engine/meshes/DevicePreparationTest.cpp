#include "engine/meshes/DevicePreparation.h"
#include "engine/canvas/Image.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Shader.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture.h"
#include "engine/graphics/gl/Surface.h"
#include "tests/engine/meshes/MeshTest.h"

#include <gmock/gmock.h>

namespace Engine::Testing {
namespace {

class DevicePreparationTest : public MeshTest {
protected:
    // A picture of stripes, still encoded as a loaded one is, so that it is shrunk through its reductions.
    static Asset<Texture> Stripes()
    {
        constexpr int Size = 64;
        Bitmap stripes(Size, Size, Color32::From(Red));
        for (int y = 0; y < Size; ++y)
            for (int x = 0; x < Size; x += 2)
                stripes.At(x, y) = Color32::From(Green);
        return Texture::FromEncoded(stripes.EncodePng());
    }

    // A striped grid drawn at a third of its picture's size, with an outline from its hull, under an inactive child.
    struct Scene {
        Ref<GameObject> root;
        Ref<GameObject> holder;
        Asset<Mesh> mesh;
        Asset<Mesh> hull;
        Asset<Texture> picture;
        // An image's picture, beside the mesh.
        Asset<Texture> shown;
    };

    // On a canvas of its own below the holder as well, in a corner of the screen.
    static void AddCanvasImage(const Scene& scene)
    {
        const Ref<Canvas> own = AddCanvas(1);
        own->GetGameObject()->SetParent(scene.holder);
        constexpr float Side = 32;
        const Ref<Image> image = Add<Image>(own, {0, 0, Side, Side});
        image->SetSprite(Sprite::Create(scene.shown));
    }

    static Scene StripedGrid()
    {
        Scene scene{.root = GameObject::Create("Root"),
                    .mesh = MakeGrid({20, 20}, 2, 2),
                    .hull = MakeGrid({20, 20}),
                    .picture = Stripes(),
                    .shown = Stripes()};
        scene.mesh->SetOutlineHull(scene.hull, 1);
        const Asset<Material> material = Material::Create(std::string(ShaderNames::Toon));
        material->SetColor("_ShadowColor", Color::White());
        material->SetFloat("_Outline_Width", 1);
        material->SetTexture(Material::MainTextureProperty, scene.picture);
        const Ref<MeshRenderer> renderer = AddRenderer<MeshRenderer>(scene.mesh, material);
        scene.holder = GameObject::Create("Holder", scene.root);
        scene.holder->SetActive(false);
        renderer->GetGameObject()->SetParent(scene.holder);
        AddCanvasImage(scene);
        return scene;
    }
};

// What a scene draws goes to the device before any camera sees it, active or not, and draws as it would have.
TEST_F(DevicePreparationTest, TheMeshesAndPicturesGoToTheDeviceAheadAndDrawAsTheyWouldHave)
{
    Scene unprepared = StripedGrid();
    unprepared.holder->SetActive(true);
    Draw();
    const Bitmap drawnAtFirstSight = picture;
    unprepared.root->DestroyNow();

    Scene prepared = StripedGrid();
    PrepareForDevice(*prepared.root);
    EXPECT_TRUE(prepared.mesh->IsOnDevice());
    EXPECT_TRUE(prepared.hull->IsOnDevice());
    EXPECT_TRUE(prepared.picture->IsOnDevice());
    EXPECT_TRUE(prepared.shown->IsOnDevice());
    // The image is drawn at half its picture's size, through its first reduction.
    EXPECT_TRUE(prepared.shown->DeviceSurface().HasReductions());
    prepared.holder->SetActive(true);
    Draw();
    EXPECT_EQ(DifferingPixels(picture, drawnAtFirstSight), 0);
    EXPECT_GT(CoveredInRow(90), 0);
}

} // namespace
} // namespace Engine::Testing
