#include "engine/base/JsonText.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"

#include <boost/json/parser.hpp>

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

void AppendText(std::string& json, std::string_view text)
{
    constexpr std::string_view Escaped = "\"\\\b\f\n\r\t";
    constexpr std::string_view Escapes = "\"\\bfnrt";

    // Malformed UTF-8 in one text would make the whole document unreadable.
    json += '"';
    for (const char byte : Strings::ToValidUtf8(text)) {
        if (static_cast<unsigned char>(byte) >= ' ' && byte != '"' && byte != '\\')
            json += byte;
        else if (const std::size_t index = Escaped.find(byte); index != std::string_view::npos)
            json += {'\\', Escapes[index]};
        else
            json += fmt::format("\\u{:04x}", static_cast<int>(byte));
    }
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
