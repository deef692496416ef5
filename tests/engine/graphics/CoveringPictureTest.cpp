/*
 * Checks which batch of a draw list the device may start from because it hides what was drawn
 * before it, and that starting there changes no pixel. Each scene is built twice: once without a
 * material, where batches may be skipped, and once through a material, where none is. The second
 * is the reference that the first must match exactly. A further test moves the view away from its
 * target's corner, and another adds a mesh to the list.
 */
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Texture.h"
#include "engine/graphics/gl/Device.h"
#include "tests/support/DrawnPicture.h"
#include "tests/support/EngineTest.h"

#include <glm/gtc/matrix_transform.hpp>

#include <gmock/gmock.h>

#include <functional>
#include <optional>

namespace Engine::Testing {
namespace {

constexpr int Side = 64;
constexpr PixelRect View{0, 0, Side, Side};
constexpr Rect WholeView{0, 0, Side, Side};
// The height is negative, so v starts at 1 and runs down to 0 over the quad.
constexpr Rect UpsideDown{0, 1, 1, -1};

// A picture whose every pixel differs from its neighbours, so that one out of place or out of order shows.
Asset<Texture> Ramp(int width, int height, std::uint8_t alpha = 255)
{
    Bitmap bitmap(width, height);
    for (int y = 0; y < height; ++y) {
        // At 4 a step the colours reach 252 at the 64th pixel, so the byte does not wrap at any
        // size used here; a wider picture would repeat itself.
        for (int x = 0; x < width; ++x)
            bitmap.At(x, y) = {static_cast<std::uint8_t>(x * 4), static_cast<std::uint8_t>(y * 4), 90, alpha};
    }
    return Texture::FromPixels(bitmap);
}

// A background, a picture over it that may cover the view, and a badge on top: as home draws the chosen background,
// a favourite's own over it, and the interface.
class CoveringPictureTest : public EngineTest {
protected:
    // The defaults describe a cover that hides the view whole, given an opaque texture, so a case
    // names only what it changes.
    struct Cover {
        const Texture* texture;
        Rect area = WholeView;
        Rect uv = WholeTexture;
        Color32 color = Color32::White();
        std::optional<PixelRect> clip;
        bool opensMaskBefore = false;
        float turn = 0;
    };

    // The order of the calls fixes the batch numbers that the cases expect: background 0, cover 1,
    // badge 2. With a mask, its opening comes between the background and the cover, and its
    // closing before the badge. The material goes to both the background and the cover, since
    // either could hide the view.
    void Fill(DrawList& list, const Cover& cover, const Material* coverMaterial) const
    {
        list.Begin(glm::orthoLH(0.0f, float(Side), 0.0f, float(Side), -10.0f, 10.0f), View);
        Add(list, WholeView, {.texture = background.Get(), .material = coverMaterial});
        if (cover.opensMaskBefore)
            Add(list, {8, 8, 20, 20}, {.maskRole = MaskRole::Open});
        // Read from the right: the view's centre is moved to the origin, turned there and moved
        // back, so that the cover turns in place. A turn of 0 leaves it where it was.
        const Matrix4 turned =
            glm::rotate(glm::translate(Matrix4(1), {Side / 2.0f, Side / 2.0f, 0}), cover.turn, {0, 0, 1}) *
            glm::translate(Matrix4(1), {-Side / 2.0f, -Side / 2.0f, 0});
        Add(list, cover.area, {.texture = cover.texture, .material = coverMaterial, .mipLevel = 0, .clip = cover.clip},
            cover.uv, cover.color, turned);
        if (cover.opensMaskBefore)
            Add(list, {8, 8, 20, 20}, {.maskRole = MaskRole::Close});
        Add(list, {40, 40, 12, 12}, {.texture = badge.Get()});
    }

    static void Add(DrawList& list, const Rect& area, const DrawState& state, const Rect& uv = WholeTexture,
                    Color32 color = Color32::White(), const Matrix4& placed = Matrix4(1))
    {
        VertexList quad;
        AddQuad(quad, area, uv, color);
        list.Add(quad, placed, state);
    }

    // Opaque, and stretched from 32 pixels to the view's 64, so it can itself be the covering
    // batch when the picture over it cannot.
    Asset<Texture> background = Ramp(Side / 2, Side / 2);
    Asset<Texture> badge = Ramp(8, 8, 200);
    Asset<Texture> cover = Ramp(Side, Side);
    Asset<Texture> smallCover = Ramp(Side / 4, Side / 4);
    Asset<Texture> translucent = Ramp(Side, Side, 180);
    // The same picture through a material, which the device never takes for opaque: all of the list is drawn.
    Asset<Material> plain = Material::Create("default");
};

TEST_F(CoveringPictureTest, WhatAPictureCoversWholeIsLeftUndrawnAndThePictureIsTheSame)
{
    struct Case {
        const char* what;
        Cover cover;
        // The batch from which drawing starts: the picture's, or else the background's, which covers the view too.
        std::optional<std::size_t> covering;
    };
    // Batch numbers in the order in which Fill adds them.
    constexpr std::size_t Picture = 1;
    constexpr std::size_t Background = 0;
    const std::vector<Case> cases = {
        {"a picture as large as the view, shown as it stands", {.texture = cover.Get()}, Picture},
        {"a tinted one, drawn", {.texture = cover.Get(), .color = {250, 240, 230, 255}}, Picture},
        {"an upside-down one, drawn", {.texture = cover.Get(), .uv = UpsideDown}, Picture},
        {"a smaller picture stretched over the view", {.texture = smallCover.Get()}, Picture},
        {"one reaching past the view", {.texture = cover.Get(), .area = {-10, -4, Side + 20, Side + 9}}, Picture},
        {"one short of the view by a pixel", {.texture = cover.Get(), .area = {0, 0, Side - 1, Side}}, Background},
        {"a translucent one", {.texture = translucent.Get()}, Background},
        {"one in a translucent colour", {.texture = cover.Get(), .color = {255, 255, 255, 254}}, Background},
        {"a clipped one", {.texture = cover.Get(), .clip = PixelRect{0, 0, Side, Side / 2}}, Background},
        {"one after a mask was opened", {.texture = cover.Get(), .opensMaskBefore = true}, std::nullopt},
        {"one turned, which leaves corners",
         {.texture = cover.Get(), .area = {-40, -40, Side + 80, Side + 80}, .turn = 0.3f},
         Background},
    };
    // Both lists hold the same triangles and states but for the material, so a differing pixel
    // comes from what was skipped.
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        DrawList list;
        Fill(list, each.cover, nullptr);
        DrawList inFull;
        Fill(inFull, each.cover, plain.Get());
        // If the reference skipped batches too, both pictures could be wrong alike and still
        // match.
        ASSERT_FALSE(Gl::Device::CoveringBatch(inFull).has_value());
        EXPECT_EQ(Gl::Device::CoveringBatch(list), each.covering);
        const Bitmap drawn = DrawnPicture(list, Side, Side);
        EXPECT_TRUE(drawn.pixels == DrawnPicture(inFull, Side, Side).pixels)
            << "the picture differs from the one drawn in full";
    }
}

// A camera's view may lie anywhere in its target: the picture that covers it fills that view and nothing else.
TEST_F(CoveringPictureTest, ACoveringPictureFillsAViewBesideTheCornerOfItsTarget)
{
    // The view spans 32 to 96 across and 16 to 80 up in a target of 128 by 128, so it touches no
    // side. A cover that ignored the view's offset, or spilled over its edges, would change pixels
    // that the reference leaves alone.
    constexpr PixelRect Beside{Side / 2, Side / 4, Side, Side};
    const auto drawn = [&](const Material* material) {
        DrawList list;
        list.Begin(glm::orthoLH(0.0f, float(Side), 0.0f, float(Side), -10.0f, 10.0f), Beside);
        Add(list, WholeView, {.texture = cover.Get(), .material = material});
        Add(list, {40, 40, 12, 12}, {.texture = badge.Get()});
        return DrawnPicture(list, 2 * Side, 2 * Side);
    };
    EXPECT_TRUE(drawn(nullptr).pixels == drawn(plain.Get()).pixels);
}

TEST_F(CoveringPictureTest, AListOfMeshesIsDrawnInFull)
{
    DrawList list;
    // Without the mesh this is the first of the cases above, whose covering batch is 1; the mesh
    // alone makes the answer empty.
    Fill(list, {.texture = cover.Get()}, nullptr);
    list.AddMesh({});
    EXPECT_FALSE(Gl::Device::CoveringBatch(list).has_value());
}

} // namespace
} // namespace Engine::Testing
