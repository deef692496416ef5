/*
 * Measures text and turns page drawing calls into textured or plain quads grouped in layers.
 * Fills, pictures and glyphs all end in one step that clips them, picks the layer and flips y.
 * Calls must come in back-to-front order, since layers keep the order in which they were begun.
 */
#include "engine/web/PagePainter.h"

#include "engine/base/Strings.h"
#include "engine/canvas/text/Typeface.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

// In ems.
constexpr float SpaceAboveText = 0.2f;
constexpr float UnderlineDrop = 0.14f;
constexpr float StrikeRise = 0.35f;

constexpr float MaxCornerRadius = 100;

float AdvanceOf(char32_t character, const PageFont& font)
{
    return Font::Default()->Advance(character, font.style).value_or(0) * static_cast<float>(font.size);
}

} // namespace

int PageFont::Ascent() const
{
    // The space above the text is included, so this is the distance from the top of the line to
    // the baseline.
    return RoundToInt((Font::Ascent + SpaceAboveText) * static_cast<float>(size));
}

int PageFont::Height() const
{
    return RoundToInt((1 + 2 * SpaceAboveText) * static_cast<float>(size));
}

// The shared font is asked for its family only here; measuring afterwards touches just these
// faces.
PageMeasure::PageMeasure()
    : faces{std::make_unique<Typeface>(Font::Default()->Family(), false),
            std::make_unique<Typeface>(Font::Default()->Family(), true)}
{}

PageMeasure::~PageMeasure() = default;

int PageMeasure::WidthOf(std::string_view text, const PageFont& font)
{
    // As the shared font measures: control characters take no room.
    Typeface& face = *faces[Includes(font.style, FontStyle::Bold)];
    float width = 0;
    for (const char32_t character : Strings::ToUtf32(text)) {
        if (character >= U' ')
            width += face.Advance(character).value_or(0) * static_cast<float>(font.size);
    }
    // Only the sum is rounded, so that fractions of single advances do not add up to an error.
    return RoundToInt(width);
}

void PagePainter::PushClip(const Rect& box)
{
    // Intersecting with the current clip means that a nested box can narrow the visible area but
    // not widen it.
    clips.push_back(Clip().Intersection(box));
}

void PagePainter::PopClip()
{
    // The first clip is the view itself and stays, so that Clip() has one to return.
    if (clips.size() > 1)
        clips.pop_back();
}

void PagePainter::Fill(const Rect& box, Color32 color, float cornerRadius)
{
    // Rounded ends are stacks of one-pixel strips, which are clipped like any other box.
    const float radius = std::floor(std::min({cornerRadius, box.width / 2, box.height / 2, MaxCornerRadius}));
    for (float row = 0; row < radius; ++row) {
        // Measured at the middle of the strip: for radius 4, row 0 has a rise of 3.5 and an inset
        // of about 2.06, row 3 an inset of about 0.03.
        const float rise = radius - row - 0.5f;
        const float inset = radius - std::sqrt(radius * radius - rise * rise);
        for (const float top : {box.y + row, box.Max().y - row - 1})
            AddBox({box.x + inset, top, box.width - 2 * inset, 1}, nullptr, WholeTexture, color);
    }
    // A negative radius would otherwise make the middle box taller than the one asked for.
    const float cap = std::max(radius, 0.0f);
    AddBox({box.x, box.y + cap, box.width, box.height - 2 * cap}, nullptr, WholeTexture, color);
}

void PagePainter::Picture(const Rect& box, const Texture& texture)
{
    AddBox(box, &texture, WholeTexture, Color32::White());
}

void PagePainter::Text(Vector2 topLeft, std::string_view text, const PageFont& font, Color32 color)
{
    Font& family = *Font::Default();
    const float baseline = topLeft.y + static_cast<float>(font.Ascent());
    float pen = topLeft.x;
    for (const char32_t character : Strings::ToUtf32(text)) {
        if (const std::optional<Glyph> glyph = family.GetGlyph(character, font.size, font.style)) {
            const Vector2 corner =
                Vector2(std::round(pen), baseline) + Vector2(glyph->minX, -glyph->minY - glyph->height);
            const Rect box = Rect::FromCorners(corner, corner + Vector2(glyph->width, glyph->height));
            AddBox(box, &family.GetTexture(), glyph->uv, color);
        }
        // The pen moves on even without a glyph, and keeps its fraction; only the drawn position
        // is rounded.
        pen += AdvanceOf(character, font);
    }

    const auto rule = [&](float ems) {
        Fill({topLeft.x, baseline + std::round(ems * static_cast<float>(font.size)), std::round(pen - topLeft.x), 1},
             color);
    };
    if (font.isUnderlined)
        rule(UnderlineDrop);
    if (font.isStruck)
        rule(-StrikeRise);
}

void PagePainter::AddBox(const Rect& box, const Texture* texture, const Rect& uv, Color32 color)
{
    const Rect shown = box.Intersection(Clip());
    if (shown.IsEmpty() || color.a == 0)
        return;
    // Only the last layer is extended: textures A, B, A make three layers, which keeps later boxes
    // above earlier ones.
    if (layers.empty() || layers.back().texture != texture)
        layers.push_back({.texture = texture});

    const Vector2 uvPerPixel = uv.Size() / box.Size();
    // The texture's v grows upwards, so what is cut off the bottom moves its start: 4 of 10 pixels
    // cut skip 0.4 of the uv height.
    const Vector2 uvMin = uv.Min() + Vector2(shown.x - box.x, box.Max().y - shown.Max().y) * uvPerPixel;
    AddQuad(layers.back().vertices, {shown.x, -shown.Max().y, shown.width, shown.height},
            Rect::FromCorners(uvMin, uvMin + shown.Size() * uvPerPixel), color);
}

} // namespace Engine
