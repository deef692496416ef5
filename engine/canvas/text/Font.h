#pragma once

#include "engine/assets/Asset.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Event.h"
#include "engine/base/Math.h"

#include <array>
#include <string_view>
#include <unordered_map>

namespace Engine {

class GlyphAtlas;
class Texture;
class Typeface;

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
EnumNames NamesOf(FontStyle);

constexpr FontStyle operator|(FontStyle first, FontStyle second)
{
    return static_cast<FontStyle>(static_cast<int>(first) | static_cast<int>(second));
}

constexpr bool Includes(FontStyle style, FontStyle trait)
{
    return (style | trait) == style;
}

// One character at one size, in whole pixels from the pen's place on the baseline, y upwards.
struct Glyph {
    int advance = 0;
    int minX = 0;
    int minY = 0;
    int width = 0;
    int height = 0;
    // Where it is in the font's texture.
    Rect uv;
};

// A font family whose glyphs are drawn into a texture as they are asked for.
class Font : public Resource {
public:
    static constexpr int MaxPixelSize = 400;
    // The share of the em square that lies above the baseline.
    static constexpr float Ascent = 0.88f;

    explicit Font(std::string family);
    ~Font() override;

    static const Asset<Font>& Default();

    // Raised before drawing when a font's texture has filled up and was started afresh: all its earlier glyphs are
    // void.
    static Event<const Font&>& TextureRebuilt();
    // Raises it for the fonts that it is due for, and says whether there were any.
    static bool AnnounceRebuiltTextures();

    // Raised with each character of a text graphic that its font lacks, and with that text.
    static Event<char32_t, std::string_view>& GlyphMissing();
    // Does that for one text; free while nobody listens.
    void ReportMissingGlyphs(std::string_view text);

    // Nothing for control characters and for those that the font lacks. `outline` widens the shape by so many pixels.
    std::optional<Glyph> GetGlyph(char32_t character, int pixelSize, FontStyle style, float outline = 0);
    // Draws the glyphs of a text ahead of their use.
    void RequestCharacters(std::u16string_view text, int pixelSize, FontStyle style);
    // The unrounded advance in ems, which takes no drawing.
    std::optional<float> Advance(char32_t character, FontStyle style);

    const std::string& Family() const { return family; }
    const Texture& GetTexture() const;
    // Changes whenever the texture is started afresh.
    int Generation() const { return generation; }

private:
    Typeface& FaceFor(FontStyle style);
    Glyph MakeGlyph(char32_t character, int pixelSize, FontStyle style, float outline);
    void RestartAtlas();

    std::string family;
    std::array<std::unique_ptr<Typeface>, 2> faces; // Regular and bold.
    std::unique_ptr<GlyphAtlas> atlas;
    std::unordered_map<std::uint64_t, Glyph> glyphs;
    int generation = 0;
};

} // namespace Engine
