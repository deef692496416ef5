/*
 * Turns text, with or without markup, into UTF-16 units and a parallel list of styles. Parsing
 * alternates between tags, which change the style in force, and runs of plain text, which are
 * appended with that style. A tag that cannot be read is treated as text, so parsing never fails.
 */
#include "engine/canvas/text/StyledText.h"

#include "engine/base/Strings.h"

#include <unicode/utf16.h>

#include <algorithm>
#include <array>
#include <charconv>

namespace Engine {
namespace {

constexpr std::array<std::pair<std::string_view, Color>, 8> NamedColors = {{
    {"white", Color::White()},
    {"black", Color::Black()},
    {"red", {1, 0, 0}},
    {"green", {0, 0.5f, 0}},
    {"blue", {0, 0, 1}},
    {"yellow", {1, 1, 0}},
    {"orange", {1, 0.65f, 0}},
    {"grey", Color::Gray(0.5f)},
}};

std::optional<Color> ParseColor(std::string_view value)
{
    const auto named = std::ranges::find(NamedColors, value, &decltype(NamedColors)::value_type::first);
    return named != NamedColors.end() ? named->second : Color::Parse(value);
}

// The whole value must be a positive number: "24" is accepted, while "24px", "0" and an empty
// value are not.
std::optional<int> ParseSize(std::string_view value)
{
    int size = 0;
    const auto [end, error] = std::from_chars(value.begin(), value.end(), size);
    return error == std::errc{} && end == value.end() && size > 0 ? std::optional(size) : std::nullopt;
}

// Follows the tags of a text, keeping the style that is in force.
class TagReader {
public:
    TagReader(FontStyle fontStyle, float fontSize) : fontSize(fontSize), current{.fontStyle = fontStyle} {}

    const CharacterStyle& Style() const { return current; }

    // Takes what stands between the brackets; false if that is no tag.
    bool Read(std::string_view tag) { return tag.starts_with('/') ? Close(tag.substr(1)) : Open(tag); }

private:
    // The name is a view into the markup, which must therefore outlive the reader. Keeping the
    // complete outer style lets a closing tag restore it without knowing what the tag had changed.
    struct OpenTag {
        std::string_view name;
        CharacterStyle outerStyle;
    };

    bool Open(std::string_view tag)
    {
        const std::string_view name = tag.substr(0, tag.find('='));
        // For "color=red" the name has 5 characters and the value starts at 6. The minimum keeps
        // the start within a tag that has no equals sign, whose value is then empty.
        std::string_view value = tag.substr(std::min(name.size() + 1, tag.size()));
        if (value.size() >= 2 && value.starts_with('"') && value.ends_with('"'))
            value = value.substr(1, value.size() - 2);

        CharacterStyle inner = current;
        if (tag == "b")
            inner.fontStyle = inner.fontStyle | FontStyle::Bold;
        else if (tag == "i")
            inner.fontStyle = inner.fontStyle | FontStyle::Italic;
        else if (name == "color" && ParseColor(value))
            inner.color = ParseColor(value);
        else if (name == "size" && ParseSize(value) && fontSize > 0)
            inner.scale = *ParseSize(value) / fontSize;
        else
            return false;
        openTags.push_back({name, std::exchange(current, inner)});
        return true;
    }

    // Only the innermost open tag can be closed. In "<b><i>x</b>" the last tag is refused and
    // shows as text, and both styles stay in force.
    bool Close(std::string_view name)
    {
        if (openTags.empty() || openTags.back().name != name)
            return false;
        current = openTags.back().outerStyle;
        openTags.pop_back();
        return true;
    }

    float fontSize;
    CharacterStyle current;
    std::vector<OpenTag> openTags;
};

void Append(StyledText& text, std::string_view run, const CharacterStyle& style)
{
    text.units += Strings::ToUtf16(run);
    // Only the newly added units receive the style. A character made of two units gets two equal
    // entries, which keeps both lists the same length.
    text.styles.resize(text.units.size(), style);
}

} // namespace

StyledText StyledText::Plain(std::string_view text, FontStyle fontStyle)
{
    StyledText plain;
    Append(plain, text, {.fontStyle = fontStyle});
    return plain;
}

StyledText StyledText::Parse(std::string_view markup, FontStyle fontStyle, float fontSize)
{
    StyledText text;
    TagReader tags(fontStyle, fontSize);
    while (!markup.empty()) {
        const std::size_t tagEnd = markup.starts_with('<') ? markup.find('>') : markup.npos;
        if (tagEnd != markup.npos && tags.Read(markup.substr(1, tagEnd - 1))) {
            markup.remove_prefix(tagEnd + 1);
            continue;
        }
        // The search starts at 1 so that a refused bracket is itself consumed and the loop moves
        // on. In "<a <b>x" the first attempt reads "a <b" and fails, "<a " becomes text, and then
        // "<b>" is read as a tag.
        const std::string_view run = markup.substr(0, markup.find('<', 1));
        Append(text, run, tags.Style());
        markup.remove_prefix(run.size());
    }
    return text;
}

// The index must lie within the text. A pair yields its character at the first unit and 0 at the
// second; a first half at the very end of the text also gives 0.
char32_t StyledText::CharacterAt(int index) const
{
    const char16_t unit = units[index];
    if (U16_IS_LEAD(unit) && index + 1 < Length())
        return U16_GET_SUPPLEMENTARY(unit, units[index + 1]);
    return U16_IS_SURROGATE(unit) ? 0 : unit;
}

} // namespace Engine
