#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace boost::json {
class storage_ptr;
class value;
} // namespace boost::json

// What `Json` and `JsonValue` share of reading and writing. Not for use elsewhere.
namespace Engine::JsonText {

// How deeply arrays and objects may nest.
constexpr std::size_t MaxDepth = 128;

// The keys of the channels of a vector and of a colour, one letter each.
std::string_view ChannelKeys(bool isColor);

// The values are made in `storage`; the parser keeps those of unclosed arrays and objects in `parserStorage` until they
// close (the default memory when it is null).
std::optional<boost::json::value> Parse(std::string_view text, boost::json::storage_ptr storage,
                                        boost::json::storage_ptr parserStorage);
// The whole part of a number, if it fits.
std::optional<std::int64_t> Truncate(double number);

void AppendText(std::string& json, std::string_view text);
// The shortest form that reads back as the same number; null for what is not finite.
void AppendNumber(std::string& json, float number);
void AppendNumber(std::string& json, double number);
// Writes the comma, where one is due, before an element or a key.
void BeginItem(std::string& json);
void BeginMember(std::string& json, std::string_view key);

} // namespace Engine::JsonText
