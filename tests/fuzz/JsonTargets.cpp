#include "tests/fuzz/Targets.h"

#include "engine/base/JsonText.h"
#include "engine/base/JsonValue.h"
#include "engine/base/Strings.h"

#include <fmt/format.h>

#include <cstdlib>
#include <string_view>

namespace Fuzz {
namespace {

using Engine::JsonValue;

[[noreturn]] void Differ(std::string_view what, std::string_view fast, std::string_view plain)
{
    fmt::print(stderr, "{} differ:\n{}\n{}\n", what, fast, plain);
    std::abort();
}

// A text written a byte at a time, the plainest form of what the writer does a word at a time.
void AppendPlainText(std::string& json, std::string_view text)
{
    constexpr std::string_view Escaped = "\"\\\b\f\n\r\t";
    constexpr std::string_view Escapes = "\"\\bfnrt";
    json += '"';
    for (const char byte : Engine::Strings::ToValidUtf8(text)) {
        if (static_cast<unsigned char>(byte) >= ' ' && byte != '"' && byte != '\\')
            json += byte;
        else if (const std::size_t index = Escaped.find(byte); index != std::string_view::npos)
            json += {'\\', Escapes[index]};
        else
            json += fmt::format("\\u{:04x}", static_cast<int>(byte));
    }
    json += '"';
}

// A value written plainly; with `marksFractions`, each number that is not an integer is marked, so that two values
// compare by kind as well as by text (a NaN, which "0e400" reads as, is unequal to itself).
void WritePlainly(std::string& json, const JsonValue& value, bool marksFractions)
{
    const auto list = [&](char open, char close, const auto& items, const auto& writeItem) {
        json += open;
        for (std::size_t index = 0; index < items.size(); ++index) {
            if (index > 0)
                json += ',';
            writeItem(items[index]);
        }
        json += close;
    };
    if (value.IsArray()) {
        list('[', ']', value.Items(), [&](const JsonValue& item) { WritePlainly(json, item, marksFractions); });
    } else if (value.IsObject()) {
        list('{', '}', value.Members(), [&](const auto& member) {
            AppendPlainText(json, member.first);
            json += ':';
            WritePlainly(json, member.second, marksFractions);
        });
    } else if (value.IsText()) {
        AppendPlainText(json, value.AsText());
    } else if (value.IsInteger()) {
        json += std::to_string(value.AsInt64());
    } else if (value.IsNumber()) {
        json += marksFractions ? "~" : "";
        Engine::JsonText::AppendNumber(json, value.AsDouble());
    } else {
        json += value.IsBool() ? (value.AsBool() ? "true" : "false") : "null";
    }
}

std::string Plainly(const JsonValue& value, bool marksFractions = false)
{
    std::string json;
    WritePlainly(json, value, marksFractions);
    return json;
}

// Any bytes as one text: written, it must read back as those bytes made valid.
void CheckText(std::string_view bytes)
{
    std::string fast;
    Engine::JsonText::AppendText(fast, bytes);
    std::string plain;
    AppendPlainText(plain, bytes);
    if (fast != plain)
        Differ("written texts", fast, plain);
    const std::optional<JsonValue> back = JsonValue::Parse(fast);
    if (!back || back->AsText() != Engine::Strings::ToValidUtf8(bytes))
        Differ("a text read back", fast, bytes);
}

// The values made as the parser reads against those copied from the parser's own document, which the budgeted parse
// makes; and the writer against the plain one.
void CheckDocument(std::string_view text)
{
    constexpr std::size_t AmpleBudget = std::size_t{1} << 32;
    const std::optional<JsonValue> fast = JsonValue::Parse(text);
    JsonValue::ParseBudget budget{.bytes = AmpleBudget};
    const std::optional<JsonValue> plain = JsonValue::Parse(text, budget);
    if (fast.has_value() != plain.has_value())
        Differ("the parses' success", fast ? "read" : "refused", plain ? "read" : "refused");
    if (!fast)
        return;
    if (Plainly(*fast, true) != Plainly(*plain, true))
        Differ("the values read", Plainly(*fast, true), Plainly(*plain, true));
    const std::string written = fast->ToString();
    if (written != Plainly(*fast))
        Differ("written documents", written, Plainly(*fast));
    std::string following = "{}";
    fast->AppendTo(following);
    if (following != "{}" + written)
        Differ("a document written after another", following, written);
    if (!JsonValue::Parse(written))
        Differ("a written document read back", written, "");
}

} // namespace

// The first byte chooses: odd, the rest is one text to write; even, a document to read.
void JsonValues(const std::string& input)
{
    if (input.empty())
        return;
    const std::string_view rest = std::string_view(input).substr(1);
    if (input.front() & 1)
        CheckText(rest);
    else
        CheckDocument(rest);
}

} // namespace Fuzz
