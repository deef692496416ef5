/*
 * Checks story text in two stages: how markup is split into styled runs, and how AdventureText
 * lays out, draws and types those runs. The markup cases turn each run into a short text through
 * Describe(). The StoryTextTest cases set text on a 300 by 180 box and read the characters, ruby
 * and vertices back from its generator, taking steps where the typewriter or shaking needs time.
 */
#include "engine/base/Strings.h"
#include "game/story/text/AdventureText.h"
#include "game/story/text/TextMarkup.h"
#include "tests/support/CanvasTest.h"

namespace VQX::Adv {
namespace {

// Each run as "text:size", then "b" for bold, "s" for shaking, "c" for coloured and "(ruby)".
std::string Describe(std::string_view markup)
{
    std::vector<std::string> described;
    for (const TextRun& run : ParseTextMarkup(markup, {.size = 30})) {
        std::string text = fmt::format("{}:{}", Strings::ToUtf8(run.text), run.style.size);
        text += run.style.fontStyle == FontStyle::Bold ? "b" : "";
        // A CharInfo is built from the run's bits alone, to ask the same question that is asked of
        // a laid-out character.
        text += CharInfo{.statusBit = run.statusBit}.IsShake() ? "s" : "";
        text += run.style.color != Color::White() ? "c" : "";
        text += run.rubyText.empty() ? "" : "(" + Strings::ToUtf8(run.rubyText) + ")";
        described.push_back(text);
    }
    return Strings::Join(described, " | ");
}

TEST(TextMarkupTest, ReadsElementsAndDropsTheBracketOfAnythingElse)
{
    // A font colour counts only when alpha is given too. The shake attribute works by being there,
    // even as 0, and a size too large to read leaves the default 30. Font elements don't nest: the
    // first closing tag ends the outer one, and what is left loses its "<" and stays as text.
    // Entities are decoded inside ruby but not outside it. A line break within a ruby base splits
    // it into two runs that both carry the ruby.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"あ<BR />い", "あ:30 | \n:0c | い:30"},
        {"<FONT SIZE=40 Bold>x</Font>y", "x:40b | y:30"},
        {"<font r=255 g=0 b=0>x</font>", "x:30"},
        {"<font a=255 r=255 g=0 b=0>x</font>", "x:30c"},
        {"<font shake=0 size=99999999999>x</font>", "x:30s"},
        {"<font size=40>a<font size=20>b</font>c</font>", "afont size=20>b:40 | c/font>:30"},
        {"x<y", "xy:30"},
        {"<font size=40></font>", "font size=40>/font>:30"},
        {"<ruby><rb>漢字</rb><rt>かんじ</rt></ruby>だ", "漢字:30(かんじ) | だ:30"},
        {"<ruby><rb>a&amp;b</rb><rt>&camma;</rt></ruby>&amp;", "a&b:30(,) | &amp;:30"},
        {"<ruby><rb>ab<br>cd</rb><rt>r</rt></ruby>", "ab:30(r) | \n:0c | cd:30(r)"},
        {"<ruby><rt>r</rt></ruby>", ""},
    };
    for (const auto& [markup, runs] : cases)
        EXPECT_EQ(Describe(markup), runs) << markup;
}

class StoryTextTest : public Engine::Testing::CanvasTest {
protected:
    const AdventureTextGenerator& Generator() const { return text->Generator(); }

    static std::string Shown(const std::vector<CharInfo>& characters)
    {
        std::u16string shown;
        for (const CharInfo& character : characters) {
            if (character.bDraw)
                shown += character.c;
        }
        return Strings::ToUtf8(shown);
    }

    // Takes the glyph's own left offset away, so that positions can be compared by advance
    // whatever the shape of the character.
    static float PenOf(const CharInfo& character) { return character.position.x - character.charInfo.minX; }

    // Leaves skip on; a test that wants to watch the typing turns it off before the first step.
    void Type(std::string markup)
    {
        text->SetSkip(true);
        text->SetBodyText(std::move(markup));
        text->StartCaptionAnim();
    }

    Ref<AdventureText> text = Add<AdventureText>(canvas, {0, 0, 300, 180});
};

TEST_F(StoryTextTest, LinesMakeRoomForTheirRubyAndKeepTheirWidthWhenLaidOutAgain)
{
    text->SetBodyText("あい<br><ruby><rb>漢</rb><rt>かん</rt></ruby>");
    text->SetBodySpacing(2);
    text->SetBodyLineSpacing(10);
    // Two characters of 30, each followed by the spacing of 2, make 64. The line break doesn't
    // widen the line.
    EXPECT_EQ(text->preferredWidth(), 64);
    // The first line is 30 + 10 = 40 high; the second has ruby and needs 20 more.
    EXPECT_EQ(text->preferredHeight(), 40 + 60);
    EXPECT_EQ(PenOf(Generator().CharInfos()[1]), -150 + 32);
    // Index 2 is the line break, so 3 is the character on the second line, back at the box's left
    // edge of -150.
    EXPECT_EQ(PenOf(Generator().CharInfos()[3]), -150);

    text->SetRubySpacingEverythingEnable(true);
    EXPECT_EQ(text->preferredHeight(), 60 + 60);
}

TEST_F(StoryTextTest, RubyIsCentredAndDotsFollowTheirCharactersEvenPastTheEnd)
{
    text->SetBodyText("<ruby><rb>漢字</rb><rt>か</rt></ruby><ruby><rb>強調</rb><rt>・・・・</rt></ruby>");

    // The base is 60 wide and the ruby 20, so centring starts it (60 - 20) / 2 = 20 in.
    EXPECT_EQ(PenOf(Generator().RubyInfos()[0].charInfos[0]), Generator().CharInfos()[0].position.x + 20);
    const std::vector<CharInfo>& dots = Generator().RubyInfos()[1].charInfos;
    // Each dot is centred over its own character, (30 - 20) / 2 = 5 in, and the next is 30 further
    // on. Dots beyond the last character follow at their own width of 20.
    EXPECT_EQ(PenOf(dots[0]), Generator().CharInfos()[2].position.x + 5);
    EXPECT_EQ(PenOf(dots[1]) - PenOf(dots[0]), 30);
    EXPECT_EQ(PenOf(dots[3]) - PenOf(dots[2]), 20);
}

TEST_F(StoryTextTest, TheOutlineIsDrawnUnderTheGlyph)
{
    text->SetBodyText("■");
    text->SetBodyOutLine({.enable = true, .color = Red, .distance = {8, 8}});
    Draw();

    ASSERT_EQ(Generator().Vertices().size(), 30u);
    // The glyph's quad comes last and so covers the outline's. Adding 150 and 90, half the box,
    // turns its centred coordinates into those that Shows() takes.
    const Rect glyph = BoundsOf(std::span(Generator().Vertices()).last(VerticesPerQuad));
    EXPECT_TRUE(Shows(150 + glyph.Center().x, 90 + glyph.Center().y, Color::White()));
    EXPECT_TRUE(Shows(150 + glyph.Max().x + 2, 90 + glyph.Center().y, Red));
}

TEST_F(StoryTextTest, TheTypewriterShowsTwoCharactersAndThenOneAStepWithRubyInProportion)
{
    Type("a<ruby><rb>漢字</rb><rt>かんじ</rt></ruby>b");
    text->SetSkip(false);
    Step();
    EXPECT_EQ(Shown(Generator().CharInfos()), "");
    Step();
    EXPECT_EQ(Shown(Generator().CharInfos()), "a漢");
    // One of the two base characters is out, so 3 x 1 / 2 = 1.5 gives one ruby character; with
    // both out, all three show.
    EXPECT_EQ(Shown(Generator().RubyInfos()[0].charInfos), "か");
    Step(2);
    EXPECT_EQ(Shown(Generator().RubyInfos()[0].charInfos), "かんじ");
    EXPECT_FALSE(text->IsCaptionAnimEnd());
    Step(2);
    EXPECT_TRUE(text->IsCaptionAnimEnd());

    Type("a");
    EXPECT_TRUE(text->IsCaptionAnimEnd());
    Step();
    EXPECT_EQ(Shown(Generator().CharInfos()), "a");
}

TEST_F(StoryTextTest, ThreeRunsShakeUntilTheWholeTextIsAskedFor)
{
    const auto shaking = [this] {
        std::string moved;
        for (const CharInfo& character : Generator().CharInfos()) {
            if (character.offsetPosition != Vector3(0))
                moved += static_cast<char>(character.c);
        }
        return moved;
    };
    Type("<font shake=1>ab</font>-<font shake=1>c</font><br><font shake=1>d</font>-<font shake=1>e</font>--");
    Step(6);
    // The fourth shaking run, "e", stays still although it is already typed.
    EXPECT_EQ(shaking(), "abcd");

    text->EndCaptionAnim();
    Step();
    EXPECT_EQ(shaking(), "");
}

TEST_F(StoryTextTest, AppendedTextLastsUntilTheNextFullRebuild)
{
    text->SetBodyText("a<br>");
    text->AddText("b");
    EXPECT_EQ(Shown(Generator().CharInfos()), "a\nb");
    text->SetBodyTextSize(40);
    // Changing the size rebuilds from the body text, which AddText() didn't change, so "b" is
    // lost.
    EXPECT_EQ(Shown(Generator().CharInfos()), "a\n");
    text->SetFont({});
    EXPECT_TRUE(Generator().Vertices().empty());
}

} // namespace
} // namespace VQX::Adv
