#include "engine/graphics/PictureStack.h"

#include "engine/graphics/DrawList.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/RenderTexture.h"
#include "tests/support/DrawnPicture.h"
#include "tests/support/EngineTest.h"

#include <glm/gtc/matrix_transform.hpp>

#include <gmock/gmock.h>

#include <algorithm>

namespace Engine::Testing {
namespace {

constexpr int Side = 96;
constexpr PixelRect View{0, 0, Side, Side};

// A picture whose texels all differ, with its own colours along each edge, so that a texel of a neighbour in a
// stack, or one taken from the wrong layer or reduction, shows where it is filtered.
Asset<Texture> Picture(int width, int height, std::uint8_t seed, std::uint8_t alpha = 255)
{
    Bitmap bitmap(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const bool isEdge = x == 0 || y == 0 || x == width - 1 || y == height - 1;
            bitmap.At(x, y) = {static_cast<std::uint8_t>(seed + x * 9), static_cast<std::uint8_t>(y * 13),
                               static_cast<std::uint8_t>(isEdge ? 255 - seed : seed / 2), alpha};
        }
    }
    return Texture::FromPixels(bitmap);
}

class PictureStackTest : public EngineTest {
protected:
    struct Drawn {
        const Texture* picture;
        Rect area;
        std::uint8_t level = 0;
        Rect uvs = WholeTexture;
    };

    // Each picture stretched over its area, which magnifies its edges, through a material of the default shader or
    // without one.
    static DrawList ListOf(const std::vector<Drawn>& draws, const Material* material)
    {
        DrawList list;
        list.Begin(glm::orthoLH(0.0f, float(Side), 0.0f, float(Side), -10.0f, 10.0f), View);
        for (const Drawn& draw : draws) {
            VertexList quad;
            AddQuad(quad, draw.area, draw.uvs, Color32::White());
            list.Add(quad, Matrix4(1), {.texture = draw.picture, .material = material, .mipLevel = draw.level});
        }
        return list;
    }

    // A material draws each picture alone, as it draws without a stack.
    Asset<Material> alone = Material::Create("default");
};

// Pictures of different sizes share a layer's size, each in its corner, with its far edges magnified: a texel of the
// layer beyond them, not its own edge's, would show there.
TEST_F(PictureStackTest, PicturesThatFitOneLayerSizeDrawInOneCallAndAsEachDrawsAlone)
{
    const Asset<Texture> first = Picture(8, 6, 10, 200);
    const Asset<Texture> second = Picture(5, 7, 90, 120);
    const Asset<Texture> filling = Picture(8, 8, 130, 180);
    // Its first reduction is as large as the first, but it is a picture of another kind and stacks apart.
    const Asset<Texture> reduced = Picture(16, 12, 170, 160);
    const Asset<Texture> opaque = Picture(3, 6, 40);
    const std::vector<Drawn> draws = {
        {first.Get(), {2, 2, 30, 25}},     {second.Get(), {40, 3, 27, 33}},     {first.Get(), {70, 5, 20, 40}},
        {second.Get(), {75, 60, 17, 30}},  {reduced.Get(), {4, 50, 30, 22}, 1}, {opaque.Get(), {40, 50, 31, 29}},
        {filling.Get(), {40, 82, 50, 13}},
    };
    const DrawList stacked = ListOf(draws, nullptr);
    const DrawList eachAlone = ListOf(draws, alone.Get());

    EXPECT_EQ(stacked.Batches().size(), 3) << "the translucent pictures, the reduced one and the opaque one";
    EXPECT_EQ(std::ranges::max(stacked.Batches(), {}, &DrawList::Batch::count).count, 5 * VerticesPerQuad);
    EXPECT_EQ(eachAlone.Batches().size(), 5);
    EXPECT_TRUE(DrawnPicture(stacked, Side, Side).pixels == DrawnPicture(eachAlone, Side, Side).pixels);
}

// Texture coordinates past a picture's far edges read its edge, as they do where it is drawn alone, and not the rest of
// its layer in the stack; those before its near edges read its first texels, the layer's own edge.
TEST_F(PictureStackTest, APictureDrawnPastItsEdgesReadsItsEdgesAsItDoesAlone)
{
    const Asset<Texture> stacked = Picture(6, 5, 70, 220);
    const Asset<Texture> other = Picture(7, 4, 150, 220);
    const std::vector<Drawn> draws = {
        {other.Get(), {2, 2, 20, 20}},
        {stacked.Get(), {30, 2, 60, 40}, 0, {0, 0, 1.5f, 1.5f}},
        {stacked.Get(), {2, 50, 40, 40}, 0, {-0.5f, -0.5f, 1.5f, 1.5f}},
    };
    EXPECT_TRUE(DrawnPicture(ListOf(draws, nullptr), Side, Side).pixels ==
                DrawnPicture(ListOf(draws, alone.Get()), Side, Side).pixels);
}

// A stack starts small and grows as pictures join it; those drawn before it grew keep their pixels.
TEST_F(PictureStackTest, AStackGrowsToHoldEveryPictureOfItsKind)
{
    const int stacksBefore = PictureStack::Count();
    std::vector<Asset<Texture>> pictures;
    std::vector<Drawn> draws;
    for (int index = 0; index < 9; ++index) {
        pictures.push_back(Picture(6, 5, static_cast<std::uint8_t>(20 * index), 230));
        draws.push_back({pictures.back().Get(), {2 + 10.0f * static_cast<float>(index), 30, 9, 40}});
        if (index == 2)
            DrawnPicture(ListOf(draws, nullptr), Side, Side);
    }
    const DrawList stacked = ListOf(draws, nullptr);
    EXPECT_EQ(stacked.Batches().size(), 1);
    EXPECT_EQ(PictureStack::Count(), stacksBefore + 1);
    EXPECT_TRUE(DrawnPicture(stacked, Side, Side).pixels ==
                DrawnPicture(ListOf(draws, alone.Get()), Side, Side).pixels);
}

TEST_F(PictureStackTest, AnUnloadedPictureLeavesItsLayerToAnotherThatDrawsItsOwnPixels)
{
    const int stacksBefore = PictureStack::Count();
    Asset<Texture> leaving = Picture(10, 10, 30, 210);
    const Asset<Texture> staying = Picture(10, 10, 60, 210);
    const Asset<Texture> coming = Picture(10, 10, 220, 210);
    DrawnPicture(ListOf({{leaving.Get(), {0, 0, 40, 40}}, {staying.Get(), {50, 0, 40, 40}}}, nullptr), Side, Side);
    EXPECT_EQ(PictureStack::Count(), stacksBefore + 1);

    const std::optional<PictureStack::Place> left = PictureStack::PlaceOf(*leaving, 0);
    ASSERT_TRUE(left.has_value());
    leaving.Get()->Unload();
    const std::optional<PictureStack::Place> taken = PictureStack::PlaceOf(*coming, 0);
    ASSERT_TRUE(taken.has_value());
    EXPECT_EQ(taken->stack, left->stack);
    EXPECT_EQ(taken->layer, left->layer);

    const std::vector<Drawn> after = {{coming.Get(), {0, 0, 40, 40}}, {staying.Get(), {50, 0, 40, 40}}};
    EXPECT_TRUE(DrawnPicture(ListOf(after, nullptr), Side, Side).pixels ==
                DrawnPicture(ListOf(after, alone.Get()), Side, Side).pixels);

    for (const Asset<Texture>& each : {staying, coming})
        each.Get()->Unload();
    EXPECT_EQ(PictureStack::Count(), stacksBefore) << "a stack left empty goes";
}

TEST_F(PictureStackTest, PicturesThatMayChangeRepeatOrAreLargeDrawAlone)
{
    const Asset<Texture> large = Picture(PictureStack::LargestSide + 1, 4, 1);
    const RenderTexture drawnInto(8, 8);
    EXPECT_FALSE(PictureStack::PlaceOf(*large, 0).has_value());
    EXPECT_TRUE(PictureStack::PlaceOf(*large, 1).has_value()) << "its first reduction is small enough";
    EXPECT_FALSE(PictureStack::PlaceOf(drawnInto, 0).has_value());

    const Asset<Texture> small = Picture(8, 8, 1);
    DrawList list;
    list.Begin(Matrix4(1), View);
    VertexList quad;
    AddQuad(quad, {0, 0, 1, 1}, WholeTexture, Color32::White());
    list.Add(quad, Matrix4(1), {.texture = small.Get(), .mipLevel = 0, .repeats = true});
    list.Add(quad, Matrix4(1), {.texture = small.Get()});
    for (const DrawList::Batch& batch : list.Batches())
        EXPECT_EQ(batch.state.texture, small.Get());
}

} // namespace
} // namespace Engine::Testing
