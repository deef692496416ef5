#include "engine/graphics/DrawnAreas.h"

#include <glm/gtc/matrix_transform.hpp>

#include <gmock/gmock.h>

namespace Engine::Testing {
namespace {

constexpr PixelRect View{0, 0, 256, 128};

// A list whose world is its view's pixels, as a canvas's, filled as for a filter that runs where it drew.
DrawList FlatList()
{
    DrawList list;
    list.Begin(glm::orthoLH(0.0f, 256.0f, 0.0f, 128.0f, -10.0f, 10.0f), View, DrawList::Joining::WithTheLastOnly);
    return list;
}

// Each in a batch of its own: neighbours that draw alike would share one.
void AddBox(DrawList& list, const Rect& area)
{
    VertexList quad;
    AddQuad(quad, area, WholeTexture, Color32::White());
    list.Add(quad, Matrix4(1), {.repeats = list.Batches().size() % 2 == 1});
}

TEST(DrawnAreasTest, BoxesGrowByTheMarginWithinTheViewAndThoseThatMeetAreJoined)
{
    DrawList list = FlatList();
    AddBox(list, {32, 32, 16, 16});
    AddBox(list, {56, 32, 16, 16});
    AddBox(list, {192, 96, 80, 16});
    using testing::UnorderedElementsAre;
    EXPECT_THAT(DrawnAreas(list, 2),
                UnorderedElementsAre(PixelRect{30, 30, 20, 20}, PixelRect{54, 30, 20, 20}, PixelRect{190, 94, 66, 20}));
    EXPECT_THAT(DrawnAreas(list, 4), UnorderedElementsAre(PixelRect{28, 28, 48, 24}, PixelRect{188, 92, 68, 24}))
        << "the first two now touch";
    AddBox(list, {40, 40, 160, 8});
    EXPECT_THAT(DrawnAreas(list, 0), UnorderedElementsAre(PixelRect{32, 32, 168, 16}, PixelRect{192, 96, 64, 16}))
        << "a bar joins the first two";
}

TEST(DrawnAreasTest, AMeshCountsByItsBoxAndItsShadowByTheBoxLaidFlat)
{
    DrawList list;
    const Matrix4 worldToClip = glm::perspectiveLH(glm::radians(60.0f), 2.0f, 0.1f, 100.0f) *
                                glm::lookAtLH(Vector3(0, 1, -5), Vector3(0, 1, 0), Vector3(0, 1, 0));
    list.Begin(worldToClip, View);
    list.AddMesh({.worldLow = {-0.2f, 0.5f, -0.2f}, .worldHigh = {0.2f, 1.5f, 0.2f}});
    const std::vector<PixelRect> standing = DrawnAreas(list, 0);
    ASSERT_EQ(standing.size(), 1);
    EXPECT_GT(standing[0].x, 100);
    EXPECT_LT(standing[0].x + standing[0].width, 156);
    EXPECT_GT(standing[0].y, 20) << "well above the ground";

    Matrix4 ontoTheGround(1);
    ontoTheGround[1][1] = 0;
    list.Begin(worldToClip, View);
    list.AddMesh({.pass = MeshPass::GroundShadow,
                  .projection = ontoTheGround,
                  .worldLow = {-0.2f, 0.5f, -0.2f},
                  .worldHigh = {0.2f, 1.5f, 0.2f}});
    const std::vector<PixelRect> shadow = DrawnAreas(list, 0);
    ASSERT_EQ(shadow.size(), 1);
    EXPECT_LT(shadow[0].y + shadow[0].height, standing[0].y) << "the shadow lies on the ground, below her";

    list.Begin(worldToClip, View);
    list.AddMesh({.worldLow = {-1, 0, -6}, .worldHigh = {1, 2, -4}});
    EXPECT_THAT(DrawnAreas(list, 0), testing::ElementsAre(View)) << "reaches behind the eye";
}

TEST(DrawnAreasTest, RoundingGrowsIntoTheViewAndStopsAtItsSize)
{
    struct Case {
        PixelRect rect;
        PixelRect rounded;
    };
    const Case cases[] = {
        {{10, 10, 20, 30}, {10, 10, 64, 64}},
        {{240, 100, 16, 20}, {192, 64, 64, 64}},
        {{0, 0, 130, 90}, {0, 0, 192, 128}},
        {{0, 0, 256, 128}, {0, 0, 256, 128}},
    };
    for (const Case& test : cases)
        EXPECT_EQ(RoundedWithin(test.rect, View, 64), test.rounded) << test.rect.x << " " << test.rect.y;
}

} // namespace
} // namespace Engine::Testing
