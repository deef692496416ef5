/*
 * Checks text from layout to pixels: where lines break, what tags do, how text shrinks to fit,
 * where carets stand and what reaches the screen. The layout tests question the text or its parsed
 * form without drawing a frame. The pixel tests add texts to the canvas, call Draw and then count
 * solid pixels in the result.
 */
#include "engine/canvas/Text.h"

#include "tests/support/CanvasTest.h"

namespace Engine {
namespace {

class TextTest : public Testing::CanvasTest {
protected:
    // At the default size a full-width character advances 20, so an area 100 wide holds five; the
    // line starts and widths expected below rest on that.
    Ref<Text> AddText(const std::string& content, const Rect& area, int fontSize = 20)
    {
        const Ref<Text> text = Add<Text>(canvas, area);
        text->SetText(content);
        text->SetFontSize(fontSize);
        return text;
    }

    // Reads the last drawn picture, so Draw must come first. The far edges are left out, so areas
    // side by side share no pixel.
    int CountPixels(const Rect& area, Color color) const
    {
        int count = 0;
        for (int y = ToInt(area.y); y < area.Max().y; ++y) {
            for (int x = ToInt(area.x); x < area.Max().x; ++x)
                count += Shows(x, y, color, 8) ? 1 : 0;
        }
        return count;
    }
};

TEST_F(TextTest, LinesBreakByJapaneseRules)
{
    // In あいうえきょう five characters fit, but ょ may not begin a line and takes き down with it, so the
    // second line starts at 4. An opening bracket may not end a line, and a final newline still
    // starts an empty one.
    const std::pair<const char*, std::vector<int>> cases[] = {
        {"あいうえお", {0}},
        {"あいうえおか", {0, 5}},
        {"あいうえお。か", {0, 6}},
        {"あいうえきょう", {0, 4}},
        {"あいうえ「お」", {0, 4}},
        {"あいう sword", {0, 4}},
        {"あ\n\nい\n", {0, 2, 3, 5}},
        {"ーーーーーーー", {0, 5}},
        {"", {0}},
        // A full stop hangs past the line's end rather than take a last character down with it; only one does.
        {"あいうえお。", {0}},
        {"あいうえおかきくけこ。", {0, 5}},
        {"あいうえお」。", {0, 4}},
    };
    for (const auto& [content, starts] : cases)
        EXPECT_EQ(AddText(content, {0, 0, 100, 100})->LineStarts(), starts) << content;
}

TEST_F(TextTest, TagsStyleTheirRunAndStrayBracketsShow)
{
    // The unknown tag and the closing tag that matches nothing stay in the text. Scale is relative
    // to the base size: 40 / 20 = 2.
    const StyledText text = StyledText::Parse("a<color=#f00><b>b</b></color><size=40>c</size><x></b>1<2", {}, 20);
    EXPECT_EQ(text.units, u"abc<x></b>1<2");
    EXPECT_EQ(text.styles[1].color, Red);
    EXPECT_EQ(text.styles[1].fontStyle, FontStyle::Bold);
    EXPECT_EQ(text.styles[2].scale, 2);
    EXPECT_FALSE(text.styles[2].color);
}

TEST_F(TextTest, BestFitShrinksNoFurtherThanItMust)
{
    // Ten characters at 15 fill the width of 150 exactly; at 16 they need 160 and a second line.
    // The preferred sizes still go by the set size: 10 * 20 = 200 wide, or two lines within 150.
    const Ref<Text> text = AddText("あいうえおかきくけこ", {0, 0, 150, 24});
    text->SetBestFit(10);
    EXPECT_EQ(text->CurrentLayout().FontSize(), 15);
    EXPECT_EQ(text->PreferredWidth(), 200);
    EXPECT_EQ(text->PreferredHeight(), 52);
}

TEST_F(TextTest, EveryUnitHasAQuadAndACaretPlace)
{
    const Ref<Text> text = AddText("あ い\n𠮟る", {0, 0, 200, 100});
    text->SetAlignment(TextAnchor::UpperRight);
    EXPECT_EQ(text->Mesh().vertices.size(), 7u * VerticesPerQuad);
    EXPECT_FLOAT_EQ(text->CaretRect(7).x, 100);
    // Units are UTF-16, so 𠮟 takes 4 and 5, and 5 is no place for a caret. Index 7 is the end of
    // the text.
    for (const int index : {0, 1, 3, 4, 6, 7})
        EXPECT_EQ(text->IndexAt(text->CaretRect(index).Center()), index);
}

TEST_F(TextTest, JapaneseIsDrawnCentredInItsColourWithinItsOutline)
{
    const Ref<Text> text = AddText("<color=red>田</color>", {0, 0, 100, 100}, 60);
    text->SetAlignment(TextAnchor::MiddleCenter);
    text->SetOutline(3, Blue);
    Draw();
    EXPECT_TRUE(Shows(50, 50, Red));
    EXPECT_TRUE(Shows(40, 60, Color::Black()));
    EXPECT_GT(CountPixels({0, 0, 100, 100}, Blue), 900);
    // All 18 columns must be black, 18 * 100 = 1800: the centred 60 wide character begins at 20,
    // and its outline reaches only 3 further.
    EXPECT_EQ(CountPixels({0, 0, 18, 100}, Color::Black()), 1800);
}

TEST_F(TextTest, AScaledTextIsAsCrispAsALargerOne)
{
    AddText("剣", {0, 0, 60, 100}, 60);
    // Size 20 scaled by 3 must give the very pixels of size 60, even from a fractional position; a
    // stretched small glyph would blur and lose solid ones.
    AddText("剣", {200.3f, 40, 20, 30}, 20)->GetTransform()->SetLocalScale(Vector3(3));
    Draw();
    const int solidPixels = CountPixels({0, 0, 160, 180}, Color::White());
    EXPECT_GT(solidPixels, 500);
    EXPECT_EQ(CountPixels({160, 0, 160, 180}, Color::White()), solidPixels);
}

TEST_F(TextTest, TextsSurviveAnAtlasThatFillsUpWhileDrawing)
{
    AddText("剣", {0, 0, 60, 100}, 60);
    Draw();
    const int solidPixels = CountPixels({0, 0, 100, 100}, Color::White());

    int announcements = 0;
    Font::TextureRebuilt().Subscribe([&](const Font&) { ++announcements; });
    // These large glyphs force the atlas to be rebuilt in the middle of a frame. The first text
    // must then find its glyph at its new place, or its pixel count would change.
    AddText("春夏秋冬東西南北朝昼夜雨雪風雲", {200, 0, 100, 100}, 350);
    Draw();
    EXPECT_EQ(announcements, 1);
    EXPECT_EQ(CountPixels({0, 0, 100, 100}, Color::White()), solidPixels);
}

TEST_F(TextTest, ARunOfDashesIsDrawnAsOneUnbrokenLine)
{
    AddText("――――", {0, 0, 300, 100}, 40)->SetAlignment(TextAnchor::MiddleLeft);
    Draw();
    // The bar's row is the one with the most of it; along that row nothing may part one dash from the next.
    int barRow = 0;
    for (int y = 0; y < 100; ++y) {
        if (CountPixels({0, static_cast<float>(y), 300, 1}, Color::White()) >
            CountPixels({0, static_cast<float>(barRow), 300, 1}, Color::White()))
            barRow = y;
    }
    int first = -1;
    int last = -1;
    for (int x = 0; x < 300; ++x) {
        if (!Shows(x, barRow, Color::White(), 8))
            continue;
        first = first < 0 ? x : first;
        last = x;
    }
    // Four dashes of 40 make 160, less a little at the ends. With no solid pixel both ends stay -1
    // and the test stops here.
    ASSERT_GT(last - first, 4 * 36);
    EXPECT_EQ(
        CountPixels({static_cast<float>(first), static_cast<float>(barRow), static_cast<float>(last - first + 1), 1},
                    Color::White()),
        last - first + 1);
}

TEST_F(TextTest, AMissingGlyphIsReportedWithoutDrawing)
{
    std::u32string missing;
    // Subscribed before the text is added, since the report comes without a Draw. The surrogate
    // pair arrives as one character, once, and the newline is not reported.
    Font::GlyphMissing().Subscribe([&](char32_t character, std::string_view) { missing += character; });
    AddText("あ\n\U0001F600", {0, 0, 100, 100});
    EXPECT_EQ(missing, U"\U0001F600");
}

} // namespace
} // namespace Engine
