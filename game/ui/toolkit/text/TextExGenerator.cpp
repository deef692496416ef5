/*
 * Turns marked-up UTF-8 text into quads in three stages: Parse, ParseElement and Emit fill
 * charInfos and lineInfos, LayOut gives the characters their glyphs and positions, and
 * BuildVertices writes vertexs. Each stage reads what the one before it left in those shared
 * lists, so they must run in that order. Populate starts from nothing, while Populate_Add runs the
 * same stages from the first new character. RefreshVertices repeats the last stage alone.
 */
#include "game/ui/toolkit/text/TextExGenerator.h"

#include "engine/base/Regex.h"
#include "engine/base/Strings.h"
#include "game/ui/toolkit/Callback.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace VQX {
namespace {

Regex AttributePattern(std::string name)
{
    // The digits must follow the equals sign and its spaces directly: `size = 30` gives 30, but in
    // `size="30"` the quote leaves the group empty.
    return Regex(name + "[\\s]*=[\\s]*([0-9]*)", Regex::Case::Ignore);
}

// Nothing also for an attribute with no digits, or too many.
std::optional<int> NumberOf(const Regex& attribute, std::u16string_view attributes)
{
    const auto match = attribute.Search(attributes);
    return match ? Strings::ParseInt(Strings::ToUtf8(match->Group(1))) : std::nullopt;
}

} // namespace

void TextExGenerator::Populate(std::string_view text, const Settings& settings, bool updateVertices)
{
    charInfos.clear();
    lineInfos.clear();
    vertexs.clear();
    if (!settings.font)
        return;
    Parse(Strings::ToUtf16(text), BodyStyle(settings));
    LayOut(0, settings);
    // Without this stage the lines can still be measured, but there are no vertices and
    // callbackUpdateVertices is not called.
    if (updateVertices)
        BuildVertices(0, settings);
}

void TextExGenerator::Populate_Add(std::string_view text, const Settings& settings)
{
    if (!settings.font)
        return;
    // Taken before Parse appends, so it is the index of the first new character.
    const int first = CharInfoNum();
    Parse(Strings::ToUtf16(text), BodyStyle(settings));
    LayOut(first, settings);
    BuildVertices(first, settings);
}

void TextExGenerator::RefreshVertices(const Settings& settings)
{
    // Positions are used as they stand, so a changed spacing or rectangle needs RefreshTextInfos
    // first.
    vertexs.clear();
    BuildVertices(0, settings);
}

void TextExGenerator::ClearCharOffsetPositionAll()
{
    for (CharInfo& character : charInfos)
        character.offsetPosition = {};
}

float TextExGenerator::GetPreferredWidth() const
{
    // The largest element of an empty range is undefined, and a text without characters has no
    // lines.
    return lineInfos.empty() ? 0 : std::ranges::max(lineInfos, {}, &LineInfo::width).width;
}

float TextExGenerator::GetPreferredHeight() const
{
    float height = 0;
    for (const LineInfo& line : lineInfos)
        height += line.Height();
    return height;
}

TextExGenerator::Style TextExGenerator::BodyStyle(const Settings& settings)
{
    return {settings.bodyTextColor, settings.bodyTextSize, settings.bodyFontStyle};
}

TextExGenerator::Style TextExGenerator::WithAttributes(Style style, std::u16string_view attributes)
{
    static const Regex Red = AttributePattern("r");
    static const Regex Green = AttributePattern("g");
    static const Regex Blue = AttributePattern("b");
    static const Regex Alpha = AttributePattern("a");
    static const Regex Size = AttributePattern("size");

    const auto red = NumberOf(Red, attributes);
    const auto green = NumberOf(Green, attributes);
    const auto blue = NumberOf(Blue, attributes);
    const auto alpha = NumberOf(Alpha, attributes);
    // With a channel missing the colour stays that of the surrounding text, while a size still
    // counts by itself.
    if (red && green && blue && alpha)
        style.color = Color::FromBytes(*red, *green, *blue, *alpha);
    style.size = NumberOf(Size, attributes).value_or(style.size);
    return style;
}

void TextExGenerator::Parse(std::u16string_view text, const Style& style)
{
    while (!text.empty()) {
        if (text.front() == u'<') {
            // ParseElement uses at least one character, so the loop ends.
            text.remove_prefix(ParseElement(text, style));
        } else {
            Emit(text.front(), style);
            text.remove_prefix(1);
        }
    }
}

// Returns how much of the text it has used.
std::size_t TextExGenerator::ParseElement(std::u16string_view text, const Style& style)
{
    // The shortest match ends at the first closing tag. In `<font size=30>a<font
    // size=10>b</font>c</font>` the run holds `a<font size=10>b`; the inner tag finds no end
    // there, so it loses its "<" and the rest of it is shown as text.
    static const Regex FontRun("^<font([^>]*)>(.+?)</font([^>]*?)>", Regex::Case::Ignore);
    static const Regex LineBreak("^<br\\s*/?>", Regex::Case::Ignore);

    if (const auto run = FontRun.MatchAt(text)) {
        Parse(run->Group(2), WithAttributes(style, run->Group(1)));
        return run->length;
    }
    if (const auto lineBreak = LineBreak.MatchAt(text)) {
        // It has no size, so that the new line is only as high as its own characters.
        Emit(u'\n', {.color = Color::Clear()});
        return lineBreak->length;
    }
    // Just the "<" is used up, so `a<b` is shown as `ab`.
    return 1;
}

void TextExGenerator::Emit(char16_t character, const Style& style)
{
    // The first character makes the first line, so an empty text has none and measures zero.
    if (lineInfos.empty())
        lineInfos.emplace_back();
    const int index = CharInfoNum();
    const auto size = static_cast<float>(style.size);
    charInfos.push_back({character, style.color, style.size, style.fontStyle, static_cast<int>(lineInfos.size()) - 1});

    LineInfo& line = lineInfos.back();
    line.bodyHeight = std::max(line.bodyHeight, size);
    if (charInfos.back().IsNewLine()) {
        // Written before the next line is added, since push_back can move the lines and leave the
        // reference dangling.
        line.endCharIndex = index;
        // The new line starts with the size of the line feed, so at size 22 `a\n\nb` is three
        // lines of 22, or 66 without spacing. With two `<br>` instead, the middle line has no
        // height and the sum is 44.
        lineInfos.push_back({.startCharIndex = index + 1, .bodyHeight = size});
    }
}

// Starts with the whole line of that character, so that an addition goes on where the text had ended.
void TextExGenerator::LayOut(int first, const Settings& settings)
{
    if (!settings.font || first >= CharInfoNum())
        return;
    const int firstLine = charInfos[first].lineIndex;
    const float left = -settings.rectWidth / 2;
    float top = settings.rectHeight / 2;
    for (int index = 0; index < std::ssize(lineInfos); ++index) {
        // Height() includes the spacing, so this must be set before the lines above are added up.
        lineInfos[index].lineSpacingHeight = static_cast<float>(settings.bodyLineSpacing);
        if (index < firstLine)
            top -= lineInfos[index].Height();
        else
            lineInfos[index].width = 0;
    }

    for (CharInfo& character : CharInfos().subspan(lineInfos[firstLine].startCharIndex)) {
        LineInfo& line = lineInfos[character.lineIndex];
        const bool hasShape = character.size > 0 && !character.IsNewLine();
        // Only the glyph is limited; the line keeps the height of the size that was asked for.
        const int pixelSize = std::min(character.size, Font::MaxPixelSize);
        character.glyph =
            hasShape ? settings.font->GetGlyph(character.c, pixelSize, character.fontStyle) : std::nullopt;
        // The line feed belongs to the line it ends, so the characters after it start below that
        // whole line.
        if (character.IsNewLine())
            top -= line.Height();
        if (const std::optional<Glyph>& glyph = character.glyph) {
            // The baseline lies bodyHeight below the top of the line, so characters of different
            // sizes share it. With the top at 50, a bodyHeight of 22, a minY of -4 and a glyph
            // height of 20, the baseline is at 28 and the quad's top at 44.
            character.position = {left + line.width + glyph->minX, top - line.bodyHeight + glyph->minY + glyph->height,
                                  0};
            // The text's last character adds no spacing: three glyphs of advance 10 with a spacing
            // of 2 are 34 wide. An addition lays its first line out from the start, which gives
            // the formerly last glyph its spacing.
            const bool isLast = &character == &charInfos.back();
            line.width += static_cast<float>(glyph->advance + (isLast ? 0 : settings.bodySpacing));
        }
    }
}

void TextExGenerator::BuildVertices(int first, const Settings& settings)
{
    VertexList glyphs;
    for (const CharInfo& character : CharInfos().subspan(first)) {
        // A character without a glyph, such as a line feed, still gets an empty quad, so that
        // quads and characters keep the same order and count.
        const Glyph glyph = character.glyph.value_or(Glyph{});
        const Vector3 corner = character.position + character.offsetPosition;
        const Vector2 size(glyph.width, glyph.height);
        AddQuad(glyphs, {corner.x, corner.y - size.y, size.x, size.y}, glyph.uv, Color32::From(character.color));
    }
    // The outline goes into vertexs before the glyphs it copies, so that they are drawn over it.
    if (settings.bodyOutLineEnable)
        AddOutline(glyphs, settings);
    vertexs.insert(vertexs.end(), glyphs.begin(), glyphs.end());
    CallIfSet(callbackUpdateVertices);
}

void TextExGenerator::AddOutline(const VertexList& glyphs, const Settings& settings)
{
    const Color32 color = Color32::From(settings.bodyOutLineColor);
    for (int step = 0; step < settings.bodyOutLineQuality; ++step) {
        // The copies are spread evenly around an ellipse: four of them at distance (1, 1) lie
        // right, above, left and below.
        const float angle = 2 * std::numbers::pi_v<float> * step / settings.bodyOutLineQuality;
        const Vector3 offset(settings.bodyOutLineDistance * Vector2(std::cos(angle), std::sin(angle)), 0);
        for (Vertex vertex : glyphs) {
            vertex.position += offset;
            // The outline fades with its character: alphas of 128 and 128 give 128 * 128 / 255 =
            // 64.
            vertex.color = {color.r, color.g, color.b, static_cast<std::uint8_t>(color.a * vertex.color.a / 255)};
            vertexs.push_back(vertex);
        }
    }
}

} // namespace VQX
