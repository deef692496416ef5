#include "engine/canvas/text/TextLayout.h"

#include "engine/base/PerRun.h"

#include <unicode/brkiter.h>

#include <algorithm>

namespace Engine {
namespace {

// So that a text fits the width that it asked for, whatever the rounding.
constexpr float WidthTolerance = 0.01f;

// Finds the places where a line may end: never before closing punctuation or small kana, never inside a Latin word.
class LineBreaker {
public:
    LineBreaker()
    {
        UErrorCode status = U_ZERO_ERROR;
        iterator.reset(icu::BreakIterator::createLineInstance(icu::Locale("ja@lb=strict"), status));
    }

    // Indexed by unit: whether a line may begin there.
    std::vector<bool> Opportunities(std::u16string_view units)
    {
        std::vector<bool> allowed(units.size() + 1, !iterator);
        if (iterator) {
            text.setTo(units.data(), static_cast<int>(units.size()));
            iterator->setText(text);
            for (int index = iterator->next(); index != icu::BreakIterator::DONE; index = iterator->next())
                allowed[index] = true;
        }
        return allowed;
    }

private:
    icu::UnicodeString text;
    std::unique_ptr<icu::BreakIterator> iterator;
};

PerRun<LineBreaker> lineBreaker;

bool IsTrailingSpace(char16_t unit)
{
    return unit == u' ' || unit == u'\n' || unit == u'\r';
}

// Japanese commas and full stops may hang past a full line's end rather than begin the next line, or push a last
// character down with them.
bool IsHangingMark(char16_t unit)
{
    return unit == u'、' || unit == u'。' || unit == u'，' || unit == u'．';
}

} // namespace

TextLayout::TextLayout(const StyledText& text, Font& font, float fontSize, float lineSpacing, float maxWidth)
    : fontSize(fontSize), lineSpacing(lineSpacing), lineLimit(maxWidth + WidthTolerance), offsets(1)
{
    for (int index = 0; index < text.Length(); ++index) {
        const CharacterStyle& style = text.styles[index];
        const float advance = font.Advance(text.CharacterAt(index), style.fontStyle).value_or(0);
        offsets.push_back(offsets.back() + advance * style.scale * fontSize);
    }

    int start = 0;
    for (int index = 0; index < text.Length(); ++index) {
        if (text.units[index] == u'\n')
            BreakParagraph(text, std::exchange(start, index + 1), index + 1);
    }
    BreakParagraph(text, start, text.Length());
}

float TextLayout::Width() const
{
    return std::ranges::max(lines, {}, &Line::width).width;
}

float TextLayout::Height() const
{
    return lines.back().top + lines.back().Height();
}

float TextLayout::TightHeight() const
{
    return Height() - (lines.front().em + lines.back().em) * (LineHeight - 1) / 2;
}

void TextLayout::BreakParagraph(const StyledText& text, int start, int end)
{
    if (VisibleWidth(text, start, end) <= lineLimit) {
        AddLine(text, start, end);
        return;
    }

    const std::vector<bool> mayBegin = lineBreaker->Opportunities(text.units.substr(start, end - start));
    int lineStart = start;
    int lastOpportunity = start;
    for (int index = start + 1; index < end; ++index) {
        if (mayBegin[index - start])
            lastOpportunity = index;
        const bool takesRoom = !IsTrailingSpace(text.units[index]) && offsets[index + 1] > offsets[index] &&
                               !Hangs(text, lineStart, index);
        if (takesRoom && offsets[index + 1] - offsets[lineStart] > lineLimit) {
            // A word longer than the line is cut where the line is full.
            const int lineEnd = lastOpportunity > lineStart ? lastOpportunity : index;
            AddLine(text, std::exchange(lineStart, lineEnd), lineEnd);
        }
    }
    AddLine(text, lineStart, end);
}

bool TextLayout::Hangs(const StyledText& text, int lineStart, int index) const
{
    return IsHangingMark(text.units[index]) && offsets[index] - offsets[lineStart] <= lineLimit;
}

// A hanging mark is left out, so that the line still fits and aligns as if it ended before it.
float TextLayout::VisibleWidth(const StyledText& text, int start, int end) const
{
    while (end > start && IsTrailingSpace(text.units[end - 1]))
        --end;
    if (end > start && offsets[end] - offsets[start] > lineLimit && Hangs(text, start, end - 1))
        --end;
    return offsets[end] - offsets[start];
}

void TextLayout::AddLine(const StyledText& text, int start, int end)
{
    float scale = start == end ? 1 : 0;
    for (int index = start; index < end; ++index)
        scale = std::max(scale, text.styles[index].scale);
    const float top = lines.empty() ? 0 : lines.back().top + lines.back().Height() * lineSpacing;
    lines.push_back(
        {.start = start, .end = end, .width = VisibleWidth(text, start, end), .em = scale * fontSize, .top = top});
}

} // namespace Engine
