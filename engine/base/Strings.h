#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Operations on UTF-8 text. Malformed input never throws: a bad sequence reads as U+FFFD.
namespace Engine::Strings {

std::u16string ToUtf16(std::string_view text);
std::u32string ToUtf32(std::string_view text);
std::string ToUtf8(std::u16string_view text);
std::string ToUtf8(std::u32string_view text);
std::string ToUtf8(char32_t codePoint);
// Arbitrary bytes as well-formed UTF-8.
std::string ToValidUtf8(std::string_view bytes);
// At most the first `maxBytes` of a text from outside, for a log line: valid UTF-8, and when cut, saying how long it
// was.
std::string ForLog(std::string_view text, std::size_t maxBytes);
std::string_view WithoutByteOrderMark(std::string_view text);
// One byte for each UTF-16 code unit: "?" for those that the encoding lacks.
std::string ToAscii(std::string_view text);
std::string ToLatin1(std::string_view text);

// The number of UTF-16 code units that the text has.
int Utf16Length(std::string_view text);
// A part of the text, measured in UTF-16 code units and clamped to it. A negative count takes the rest.
std::string Utf16Substring(std::string_view text, int start, int count = -1);

enum class SplitMode { KeepEmpty, SkipEmpty };

// With `KeepEmpty`, n separators always give n + 1 parts.
std::vector<std::string> Split(std::string_view text, char separator, SplitMode mode = SplitMode::KeepEmpty);
std::vector<std::string> Split(std::string_view text, std::string_view separator,
                               SplitMode mode = SplitMode::KeepEmpty);
// Splits at each of the ASCII characters in `separators`.
std::vector<std::string> SplitAny(std::string_view text, std::string_view separators,
                                  SplitMode mode = SplitMode::KeepEmpty);
// Splits at "\r\n", "\n" and "\r". A final line break opens no further line.
std::vector<std::string> SplitLines(std::string_view text);
std::string Join(std::span<const std::string> parts, std::string_view separator);

// Unicode white space, which includes the ideographic blank U+3000.
bool IsWhiteSpace(char32_t codePoint);
// True for text that is empty or all white space.
bool IsBlank(std::string_view text);
std::string Trim(std::string_view text);
std::string TrimStart(std::string_view text);
std::string TrimEnd(std::string_view text);
// These remove any of the characters in `characters` instead of white space.
std::string Trim(std::string_view text, std::string_view characters);
std::string TrimStart(std::string_view text, std::string_view characters);
std::string TrimEnd(std::string_view text, std::string_view characters);

// Pads to `width` UTF-16 code units.
std::string PadLeft(std::string_view text, int width, char padding = ' ');
std::string PadRight(std::string_view text, int width, char padding = ' ');

bool Contains(std::string_view text, std::string_view part);
// Replaces every occurrence, left to right. An empty `from` replaces nothing.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

// Case is changed and ignored for the ASCII letters only: these serve ids, keywords and paths.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view left, std::string_view right);

// Number parsing allows surrounding white space and a sign. Anything else, or an overflow, gives nothing.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
// These also allow thousands separators, a fraction and an exponent: "1,200.5", ".5", "5.", "1e-3".
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
// "true" or "false", in any case.
std::optional<bool> ParseBool(std::string_view text);

// Two lower-case hexadecimal digits for each byte.
std::string ToHex(std::string_view bytes);
std::optional<std::string> FromHex(std::string_view digits);

// Percent-encodes every byte but letters, digits and "-._~": safe as a path segment and as a query value.
std::string PercentEncode(std::string_view text);
// A "%" that no two hexadecimal digits follow stays as it is.
std::string PercentDecode(std::string_view text);

// A hash of the text that is the same in every run, so it may be stored.
int Hash(std::string_view text);

} // namespace Engine::Strings
