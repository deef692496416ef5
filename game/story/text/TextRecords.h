#pragma once

#include "engine/canvas/text/Font.h"
#include "game/Prelude.h"

#include <string>
#include <vector>

// What story text is made of, between its markup and its mesh. A character is one UTF-16 unit.
namespace VQX::Adv {

// Bits.
enum class ECharStatus { Shake = 1, Ruby = 2 };

struct TextStyle {
    int size = 0;
    FontStyle fontStyle = FontStyle::Normal;
    Color color = Color::White();
};

// `quality` copies of each glyph, set round it at `distance`.
struct TextOutline {
    bool enable = false;
    int quality = 4;
    Color color = Color::Black();
    Vector2 distance{1, 1};
};

struct CharInfo {
    bool IsShake() const;
    bool IsLineFeed() const { return c == u'\n'; }
    void UpdateCharacterInfos(Font& font);

    // All zero unless the font has a glyph for it.
    Glyph charInfo;
    bool bGetCharInfo = false;
    char16_t c = 0;
    TextStyle style;
    int statusBit = 0;
    int lineIndex = 0;
    // Of the glyph's top left corner.
    Vector3 position{};
    Vector3 offsetPosition{};
    bool bDraw = true;
};

// From the top: the band for ruby, the body, the spacing.
struct LineInfo {
    float RubyHeight() const { return fixedRubyHeight > 0 ? fixedRubyHeight : specifyRubyHeight; }
    float TextHeight() const { return bodyHeight + RubyHeight(); }
    float Height() const { return TextHeight() + lineSpacingHeight; }

    int startCharIndex = 0;
    // The line feed that ends it; 0 on the last line.
    int endCharIndex = 0;
    float lineSpacingHeight = 0;
    float fixedRubyHeight = 0;
    float bodyHeight = 0;
    float specifyRubyHeight = 0;
    float width = 0;
};

// A reading aid above a run of body characters.
struct RubyInfo {
    int LinkCharInfoNum() const { return endLinkCharIndex - startLinkCharIndex + 1; }
    int CharInfoNum() const { return static_cast<int>(charInfos.size()); }
    float GetWidth() const;
    void UpdateCharacterInfos(Font& font);

    // The body characters below it, both inclusive.
    int startLinkCharIndex = 0;
    int endLinkCharIndex = 0;
    int lineIndex = 0;
    std::vector<CharInfo> charInfos;
};

// The characters that are needed at one size and style.
struct RequestTexturesInfo {
    std::u16string text;
    int size = 0;
    FontStyle fontStyle = FontStyle::Normal;
};

} // namespace VQX::Adv
