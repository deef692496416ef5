/*
 * Hands out glyphs by character, size, style and outline, drawing each into the atlas on first use
 * and answering from a cache afterwards. When the atlas has no room left, it is reset, the cache
 * is emptied and the font is queued in state shared by the fonts. AnnounceRebuiltTextures later
 * raises the event for the queue, so listeners are not called in the middle of a glyph request.
 * Glyphs obtained before a restart must be fetched again, because their texture coordinates no
 * longer hold.
 */
#include "engine/canvas/text/Font.h"

#include "engine/base/PerRun.h"
#include "engine/base/Strings.h"
#include "engine/canvas/text/GlyphAtlas.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr const char* DefaultFamily = "Noto Sans CJK JP";
constexpr float OutlineStepsPerPixel = 4;
constexpr float MaxOutline = 24;

struct State {
    Asset<Font> defaultFont;
    Event<const Font&> textureRebuilt;
    Event<char32_t, std::string_view> glyphMissing;
    // Fonts restarted since the last announcement, each listed once. The pointers are not owned,
    // so a font removes itself when destroyed.
    std::vector<const Font*> unannounced;
};

PerRun<State> state;

bool IsControl(char32_t character)
{
    return character < U' ';
}

// Dashes that Japanese text runs together ("――"): drawn edge to edge, so that a run reads as one line.
bool IsJoiningDash(char32_t character)
{
    return character == U'\u2014' || character == U'\u2015' || character == U'\u2500' || character == U'\u2501';
}

// Stretches a dash across its whole advance. Its texture is cut down to the middle of the bar, whose columns are all
// alike, so that the soft ends of the drawn bar leave no notch where two dashes meet.
void SpanAdvance(Glyph& glyph, float outline)
{
    // A uv width of 0.1 is cut to 0.02 and its start moves by 0.04, which keeps the middle. With
    // an advance of 30 and an outline of 2, the glyph runs from -2 to 32.
    constexpr float KeptShare = 0.2f;
    const int spread = RoundToInt(outline);
    const float kept = glyph.uv.width * KeptShare;
    glyph.uv.x += (glyph.uv.width - kept) / 2;
    glyph.uv.width = kept;
    glyph.minX = -spread;
    glyph.width = glyph.advance + 2 * spread;
}

// Packs the parts into separate bit ranges: style in the lowest two, outline steps from bit 2,
// pixel size from bit 16, character from bit 32. It relies on the limits applied in GetGlyph: at
// most 96 outline steps and a size of 400 stay clear of their neighbours. Raising those limits
// means checking the ranges again.
std::uint64_t KeyOf(char32_t character, int pixelSize, FontStyle style, int outlineSteps)
{
    return std::uint64_t{character} << 32 | pixelSize << 16 | outlineSteps << 2 | static_cast<int>(style);
}

} // namespace

ENUM_NAMES(FontStyle, Normal, Bold, Italic, BoldAndItalic)

Font::Font(std::string family) : family(std::move(family)), atlas(std::make_unique<GlyphAtlas>()) {}

Font::~Font()
{
    if (State* shared = state.IfMade())
        std::erase(shared->unannounced, this);
}

const Asset<Font>& Font::Default()
{
    if (!state->defaultFont)
        state->defaultFont = MakeAsset<Font>(DefaultFamily);
    return state->defaultFont;
}

Event<const Font&>& Font::TextureRebuilt()
{
    return state->textureRebuilt;
}

bool Font::AnnounceRebuiltTextures()
{
    // The queue is emptied before anyone is called, so a font restarted by a listener waits for
    // the next announcement and does not alter the list being walked.
    const std::vector<const Font*> rebuilt = std::exchange(state->unannounced, {});
    for (const Font* font : rebuilt)
        state->textureRebuilt.Raise(*font);
    return !rebuilt.empty();
}

Event<char32_t, std::string_view>& Font::GlyphMissing()
{
    return state->glyphMissing;
}

void Font::ReportMissingGlyphs(std::string_view text)
{
    if (state->glyphMissing.IsEmpty())
        return;
    for (const char32_t character : Strings::ToUtf32(text)) {
        if (!IsControl(character) && !Advance(character, FontStyle::Normal))
            state->glyphMissing.Raise(character, text);
    }
}

std::optional<Glyph> Font::GetGlyph(char32_t character, int pixelSize, FontStyle style, float outline)
{
    // Checking the advance here is also what lets MakeGlyph dereference it without a test.
    if (pixelSize <= 0 || !Advance(character, style))
        return std::nullopt;

    // A request above the limit gets the glyph of the limit, metrics included: asking for 600
    // returns the one for 400.
    pixelSize = std::min(pixelSize, MaxPixelSize);
    // Outlines are rounded to quarter pixels so that nearly equal widths share a glyph: 1.3
    // becomes 5 steps, or 1.25 pixels. Negative widths count as none.
    const int outlineSteps = std::max(RoundToInt(std::min(outline, MaxOutline) * OutlineStepsPerPixel), 0);
    const std::uint64_t key = KeyOf(character, pixelSize, style, outlineSteps);
    if (const auto known = glyphs.find(key); known != glyphs.end())
        return known->second;

    // The glyph is stored only after it is made, since making it may restart the atlas and clear
    // the cache.
    const Glyph glyph = MakeGlyph(character, pixelSize, style, outlineSteps / OutlineStepsPerPixel);
    glyphs.emplace(key, glyph);
    return glyph;
}

void Font::RequestCharacters(std::u16string_view text, int pixelSize, FontStyle style)
{
    for (const char16_t character : text)
        GetGlyph(character, pixelSize, style);
}

std::optional<float> Font::Advance(char32_t character, FontStyle style)
{
    return IsControl(character) ? std::nullopt : FaceFor(style).Advance(character);
}

const Texture& Font::GetTexture() const
{
    return *atlas;
}

// Faces are created on first use. Only bold selects another one; italic is passed on when
// rasterizing.
Typeface& Font::FaceFor(FontStyle style)
{
    const bool isBold = Includes(style, FontStyle::Bold);
    std::unique_ptr<Typeface>& face = faces[isBold];
    if (!face)
        face = std::make_unique<Typeface>(family, isBold);
    return *face;
}

Glyph Font::MakeGlyph(char32_t character, int pixelSize, FontStyle style, float outline)
{
    Glyph glyph{.advance = RoundToInt(*Advance(character, style) * pixelSize)};
    const GlyphImage image =
        FaceFor(style).Rasterize(character, pixelSize, Includes(style, FontStyle::Italic), outline);
    // A character without an image, such as a blank, keeps its advance and takes no place in the
    // atlas.
    if (image.coverage.empty())
        return glyph;

    std::optional<Rect> place = atlas->Add(image);
    // One retry follows the restart. If the image does not fit even then, the glyph keeps its
    // metrics with an empty texture rectangle.
    if (!place) {
        RestartAtlas();
        place = atlas->Add(image);
    }
    glyph.minX = image.left - GlyphAtlas::Margin;
    // The lower edge, with y upwards: a top of 10 and a height of 12 give -2, and the margin makes
    // it -3.
    glyph.minY = image.top - image.height - GlyphAtlas::Margin;
    glyph.width = image.width + 2 * GlyphAtlas::Margin;
    glyph.height = image.height + 2 * GlyphAtlas::Margin;
    glyph.uv = place.value_or(Rect{});
    if (IsJoiningDash(character) && glyph.advance > 0)
        SpanAdvance(glyph, outline);
    return glyph;
}

// Cached glyphs must go together with the atlas contents, as their coordinates refer to the old
// packing and side length.
void Font::RestartAtlas()
{
    atlas->Reset();
    glyphs.clear();
    ++generation;
    if (std::ranges::count(state->unannounced, this) == 0)
        state->unannounced.push_back(this);
}

} // namespace Engine
