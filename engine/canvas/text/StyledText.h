#pragma once

#include "engine/canvas/text/Font.h"

#include <string>
#include <vector>

namespace Engine {

struct CharacterStyle {
    FontStyle fontStyle = FontStyle::Normal;
    // Relative to the text's own size.
    float scale = 1;
    // None: the text's own.
    std::optional<Color> color;
};

// The characters that a text shows, as UTF-16 units, each with its style.
struct StyledText {
    std::u16string units;
    std::vector<CharacterStyle> styles;

    static StyledText Plain(std::string_view text, FontStyle fontStyle);
    // Reads <b>, <i>, <color=#rrggbb> and <size=24>, which nest. Anything else in brackets shows as it stands.
    static StyledText Parse(std::string_view markup, FontStyle fontStyle, float fontSize);

    int Length() const { return static_cast<int>(units.size()); }
    // The character that begins at a unit; 0 for the second half of a pair.
    char32_t CharacterAt(int index) const;
};

} // namespace Engine
