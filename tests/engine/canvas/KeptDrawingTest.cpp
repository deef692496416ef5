#include "engine/canvas/KeptDrawing.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/KeptSheet.h"
#include "engine/canvas/Mask.h"
#include "engine/canvas/Text.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/gl/Surface.h"
#include "tests/support/CanvasTest.h"

#include <gmock/gmock.h>

#include <functional>

namespace Engine::Testing {
namespace {

// A card of a list: a half-clear ground, a portrait over it, a round badge and a number, kept as one picture, in a
// clipped view that a group fades.
class KeptDrawingTest : public CanvasTest {
protected:
    static constexpr Rect CardArea{40, 30, 64, 84};
    // A card drawn as layers and as a picture may differ by this much in a channel where two half-clear layers
    // meet: each blend rounds to the nearest step, and the picture's blends are not the screen's.
    static constexpr int Rounding = 2;

    KeptDrawingTest()
    {
        view = AddBox(canvas, {10, 10, 200, 150}, Color::Clear());
        view->GetGameObject()->AddComponent<RectMask>();
        fade = view->GetGameObject()->AddComponent<CanvasGroup>();
        card = AddBox(view, CardArea, Color{0.2f, 0.3f, 0.8f, 0.7f});
        portrait = AddBox(card, {6, 20, 52, 52}, Color{0.9f, 0.8f, 0.6f, 0.6f});
        badge = Add<Image>(card, {40, 56, 20, 20});
        badge->SetSprite(Disc());
        badge->SetColor(Red);
        number = Add<Text>(card, {4, 2, 56, 16});
        number->SetText("26");
        number->SetFontSize(14);
        portrait->SetMaterial(shade);
        kept = card->GetGameObject()->AddComponent<KeptDrawing>();
    }

    static Asset<Sprite> Disc()
    {
        constexpr int Side = 32;
        Bitmap bitmap(Side, Side);
        for (int y = 0; y < Side; ++y) {
            for (int x = 0; x < Side; ++x)
                bitmap.At(x, y) = std::hypot(x - 15.5, y - 15.5) < 16 ? Color32::White() : Color32{};
        }
        return Sprite::Create(Texture::FromEncoded(bitmap.EncodePng()));
    }

    // Two frames running the same: the second keeps the picture.
    void DrawUntilKept()
    {
        Draw();
        Draw();
        ASSERT_NE(kept->Picture(), nullptr);
    }

    std::uint64_t PictureStamp() const { return kept->Picture()->DeviceSurface().ChangeStamp(); }

    void MoveCard(Vector2 by)
    {
        card->GetRectTransform()->SetAnchoredPosition(card->GetRectTransform()->AnchoredPosition() + by);
    }

    // What the screen shows with the card drawn as its layers, all else as it is.
    Bitmap DrawnAsLayers()
    {
        kept->SetEnabled(false);
        Draw();
        Bitmap layers = picture;
        kept->SetEnabled(true);
        return layers;
    }

    // The most that any channel of any pixel differs by.
    static int MostApart(const Bitmap& first, const Bitmap& second)
    {
        int most = 0;
        for (int y = 0; y < first.height; ++y) {
            for (int x = 0; x < first.width; ++x)
                most = std::max(most, ChannelDistance(first.At(x, y), second.At(x, y)));
        }
        return most;
    }

    Ref<Image> view;
    Ref<CanvasGroup> fade;
    Ref<Image> card;
    Ref<Image> portrait;
    Ref<Image> badge;
    Ref<Text> number;
    Ref<KeptDrawing> kept;
    Asset<Material> shade = Material::Create();
};

TEST_F(KeptDrawingTest, AMoveByWholePixelsLaysTheKeptPictureDownWithoutDrawingIt)
{
    const Bitmap layersBefore = DrawnAsLayers();
    DrawUntilKept();
    EXPECT_LE(MostApart(picture, layersBefore), Rounding);

    for (const Vector2 by : {Vector2{0, 7}, Vector2{12, -3}, Vector2{0, 40}}) {
        DrawUntilKept();
        const std::uint64_t stamp = PictureStamp();
        MoveCard(by);
        Draw();
        EXPECT_EQ(PictureStamp(), stamp) << "a move alone draws nothing anew";
        const Bitmap moved = picture;
        EXPECT_LE(MostApart(moved, DrawnAsLayers()), Rounding) << by.x << " " << by.y;
    }
    DrawUntilKept();
    EXPECT_EQ(KeptDrawing::PictureCount(), 1);
}

// Each change of what the card shows, made while its picture is kept: the first frame after it shows the change, and
// so does the picture kept anew in the next.
TEST_F(KeptDrawingTest, AnyChangeOfWhatTheCardShowsIsDrawnAnewAndNeverShownStale)
{
    const Asset<Sprite> other = Disc();
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"a material's colour", [&] { shade->SetColor("_Color", Green); }},
        {"a text", [&] { number->SetText("27"); }},
        {"a picture that arrives", [&] { portrait->SetSprite(other); }},
        {"a colour", [&] { badge->SetColor(Green); }},
        {"a tint", [&] { portrait->SetTint(Color{0.5f, 0.5f, 0.5f}); }},
        {"a part moved within", [&] { badge->GetRectTransform()->SetAnchoredPosition({30, 40}); }},
        {"a mark hidden", [&] { badge->GetGameObject()->SetActive(false); }},
        {"a group's alpha", [&] { fade->SetAlpha(0.6f); }},
    };
    for (const auto& [change, make] : changes) {
        DrawUntilKept();
        const Bitmap before = picture;
        const std::uint64_t stamp = PictureStamp();
        make();
        Draw();
        const Bitmap first = picture;
        EXPECT_GT(MostApart(first, before), Rounding) << change << " shows in its first frame";
        Draw();
        EXPECT_LE(MostApart(picture, first), Rounding) << change << ", kept";
        ASSERT_NE(kept->Picture(), nullptr) << change;
        EXPECT_NE(PictureStamp(), stamp) << change;
        const Bitmap keptAnew = picture;
        EXPECT_LE(MostApart(keptAnew, DrawnAsLayers()), Rounding) << change;
    }
}

// A fade's alpha multiplies each layer, which the picture is then kept of: laid down, it gives what the layers give,
// in every frame of the fade and once it rests half way.
TEST_F(KeptDrawingTest, AFadesAlphaOverTheKeptPictureIsWhatItIsOverTheLayers)
{
    DrawUntilKept();
    for (const float alpha : {0.9f, 0.75f, 0.6f, 0.5f, 0.5f, 0.5f}) {
        fade->SetAlpha(alpha);
        const Bitmap layers = DrawnAsLayers();
        Draw();
        Draw();
        EXPECT_LE(MostApart(picture, layers), Rounding) << alpha;
    }
    EXPECT_NE(kept->Picture(), nullptr) << "kept at rest half way";
}

// Moving by fractions of a pixel, the picture is laid down at the nearest whole pixel; once the card stands still it
// is drawn anew where it lies, to the pixels of its layers there.
TEST_F(KeptDrawingTest, ACardMovingByFractionsOfAPixelIsPlacedAtWholePixelsAndDrawnWhereItStops)
{
    DrawUntilKept();
    const std::uint64_t stamp = PictureStamp();
    for (int frame = 0; frame < 5; ++frame) {
        MoveCard({0, 2.3f});
        Draw();
        EXPECT_EQ(PictureStamp(), stamp) << frame;
    }
    Draw();
    EXPECT_NE(PictureStamp(), stamp) << "drawn anew at rest";
    const Bitmap atRest = picture;
    EXPECT_LE(MostApart(atRest, DrawnAsLayers()), Rounding);
}

// Kept as it stood, the card is laid down from its picture from the first frame of a move on: the frame that kept it
// is remembered as the one before.
TEST_F(KeptDrawingTest, TheFirstFrameOfAMoveAfterTheKeepLaysThePictureDown)
{
    DrawUntilKept();
    const std::uint64_t stamp = PictureStamp();
    MoveCard({0, 2.3f});
    Draw();
    const Bitmap moved = picture;
    EXPECT_EQ(PictureStamp(), stamp);
    EXPECT_GT(MostApart(moved, DrawnAsLayers()), Rounding) << "placed at the whole pixel, not drawn as its layers";
}

// A card that reaches past the screen's edge is drawn as layers, since the part beyond it would be missing from its
// picture once a flick brings all of it on screen.
TEST_F(KeptDrawingTest, ACardReachingPastTheScreensEdgeComesBackWhole)
{
    view->GetRectTransform()->SetOffsets({10, 10}, {210, 260});
    MoveCard({0, 110});
    Draw();
    Draw();
    EXPECT_EQ(kept->Picture(), nullptr);
    MoveCard({0, -100});
    Draw();
    const Bitmap moved = picture;
    EXPECT_LE(MostApart(moved, DrawnAsLayers()), Rounding);
}

TEST_F(KeptDrawingTest, ThePictureGoesWithTheCardAndFarOutsideTheView)
{
    DrawUntilKept();
    EXPECT_EQ(KeptDrawing::PictureCount(), 1);
    MoveCard({0, 150});
    Draw();
    EXPECT_EQ(KeptDrawing::PictureCount(), 1) << "just outside the view, it may come back in the next frame";
    MoveCard({0, 400});
    Draw();
    EXPECT_EQ(KeptDrawing::PictureCount(), 0) << "far outside";

    MoveCard({0, -550});
    DrawUntilKept();
    card->GetGameObject()->SetActive(false);
    Step();
    EXPECT_EQ(KeptDrawing::PictureCount(), 0) << "hidden";
    card->GetGameObject()->SetActive(true);
    DrawUntilKept();
    card->GetGameObject()->Destroy();
    Step();
    EXPECT_EQ(KeptDrawing::PictureCount(), 0) << "destroyed";
}

// What cannot be laid down apart from what lies behind it is drawn as layers: a blend that adds, and a graphic that
// escapes the view's clip.
TEST_F(KeptDrawingTest, ACardThatCannotBeOnePictureIsDrawnAsLayers)
{
    const std::vector<std::pair<const char*, std::function<void()>>> cases = {
        {"an added glow", [&] { badge->SetMaterial(Material::Create("default", BlendMode::Add)); }},
        {"beyond the clip", [&] { badge->SetMaskable(false); }},
    };
    for (const auto& [what, make] : cases) {
        make();
        Draw();
        Draw();
        EXPECT_EQ(kept->Picture(), nullptr) << what;
        badge->SetMaterial(nullptr);
        badge->SetMaskable(true);
    }
}

// Cards of a row, each kept in its own cell of the one sheet, laid down in one draw: each shows its own picture, a
// change of one leaves the others as they are, and the sheet goes with the last of them.
TEST_F(KeptDrawingTest, TheCardsOfARowShareOneSheetEachInItsOwnCell)
{
    std::vector<Ref<KeptDrawing>> row{kept};
    for (int index = 1; index < 3; ++index) {
        const Ref<Image> other =
            AddBox(view, {58 + 50.0f * index, CardArea.y - 20, 44, 60}, Color{0.3f * index, 0.6f, 0.2f, 0.8f});
        const Ref<Text> label = Add<Text>(other, {4, 4, 40, 16});
        label->SetText(fmt::format("{}", index));
        label->SetFontSize(14);
        row.push_back(other->GetGameObject()->AddComponent<KeptDrawing>());
    }
    const auto layers = [&] {
        for (const Ref<KeptDrawing>& each : row)
            each->SetEnabled(false);
        Draw();
        const Bitmap drawn = picture;
        for (const Ref<KeptDrawing>& each : row)
            each->SetEnabled(true);
        return drawn;
    };
    // The glyph atlas takes the new labels' digits in the first frame, which changes what the cards drawn before read.
    Draw();
    DrawUntilKept();
    EXPECT_EQ(KeptDrawing::PictureCount(), 3);
    for (const Ref<KeptDrawing>& each : row) {
        EXPECT_EQ(each->Picture(), KeptSheet::Picture());
        EXPECT_TRUE(each->Cell().Intersection(row[0] == each ? row[1]->Cell() : row[0]->Cell()).IsEmpty());
    }
    EXPECT_LE(MostApart(picture, layers()), Rounding);

    number->SetText("99");
    DrawUntilKept();
    MoveCard({0, 5});
    Draw();
    EXPECT_LE(MostApart(picture, layers()), Rounding) << "one card changed and moved, the others where they were";

    for (const Ref<KeptDrawing>& each : row)
        each->GetGameObject()->Destroy();
    Step();
    EXPECT_EQ(KeptSheet::Picture(), nullptr);
}

// A sheet with no room left draws the card as its layers, until a cell is given back.
TEST_F(KeptDrawingTest, ACardFindingTheSheetFullIsDrawnAsLayers)
{
    const std::optional<PixelRect> all = KeptSheet::Take(KeptSheet::Width, KeptSheet::Height);
    ASSERT_TRUE(all);
    Draw();
    Draw();
    EXPECT_EQ(kept->Picture(), nullptr);
    const Bitmap full = picture;
    EXPECT_LE(MostApart(full, DrawnAsLayers()), 0);
    KeptSheet::Give(*all);
    DrawUntilKept();
    EXPECT_EQ(KeptDrawing::PictureCount(), 1);
}

// Cells of one size are cut from shelves of that size, given back for the next, and an empty shelf is cut anew for
// another size once the sheet has no room above.
TEST_F(KeptDrawingTest, TheSheetGivesCellsBackAndCutsEmptyShelvesAnew)
{
    std::vector<PixelRect> cells;
    while (const std::optional<PixelRect> cell = KeptSheet::Take(150, 150))
        cells.push_back(*cell);
    const int columns = KeptSheet::Width / 152;
    EXPECT_EQ(cells.size(), static_cast<std::size_t>(columns * (KeptSheet::Height / 152)));
    EXPECT_EQ(cells[1].x, 152) << "rounded up to the cell step";
    EXPECT_FALSE(KeptSheet::Take(40, 120)) << "no room above the shelves";

    KeptSheet::Give(cells[3]);
    const std::optional<PixelRect> again = KeptSheet::Take(149, 151);
    ASSERT_TRUE(again);
    EXPECT_EQ(glm::ivec2(again->x, again->y), glm::ivec2(cells[3].x, cells[3].y)) << "a size that rounds alike";
    EXPECT_EQ(KeptSheet::Take(150, 150), std::nullopt);
    cells[3] = *again;
    for (int index = 0; index < columns; ++index)
        KeptSheet::Give(cells[static_cast<std::size_t>(index)]);
    const std::optional<PixelRect> wide = KeptSheet::Take(600, 140);
    ASSERT_TRUE(wide) << "the emptied lowest shelf, cut anew";
    EXPECT_EQ(wide->y, 0);
    EXPECT_FALSE(KeptSheet::Take(KeptSheet::Width + 1, 10));

    for (std::size_t index = static_cast<std::size_t>(columns); index < cells.size(); ++index)
        KeptSheet::Give(cells[index]);
    EXPECT_NE(KeptSheet::Picture(), nullptr) << "the wide cell is still taken";
    KeptSheet::Give(*wide);
    EXPECT_EQ(KeptSheet::Picture(), nullptr);
    EXPECT_EQ(KeptSheet::CellCount(), 0);
}

} // namespace
} // namespace Engine::Testing
