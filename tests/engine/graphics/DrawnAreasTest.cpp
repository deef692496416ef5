/*
 * Checks the functions that turn a draw list into rectangles of pixels: where it draws, what its
 * flat triangles cover, and what changed between two frames. Most tests build a list whose world
 * units are pixels, so that expected areas can be read from the coordinates. The returned
 * rectangles are counted into a grid with one cell for each pixel of the view, and the tests then
 * ask whether a box is wholly held, left out or held twice. The tests fix what must be covered and
 * what must not, and mostly leave the exact rectangles open.
 */
#include "engine/graphics/DrawnAreas.h"

#include "engine/graphics/Material.h"
#include "engine/graphics/Shader.h"

#include <glm/gtc/matrix_transform.hpp>

#include <gmock/gmock.h>

#include <algorithm>
#include <limits>
#include <optional>

namespace Engine::Testing {
namespace {

// Its 256 by 128 pixels match the orthographic projections below, so a world unit is a pixel, with
// y counted upward.
constexpr PixelRect View{0, 0, 256, 128};

// A list whose world is its view's pixels, as a canvas's, filled as for a filter that runs where it drew.
DrawList FlatList()
{
    DrawList list;
    // Joining only with the last batch keeps the batches in the order of the calls, which the
    // alternating state in AddBox and the triangle order in the mask test rely on.
    list.Begin(glm::orthoLH(0.0f, 256.0f, 0.0f, 128.0f, -10.0f, 10.0f), View, DrawList::Joining::WithTheLastOnly);
    return list;
}

// Each in a batch of its own: neighbours that draw alike would share one.
void AddBox(DrawList& list, const Rect& area)
{
    VertexList quad;
    AddQuad(quad, area, WholeTexture, Color32::White());
    // The flag alternates with the number of batches, false for the first box, true for the second
    // and so on, so that a box never has the state of the batch just before it.
    list.Add(quad, Matrix4(1), {.repeats = list.Batches().size() % 2 == 1});
}

// How many of the rectangles hold each pixel of the view.
std::vector<int> Coverage(const std::vector<PixelRect>& rects)
{
    // One cell a pixel, row after row. The rectangles must lie within the view, as the index is
    // not checked: one reaching past the right side would count in the next row.
    std::vector<int> counts(static_cast<std::size_t>(View.width * View.height), 0);
    for (const PixelRect& rect : rects) {
        for (int y = rect.y; y < rect.y + rect.height; ++y) {
            for (int x = rect.x; x < rect.x + rect.width; ++x)
                ++counts[static_cast<std::size_t>(y * View.width + x)];
        }
    }
    return counts;
}

// Counts the pixels of the box that at least one rectangle holds. A result equal to the box's area
// means that it is wholly covered, and 0 that it is left out. The box must lie within the view and
// have whole coordinates, or its edges are cut down to them.
int Covered(const std::vector<int>& counts, const Rect& box)
{
    int covered = 0;
    for (int y = static_cast<int>(box.y); y < static_cast<int>(box.y + box.height); ++y) {
        for (int x = static_cast<int>(box.x); x < static_cast<int>(box.x + box.width); ++x)
            covered += counts[static_cast<std::size_t>(y * View.width + x)] > 0 ? 1 : 0;
    }
    return covered;
}

TEST(DrawnAreasTest, TheAreasCoverEveryBoxAndItsMarginOnceAndLeaveTheGapsBetweenBoxesOut)
{
    // Three figures in a row, each with a blade reaching into the next one's box, and a bar under all three.
    const Rect boxes[] = {{24, 40, 40, 80}, {100, 40, 40, 80}, {176, 40, 40, 80},
                          {56, 70, 56, 6},  {132, 90, 56, 6},  {16, 8, 208, 12}};
    DrawList list = FlatList();
    for (const Rect& box : boxes)
        AddBox(list, box);
    constexpr int Margin = 3;
    const std::vector<PixelRect> areas = DrawnAreas(list, Margin);
    const std::vector<int> counts = Coverage(areas);
    EXPECT_TRUE(std::ranges::all_of(counts, [](int count) { return count <= 1; })) << "no pixel is filtered twice";
    for (const Rect& box : boxes) {
        // The first figure, 24 to 64 across and 40 to 120 up, must be covered from 21 to 67 and
        // from 37 to 123. The grown boxes all stay inside the view, as Covered needs.
        const Rect grown{box.x - Margin, box.y - Margin, box.width + 2 * Margin, box.height + 2 * Margin};
        EXPECT_EQ(Covered(counts, grown), static_cast<int>(grown.width * grown.height)) << box.x << " " << box.y;
    }
    for (const PixelRect& area : areas)
        EXPECT_EQ(area.Intersection(View), area) << "within the view";
    // With the margin, the first figure ends at 67, the second begins at 97 and the blade ends at
    // 79, so this box, 80 to 96 across and from 84 up, lies clear of them all.
    EXPECT_EQ(Covered(counts, {80, 84, 16, 40}), 0) << "above the first blade, between the first two figures";
    EXPECT_EQ(Covered(counts, {144, 36, 16, 40}), 0) << "below the second blade";
    EXPECT_EQ(Covered(counts, {0, 40, 12, 88}), 0) << "beside the first figure";
}

TEST(DrawnAreasTest, BoxesThatNearlyLineUpAreCoveredByFewRectangles)
{
    DrawList list = FlatList();
    // Left edges step from 40 to 51 and bottoms cycle through 30, 31 and 32, so cutting at each
    // edge would give many thin strips where the union is almost one rectangle.
    for (int box = 0; box < 12; ++box)
        AddBox(list, {static_cast<float>(40 + box), static_cast<float>(30 + box % 3), 60, 50});
    EXPECT_LE(DrawnAreas(list, 2).size(), 3) << "one rectangle, or a few where the grid's rows part them";
}

TEST(DrawnAreasTest, AMeshCountsByItsBoxAndItsShadowByTheBoxLaidFlat)
{
    DrawList list;
    const Matrix4 worldToClip = glm::perspectiveLH(glm::radians(60.0f), 2.0f, 0.1f, 100.0f) *
                                glm::lookAtLH(Vector3(0, 1, -5), Vector3(0, 1, 0), Vector3(0, 1, 0));
    list.Begin(worldToClip, View);
    // The eye is at height 1 and 5 units away, level with the box's middle. The box therefore
    // lands around the view's centre, at about 123 to 133 across and 52 to 76 up, and the bounds
    // below leave room around that.
    list.AddMesh({.worldLow = {-0.2f, 0.5f, -0.2f}, .worldHigh = {0.2f, 1.5f, 0.2f}});
    const std::vector<PixelRect> standing = DrawnAreas(list, 0);
    ASSERT_EQ(standing.size(), 1);
    EXPECT_GT(standing[0].x, 100);
    EXPECT_LT(standing[0].x + standing[0].width, 156);
    EXPECT_GT(standing[0].y, 20) << "well above the ground";

    // Zeroes the y of what it transforms, so the box is pressed onto the plane at height 0, which
    // the view shows at about 41 to 43 up, under the standing box.
    Matrix4 ontoTheGround(1);
    ontoTheGround[1][1] = 0;
    // Begin starts the list anew; with the standing mesh still in it, the area would reach above
    // that mesh's middle.
    list.Begin(worldToClip, View);
    list.AddMesh({.pass = MeshPass::GroundShadow,
                  .projection = ontoTheGround,
                  .worldLow = {-0.2f, 0.5f, -0.2f},
                  .worldHigh = {0.2f, 1.5f, 0.2f}});
    const std::vector<PixelRect> shadow = DrawnAreas(list, 0);
    ASSERT_EQ(shadow.size(), 1);
    EXPECT_LT(shadow[0].y + shadow[0].height, standing[0].y + standing[0].height / 2)
        << "the shadow lies on the ground, below her";

    list.Begin(worldToClip, View);
    // The box runs from 6 to 4 units before the origin and the eye is at 5, so some corners have
    // no place on the screen. The whole view is the answer that cannot miss a pixel.
    list.AddMesh({.worldLow = {-1, 0, -6}, .worldHigh = {1, 2, -4}});
    EXPECT_THAT(DrawnAreas(list, 0), testing::ElementsAre(View)) << "reaches behind the eye";
}

// A figure with an arm held out: her boxes, one for each bone, cover her and the arm, and leave the corner under the
// arm out, which the one box around all of her holds.
TEST(DrawnAreasTest, AMeshWithBoxesOfItsOwnCountsByThoseBoxes)
{
    DrawList list = FlatList();
    const WorldBox body{.low = {40, 10, 0}, .high = {70, 110, 0}};
    const WorldBox arm{.low = {70, 90, 0}, .high = {200, 110, 0}};
    // The body is listed twice, and the mesh is added in two passes, so the same pixels are
    // claimed several times and must still be held by one rectangle.
    const std::array cover{body, arm, body};
    MeshDraw draw{.worldLow = body.low, .worldHigh = arm.high};
    // The function captures the boxes by value, so it does not depend on the local array whenever
    // the list runs it.
    draw.cover = list.AddCover([cover] { return std::vector<WorldBox>(cover.begin(), cover.end()); });
    list.AddMesh(draw);
    draw.pass = MeshPass::Outline;
    list.AddMesh(draw);
    const std::vector<int> counts = Coverage(DrawnAreas(list, 0));
    EXPECT_TRUE(std::ranges::all_of(counts, [](int count) { return count <= 1; }));
    EXPECT_EQ(Covered(counts, {40, 10, 30, 100}), 3000);
    EXPECT_EQ(Covered(counts, {70, 90, 130, 20}), 2600);
    // This corner, 112 to 176 across and 10 to 74 up, is well inside the mesh's overall box of 40
    // to 200 by 10 to 110, so it would be covered if the boxes were ignored. It stays 42 pixels
    // from the body and 16 from the arm.
    EXPECT_EQ(Covered(counts, {112, 10, 64, 64}), 0) << "under the arm";
}

// A figure whose parts' outlines stand out as far as their materials say: she covers as far as the widest of them
// and the pixels that an outline may draw past that, whichever of her parts is drawn first.
TEST(DrawnAreasTest, AMeshCountsAsFarAsItsWidestOutline)
{
    DrawList list = FlatList();
    MeshDraw draw{.worldLow = {100, 40, 0}, .worldHigh = {140, 80, 0}};
    list.AddMesh(draw);
    draw.pass = MeshPass::Outline;
    // Keeps the materials alive after the loop, until DrawnAreas has read the list that refers to
    // them.
    std::vector<Asset<Material>> outlines;
    // The widest is neither first nor last, so taking the width of either end's part would fall
    // short.
    for (const float width : {2.0f, 9.0f, 4.0f}) {
        outlines.push_back(Material::Create());
        outlines.back()->SetFloat("_Outline_Width", width);
        draw.material = outlines.back().Get();
        list.AddMesh(draw);
    }
    const std::vector<int> counts = Coverage(DrawnAreas(list, 0));
    // 9 pixels of the widest outline and 5 past it make 14. The outermost pixels that must be held
    // are then 86 on the left, 153 on the right and 93 at the top.
    constexpr int PastTheWidest = 9 + 5;
    EXPECT_EQ(Covered(counts, {100 - PastTheWidest, 60, 1, 1}), 1) << "left";
    EXPECT_EQ(Covered(counts, {140 + PastTheWidest - 1, 60, 1, 1}), 1) << "right";
    EXPECT_EQ(Covered(counts, {120, 80 + PastTheWidest - 1, 1, 1}), 1) << "above";
}

// Clip-space points, as the view's pixels over a view of 256 by 128: x and y run from -1 to 1 across it.
TEST(DrawnAreasTest, ThePixelsUnderPointsAreTheirBoxOutToWholePixelsWithinTheView)
{
    const auto points = [](std::initializer_list<Vector4> at) {
        std::vector<DrawList::ClipVertex> vertices;
        for (const Vector4& position : at)
            vertices.push_back({.position = position});
        return vertices;
    };
    // Ordering comparisons with NaN are false, so a box gathered by minimum and maximum alone
    // could leave such a point out unnoticed. The case below expects the whole view instead.
    constexpr float Nothing = std::numeric_limits<float>::quiet_NaN();
    const struct {
        const char* what;
        std::vector<DrawList::ClipVertex> points;
        std::optional<PixelRect> pixels;
    } cases[] = {
        {"within", points({{-0.5f, 0, 0, 1}, {0.01f, 0.5f, 0, 1}}), PixelRect{64, 64, 66, 32}},
        {"as far at another depth", points({{-1, 0, 0, 2}, {0.02f, 1, 0, 2}}), PixelRect{64, 64, 66, 32}},
        {"beyond the view's sides", points({{-3, -0.5f, 0, 1}, {5, 0, 0, 1}}), PixelRect{0, 32, 256, 32}},
        {"one behind the eye", points({{0, 0, 0, 1}, {0, 0, 0, -1}}), View},
        {"one no number", points({{0, 0, 0, 1}, {Nothing, 0, 0, 1}}), View},
        {"none", {}, std::nullopt},
    };
    // For the first case, x of -0.5 is pixel 64 and 0.01 is 129.28, which goes out to 130, hence a
    // width of 66; y from 0 to 0.5 is 64 to 96. The second case has w of 2, and dividing by it
    // gives the same points.
    for (const auto& [what, at, pixels] : cases)
        EXPECT_EQ(PixelsUnder(at, View), pixels) << what;
}

TEST(DrawnAreasTest, TheFlatCoverHoldsEachTriangleWithinItsClipAndLeavesTheRestOfItsBatchsBoxOut)
{
    DrawList list = FlatList();
    // Both quads go in with one call and so share a batch, whose box would run from 10 to 230
    // across and take in the empty space between them.
    VertexList apart;
    AddQuad(apart, {10, 10, 20, 20}, WholeTexture, Color32::White());
    AddQuad(apart, {200, 90, 30, 30}, WholeTexture, Color32::White());
    list.Add(apart, Matrix4(1), {});
    VertexList clipped;
    AddQuad(clipped, {100, 10, 60, 60}, WholeTexture, Color32::White());
    // The clip keeps only 120 to 140 of the quad's 100 to 160, so 20 by 60 pixels, 1200, remain.
    list.Add(clipped, Matrix4(1), {.clip = PixelRect{120, 0, 20, 128}});
    constexpr int Step = 16;
    const std::vector<int> counts = Coverage(FlatCover(list, Step));
    EXPECT_TRUE(std::ranges::all_of(counts, [](int count) { return count <= 1; })) << "no pixel is laid down twice";
    EXPECT_EQ(Covered(counts, {10, 10, 20, 20}), 400);
    EXPECT_EQ(Covered(counts, {200, 90, 30, 30}), 900);
    EXPECT_EQ(Covered(counts, {120, 10, 20, 60}), 1200);
    // These boxes, and the one below, stay clear even if the drawn edges are moved out to
    // multiples of 16: the first quad then ends at 32, the clipped one spans 112 to 144 and the
    // second quad begins at 192.
    EXPECT_EQ(Covered(counts, {40, 40, 60, 40}) + Covered(counts, {150, 20, 40, 40}), 0)
        << "between the first batch's two quads";
    EXPECT_EQ(Covered(counts, {100, 10, 10, 60}), 0) << "clipped away";
}

TEST(DrawnAreasTest, RoundingGrowsIntoTheViewAndStopsAtItsSize)
{
    // The second case shows the shift: 64 pixels from 240 would end at 304, past the view's 256,
    // so the rectangle starts at 192 instead, and its y goes from 100 to 64 likewise. In the
    // third, 130 by 90 grows to the next multiples, 192 by 128.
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

// A frame's boxes, each a quad of its own colour in the overlay's way: neighbours of one state share a batch.
std::vector<FlatPiece> PiecesOf(const std::vector<std::pair<Rect, Color32>>& boxes)
{
    DrawList list;
    list.Begin(glm::orthoLH(0.0f, 256.0f, 0.0f, 128.0f, -10.0f, 10.0f), View);
    for (const auto& [area, color] : boxes) {
        VertexList quad;
        AddQuad(quad, area, WholeTexture, color);
        list.Add(quad, Matrix4(1), {});
    }
    // A list of plain quads must have pieces; if it had none, value() would throw and the test
    // would fail here.
    return FlatPieces(list).value();
}

TEST(DrawnAreasTest, TheChangedAreasHoldWhatEitherFrameDrawsAloneOrInAnotherOrder)
{
    constexpr Color32 Red{255, 0, 0, 255};
    constexpr Color32 Clear{0, 0, 0, 128};
    constexpr int Step = 8;
    // The edges of these boxes are all multiples of the step, 8, so rounding to it cannot spill
    // from a changed box into a kept one.
    const std::pair<Rect, Color32> background{{0, 0, 256, 128}, Color32::White()};
    const std::pair<Rect, Color32> left{{16, 16, 16, 16}, Red};
    const std::pair<Rect, Color32> middle{{112, 48, 24, 24}, Clear};
    const std::pair<Rect, Color32> right{{200, 80, 16, 16}, Red};
    const std::pair<Rect, Color32> overMiddle{{120, 56, 24, 24}, Red};
    const std::pair<Rect, Color32> moved{{40, 16, 16, 16}, Red};
    struct Case {
        const char* what;
        std::vector<std::pair<Rect, Color32>> before;
        std::vector<std::pair<Rect, Color32>> now;
        // What must be drawn anew, and what must not.
        std::vector<Rect> changed;
        // Pixels in neither list are left open. Where two overlapping boxes change places, only
        // the 16 by 16 pixels they share have to be drawn anew, and the rest of each box may go
        // either way.
        std::vector<Rect> kept;
    };
    const std::vector<Case> cases = {
        {"the same", {background, left, middle, right}, {background, left, middle, right}, {}, {{0, 0, 256, 128}}},
        {"one moved",
         {background, left, middle, right},
         {background, moved, middle, right},
         {left.first, moved.first},
         {middle.first, right.first}},
        {"one dropped before others",
         {background, left, middle, right},
         {background, middle, right},
         {left.first},
         {middle.first, right.first}},
        {"one added", {background, middle}, {background, middle, right}, {right.first}, {middle.first, left.first}},
        {"a colour",
         {background, left, middle},
         {background, {left.first, Clear}, middle},
         {left.first},
         {middle.first}},
        {"two that overlap drawn the other way round",
         {background, middle, overMiddle},
         {background, overMiddle, middle},
         {{120, 56, 16, 16}},
         {left.first, right.first}},
    };
    // An area must hold both the old and the new place of a moved box, as the old one has to show
    // the background again. A dropped box shifts the numbers of the pieces after it, and those
    // must still count as unchanged.
    for (const Case& test : cases) {
        const std::vector<int> counts = Coverage(ChangedAreas(PiecesOf(test.before), PiecesOf(test.now), View, Step));
        for (const Rect& area : test.changed)
            EXPECT_EQ(Covered(counts, area), area.width * area.height) << test.what;
        for (const Rect& area : test.kept)
            EXPECT_EQ(Covered(counts, area), 0) << test.what;
    }
}

// A list draws a box as early as it may go, which can be between a mask's opening and its closing, where what the
// mask holds needs its mark in the stencil: the list is drawn from no piece there, only from one after the close.
TEST(DrawnAreasTest, APieceBetweenAMasksOpeningAndItsClosingIsNotOutsideMasks)
{
    DrawList list = FlatList();
    const auto add = [&](const Rect& area, std::uint8_t maskDepth, MaskRole maskRole) {
        VertexList quad;
        AddQuad(quad, area, WholeTexture, Color32::White());
        list.Add(quad, Matrix4(1), {.maskDepth = maskDepth, .maskRole = maskRole});
    };
    add({0, 0, 16, 16}, 0, MaskRole::Content);
    add({32, 0, 64, 64}, 0, MaskRole::Open);
    // Has no mask depth and lies beside the mask's area, yet it comes between the opening and the
    // closing, and that order alone decides.
    add({128, 0, 16, 16}, 0, MaskRole::Content);
    add({40, 8, 16, 16}, 1, MaskRole::Content);
    add({32, 0, 64, 64}, 0, MaskRole::Close);
    add({160, 0, 16, 16}, 0, MaskRole::Content);
    const std::vector<FlatPiece> pieces = FlatPieces(list).value();
    ASSERT_EQ(pieces.size(), 12U);
    // Each quad gives two triangles, so the six quads make twelve entries in the order added. Only
    // the first quad and the one after the closing are outside; the opening and closing quads
    // themselves are not.
    const std::vector<bool> expected = {true, true, false, false, false, false, false, false, false, false, true, true};
    for (std::size_t index = 0; index < pieces.size(); ++index)
        EXPECT_EQ(pieces[index].isOutsideMasks, expected[index]) << "triangle " << index;
}

TEST(DrawnAreasTest, AListWithAShaderThatReadsWhatLiesBehindHasNoPieces)
{
    const Asset<Material> material = Material::Create("frosted");
    // Makes sure that the empty result below is due to the backdrop, which a shader without this
    // flag would not show.
    ASSERT_TRUE(material->GetShader().readsBackdrop);
    DrawList list = FlatList();
    VertexList quad;
    AddQuad(quad, {0, 0, 16, 16}, WholeTexture, Color32::White());
    list.Add(quad, Matrix4(1), {.material = &*material});
    EXPECT_FALSE(FlatPieces(list)) << "what it draws changes with what lies around it";
}

TEST(DrawnAreasTest, TheJoinedCoverHoldsEveryRectangleInFewRectanglesThatShareNoPixel)
{
    // The first two share the pixels from 8 to 16 both ways; the other four lie apart from them
    // and from each other.
    const std::vector<PixelRect> rects = {{0, 0, 16, 16},  {8, 8, 16, 16},    {200, 0, 16, 16},
                                          {0, 96, 16, 16}, {232, 96, 16, 16}, {100, 40, 8, 8}};
    // A limit of 1 forces a single rectangle around everything, 3 forces some distant ones
    // together, and 8 exceeds the six given, so that only their overlap calls for joining.
    for (const std::size_t most : {std::size_t{1}, std::size_t{3}, std::size_t{8}}) {
        const std::vector<PixelRect> joined = JoinedCover(rects, most);
        EXPECT_LE(joined.size(), most);
        const std::vector<int> counts = Coverage(joined);
        EXPECT_TRUE(std::ranges::all_of(counts, [](int count) { return count <= 1; })) << most;
        for (const PixelRect& rect : rects) {
            const Rect area(static_cast<float>(rect.x), static_cast<float>(rect.y), static_cast<float>(rect.width),
                            static_cast<float>(rect.height));
            EXPECT_EQ(Covered(counts, area), rect.width * rect.height) << most;
        }
    }
    EXPECT_EQ(JoinedCover(rects, 8).size(), 5u) << "only the two that overlap are joined";
    // One rectangle around all six spans 248 by 112, or 27776 pixels, which is less than the 32768
    // that each further rectangle is said to cost here, so joining pays even across the gaps.
    EXPECT_EQ(JoinedCover(rects, 8, 256 * 128).size(), 1u) << "all are joined where each rectangle costs a view";
}

} // namespace
} // namespace Engine::Testing
