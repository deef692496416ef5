#include "engine/base/JsonText.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"

#include <boost/json/parser.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>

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

bool IsBeyondAscii(char byte)
{
    return static_cast<unsigned char>(byte) >= 0x80;
}

bool IsWrittenAsItIs(char byte, bool isBeyondAsciiPlain)
{
    return static_cast<unsigned char>(byte) >= ' ' && byte != '"' && byte != '\\' &&
           (isBeyondAsciiPlain || !IsBeyondAscii(byte));
}

constexpr std::uint64_t EveryByte(std::uint8_t byte)
{
    return 0x0101010101010101ULL * byte;
}

// Whether any of a word's eight bytes is below ' ', a quote, a backslash or, unless those are plain, beyond ASCII.
// Each test marks the high bit of a byte that matches: a borrow can mark a byte beyond one that does, never a word
// where none does.
bool NeedsALook(std::uint64_t word, bool isBeyondAsciiPlain)
{
    constexpr std::uint64_t High = EveryByte(0x80);
    const auto hasZero = [](std::uint64_t bytes) { return (bytes - EveryByte(1)) & ~bytes & High; };
    const std::uint64_t control = (word - EveryByte(' ')) & ~word & High;
    const std::uint64_t beyondAscii = isBeyondAsciiPlain ? 0 : word & High;
    return (control | beyondAscii | hasZero(word ^ EveryByte('"')) | hasZero(word ^ EveryByte('\\'))) != 0;
}

// The end of the bytes from `from` on that are written as they stand, looked at eight at a time: most texts of a reply
// are ids and keys with none to escape.
std::size_t EndOfPlainRun(std::string_view text, std::size_t from, bool isBeyondAsciiPlain)
{
    constexpr std::size_t Word = sizeof(std::uint64_t);
    std::size_t end = from;
    for (; end + Word <= text.size(); end += Word) {
        std::uint64_t word = 0;
        std::memcpy(&word, text.data() + end, Word);
        if (NeedsALook(word, isBeyondAsciiPlain))
            break;
    }
    while (end < text.size() && IsWrittenAsItIs(text[end], isBeyondAsciiPlain))
        ++end;
    return end;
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

// Writes the bytes between two that need escaping in one append each, and those escaped, up to the end or, unless
// those are plain, the first byte beyond ASCII; gives where it stopped.
std::size_t AppendRuns(std::string& json, std::string_view text, bool isBeyondAsciiPlain)
{
    for (std::size_t written = 0;;) {
        const std::size_t end = EndOfPlainRun(text, written, isBeyondAsciiPlain);
        json.append(text, written, end - written);
        if (end == text.size() || (!isBeyondAsciiPlain && IsBeyondAscii(text[end])))
            return end;
        AppendEscaped(json, text[end]);
        written = end + 1;
    }
}

} // namespace

void AppendText(std::string& json, std::string_view text)
{
    json += '"';
    // Malformed UTF-8 in one text would make the whole document unreadable. Text of ASCII is never malformed, and most
    // of a reply's texts are ids and numbers written as text, so only what follows the first byte beyond ASCII is
    // repaired: a run of ASCII before it ends every sequence.
    if (const std::size_t ascii = AppendRuns(json, text, false); ascii < text.size())
        AppendRuns(json, Strings::ToValidUtf8(text.substr(ascii)), true);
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
