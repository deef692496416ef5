#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Engine {

// A JSON document, or a part of one. Asking for what is not there gives null or the fallback, so a path can be followed
// without a check at each step: `reply["movies"][0]["title"].AsText()`.
class JsonValue {
public:
    using Array = std::vector<JsonValue>;
    // In the order of the text.
    using Object = std::vector<std::pair<std::string, JsonValue>>;

    JsonValue() = default;
    JsonValue(bool flag) : value(flag) {}
    JsonValue(int number) : value(std::int64_t{number}) {}
    JsonValue(std::int64_t number) : value(number) {}
    JsonValue(double number) : value(number) {}
    JsonValue(const char* text) : value(std::string(text)) {}
    JsonValue(std::string text) : value(std::move(text)) {}
    JsonValue(Array items);
    JsonValue(Object members);
    // JSON text written before, which `ToString` writes as it stands: a part that many documents share, written once
    // rather than each time. It reads as nothing, since it was never parsed; it is only for writing.
    static JsonValue FromWritten(std::shared_ptr<const std::string> json);

    static std::optional<JsonValue> Parse(std::string_view text);
    // What a parse of text from outside may hold at once: the parser's own values and the ones that it makes of them.
    // Text can be made to hold far more than its length ("[0,0,0,…]" some thirty times), so a bound on the text alone
    // does not bound what reading it takes.
    struct ParseBudget {
        std::size_t bytes = 0;
        // Set once a parse has failed for holding more.
        bool isSpent = false;
    };
    // Fails, before making more than the budget, where the text holds more.
    static std::optional<JsonValue> Parse(std::string_view text, ParseBudget& budget);
    // What a value holds: its own place and that of everything in it, at the least.
    std::size_t HeldBytes() const;
    // Compact JSON.
    std::string ToString() const;
    // The same, after what `text` holds: a document that follows another is written in place.
    void AppendTo(std::string& text) const;

    bool IsNull() const { return std::holds_alternative<std::monostate>(value); }
    bool IsBool() const { return std::holds_alternative<bool>(value); }
    // A number written without a fraction or an exponent that fits 64 bits.
    bool IsInteger() const { return std::holds_alternative<std::int64_t>(value); }
    bool IsNumber() const { return IsInteger() || std::holds_alternative<double>(value); }
    bool IsText() const { return std::holds_alternative<std::string>(value); }
    bool IsArray() const { return std::holds_alternative<Array>(value); }
    bool IsObject() const { return std::holds_alternative<Object>(value); }
    // The text of a written value; null for a value of another kind.
    const std::string* Written() const;

    bool AsBool(bool fallback = false) const;
    // These two cut off a fraction; a number that does not fit gives the fallback.
    int AsInt(int fallback = 0) const;
    std::int64_t AsInt64(std::int64_t fallback = 0) const;
    double AsDouble(double fallback = 0) const;
    std::string AsText(std::string_view fallback = {}) const;
    // Empty for a value of another kind.
    const Array& Items() const;
    const Object& Members() const;

    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    const JsonValue* Find(std::string_view key) const;
    const JsonValue& operator[](std::string_view key) const;
    const JsonValue& operator[](std::size_t index) const;

    // These first make a value of another kind an empty object or array.
    void Set(std::string_view key, JsonValue member);
    void Append(JsonValue item);

    bool operator==(const JsonValue& other) const;

private:
    struct WrittenJson {
        std::shared_ptr<const std::string> json;
        bool operator==(const WrittenJson& other) const { return *json == *other.json; }
    };
    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Object, WrittenJson> value;
};

} // namespace Engine
