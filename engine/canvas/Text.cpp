/*
 * Turns a string into glyph quads in stages, each redone only when its input has changed. The
 * setters write into the setting and mark mesh and layout dirty; Styled parses the text again once
 * the setting differs from the one last parsed, and CurrentLayout lays it out again when the text
 * or the rectangle's size has changed. OnPopulateMesh then makes one quad for each unit, and
 * OnFinishMesh puts the outline and shadow copies before them. Methods that read the styled text
 * or the layout directly rely on CurrentLayout having been called first.
 */
#include "engine/canvas/Text.h"

#include "engine/base/Fields.h"
#include "engine/canvas/Canvas.h"
#include "engine/scene/Time.h"

#include <algorithm>

namespace Engine {
namespace {

// Above this scale the glyphs are made no larger and their quads are stretched instead.
constexpr float MaxGlyphScale = 8;

bool IsSameScale(float first, float second)
{
    constexpr float Tolerance = 0.0005f;
    // The tolerance is relative to the second scale: against 2, a difference of up to 0.001 counts
    // as the same.
    return std::abs(first - second) <= Tolerance * second;
}

Rect BoxOf(const Glyph& glyph)
{
    return Rect::FromCorners({glyph.minX, glyph.minY}, {glyph.minX + glyph.width, glyph.minY + glyph.height});
}

// Appends `copy` where it lies relative to `glyph`, however the effects have moved or turned that glyph's quad.
void AddRelativeQuad(VertexList& target, const Vertex* quad, const Glyph& glyph, const Glyph& copy, Vector3 offset,
                     Color32 color)
{
    // Relies on the vertex order of AddQuad: the fifth vertex is the bottom left, the fourth lies
    // across from it and the sixth above it. The two steps are what one glyph pixel spans in the
    // quad as it now stands, so the glyph must not be empty. A glyph 20 pixels wide on a quad 10
    // units wide gives steps of 0.5.
    const Vertex& bottomLeft = quad[4];
    const Vector3 pixelRight = (quad[3].position - bottomLeft.position) / static_cast<float>(glyph.width);
    const Vector3 pixelUp = (quad[5].position - bottomLeft.position) / static_cast<float>(glyph.height);

    AddQuad(target, BoxOf(copy), copy.uv, color);
    // Taken after AddQuad, since growing the list may move its storage.
    const std::span<Vertex> added = std::span(target).last(VerticesPerQuad);
    for (int corner = 0; corner < VerticesPerQuad; ++corner) {
        Vertex& vertex = added[corner];
        const Vector2 pixels = Vector2(vertex.position) - BoxOf(glyph).Min();
        // Measured from the original's bottom left: a copy that begins 2 pixels further left gets
        // -2 here and, at 0.5 units a pixel, lands 1 unit to the left along the quad's own
        // direction.
        vertex.position = bottomLeft.position + pixelRight * pixels.x + pixelUp * pixels.y + offset;
        // Squared, since a fading glyph lets its copy show through.
        const Color32 fade{255, 255, 255, quad[corner].color.a};
        vertex.color = color * fade * fade;
    }
}

} // namespace

ENGINE_COMPONENT(Text, "Text");

EnumNames NamesOf(TextAnchor)
{
    using enum TextAnchor;
    static constexpr EnumName Names[] = {
        {UpperLeft, "top-left"},    {UpperCenter, "top"},     {UpperRight, "top-right"},
        {MiddleLeft, "left"},       {MiddleCenter, "center"}, {MiddleRight, "right"},
        {LowerLeft, "bottom-left"}, {LowerCenter, "bottom"},  {LowerRight, "bottom-right"},
    };
    return Names;
}

Vector2 AlignmentFactors(TextAnchor anchor)
{
    const int number = static_cast<int>(anchor);
    // Depends on the enumerators standing row by row, three to a row: MiddleRight is 5, which
    // gives column 2 and row 1, and so (1, 0.5).
    return Vector2(number % 3, number / 3) / 2.0f;
}

void Text::ListFields(Fields& fields)
{
    Graphic::ListFields(fields);
    fields("text", setting.text);
    fields("fontSize", setting.fontSize);
    fields("bold", setting.bold);
    fields("italic", setting.italic);
    fields("align", alignment);
    fields("rich", setting.rich);
    fields("wrap", setting.wrap);
    fields("lineSpacing", setting.lineSpacing);
    fields("fit", setting.smallestSize);
    fields("outline", outlineWidth);
    fields("outlineColor", outlineColor);
    fields("shadow", shadowOffset);
    fields("shadowColor", shadowColor);
}

template <class T>
void Text::Change(T& value, T newValue)
{
    if (value == newValue)
        return;
    value = std::move(newValue);
    SetVerticesDirty();
    SetLayoutDirty();
}

void Text::SetText(std::string text)
{
    // Has to come before the text is moved from.
    Font::Default()->ReportMissingGlyphs(text);
    Change(setting.text, std::move(text));
}

void Text::SetFontSize(int size)
{
    Change(setting.fontSize, size);
}

FontStyle Text::GetFontStyle() const
{
    using enum FontStyle;
    return (setting.bold ? Bold : Normal) | (setting.italic ? Italic : Normal);
}

void Text::SetFontStyle(FontStyle style)
{
    Change(setting.bold, Includes(style, FontStyle::Bold));
    Change(setting.italic, Includes(style, FontStyle::Italic));
}

void Text::SetAlignment(TextAnchor anchor)
{
    Change(alignment, anchor);
}

void Text::SetSupportRichText(bool supports)
{
    Change(setting.rich, supports);
}

void Text::SetWrap(bool wraps)
{
    Change(setting.wrap, wraps);
}

void Text::SetLineSpacing(float factor)
{
    Change(setting.lineSpacing, factor);
}

void Text::SetBestFit(int smallestSize)
{
    Change(setting.smallestSize, smallestSize);
}

void Text::SetOutline(float width, Color color)
{
    // Outline and shadow are no part of the setting, so the mesh is made anew but the layout
    // stays.
    outlineWidth = width;
    outlineColor = color;
    SetVerticesDirty();
}

void Text::SetShadow(Vector2 offset, Color color)
{
    shadowOffset = offset;
    shadowColor = color;
    SetVerticesDirty();
}

const TextLayout& Text::CurrentLayout()
{
    // Called first for its side effect: after a change of setting it clears layoutSize, so the
    // comparison below fails even when the rectangle is the same.
    Styled();
    const Vector2 size = GetRect().Size();
    if (layoutSize != size) {
        layout = LayOutToFit(size);
        layoutSize = size;
    }
    return layout;
}

std::vector<int> Text::LineStarts()
{
    std::vector<int> starts;
    for (const TextLayout::Line& line : CurrentLayout().Lines())
        starts.push_back(line.start);
    return starts;
}

float Text::PreferredWidth()
{
    // Rounded up, so that a rectangle of this width is not a fraction too narrow and made to wrap.
    // The full font size is measured, whatever best fit may shrink it to.
    return std::ceil(LayOut(setting.fontSize, TextLayout::Unlimited).Width());
}

float Text::PreferredHeight()
{
    return std::ceil(LayOut(setting.fontSize, GetRect().width).Height());
}

Rect Text::CaretRect(int index)
{
    const std::vector<TextLayout::Line>& lines = CurrentLayout().Lines();
    index = Clamp(index, 0, styled.Length());
    // The last line that starts at or before the index. With starts at 0, 5 and 9, index 5 finds
    // the line at 9 as the first one beyond and steps back to the one at 5, so a caret on a break
    // belongs to the later line.
    const TextLayout::Line& line = *std::prev(std::ranges::upper_bound(lines, index, {}, &TextLayout::Line::start));
    const Vector2 origin = LineOrigin(line);
    // Adding the baseline undoes LineOrigin's subtraction and gives the top of the whole text,
    // from which the line's own top is counted down.
    const float top = origin.y + line.Baseline() - line.top;
    return {origin.x + layout.OffsetOf(line, index), top - line.Height(), 0, line.Height()};
}

int Text::IndexAt(Vector2 localPoint)
{
    const std::vector<TextLayout::Line>& lines = CurrentLayout().Lines();
    // Picks the line whose middle is nearest in height, so a point above or below the text falls
    // to the first or last line.
    const TextLayout::Line& line = *std::ranges::min_element(lines, {}, [&](const TextLayout::Line& candidate) {
        return std::abs(CaretRect(candidate.start).Center().y - localPoint.y);
    });

    // The place after a line's last unit is the start of the next line.
    const int last = &line == &lines.back() ? line.end : line.end - 1;
    const float x = localPoint.x - LineOrigin(line).x;
    int index = line.start;
    // Passes a unit once the point lies beyond its middle: for a unit from 0 to 10, an x of 6
    // moves on and an x of 4 stays.
    while (index < last && (layout.OffsetOf(line, index) + layout.OffsetOf(line, index + 1)) / 2 < x)
        ++index;
    // A character of 0 marks the second unit of a surrogate pair; the caret goes behind the pair,
    // not into it.
    const bool splitsPair = index < last && styled.CharacterAt(index) == 0;
    return splitsPair ? index + 1 : index;
}

const Texture* Text::MainTexture() const
{
    return &Font::Default()->GetTexture();
}

// While its scale is being animated the text is stretched, since new glyphs in every frame would be slow and shimmer.
void Text::AdaptToScale(float pixelsPerUnit)
{
    const std::int64_t frame = Time::FrameCount();
    // Counts as animated only if the text was also drawn in the frame before, at another scale.
    // The first drawing never does, as drawnScale is still 0.
    const bool isAnimated = drawnScale > 0 && frame == drawnFrame + 1 && !IsSameScale(pixelsPerUnit, drawnScale);
    drawnFrame = frame;
    drawnScale = pixelsPerUnit;

    // During an animation the glyphs keep their scale or rise to the canvas's, whichever is
    // larger. With glyphs at 1, a canvas at 2 and a passing scale of 0.6, they are made at 2; once
    // the scale holds for a frame, they are made at 0.6.
    const float wanted =
        std::min(isAnimated ? std::max(glyphScale, GetCanvas()->ScaleFactor()) : pixelsPerUnit, MaxGlyphScale);
    if (!IsSameScale(wanted, glyphScale) || fontGeneration != Font::Default()->Generation()) {
        glyphScale = wanted;
        SetVerticesDirty();
    }
}

LayoutSize Text::Measure(Axis axis)
{
    // The height is measured at the present width, so the width has to be settled before the
    // height is asked for.
    return {.min = 0, .preferred = axis == AxisX ? PreferredWidth() : PreferredHeight()};
}

void Text::OnEnable()
{
    Graphic::OnEnable();
    Font::Default()->ReportMissingGlyphs(setting.text);
}

void Text::OnFieldsChanged()
{
    Graphic::OnFieldsChanged();
    // Loaded fields are written straight into the setting and bypass Change, so the difference is
    // looked for here.
    if (styledSetting != setting)
        SetLayoutDirty();
}

void Text::OnPopulateMesh(VertexList& vertices)
{
    // Noted before any glyph is fetched: if fetching moves the font to a new generation,
    // AdaptToScale sees the difference and has the mesh made again.
    fontGeneration = Font::Default()->Generation();
    for (const TextLayout::Line& line : CurrentLayout().Lines()) {
        const Vector2 origin = LineOrigin(line) * glyphScale;
        for (int index = line.start; index < line.end; ++index) {
            const Glyph glyph = GlyphAt(index, 0);
            // Rounds the pen to whole glyph pixels, and the quad is scaled back to units below. At
            // a scale of 2, an origin of 10.3 becomes 20.6 pixels, then 21, and ends at 10.5
            // units.
            const Vector2 pen = glm::floor(origin + Vector2(layout.OffsetOf(line, index) * glyphScale, 0) + 0.5f);
            const Rect box = BoxOf(glyph);
            const std::optional<Color> tagColor = styled.styles[index].color;
            // A tag replaces the colour but not the fading: its alpha is multiplied by that of the
            // whole text.
            const Color glyphColor = tagColor ? tagColor->WithAlpha(tagColor->a * GetColor().a) : GetColor();
            AddQuad(vertices, Rect::FromCorners((pen + box.Min()) / glyphScale, (pen + box.Max()) / glyphScale),
                    glyph.uv, Color32::From(glyphColor));
        }
    }
}

void Text::OnFinishMesh(VertexList& vertices)
{
    // Collected apart, since the copies are made from the quads in `vertices`. What comes first is
    // drawn first, so the shadow lies under the outline and both under the text. The shadow is
    // made with the outline's width, to match the outlined shape.
    VertexList behind;
    if (shadowOffset != Vector2(0))
        AddCopies(behind, vertices, outlineWidth, shadowOffset, shadowColor);
    if (outlineWidth > 0)
        AddCopies(behind, vertices, outlineWidth, {}, outlineColor);
    vertices.insert(vertices.begin(), behind.begin(), behind.end());
}

const StyledText& Text::Styled()
{
    if (styledSetting != setting) {
        styled = setting.rich ? StyledText::Parse(setting.text, GetFontStyle(), setting.fontSize)
                              : StyledText::Plain(setting.text, GetFontStyle());
        styledSetting = setting;
        layoutSize.reset();
    }
    return styled;
}

TextLayout Text::LayOut(float fontSize, float width)
{
    return {Styled(), *Font::Default(), fontSize, setting.lineSpacing, setting.wrap ? width : TextLayout::Unlimited};
}

TextLayout Text::LayOutToFit(Vector2 size)
{
    constexpr float Slack = 0.5f;
    // Tries one size after another downwards. From 24 with a smallest size of 20 it ends at 20 at
    // the latest, and returns that even if it does not fit.
    for (int fontSize = std::min(setting.fontSize, Font::MaxPixelSize);; --fontSize) {
        TextLayout candidate = LayOut(fontSize, size.x);
        const bool mayShrink = setting.smallestSize > 0 && fontSize > setting.smallestSize;
        if (!mayShrink || (candidate.Width() <= size.x + Slack && candidate.TightHeight() <= size.y + Slack))
            return candidate;
    }
}

// Where the line's baseline begins.
Vector2 Text::LineOrigin(const TextLayout::Line& line)
{
    const Rect rect = GetRect();
    // The free space is shared out by the alignment: 60 units left over in height move a centred
    // text down by 30. If the text is too large the space is negative, and a centred text runs
    // over on both sides alike.
    const Vector2 slack = (rect.Size() - Vector2(line.width, layout.Height())) * AlignmentFactors(alignment);
    return {rect.x + slack.x, rect.Max().y - slack.y - line.Baseline()};
}

Glyph Text::GlyphAt(int index, float outline)
{
    const CharacterStyle& style = styled.styles[index];
    const int pixelSize = RoundToInt(layout.FontSize() * style.scale * glyphScale);
    return Font::Default()
        ->GetGlyph(styled.CharacterAt(index), pixelSize, style.fontStyle, outline * glyphScale)
        .value_or(Glyph{});
}

void Text::AddCopies(VertexList& target, const VertexList& quads, float outline, Vector2 offset, Color color)
{
    // The effects may have changed the number of quads, so neither list is read past its end.
    const int count = std::min(styled.Length(), static_cast<int>(quads.size()) / VerticesPerQuad);
    for (int index = 0; index < count; ++index) {
        const Glyph glyph = GlyphAt(index, 0);
        // Spaces and the like have no width, by which AddRelativeQuad would divide.
        if (glyph.width > 0) {
            AddRelativeQuad(target, &quads[index * VerticesPerQuad], glyph, GlyphAt(index, outline), {offset, 0},
                            Color32::From(color));
        }
    }
}

} // namespace Engine
