/*
 * Handles text as UTF-8 bytes. What depends on characters, such as trimming, converting and
 * measuring, decodes with Next, and Append encodes the results; both put U+FFFD in place of what
 * is not valid. Searching, splitting, hex and changes of case work on bytes, and the case changes
 * touch ASCII letters alone. Lengths, widths and substrings count UTF-16 units, not bytes. The
 * trimming and splitting templates hold the loops, and the public functions hand them the test or
 * the search to use.
 */
#include "engine/base/Strings.h"

#include <unicode/uchar.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <charconv>
#include <fmt/format.h>

namespace Engine::Strings {
namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
constexpr char32_t ReplacementCharacter = 0xFFFD;
constexpr std::size_t NotFound = std::string_view::npos;

// Reads the character at `position` and steps over it.
char32_t Next(std::string_view text, std::size_t& position)
{
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    UChar32 codePoint = 0;
    // Malformed bytes give U+FFFD and still move the position on, so the callers' loops end. The
    // position must be below the size of the text.
    U8_NEXT_OR_FFFD(bytes, position, text.size(), codePoint);
    return static_cast<char32_t>(codePoint);
}

void Append(std::string& text, char32_t codePoint)
{
    // U8_APPEND_UNSAFE checks nothing, so values without a UTF-8 form must be replaced first.
    if (codePoint > UCHAR_MAX_VALUE || U_IS_SURROGATE(codePoint))
        codePoint = ReplacementCharacter;
    char bytes[U8_MAX_LENGTH];
    std::size_t length = 0;
    U8_APPEND_UNSAFE(bytes, length, codePoint);
    text.append(bytes, length);
}

// Goes by UTF-16 units: a character outside the basic plane becomes two question marks, as both of
// its surrogates lie above either limit in use.
std::string ToSingleBytes(std::string_view text, char16_t highest)
{
    std::string bytes;
    for (const char16_t unit : ToUtf16(text))
        bytes += unit <= highest ? static_cast<char>(unit) : '?';
    return bytes;
}

template <typename Predicate>
std::string_view WithoutLeading(std::string_view text, Predicate isTrimmed)
{
    while (!text.empty()) {
        std::size_t length = 0;
        // `length` now holds the size in bytes of the first character, which is removed only if it
        // passes the test.
        if (!isTrimmed(Next(text, length)))
            break;
        text.remove_prefix(length);
    }
    return text;
}

// Characters are decoded forwards, so this reads the whole text and remembers where the last
// character to keep ended. For "a b  " that is 3; if all are trimmed it stays 0.
template <typename Predicate>
std::string_view WithoutTrailing(std::string_view text, Predicate isTrimmed)
{
    std::size_t end = 0;
    for (std::size_t position = 0; position < text.size();) {
        if (!isTrimmed(Next(text, position)))
            end = position;
    }
    return text.substr(0, end);
}

auto IsOneOf(std::string_view characters)
{
    // The set is decoded once and owned by the lambda, which therefore does not depend on
    // `characters` staying alive.
    return [set = ToUtf32(characters)](char32_t codePoint) { return set.find(codePoint) != NotFound; };
}

template <typename Finder>
std::vector<std::string> SplitWith(std::string_view text, std::size_t separatorSize, SplitMode mode, Finder find)
{
    std::vector<std::string> parts;
    while (true) {
        const std::size_t end = find(text);
        // When nothing is found, `end` is npos and the part is all that is left. It is added
        // before the loop ends, so with KeepEmpty "a," split at the comma gives "a" and "", and an
        // empty text gives one empty part.
        const std::string_view part = text.substr(0, end);
        if (!part.empty() || mode == SplitMode::KeepEmpty)
            parts.emplace_back(part);
        if (end == NotFound)
            return parts;
        text.remove_prefix(end + separatorSize);
    }
}

std::string Padding(std::string_view text, int width, char padding)
{
    // The width counts UTF-16 units. "7" at width 3 needs two padding characters; a text that is
    // already wide enough, or a negative width, gets none.
    const int length = Utf16Length(text);
    return std::string(width > length ? static_cast<std::size_t>(width - length) : 0, padding);
}

char LowerCase(char letter)
{
    return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

char UpperCase(char letter)
{
    return letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter;
}

bool IsDigit(char character)
{
    return character >= '0' && character <= '9';
}

template <typename Number>
std::optional<Number> ParseNumber(std::string_view text)
{
    text = WithoutTrailing(WithoutLeading(text, IsWhiteSpace), IsWhiteSpace);
    // Looking at what follows the sign also keeps out "inf", "nan" and a second sign.
    const std::size_t signSize = text.starts_with('+') || text.starts_with('-') ? 1 : 0;
    // The size is compared first, so that an empty text or a lone sign is rejected before the
    // character after the sign is read.
    if (text.size() == signSize || !(IsDigit(text[signSize]) || text[signSize] == '.'))
        return std::nullopt;
    // from_chars reads a minus but not a plus.
    if (text.starts_with('+'))
        text.remove_prefix(1);

    Number number{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number);
    // The number must take up the whole text: "12px" stops at the "p" and gives nothing, as does a
    // value out of the type's range.
    return result.ec == std::errc() && result.ptr == end ? std::optional(number) : std::nullopt;
}

std::string WithoutThousandsSeparators(std::string_view text)
{
    // Commas go only from the part before the point or exponent. "1,234.5" becomes "1234.5", while
    // "1.2,3" keeps its comma and then fails to parse.
    const std::size_t wholeSize = std::min(text.find_first_of(".eE"), text.size());
    return Replace(text.substr(0, wholeSize), ",", "").append(text.substr(wholeSize));
}

std::optional<char> ParseHexByte(std::string_view digits)
{
    std::uint8_t byte = 0;
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), byte, 16);
    // The end pointer tells whether both characters were hex digits: for "4G" it stops after the
    // first. A sign is refused too, since from_chars takes no minus for an unsigned type.
    if (digits.size() != 2 || result.ptr != digits.data() + 2)
        return std::nullopt;
    return static_cast<char>(byte);
}

} // namespace

std::u16string ToUtf16(std::string_view text)
{
    std::u16string units;
    // Enough for any input: no character takes more UTF-16 units than it has UTF-8 bytes.
    units.reserve(text.size());
    for (std::size_t position = 0; position < text.size();) {
        const char32_t codePoint = Next(text, position);
        if (U_IS_BMP(codePoint)) {
            units += static_cast<char16_t>(codePoint);
        } else {
            // Beyond the basic plane a character takes two units: U+1F600 becomes D83D DE00.
            units += U16_LEAD(codePoint);
            units += U16_TRAIL(codePoint);
        }
    }
    return units;
}

std::u32string ToUtf32(std::string_view text)
{
    std::u32string codePoints;
    for (std::size_t position = 0; position < text.size();)
        codePoints += Next(text, position);
    return codePoints;
}

std::string ToUtf8(std::u16string_view text)
{
    std::string bytes;
    bytes.reserve(text.size());
    for (std::size_t position = 0; position < text.size();) {
        UChar32 codePoint = 0;
        // An unpaired surrogate comes through as it is, and Append turns it into U+FFFD.
        U16_NEXT(text, position, text.size(), codePoint);
        Append(bytes, static_cast<char32_t>(codePoint));
    }
    return bytes;
}

std::string ToUtf8(std::u32string_view text)
{
    std::string bytes;
    for (const char32_t codePoint : text)
        Append(bytes, codePoint);
    return bytes;
}

std::string ToUtf8(char32_t codePoint)
{
    std::string bytes;
    Append(bytes, codePoint);
    return bytes;
}

namespace {

// The bytes of a UTF-8 text below a space, and DEL, as escapes; the others stay as they are.
std::string WithControlsWrittenOut(std::string_view text)
{
    constexpr unsigned char FirstPrintable = 0x20;
    constexpr unsigned char Delete = 0x7F;
    std::string line;
    line.reserve(text.size());
    for (const char byte : text) {
        // A plain char may be signed, and the bytes of non-ASCII characters would then be negative
        // and count as controls. An escape byte, 27, is written as "\x1b".
        const auto code = static_cast<unsigned char>(byte);
        if (code >= FirstPrintable && code != Delete)
            line += byte;
        else if (byte == '\n')
            line += "\\n";
        else if (byte == '\r')
            line += "\\r";
        else if (byte == '\t')
            line += "\\t";
        else
            line += fmt::format("\\x{:02x}", code);
    }
    return line;
}

} // namespace

// On one line too: a text from outside may hold line breaks, which would begin a line of its own that looks like the
// program's, and a terminal's escapes, which would steer the terminal that shows the log.
std::string ForLog(std::string_view text, std::size_t maxBytes)
{
    // The cut counts bytes and may fall inside a character, so the text is repaired after it.
    // Escapes can make the line longer than maxBytes.
    const std::string line = WithControlsWrittenOut(ToValidUtf8(text.substr(0, maxBytes)));
    if (text.size() <= maxBytes)
        return line;
    return line + "... (" + std::to_string(text.size()) + " bytes)";
}

std::string_view WithoutByteOrderMark(std::string_view text)
{
    return text.starts_with(ByteOrderMark) ? text.substr(ByteOrderMark.size()) : text;
}

std::string ToValidUtf8(std::string_view bytes)
{
    std::string text;
    text.reserve(bytes.size());
    std::size_t copied = 0;
    for (std::size_t position = 0; position < bytes.size();) {
        const std::size_t start = position;
        // Valid stretches are copied whole when a bad one, or the end, is reached. A U+FFFD that
        // was already in the input takes this path too and is written back unchanged.
        if (Next(bytes, position) == ReplacementCharacter) {
            text += bytes.substr(copied, start - copied);
            Append(text, ReplacementCharacter);
            copied = position;
        }
    }
    text += bytes.substr(copied);
    return text;
}

std::string ToAscii(std::string_view text)
{
    return ToSingleBytes(text, 0x7F);
}

std::string ToLatin1(std::string_view text)
{
    return ToSingleBytes(text, 0xFF);
}

// Gives the length that ToUtf16 would produce, without building the text: 1 for "é", 2 for a
// character outside the basic plane.
int Utf16Length(std::string_view text)
{
    int length = 0;
    for (std::size_t position = 0; position < text.size();)
        length += U16_LENGTH(Next(text, position));
    return length;
}

std::string Utf16Substring(std::string_view text, int start, int count)
{
    const std::u16string units = ToUtf16(text);
    // A negative start counts as 0 and one past the end gives an empty text; without the limit,
    // substr would throw.
    const std::size_t first = std::min(static_cast<std::size_t>(std::max(start, 0)), units.size());
    // A negative count takes all the rest. A cut between two surrogates leaves half a pair, which
    // comes out as U+FFFD.
    return ToUtf8(std::u16string_view(units).substr(first, count < 0 ? NotFound : static_cast<std::size_t>(count)));
}

std::vector<std::string> Split(std::string_view text, char separator, SplitMode mode)
{
    return Split(text, std::string_view(&separator, 1), mode);
}

std::vector<std::string> Split(std::string_view text, std::string_view separator, SplitMode mode)
{
    // An empty separator counts as not found, so the text stays in one part. A plain find would
    // report it at 0 each time and the loop would remove nothing.
    return SplitWith(text, separator.size(), mode,
                     [&](std::string_view rest) { return separator.empty() ? NotFound : rest.find(separator); });
}

std::vector<std::string> SplitAny(std::string_view text, std::string_view separators, SplitMode mode)
{
    // Separators are matched as single bytes, hence the size of 1, so they must be ASCII
    // characters.
    return SplitWith(text, 1, mode, [&](std::string_view rest) { return rest.find_first_of(separators); });
}

std::vector<std::string> SplitLines(std::string_view text)
{
    // Pairs are folded first, or the two halves of "\r\n" would count as two line breaks.
    std::vector<std::string> lines = SplitAny(Replace(text, "\r\n", "\n"), "\r\n");
    // Drops the empty piece after a final line break, so "a\n" is one line.
    if (lines.back().empty())
        lines.pop_back();
    return lines;
}

std::string Join(std::span<const std::string> parts, std::string_view separator)
{
    std::string text;
    for (const std::string& part : parts) {
        // Compares addresses rather than text, so a later part equal to the first still gets its
        // separator.
        if (&part != parts.data())
            text += separator;
        text += part;
    }
    return text;
}

// Most text that is trimmed is ASCII (a request's headers, a record's fields), whose white space is told without asking
// the Unicode tables: the tab to the carriage return, and the space.
bool IsWhiteSpace(char32_t codePoint)
{
    constexpr char32_t LastAscii = 0x7F;
    if (codePoint <= LastAscii)
        return codePoint == U' ' || (codePoint >= U'\t' && codePoint <= U'\r');
    return u_isUWhiteSpace(static_cast<UChar32>(codePoint));
}

bool IsBlank(std::string_view text)
{
    return WithoutLeading(text, IsWhiteSpace).empty();
}

std::string Trim(std::string_view text)
{
    return TrimEnd(WithoutLeading(text, IsWhiteSpace));
}

std::string TrimStart(std::string_view text)
{
    return std::string(WithoutLeading(text, IsWhiteSpace));
}

std::string TrimEnd(std::string_view text)
{
    return std::string(WithoutTrailing(text, IsWhiteSpace));
}

std::string Trim(std::string_view text, std::string_view characters)
{
    return TrimEnd(WithoutLeading(text, IsOneOf(characters)), characters);
}

std::string TrimStart(std::string_view text, std::string_view characters)
{
    return std::string(WithoutLeading(text, IsOneOf(characters)));
}

std::string TrimEnd(std::string_view text, std::string_view characters)
{
    return std::string(WithoutTrailing(text, IsOneOf(characters)));
}

std::string PadLeft(std::string_view text, int width, char padding)
{
    return Padding(text, width, padding).append(text);
}

std::string PadRight(std::string_view text, int width, char padding)
{
    return std::string(text) + Padding(text, width, padding);
}

bool Contains(std::string_view text, std::string_view part)
{
    return text.find(part) != NotFound;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to)
{
    // An empty `from` would be found at 0 for ever.
    if (from.empty())
        return std::string(text);

    std::string result;
    // Searches only what is left of the source, not the result, so replacing "a" with "aa" ends.
    for (std::size_t found = text.find(from); found != NotFound; found = text.find(from)) {
        result.append(text.substr(0, found)).append(to);
        text.remove_prefix(found + from.size());
    }
    result += text;
    return result;
}

std::string ToLower(std::string_view text)
{
    std::string result(text);
    std::ranges::transform(result, result.begin(), LowerCase);
    return result;
}

std::string ToUpper(std::string_view text)
{
    std::string result(text);
    std::ranges::transform(result, result.begin(), UpperCase);
    return result;
}

bool EqualsIgnoreCase(std::string_view left, std::string_view right)
{
    // Bytes outside the ASCII letters must be identical, so "É" and "é" differ.
    return std::ranges::equal(left, right, {}, LowerCase, LowerCase);
}

std::optional<int> ParseInt(std::string_view text)
{
    return ParseNumber<int>(text);
}

std::optional<std::int64_t> ParseInt64(std::string_view text)
{
    return ParseNumber<std::int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text)
{
    return ParseNumber<float>(WithoutThousandsSeparators(text));
}

std::optional<double> ParseDouble(std::string_view text)
{
    return ParseNumber<double>(WithoutThousandsSeparators(text));
}

std::optional<bool> ParseBool(std::string_view text)
{
    // " TRUE " is accepted; "1" and "yes" give nothing.
    const std::string word = ToLower(Trim(text));
    if (word != "true" && word != "false")
        return std::nullopt;
    return word == "true";
}

std::string ToHex(std::string_view bytes)
{
    constexpr std::string_view Digits = "0123456789abcdef";
    std::string text;
    // Unsigned, since a negative byte would index outside the digits.
    for (const unsigned char byte : bytes) {
        text += Digits[byte / 16];
        text += Digits[byte % 16];
    }
    return text;
}

std::optional<std::string> FromHex(std::string_view digits)
{
    std::string bytes;
    for (std::size_t position = 0; position < digits.size(); position += 2) {
        // With an odd number of digits the last piece has one character, which ParseHexByte
        // refuses. An empty text gives empty bytes, not a failure.
        const std::optional<char> byte = ParseHexByte(digits.substr(position, 2));
        if (!byte)
            return std::nullopt;
        bytes += *byte;
    }
    return bytes;
}

std::string PercentEncode(std::string_view text)
{
    constexpr std::string_view UnreservedMarks = "-._~";
    std::string encoded;
    for (const char byte : text) {
        // Only ASCII letters differ between the two cases, so each byte of "é" is escaped:
        // "%C3%A9".
        const bool isLetter = LowerCase(byte) != UpperCase(byte);
        if (isLetter || IsDigit(byte) || UnreservedMarks.find(byte) != NotFound)
            encoded += byte;
        else
            encoded += '%' + ToUpper(ToHex({&byte, 1}));
    }
    return encoded;
}

std::string PercentDecode(std::string_view text)
{
    std::string decoded;
    while (!text.empty()) {
        // A "%" without two hex digits after it stays as it is: "%41" gives "A", and "100%" is
        // unchanged. A "+" is not turned into a space.
        const std::optional<char> escaped = text.front() == '%' ? ParseHexByte(text.substr(1, 2)) : std::nullopt;
        decoded += escaped.value_or(text.front());
        text.remove_prefix(escaped ? 3 : 1);
    }
    return decoded;
}

int Hash(std::string_view text)
{
    // 32-bit FNV-1a. Save files hold these values: do not change it.
    std::uint32_t hash = 2166136261;
    // Unsigned bytes keep non-ASCII text from hashing differently where char is signed. The
    // product wraps at 32 bits, as the hash requires.
    for (const unsigned char byte : text)
        hash = (hash ^ byte) * 16777619;
    // Hashes of 2^31 and above come out negative.
    return static_cast<int>(hash);
}

} // namespace Engine::Strings
