#pragma once

#include "engine/canvas/text/StyledText.h"

#include <limits>

namespace Engine {

// A text broken into lines. It is measured in the units of the font size, whatever the pixels it is later drawn with.
class TextLayout {
public:
    // The height of a line in ems. The em square lies in its middle.
    static constexpr float LineHeight = 1.3f;
    static constexpr float Unlimited = std::numeric_limits<float>::infinity();

    struct Line {
        // In UTF-16 units, with the blanks or the line feed that end it.
        int start = 0;
        int end = 0;
        // Without them.
        float width = 0;
        // Its largest font size.
        float em = 0;
        // Downwards from the top of the text.
        float top = 0;

        float Height() const { return em * LineHeight; }
        float Baseline() const { return top + (Height() - em) / 2 + em * Font::Ascent; }
    };

    TextLayout() = default;
    // Lines longer than `maxWidth` break where Japanese typesetting allows it; a comma or full stop that would begin a
    // line hangs past the end of the one before instead.
    TextLayout(const StyledText& text, Font& font, float fontSize, float lineSpacing, float maxWidth);

    float FontSize() const { return fontSize; }
    // At least one, also for the empty text.
    const std::vector<Line>& Lines() const { return lines; }
    // The distance of a unit from the start of its line.
    float OffsetOf(const Line& line, int index) const { return offsets[index] - offsets[line.start]; }

    float Width() const;
    float Height() const;
    // Without the space above the first line and below the last.
    float TightHeight() const;

private:
    void BreakParagraph(const StyledText& text, int start, int end);
    bool Hangs(const StyledText& text, int lineStart, int index) const;
    float VisibleWidth(const StyledText& text, int start, int end) const;
    void AddLine(const StyledText& text, int start, int end);

    float fontSize = 0;
    float lineSpacing = 1;
    float lineLimit = Unlimited;
    // The advances summed up to each unit, and to the end.
    std::vector<float> offsets;
    std::vector<Line> lines;
};

} // namespace Engine
