#include "engine/base/JsonText.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"

#include <boost/json/parser.hpp>

#include <algorithm>
#include <cmath>

namespace Engine::JsonText {
std::optional<boost::json::value> Parse(std::string_view text, boost::json::storage_ptr storage,
                                        boost::json::storage_ptr parserStorage)
{
    boost::json::parse_options options;
    options.max_depth = MaxDepth;
    unsigned char firstBlock[BOOST_JSON_STACK_BUFFER_SIZE];
    boost::json::parser parser(std::move(parserStorage), options, firstBlock);
    parser.reset(std::move(storage));
    boost::json::error_code error;
    parser.write(Strings::WithoutByteOrderMark(text), error);
    if (!error)
        return parser.release();
    Log::Warning("Not JSON: {}", error.message());
    return std::nullopt;
}

std::string_view ChannelKeys(bool isColor)
{
    return isColor ? "rgba" : "xyzw";
}

std::optional<std::int64_t> Truncate(double number)
{
    return std::abs(number) < 0x1p63 ? std::optional(static_cast<std::int64_t>(number)) : std::nullopt;
}

namespace {

bool IsAscii(std::string_view text)
{
    return std::ranges::all_of(text, [](char byte) { return static_cast<unsigned char>(byte) < 0x80; });
}

bool IsWrittenAsItIs(char byte)
{
    return static_cast<unsigned char>(byte) >= ' ' && byte != '"' && byte != '\\';
}

void AppendEscaped(std::string& json, char byte)
{
    constexpr std::string_view Escaped = "\"\\\b\f\n\r\t";
    constexpr std::string_view Escapes = "\"\\bfnrt";
    if (const std::size_t index = Escaped.find(byte); index != std::string_view::npos)
        json += {'\\', Escapes[index]};
    else
        json += fmt::format("\\u{:04x}", static_cast<int>(byte));
}

} // namespace

void AppendText(std::string& json, std::string_view text)
{
    // Malformed UTF-8 in one text would make the whole document unreadable. Text of ASCII alone is never malformed,
    // and most of a reply's texts are ids and numbers written as text, so only the others are repaired.
    std::string repaired;
    if (!IsAscii(text)) {
        repaired = Strings::ToValidUtf8(text);
        text = repaired;
    }
    json += '"';
    // The bytes between two that need escaping go in one append: a reply of master rows is mostly such text.
    std::size_t written = 0;
    for (std::size_t position = 0; position < text.size(); ++position) {
        if (IsWrittenAsItIs(text[position]))
            continue;
        json.append(text, written, position - written);
        AppendEscaped(json, text[position]);
        written = position + 1;
    }
    json.append(text, written);
    json += '"';
}

void AppendNumber(std::string& json, float number)
{
    json += std::isfinite(number) ? fmt::to_string(number) : "null";
}

void AppendNumber(std::string& json, double number)
{
    json += std::isfinite(number) ? fmt::to_string(number) : "null";
}

void BeginItem(std::string& json)
{
    if (json.back() != '[' && json.back() != '{')
        json += ',';
}

void BeginMember(std::string& json, std::string_view key)
{
    BeginItem(json);
    AppendText(json, key);
    json += ':';
}

} // namespace Engine::JsonText
