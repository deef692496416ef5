#pragma once

#include "game/story/text/TextRecords.h"

#include <string_view>

namespace VQX::Adv {

// A stretch of plain text with one set of attributes.
struct TextRun {
    std::u16string text;
    TextStyle style;
    int statusBit = 0;
    // What stands above it, if anything.
    std::u16string rubyText;
};

// Reads the font, br and ruby elements of story text (docs/story-scripts.md). Nothing is an error: a "<" that begins
// none of them is dropped. No run is empty.
std::vector<TextRun> ParseTextMarkup(std::string_view markup, const TextStyle& bodyStyle);

} // namespace VQX::Adv
