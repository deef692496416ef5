/*
 * Turns nested markup into a flat list of runs in reading order, each with its complete style,
 * flags and ruby. _analyze collects plain text until it meets an element, then hands that element
 * to a reader. The font and ruby readers change a copy of the inherited attributes and call
 * _analyze again on the inner text, so attributes pass inwards and end with their element.
 */
#include "game/story/text/TextMarkup.h"

#include "engine/base/Log.h"
#include "engine/base/Regex.h"
#include "engine/base/Strings.h"
#include "game/core/util/Util.h"

namespace VQX::Adv {
namespace {

using Runs = std::vector<TextRun>;

// In these functions a `TextRun` without text carries the attributes that an element inherits.
void _analyze(std::string_view text, const TextRun& inherited, Runs& runs);

Regex Pattern(std::string_view pattern)
{
    return Regex(pattern, Regex::Case::Ignore);
}

Regex AttributePattern(std::string_view name)
{
    return Pattern(std::string(name) + R"([\s]*=[\s]*([0-9]*))");
}

std::string FirstGroup(const Regex& pattern, std::string_view text)
{
    const std::optional<RegexMatch> match = pattern.Search(text);
    return match ? match->Group(1) : "";
}

std::optional<int> ReadNumber(const Regex& attribute, std::string_view attributes)
{
    return Strings::ParseInt(FirstGroup(attribute, attributes));
}

// Only all four channels together make a colour.
std::optional<Color> ReadColor(std::string_view attributes)
{
    static const Regex Red = AttributePattern("r");
    static const Regex Green = AttributePattern("g");
    static const Regex Blue = AttributePattern("b");
    static const Regex Alpha = AttributePattern("a");

    const std::optional<int> red = ReadNumber(Red, attributes);
    const std::optional<int> green = ReadNumber(Green, attributes);
    const std::optional<int> blue = ReadNumber(Blue, attributes);
    const std::optional<int> alpha = ReadNumber(Alpha, attributes);
    if (!red || !green || !blue || !alpha)
        return std::nullopt;
    return Color::FromBytes(*red, *green, *blue, *alpha);
}

void ReadFont(const RegexMatch& element, TextRun run, Runs& runs)
{
    static const Regex Size = AttributePattern("size");
    static const Regex Shake = AttributePattern("shake");
    static const Regex Bold = Pattern("bold");

    const std::string attributes = element.Group(1);
    // What the element does not give stays as inherited: colours alone inside a size of 40 keep
    // the 40.
    run.style.color = ReadColor(attributes).value_or(run.style.color);
    run.style.size = ReadNumber(Size, attributes).value_or(run.style.size);
    // Only the presence of the attribute counts; its number is not read.
    if (Shake.IsMatch(attributes))
        Util::OrFlag(run.statusBit, ECharStatus::Shake);
    if (Bold.IsMatch(attributes))
        run.style.fontStyle = FontStyle::Bold;
    _analyze(element.Group(2), run, runs);
}

void ReadLineBreak(const RegexMatch&, TextRun, Runs& runs)
{
    // Takes nothing from the surrounding element, so a break inside a shaking one splits it into
    // two runs. Size 0 keeps it from making the line it ends any taller.
    runs.push_back({.text = u"\n", .style = {.size = 0, .color = Color::Clear()}});
}

// Text inside the element but outside rb and rt is dropped. An empty reading leaves a base without
// ruby, and an empty base leaves no run at all.
void ReadRuby(const RegexMatch& element, TextRun run, Runs& runs)
{
    static const Regex Base = Pattern("<rb[^>]*>(.*)</rb[^>]*?>");
    static const Regex Reading = Pattern("<rt[^>]*>(.*)</rt[^>]*?>");

    const std::string base = Util::HTMLUnEscape(FirstGroup(Base, element.Group(1)));
    const std::string reading = Util::HTMLUnEscape(FirstGroup(Reading, element.Group(1)));
    Log::Info("ルビベースは「{0}」　ルビテキストは「{1}」", base, reading);

    Util::OrFlag(run.statusBit, ECharStatus::Ruby);
    run.rubyText = Strings::ToUtf16(reading);
    _analyze(base, run, runs);
}

struct Element {
    RegexMatch match;
    void (*read)(const RegexMatch& match, TextRun inherited, Runs& runs);
};

std::optional<Element> ElementAt(std::string_view text, std::size_t position)
{
    static const std::pair<Regex, decltype(Element::read)> sMatchData[] = {
        {Pattern("^<font([^>]*)>(.+?)</font([^>]*?)>"), ReadFont},
        {Pattern(R"(^<br\s*/?>)"), ReadLineBreak},
        {Pattern("^<ruby[^>]*>(.+?)</ruby[^>]*?>"), ReadRuby},
    };
    for (const auto& [pattern, read] : sMatchData) {
        if (std::optional<RegexMatch> match = pattern.MatchAt(text, position))
            return Element{std::move(*match), read};
    }
    return std::nullopt;
}

void AddRun(std::string_view text, TextRun run, Runs& runs)
{
    // Keeps every run non-empty. AddRuby relies on this, as the range of an empty base would end
    // before it starts.
    if (text.empty())
        return;
    run.text = Strings::ToUtf16(text);
    runs.push_back(std::move(run));
}

void _analyze(std::string_view text, const TextRun& inherited, Runs& runs)
{
    std::string pending;
    for (std::size_t position = 0; position < text.size();) {
        // Copying byte by byte does not split characters, since in UTF-8 this byte never occurs
        // inside a longer sequence.
        if (text[position] != '<') {
            pending += text[position++];
        } else if (const std::optional<Element> element = ElementAt(text, position)) {
            // The text before the element must become a run first, or it would land after the
            // element's own runs.
            AddRun(std::exchange(pending, {}), inherited, runs);
            element->read(element->match, inherited, runs);
            position += element->match.length;
        } else {
            // Only the bracket is dropped and the rest is read as plain text, so "a<b" gives "ab".
            ++position;
        }
    }
    AddRun(pending, inherited, runs);
}

} // namespace

std::vector<TextRun> ParseTextMarkup(std::string_view markup, const TextStyle& bodyStyle)
{
    Runs runs;
    _analyze(Strings::ToValidUtf8(markup), {.style = bodyStyle}, runs);
    return runs;
}

} // namespace VQX::Adv
