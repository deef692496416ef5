/*
 * Checks how the text parts of the toolkit read markup, space letters, take turns between values
 * and marks, and line up a row. Most results are read from what is laid out, such as characters,
 * vertices and bounds, and not from the values that were set. Where a display changes with time,
 * frames are stepped past the change before it is read.
 */
#include "engine/base/Strings.h"
#include "engine/base/WallClock.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Text.h"
#include "game/ui/toolkit/UIDefine.h"
#include "game/ui/toolkit/fades/FadeSwitchCanvasGroupController.h"
#include "game/ui/toolkit/layout/RectTransformGroup.h"
#include "game/ui/toolkit/text/TextController.h"
#include "game/ui/toolkit/text/TextEx.h"
#include "tests/support/PointerTest.h"

namespace VQX {
namespace {

class TextsTest : public Engine::Testing::PointerTest {
protected:
    // Starts each test at the same wall-clock time.
    TextsTest() { WallClock::Fix(*DateTime::Parse("2026-01-15 00:00:00")); }

    Ref<GameObject> Add() { return AddRect(screen, "Text", {0, 0, 400, 100})->GetGameObject(); }
};

TEST_F(TextsTest, MarkupGivesRunsAndDropsWhatItCannotRead)
{
    struct Case {
        const char* markup;
        const char* shown;
        int lastSize;
    };
    const Ref<TextEx> text = Add()->AddComponent<TextEx>();
    // Text without a size of its own is 22. A lone or unclosed < is dropped and what follows it
    // stays as text. A size that is missing or too large for an int is passed over, while
    // 2000000000 still fits and is kept.
    for (const Case& sample : {Case{"a<FONT size=40>b</font>", "ab", 40},
                               {"a<BR />b", "a\nb", 22},
                               {"a < b", "a  b", 22},
                               {"<font size=30>a", "font size=30>a", 22},
                               {"<font size= color=red>a</font>", "a", 22},
                               {"<font size=99999999999>a</font>", "a", 22},
                               {"<font size=2000000000>a</font>", "a", 2000000000}}) {
        text->SetBodyText(sample.markup);
        std::u16string shown;
        for (const auto& character : text->CachedTextGenerator().CharInfos())
            shown += character.c;
        EXPECT_EQ(Strings::ToUtf8(shown), sample.shown);
        EXPECT_EQ(text->CachedTextGenerator().CharInfos().back().size, sample.lastSize) << sample.markup;
    }

    text->SetBodyText("<font a=255 r=255 g=0 b=0>a</font><font r=255 g=0 b=0>b</font>");
    EXPECT_EQ(text->CachedTextGenerator().CharInfos()[0].color, (Color{1, 0, 0, 1}));
    // The second run names no alpha, and its colour is not taken: it stays white.
    EXPECT_EQ(text->CachedTextGenerator().CharInfos()[1].color, Color::White());
    text->SetBodyOutLineEnable(true);
    // Two letters at five quads each: the letter's own and four for its outline.
    EXPECT_EQ(text->Mesh().vertices.size(), 2u * VerticesPerQuad * 5);
}

TEST_F(TextsTest, SpacingSpreadsACentredLineBothWays)
{
    const Ref<Text> text = Add()->AddComponent<Text>();
    const Ref<TextController> label = text->GetGameObject()->AddComponent<TextController>();
    text->SetAlignment(TextAnchor::MiddleCenter);
    label->SetText("あいう");
    const VertexList plain = text->Mesh().vertices;
    label->SetSpacing(4);
    for (const int letter : {0, 1, 2}) {
        const int first = letter * VerticesPerQuad;
        // With a spacing of 4 the three letters move by -4, 0 and 4, so the line stays centred.
        EXPECT_FLOAT_EQ(text->Mesh().vertices[first].position.x - plain[first].position.x, 4.0f * (letter - 1));
    }
}

TEST_F(TextsTest, ChangedValueAlternatesWithItsDifference)
{
    const Ref<TextController> label = Add()->AddComponent<Text>()->GetGameObject()->AddComponent<TextController>();
    // From 5 to 8: the new value shows first, with a full-width plus, and then the difference of 3
    // with an arrow.
    label->SetDiffernceParam(5, 8, true);
    Step();
    EXPECT_EQ(label->GetText(), "＋8");
    EXPECT_EQ(label->TextColor(), UIDefine::POSITIVE_STATUS_FONT_COLOR);
    StepSeconds(1.1);
    EXPECT_EQ(label->GetText(), "↑3");

    // Nothing changed, so after the same wait the plain value is still there in its base colour.
    label->SetDiffernceParam(0, 0, true);
    StepSeconds(1.1);
    EXPECT_EQ(label->GetText(), "0");
    EXPECT_EQ(label->TextColor(), label->BaseTextColor());
}

TEST_F(TextsTest, RowKeepsItsAlignment)
{
    using enum EGroupAlignment;
    const Ref<RectTransform> row = AddRect(screen, "Row", {});
    const Ref<RectTransform> first = AddRect(row, "A", {0, 0, 40, 10});
    AddRect(row, "B", {0, 0, 60, 10});
    AddRect(row, "C", {0, 0, 20, 10});
    const Ref<RectTransformGroup> group = row->GetGameObject()->AddComponent<RectTransformGroup>();
    group->SetPinTextObjName("B");
    // The widths are 40, 60 and 20. Left starts the row at 0 and Right ends it there, which puts
    // A's middle at 20 and -100. The pinned kinds set B's middle, left or right edge at 0: with B
    // from -30 to 30, A runs from -70 to -30, so -50.
    for (const auto& [alignment, middle] :
         {std::pair{Left, 20}, {Right, -100}, {Center_Pin, -50}, {Left_Pin, -20}, {Right_Pin, -80}}) {
        group->SetAlignment(alignment);
        EXPECT_EQ(first->BoundsIn(*row).Center().x, middle);
    }
    group->SetPinHide(true);
    Step();
    // Right_Pin is still set. Without B the other two are 60 wide and end at 0, so A runs from -60
    // to -20.
    EXPECT_EQ(first->BoundsIn(*row).Center().x, -40);
}

TEST_F(TextsTest, MarksTakeTurnsUntilOneIsLeft)
{
    const auto fader = Add()->AddComponent<FadeSwitchCanvasGroupController>();
    const auto first = fader->AddCanvasGroup(0, Add(), true);
    const auto second = fader->AddCanvasGroup(0, Add(), true);
    StepSeconds(1);
    // Alphas lie between 0 and 1, so a difference of 1 means one mark fully shown and the other
    // fully hidden.
    EXPECT_EQ(first->canvasGroup->Alpha() - second->canvasGroup->Alpha(), 1);
    StepSeconds(2.3);
    EXPECT_EQ(second->canvasGroup->Alpha() - first->canvasGroup->Alpha(), 1);
    fader->SetActiveFade(second, false);
    // Read without a step: the mark left alone is fully shown at once.
    EXPECT_EQ(first->canvasGroup->Alpha(), 1);
}

} // namespace
} // namespace VQX
