/*
 * Parses XML with pugixml into plain Markup values, which own their strings and do not depend on
 * the parsed document, and writes them back as XML. During parsing, a table of line ends turns
 * pugixml's byte offsets into line numbers, so every element and attribute carries its place. The
 * accessors then use those places to report a missing or malformed value as a ContentError that
 * points at the line. SplitValues and ParseNumbers break attribute values into parts for GetNumber
 * and for outside callers.
 */
#include "engine/assets/Markup.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <algorithm>
#include <charconv>

namespace Engine {
namespace {

// Everything that walks markup is recursive, so a hostile file must not get to choose the depth.
constexpr int MaxDepth = 128;
constexpr std::string_view WhiteSpace = " \t\r\n";

std::string_view Trimmed(std::string_view text)
{
    const size_t first = text.find_first_not_of(WhiteSpace);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(WhiteSpace) - first + 1);
}

// Copies a parsed document into Markup, turning offsets into lines.
class Converter {
public:
    Converter(std::string_view xml, std::string fileName)
        : file(std::make_shared<const std::string>(std::move(fileName)))
    {
        // Collected from front to back, so the offsets are in ascending order, as the binary
        // search in PlaceAt requires.
        for (size_t end = xml.find('\n'); end != std::string_view::npos; end = xml.find('\n', end + 1))
            lineEnds.push_back(static_cast<ptrdiff_t>(end));
    }

    SourcePlace PlaceAt(ptrdiff_t offset) const
    {
        const auto linesBefore = std::lower_bound(lineEnds.begin(), lineEnds.end(), offset) - lineEnds.begin();
        return {file, static_cast<int>(linesBefore) + 1};
    }

    Markup Convert(pugi::xml_node element, int depth) const
    {
        Markup markup;
        markup.tag = element.name();
        markup.place = PlaceAt(element.offset_debug());
        // The outermost element has depth 0, so depth 128 passes and 129 throws, before its
        // children are visited.
        if (depth > MaxDepth)
            throw ContentError(markup.place, "elements are nested too deeply");

        for (const pugi::xml_attribute attribute : element.attributes()) {
            // The document is parsed in place, so a name's address tells where it stands.
            SourcePlace place = PlaceAt(element.offset_debug() + (attribute.name() - element.name()));
            if (markup.Has(attribute.name()))
                throw ContentError(place, fmt::format("attribute \"{}\" is given twice", attribute.name()));
            markup.attributes.push_back({attribute.name(), attribute.value(), std::move(place)});
        }
        for (const pugi::xml_node child : element.children()) {
            if (child.type() == pugi::node_element)
                markup.children.push_back(Convert(child, depth + 1));
            else if (child.type() == pugi::node_cdata)
                markup.text += child.value();
            else
                markup.text += Trimmed(child.value());
        }
        return markup;
    }

private:
    std::shared_ptr<const std::string> file;
    std::vector<ptrdiff_t> lineEnds;
};

void AppendEscaped(std::string& xml, std::string_view text)
{
    for (const char character : text) {
        // A raw line break or tab in an attribute value would be read back as a space; written as
        // a reference, such as "&#10;", it survives.
        if (character == '&' || character == '<' || character == '"' || character == '\n' || character == '\t')
            xml += fmt::format("&#{};", static_cast<int>(character));
        else
            xml += character;
    }
}

void AppendText(std::string& xml, std::string_view text)
{
    const bool wouldBeTrimmed = Trimmed(text).size() != text.size();
    // Plain text loses its outer white space in Convert, so text that has some goes into CDATA. A
    // CDATA section cannot contain "]]>", which would end it early.
    if (wouldBeTrimmed && text.find("]]>") == std::string_view::npos)
        xml += fmt::format("<![CDATA[{}]]>", text);
    else
        AppendEscaped(xml, text);
}

void AppendElement(std::string& xml, const Markup& markup)
{
    xml.append("<").append(markup.tag);
    for (const Markup::Attribute& attribute : markup.attributes) {
        xml.append(" ").append(attribute.name).append("=\"");
        AppendEscaped(xml, attribute.value);
        xml += '"';
    }
    if (markup.children.empty() && markup.text.empty()) {
        xml += "/>";
        return;
    }
    xml += '>';
    // Markup does not record where text stood among the children, so all of it is written ahead of
    // them.
    AppendText(xml, markup.text);
    for (const Markup& child : markup.children)
        AppendElement(xml, child);
    xml.append("</").append(markup.tag).append(">");
}

} // namespace

SourcePlace SourcePlace::OfFile(std::string file, int line)
{
    return {std::make_shared<const std::string>(std::move(file)), line};
}

std::string SourcePlace::ToString() const
{
    const std::string name = file ? *file : "(generated)";
    return line > 0 ? fmt::format("{}:{}", name, line) : name;
}

ContentError::ContentError(const SourcePlace& place, std::string_view message)
    : std::runtime_error(fmt::format("{}: {}", place.ToString(), message))
{}

Markup Markup::Parse(std::string_view xml, std::string fileName)
{
    // Made before parsing, because a syntax error needs its line too.
    const Converter converter(xml, std::move(fileName));
    pugi::xml_document document;
    const pugi::xml_parse_result result =
        document.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result)
        throw ContentError(converter.PlaceAt(result.offset), fmt::format("bad XML: {}", result.description()));

    const pugi::xml_node root = document.document_element();
    // The default options drop comments, so one after the outermost element does not count as a
    // second.
    if (const pugi::xml_node second = root.next_sibling())
        throw ContentError(converter.PlaceAt(second.offset_debug()), "a file has only one outermost element");
    return converter.Convert(root, 0);
}

std::string Markup::ToXml() const
{
    std::string xml;
    AppendElement(xml, *this);
    return xml;
}

const Markup::Attribute* Markup::Find(std::string_view name) const
{
    // The pointer leads into `attributes` and is good only until that list changes.
    for (const Attribute& attribute : attributes) {
        if (attribute.name == name)
            return &attribute;
    }
    return nullptr;
}

bool Markup::Has(std::string_view name) const
{
    return Find(name) != nullptr;
}

std::string Markup::Get(std::string_view name, std::string_view fallback) const
{
    const Attribute* attribute = Find(name);
    // An attribute that is present but empty gives an empty string, not the fallback.
    return attribute ? attribute->value : std::string(fallback);
}

const std::string& Markup::Require(std::string_view name) const
{
    const Attribute* attribute = Find(name);
    if (!attribute)
        throw ContentError(place, fmt::format("<{}> needs the attribute \"{}\"", tag, name));
    return attribute->value;
}

float Markup::GetNumber(std::string_view name, float fallback) const
{
    const Attribute* attribute = Find(name);
    if (!attribute)
        return fallback;
    const std::vector<float> numbers = ParseNumbers(*attribute);
    // The fallback covers only a missing attribute: an empty value holds no numbers and throws, as
    // "1 2" does.
    if (numbers.size() != 1)
        throw ContentError(attribute->place, fmt::format("\"{}\" takes one number", name));
    return numbers.front();
}

bool Markup::GetFlag(std::string_view name, bool fallback) const
{
    const Attribute* attribute = Find(name);
    if (!attribute)
        return fallback;
    // The spelling must match exactly, so "True" and "1" are refused.
    if (attribute->value != "true" && attribute->value != "false")
        throw ContentError(attribute->place, fmt::format("\"{}\" is either true or false", name));
    return attribute->value == "true";
}

void Markup::AllowOnly(std::initializer_list<std::string_view> known) const
{
    for (const Attribute& attribute : attributes) {
        if (std::find(known.begin(), known.end(), attribute.name) == known.end())
            throw ContentError(attribute.place, fmt::format("<{}> has no attribute \"{}\"", tag, attribute.name));
    }
}

void Markup::Set(Attribute attribute)
{
    const auto existing = std::ranges::find(attributes, attribute.name, &Attribute::name);
    if (existing != attributes.end())
        *existing = std::move(attribute);
    else
        attributes.push_back(std::move(attribute));
}

void Markup::Set(std::string name, std::string value)
{
    // An attribute set this way has no place of its own, so errors about it point at the element.
    Set({std::move(name), std::move(value), place});
}

void Markup::Remove(std::string_view name)
{
    std::erase_if(attributes, [name](const Attribute& attribute) { return attribute.name == name; });
}

std::vector<std::string> SplitValues(std::string_view text, std::string_view separators)
{
    std::vector<std::string> values;
    // For "a, ,b" split at commas, the parts are "a", a blank and "b", and the blank one is
    // dropped. After the last part, `start` is one past the size, which ends the loop.
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find_first_of(separators, start), text.size());
        if (const std::string_view value = Trimmed(text.substr(start, end - start)); !value.empty())
            values.emplace_back(value);
        start = end + 1;
    }
    return values;
}

std::vector<float> ParseNumbers(const Markup::Attribute& attribute)
{
    std::vector<float> numbers;
    for (const std::string& word : SplitValues(attribute.value, WhiteSpace)) {
        float number = 0;
        const char* end = word.data() + word.size();
        const std::from_chars_result result = std::from_chars(word.data(), end, number);
        // The whole word has to be used up: "1.5x" stops at the "x" and throws, and so does a
        // number out of a float's range. from_chars ignores the locale, so the decimal sign is a
        // point everywhere.
        if (result.ec != std::errc() || result.ptr != end)
            throw ContentError(attribute.place, fmt::format("{}: \"{}\" is not a number", attribute.name, word));
        numbers.push_back(number);
    }
    return numbers;
}

} // namespace Engine
