#pragma once

#include "engine/canvas/text/Font.h"
#include "engine/graphics/Vertex.h"
#include "game/Prelude.h"

#include <functional>
#include <string_view>
#include <vector>

namespace VQX {

// Turns marked-up text into lines, glyphs and vertices. The markup is `<br>` and `<font size=N a=N r=N g=N
// b=N>...</font>`, whose colour needs all four channels. Runs do not nest, any other "<" is dropped, and nothing wraps
// or is aligned.
class TextExGenerator {
public:
    using OnUpdateVertices = std::function<void()>;

    // The text starts at the top left of a rectangle whose middle is the origin.
    struct Settings {
        Asset<Font> font;
        int bodyTextSize = 22;
        FontStyle bodyFontStyle = FontStyle::Normal;
        Color bodyTextColor = Color::White();
        int bodySpacing = 0;
        int bodyLineSpacing = 0;
        bool bodyOutLineEnable = false;
        // The number of copies that make the outline.
        int bodyOutLineQuality = 4;
        Color bodyOutLineColor = Color::Black();
        Vector2 bodyOutLineDistance{1, 1};
        float rectWidth = 0;
        float rectHeight = 0;
    };

    struct LineInfo {
        int startCharIndex = 0;
        // Of the line feed that ends it, if one does.
        int endCharIndex = 0;
        float lineSpacingHeight = 0;
        // The size of its largest character.
        float bodyHeight = 0;
        float width = 0;

        float Height() const { return bodyHeight + lineSpacingHeight; }
    };

    struct CharInfo {
        char16_t c = 0;
        Color color;
        int size = 0;
        FontStyle fontStyle = FontStyle::Normal;
        int lineIndex = 0;
        std::optional<Glyph> glyph{};
        // The top left corner of its quad, and a displacement that is the caller's to set.
        Vector3 position{};
        Vector3 offsetPosition{};

        bool IsNewLine() const { return c == u'\n'; }
    };

    OnUpdateVertices callbackUpdateVertices;

    // Without a font the result is empty.
    void Populate(std::string_view text, const Settings& settings, bool updateVertices);
    // Goes on in the last line, and works only on what is new.
    void Populate_Add(std::string_view text, const Settings& settings);
    void RefreshTextInfos(const Settings& settings) { LayOut(0, settings); }
    void RefreshVertices(const Settings& settings);
    void ClearCharOffsetPositionAll();

    float GetPreferredWidth() const;
    float GetPreferredHeight() const;
    int CharInfoNum() const { return static_cast<int>(charInfos.size()); }
    std::span<CharInfo> CharInfos() { return charInfos; }
    std::span<const LineInfo> LineInfos() const { return lineInfos; }
    // One quad for each character; an outline's copies come before them.
    const VertexList& Vertices() const { return vertexs; }

private:
    struct Style {
        Color color;
        int size = 0;
        FontStyle fontStyle = FontStyle::Normal;
    };

    static Style BodyStyle(const Settings& settings);
    static Style WithAttributes(Style style, std::u16string_view attributes);

    void Parse(std::u16string_view text, const Style& style);
    std::size_t ParseElement(std::u16string_view text, const Style& style);
    void Emit(char16_t character, const Style& style);
    void LayOut(int first, const Settings& settings);
    void BuildVertices(int first, const Settings& settings);
    void AddOutline(const VertexList& glyphs, const Settings& settings);

    std::vector<CharInfo> charInfos;
    std::vector<LineInfo> lineInfos;
    VertexList vertexs;
};

} // namespace VQX
