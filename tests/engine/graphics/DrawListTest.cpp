#include "engine/graphics/DrawList.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Texture.h"
#include "engine/graphics/gl/Surface.h"
#include "tests/support/DrawnPicture.h"
#include "tests/support/EngineTest.h"

#include <glm/gtc/matrix_transform.hpp>

#include <gmock/gmock.h>

#include <functional>
#include <vector>

namespace Engine::Testing {
namespace {

constexpr int Side = 128;
constexpr PixelRect View{0, 0, Side, Side};
constexpr int Cards = 6;
constexpr float CardPitch = 20;
constexpr Vector2 CardSize{16, 24};

Asset<Texture> Plain(Color32 color)
{
    return Texture::FromPixels(Bitmap(4, 4, color));
}

// A row of cards, as a list shows them: each a frame, its own picture, a translucent sheen over the picture and a
// badge, the frames, sheens and badges shared by all.
class DrawListTest : public EngineTest {
protected:
    void AddCard(DrawList& list, int index, Vector2 at, const DrawState& around = {}) const
    {
        Add(list, {at.x, at.y, CardSize.x, CardSize.y}, WithTexture(around, frame.Get()));
        Add(list, {at.x + 2, at.y + 2, 12, 16}, WithTexture(around, arts[static_cast<std::size_t>(index)].Get()));
        Add(list, {at.x + 2, at.y + 10, 12, 8}, WithTexture(around, sheen.Get()), {255, 255, 255, 160});
        Add(list, {at.x + 10, at.y + 18, 5, 5}, WithTexture(around, badge.Get()));
    }

    static DrawState WithTexture(DrawState state, const Texture* texture)
    {
        state.texture = texture;
        return state;
    }

    static void Add(DrawList& list, const Rect& area, const DrawState& state, Color32 color = Color32::White())
    {
        VertexList quad;
        AddQuad(quad, area, WholeTexture, color);
        list.Add(quad, Matrix4(1), state);
    }

    static DrawList Begun(DrawList::Joining joining)
    {
        DrawList list;
        list.Begin(glm::orthoLH(0.0f, float(Side), 0.0f, float(Side), -10.0f, 10.0f), View, joining);
        return list;
    }

    // The same triangles in both lists, the one joining batches across others and the other only with the last.
    std::pair<DrawList, DrawList> Both(const std::function<void(DrawList&)>& fill) const
    {
        std::pair lists{Begun(DrawList::Joining::AcrossOthers), Begun(DrawList::Joining::WithTheLastOnly)};
        fill(lists.first);
        fill(lists.second);
        return lists;
    }

    static void ExpectSamePicture(const std::pair<DrawList, DrawList>& lists)
    {
        const Bitmap joined = DrawnPicture(lists.first, Side, Side);
        const Bitmap inOrder = DrawnPicture(lists.second, Side, Side);
        ASSERT_EQ(joined.pixels.size(), inOrder.pixels.size());
        EXPECT_TRUE(joined.pixels == inOrder.pixels) << "the batches drew over one another in another order";
    }

    Asset<Texture> frame = Plain({200, 180, 90, 255});
    Asset<Texture> sheen = Plain({255, 255, 255, 120});
    Asset<Texture> badge = Plain({220, 40, 40, 255});
    std::vector<Asset<Texture>> arts = [] {
        std::vector<Asset<Texture>> made;
        for (int index = 0; index < Cards; ++index)
            made.push_back(Plain({static_cast<std::uint8_t>(40 * index), 90, 200, 255}));
        return made;
    }();
};

TEST_F(DrawListTest, CardsApartShareTheirFramesSheensAndBadgesAndLookAsDrawnInOrder)
{
    const auto lists = Both([&](DrawList& list) {
        for (int index = 0; index < Cards; ++index)
            AddCard(list, index, {4 + index * CardPitch, 10});
    });
    EXPECT_EQ(lists.second.Batches().size(), 4u * Cards);
    EXPECT_EQ(lists.first.Batches().size(), 3u + Cards) << "one for each shared picture and one for each card's own";
    ExpectSamePicture(lists);
}

// A batch over two cards far apart does not hold the pixels between them: a card drawn there later still joins the
// shared pictures' batches before it.
TEST_F(DrawListTest, ACardBetweenTwoDimmedOnesDrawnAfterThemSharesTheirBatches)
{
    const Asset<Texture> dim = Plain({0, 0, 0, 128});
    const auto lists = Both([&](DrawList& list) {
        for (const int index : {0, 2, 1}) {
            const Vector2 at{4 + static_cast<float>(index) * CardPitch, 10};
            AddCard(list, index, at);
            if (index != 1)
                Add(list, {at.x, at.y, CardSize.x, CardSize.y}, {.texture = dim.Get()});
        }
    });
    EXPECT_EQ(lists.first.Batches().size(), 4u + 3u) << "the frames, sheens, badges and dims, and each card's own";
    ExpectSamePicture(lists);
}

// Whatever may touch the same pixels keeps its order: cards that lie over their neighbours, a card under a stencil
// mask and one clipped, and a layer that reads the picture beneath it, which nothing passes.
TEST_F(DrawListTest, WhatMayTouchTheSamePixelsKeepsItsOrder)
{
    const Asset<Material> frosted = Material::Create("monochrome");
    const auto lists = Both([&](DrawList& list) {
        for (int index = 0; index < Cards / 2; ++index)
            AddCard(list, index, {4 + index * CardSize.x * 0.6f, 10 + index * 3.5f});
        for (int index = Cards / 2; index < Cards; ++index)
            AddCard(list, index, {40 + index * CardPitch, 10});
        const DrawState masked{.maskDepth = 1};
        Add(list, {4, 60, 40, 30}, {.maskRole = MaskRole::Open});
        AddCard(list, 0, {30, 70}, masked);
        Add(list, {4, 60, 40, 30}, {.maskRole = MaskRole::Close});
        AddCard(list, 1, {60, 62}, {.clip = PixelRect{60, 62, 10, 30}});
        Add(list, {0, 56, 128, 8}, {.material = frosted.Get()});
        AddCard(list, 2, {90, 60});
        AddCard(list, 3, {92.5f, 61.5f});
    });
    EXPECT_LT(lists.first.Batches().size(), lists.second.Batches().size());
    ExpectSamePicture(lists);
}

// A triangle behind the eye may touch any pixel: joined to a batch whose every box is taken, it has the batch hold
// them all, so that a picture drawn after it, which would pass that batch, stays after it.
TEST_F(DrawListTest, NothingPassesABatchThatATriangleBehindTheEyeJoined)
{
    Matrix4 behindTheEye(1);
    behindTheEye[3][3] = -1;
    for (const bool isBehind : {false, true}) {
        const auto lists = Both([&](DrawList& list) {
            Add(list, {4, 4, 12, 16}, {.texture = arts[0].Get()});
            for (int index = 0; index < 17; ++index)
                Add(list, {4 + 7.0f * static_cast<float>(index), 10, 5, 5}, {.texture = badge.Get()});
            VertexList quad;
            AddQuad(quad, {40, 40, 5, 5}, WholeTexture, Color32::White());
            list.Add(quad, isBehind ? behindTheEye : Matrix4(1), {.texture = badge.Get()});
            Add(list, {100, 100, 12, 16}, {.texture = arts[0].Get()});
        });
        EXPECT_EQ(lists.first.Batches().size(), isBehind ? 3u : 2u) << "behind the eye: " << isBehind;
        ExpectSamePicture(lists);
    }
}

TEST_F(DrawListTest, TrianglesAddedAfterTheListWasReadStillJoinTheirBatch)
{
    const auto lists = Both([&](DrawList& list) {
        AddCard(list, 0, {4, 10});
        AddCard(list, 1, {24, 10});
        EXPECT_FALSE(list.Vertices().empty());
        AddCard(list, 2, {44, 10});
    });
    EXPECT_EQ(lists.first.Batches().size(), 3u + 3u);
    ExpectSamePicture(lists);
}

// A batch whose vertices share one colour hands it to the pixels as it is; one more colour anywhere in it, or a quad
// shaded from one colour to another, is interpolated as before.
TEST_F(DrawListTest, OnlyABatchWhoseEveryVertexHasOneColourTakesItAsItIs)
{
    constexpr Color32 Red{200, 40, 40, 255};
    constexpr Color32 Blue{40, 40, 200, 255};
    DrawList list = Begun(DrawList::Joining::AcrossOthers);
    Add(list, {4, 4, 20, 20}, {}, Red);
    Add(list, {40, 4, 20, 20}, {}, Red);
    ASSERT_EQ(list.Batches().size(), 1u);
    EXPECT_TRUE(list.Batches()[0].hasOneColor);
    Add(list, {80, 4, 20, 20}, {}, Blue);
    ASSERT_EQ(list.Batches().size(), 1u);
    EXPECT_FALSE(list.Batches()[0].hasOneColor);

    DrawList shaded = Begun(DrawList::Joining::AcrossOthers);
    VertexList quad;
    AddQuad(quad, {0, 40, Side, 40}, WholeTexture, Red);
    for (Vertex& vertex : quad)
        vertex.color = vertex.position.x > 0 ? Blue : Red;
    shaded.Add(quad, Matrix4(1), {});
    EXPECT_FALSE(shaded.Batches()[0].hasOneColor);
    // Halfway across, in either triangle, it is halfway from the one colour to the other; each triangle in the colour
    // of one of its corners would be red or blue there.
    const Bitmap picture = DrawnPicture(shaded, Side, Side);
    for (const int row : {50, 70}) {
        const Color32 middle = picture.At(Side / 2, row);
        EXPECT_NEAR(middle.r, 120, 8) << "row " << row;
        EXPECT_NEAR(middle.b, 120, 8) << "row " << row;
    }
}

// A picture white all over adds nothing to the colours it is drawn in, so without a material its triangles are drawn
// in their colours alone; a picture with one pixel off white, or one see-through, is still read.
TEST_F(DrawListTest, AWhitePictureWithoutAMaterialLeavesTheTrianglesInTheirOwnColours)
{
    const Asset<Texture> white = Plain(Color32::White());
    const Asset<Material> material = Material::Create("default");
    const struct {
        Asset<Texture> picture;
        const Material* material;
        bool isRead;
    } cases[] = {
        {white, nullptr, false},
        {Plain({255, 255, 254, 255}), nullptr, true},
        {Plain({255, 255, 255, 254}), nullptr, true},
        {white, material.Get(), true},
    };
    for (const auto& test : cases) {
        DrawList list = Begun(DrawList::Joining::AcrossOthers);
        Add(list, {4, 4, 40, 40}, {.texture = test.picture.Get(), .material = test.material}, {200, 40, 40, 160});
        ASSERT_EQ(list.Batches().size(), 1u);
        EXPECT_EQ(list.Batches()[0].state.texture != nullptr, test.isRead) << test.picture->DeviceSurface().IsWhite();
    }
}

// A frame's clear middle would leave what lies under it as it is, so its quad is drawn as the ring around it: the
// same picture, at any reduction, or showing part of the frame. Not where the middle has a texel that shows, nor
// through a material, whose shader may draw anything there, nor for a mask, whose stencil every pixel marks, nor
// turned.
TEST_F(DrawListTest, AFramesClearMiddleIsLeftUndrawnForTheSamePicture)
{
    constexpr int FrameSide = 64;
    constexpr int Border = 6;
    const auto framed = [](bool dotted) {
        Bitmap bitmap(FrameSide, FrameSide, {200, 160, 60, 255});
        for (int y = Border; y < FrameSide - Border; ++y) {
            for (int x = Border; x < FrameSide - Border; ++x)
                bitmap.At(x, y) = y == Border + 1 ? Color32{90, 40, 20, 120} : Color32{0, 0, 0, 0};
        }
        if (dotted)
            bitmap.At(FrameSide / 2, FrameSide / 2 - 1) = {255, 255, 255, 2};
        return Texture::FromPixels(bitmap);
    };
    const Asset<Texture> frameOnly = framed(false);
    const Asset<Texture> dotted = framed(true);
    const Asset<Texture> ground = [] {
        Bitmap bitmap(Side, Side);
        for (int y = 0; y < Side; ++y) {
            for (int x = 0; x < Side; ++x)
                bitmap.At(x, y) = {static_cast<std::uint8_t>(x * 2), static_cast<std::uint8_t>(y * 2), 90, 255};
        }
        return Texture::FromPixels(bitmap);
    }();
    const Asset<Material> material = Material::Create("default");
    constexpr Rect LeftHalf{0, 0, 0.5f, 1};
    const struct {
        const char* what;
        const Texture* picture;
        DrawState state;
        Rect uv = WholeTexture;
        float turn = 0;
        bool isRing = true;
    } cases[] = {
        {"stretched", frameOnly.Get(), {.mipLevel = 0}},
        {"at a reduction", frameOnly.Get(), {.mipLevel = 1}},
        {"turned, whose ring's edges would round otherwise",
         frameOnly.Get(),
         {.mipLevel = 0},
         WholeTexture,
         0.4f,
         false},
        {"its left half", frameOnly.Get(), {.mipLevel = 0}, LeftHalf},
        {"with a faint texel in the middle", dotted.Get(), {.mipLevel = 0}, WholeTexture, 0, false},
        {"through a material", frameOnly.Get(), {.material = material.Get(), .mipLevel = 0}, WholeTexture, 0, false},
        {"opening a mask", frameOnly.Get(), {.mipLevel = 0, .maskRole = MaskRole::Open}, WholeTexture, 0, false},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        const Matrix4 turned =
            glm::rotate(glm::translate(Matrix4(1), {Side / 2.0f, Side / 2.0f, 0}), test.turn, {0, 0, 1}) *
            glm::translate(Matrix4(1), {-Side / 2.0f, -Side / 2.0f, 0});
        const auto drawn = [&](const Material* frameMaterial) {
            DrawList list = Begun(DrawList::Joining::AcrossOthers);
            Add(list, {0, 0, Side, Side}, {.texture = ground.Get(), .mipLevel = 0});
            DrawState state = WithTexture(test.state, test.picture);
            state.material = state.material ? state.material : frameMaterial;
            VertexList quad;
            AddQuad(quad, {10, 14, 100, 90}, test.uv, Color32::White());
            list.Add(quad, turned, state);
            return list;
        };
        const DrawList list = drawn(nullptr);
        const DrawList inFull = drawn(material.Get());
        EXPECT_EQ(list.Vertices().size() > 12u, test.isRing) << list.Vertices().size() << " vertices";
        const Bitmap ringed = DrawnPicture(list, Side, Side);
        EXPECT_TRUE(ringed.pixels == DrawnPicture(inFull, Side, Side).pixels) << "the picture differs from the quad's";
    }
}

} // namespace
} // namespace Engine::Testing
