#include "engine/base/JsonValue.h"

#include "engine/base/JsonParser.h"
#include "engine/base/JsonText.h"
#include "engine/base/Log.h"

#include <boost/json/monotonic_resource.hpp>
#include <boost/json/value.hpp>

#include <algorithm>
#include <bit>
#include <functional>
#include <iterator>
#include <new>

namespace Engine {
namespace {

namespace json = boost::json;

const JsonValue& Null()
{
    static const JsonValue null;
    return null;
}

// Lists are made at their length, so that what they hold is what `HeldBytes` counts.
JsonValue Convert(const json::value& source)
{
    if (const json::array* array = source.if_array()) {
        JsonValue::Array items;
        items.reserve(array->size());
        for (const json::value& item : *array)
            items.push_back(Convert(item));
        return items;
    }
    if (const json::object* object = source.if_object()) {
        JsonValue::Object members;
        members.reserve(object->size());
        for (const json::key_value_pair& member : *object)
            members.emplace_back(member.key(), Convert(member.value()));
        return members;
    }
    if (source.is_string())
        return std::string(source.get_string());
    if (source.is_int64())
        return source.get_int64();
    if (source.is_number())
        return source.to_number<double>();
    return source.is_bool() ? JsonValue(source.get_bool()) : JsonValue();
}

// What `Convert` makes of a value, reckoned before it is made.
std::size_t ConvertedBytes(const json::value& source)
{
    std::size_t bytes = sizeof(JsonValue);
    if (const json::array* array = source.if_array()) {
        for (const json::value& item : *array)
            bytes += ConvertedBytes(item);
    } else if (const json::object* object = source.if_object()) {
        for (const json::key_value_pair& member : *object)
            bytes += sizeof(JsonValue::Object::value_type) - sizeof(JsonValue) + member.key().size() +
                     ConvertedBytes(member.value());
    } else if (source.is_string()) {
        bytes += source.get_string().size();
    }
    return bytes;
}

// Where each key of an object stands among its members: those of a few are looked for one by one, the others through
// a table of their hashes, as the members are made.
class KeyPlaces {
public:
    void Clear(std::size_t size)
    {
        isHashed = size > KeysLookedForInTurn;
        if (isHashed)
            slots.assign(std::bit_ceil(2 * size), Empty);
    }

    // The place of a key among the members made so far; none, and the key noted at the next place, for a new one.
    std::optional<std::size_t> Find(const JsonValue::Object& members, std::string_view key)
    {
        if (!isHashed) {
            const auto found = std::ranges::find(members, key, &JsonValue::Object::value_type::first);
            return found != members.end() ? std::optional(found - members.begin()) : std::nullopt;
        }
        const std::size_t mask = slots.size() - 1;
        for (std::size_t slot = std::hash<std::string_view>()(key) & mask;; slot = (slot + 1) & mask) {
            if (slots[slot] == Empty) {
                slots[slot] = members.size();
                return std::nullopt;
            }
            if (members[slots[slot]].first == key)
                return slots[slot];
        }
    }

private:
    static constexpr std::size_t KeysLookedForInTurn = 8;
    static constexpr std::size_t Empty = -1;
    bool isHashed = false;
    std::vector<std::size_t> slots;
};

// Makes the values of a document as the parser reads it, with no document of the parser's own between: a text or a
// number once it is read, an array or an object once it closes, from the values on the stack that it holds. Lists
// are made at their length, so that what they hold is what `HeldBytes` counts.
class ValueMaker : public JsonText::IgnoringHandler {
public:
    explicit ValueMaker(JsonValue& root) : root(root) {}

    bool on_document_end(json::error_code&)
    {
        root = std::move(values.back());
        return true;
    }
    bool on_object_end(std::size_t size, json::error_code&)
    {
        JsonValue::Object members = TakeMembers(size);
        values.emplace_back(std::move(members));
        return true;
    }
    bool on_array_end(std::size_t size, json::error_code&)
    {
        const auto first = values.end() - static_cast<std::ptrdiff_t>(size);
        JsonValue::Array items(std::make_move_iterator(first), std::make_move_iterator(values.end()));
        values.erase(first, values.end());
        values.emplace_back(std::move(items));
        return true;
    }
    bool on_key_part(json::string_view part, std::size_t, json::error_code&)
    {
        pieces.append(part.data(), part.size());
        return true;
    }
    bool on_key(json::string_view last, std::size_t, json::error_code&)
    {
        keys.push_back(Whole(last));
        return true;
    }
    bool on_string_part(json::string_view part, std::size_t, json::error_code&)
    {
        pieces.append(part.data(), part.size());
        return true;
    }
    bool on_string(json::string_view last, std::size_t, json::error_code&)
    {
        values.emplace_back(Whole(last));
        return true;
    }
    bool on_int64(std::int64_t number, json::string_view, json::error_code&)
    {
        values.emplace_back(number);
        return true;
    }
    // Beyond the 64-bit integers a number reads as the nearest double.
    bool on_uint64(std::uint64_t number, json::string_view, json::error_code&)
    {
        values.emplace_back(static_cast<double>(number));
        return true;
    }
    bool on_double(double number, json::string_view, json::error_code&)
    {
        values.emplace_back(number);
        return true;
    }
    bool on_bool(bool flag, json::error_code&)
    {
        values.emplace_back(flag);
        return true;
    }
    bool on_null(json::error_code&)
    {
        values.emplace_back();
        return true;
    }

private:
    // A text that came in pieces is the pieces and the last; most come whole.
    std::string Whole(json::string_view last)
    {
        if (pieces.empty())
            return std::string(last.data(), last.size());
        pieces.append(last.data(), last.size());
        return std::exchange(pieces, {});
    }

    // The object's members, the last `size` keys and values. A key that comes again keeps its first place and takes
    // its last value, as it does in the parser's own documents.
    JsonValue::Object TakeMembers(std::size_t size)
    {
        const auto firstKey = keys.end() - static_cast<std::ptrdiff_t>(size);
        const auto firstValue = values.end() - static_cast<std::ptrdiff_t>(size);
        JsonValue::Object members;
        members.reserve(size);
        places.Clear(size);
        for (std::size_t index = 0; index < size; ++index) {
            std::string& key = firstKey[static_cast<std::ptrdiff_t>(index)];
            JsonValue& value = firstValue[static_cast<std::ptrdiff_t>(index)];
            if (const std::optional<std::size_t> place = places.Find(members, key))
                members[*place].second = std::move(value);
            else
                members.emplace_back(std::move(key), std::move(value));
        }
        keys.erase(firstKey, keys.end());
        values.erase(firstValue, values.end());
        return members;
    }

    JsonValue& root;
    std::vector<JsonValue> values;
    std::vector<std::string> keys;
    std::string pieces;
    KeyPlaces places;
};

// The least that the parser's memory takes at a time.
constexpr std::size_t FirstBlockBytes = 1024;

// Hands out blocks to the parser while the budget lasts; beyond it the parse stops with `std::bad_alloc`.
class BudgetedMemory : public json::memory_resource {
public:
    explicit BudgetedMemory(std::size_t bytes) : left(bytes) {}
    std::size_t Left() const { return left; }

private:
    void* do_allocate(std::size_t bytes, std::size_t alignment) override
    {
        if (bytes > left)
            throw std::bad_alloc();
        left -= bytes;
        return upstream->allocate(bytes, alignment);
    }
    void do_deallocate(void* block, std::size_t bytes, std::size_t alignment) override
    {
        left += bytes;
        upstream->deallocate(block, bytes, alignment);
    }
    bool do_is_equal(const json::memory_resource& other) const noexcept override { return this == &other; }

    std::size_t left;
    json::memory_resource* upstream = json::storage_ptr().get();
};

void Write(std::string& text, const JsonValue& value)
{
    if (const std::string* written = value.Written()) {
        text += *written;
    } else if (value.IsArray()) {
        text += '[';
        for (const JsonValue& item : value.Items()) {
            JsonText::BeginItem(text);
            Write(text, item);
        }
        text += ']';
    } else if (value.IsObject()) {
        text += '{';
        for (const auto& [key, member] : value.Members()) {
            JsonText::BeginMember(text, key);
            Write(text, member);
        }
        text += '}';
    } else if (value.IsText()) {
        JsonText::AppendText(text, value.AsText());
    } else if (value.IsInteger()) {
        text += std::to_string(value.AsInt64());
    } else if (value.IsNumber()) {
        JsonText::AppendNumber(text, value.AsDouble());
    } else if (value.IsBool()) {
        text += value.AsBool() ? "true" : "false";
    } else {
        text += "null";
    }
}

} // namespace

JsonValue::JsonValue(Array items) : value(std::move(items)) {}

JsonValue::JsonValue(Object members) : value(std::move(members)) {}

JsonValue JsonValue::FromWritten(std::shared_ptr<const std::string> json)
{
    JsonValue written;
    if (json)
        written.value = WrittenJson{std::move(json)};
    return written;
}

std::optional<JsonValue> JsonValue::Parse(std::string_view text)
{
    JsonValue root;
    if (const json::error_code error = JsonText::ParseInto<ValueMaker>(text, root)) {
        Log::Warning("Not JSON: {}", error.message());
        return std::nullopt;
    }
    return root;
}

// The parser's values and its stack take from the budget as they grow, and what they would make of them is reckoned
// against what is left before it is made.
std::optional<JsonValue> JsonValue::Parse(std::string_view text, ParseBudget& budget)
{
    BudgetedMemory budgeted(budget.bytes);
    try {
        json::monotonic_resource memory(FirstBlockBytes, &budgeted);
        const std::optional<json::value> root = JsonText::Parse(text, &memory, &budgeted);
        if (!root)
            return std::nullopt;
        if (ConvertedBytes(*root) > budgeted.Left()) {
            budget.isSpent = true;
            return std::nullopt;
        }
        return Convert(*root);
    } catch (const std::bad_alloc&) {
        budget.isSpent = true;
        return std::nullopt;
    }
}

std::size_t JsonValue::HeldBytes() const
{
    std::size_t bytes = sizeof(JsonValue);
    if (IsText())
        return bytes + std::get<std::string>(value).size();
    if (const std::string* written = Written())
        return bytes + written->size();
    for (const JsonValue& item : Items())
        bytes += item.HeldBytes();
    for (const auto& [key, member] : Members())
        bytes += sizeof(Object::value_type) - sizeof(JsonValue) + key.size() + member.HeldBytes();
    return bytes;
}

std::string JsonValue::ToString() const
{
    std::string text;
    Write(text, *this);
    return text;
}

void JsonValue::AppendTo(std::string& text) const
{
    Write(text, *this);
}

bool JsonValue::AsBool(bool fallback) const
{
    return IsBool() ? std::get<bool>(value) : fallback;
}

int JsonValue::AsInt(int fallback) const
{
    const std::int64_t number = AsInt64(fallback);
    return std::in_range<int>(number) ? static_cast<int>(number) : fallback;
}

std::int64_t JsonValue::AsInt64(std::int64_t fallback) const
{
    if (IsInteger())
        return std::get<std::int64_t>(value);
    return IsNumber() ? JsonText::Truncate(std::get<double>(value)).value_or(fallback) : fallback;
}

double JsonValue::AsDouble(double fallback) const
{
    if (IsInteger())
        return static_cast<double>(AsInt64());
    return IsNumber() ? std::get<double>(value) : fallback;
}

std::string JsonValue::AsText(std::string_view fallback) const
{
    return IsText() ? std::get<std::string>(value) : std::string(fallback);
}

const std::string* JsonValue::Written() const
{
    const WrittenJson* written = std::get_if<WrittenJson>(&value);
    return written ? written->json.get() : nullptr;
}

const JsonValue::Array& JsonValue::Items() const
{
    static const Array none;
    return IsArray() ? std::get<Array>(value) : none;
}

const JsonValue::Object& JsonValue::Members() const
{
    static const Object none;
    return IsObject() ? std::get<Object>(value) : none;
}

const JsonValue* JsonValue::Find(std::string_view key) const
{
    const auto found = std::ranges::find(Members(), key, &Object::value_type::first);
    return found == Members().end() ? nullptr : &found->second;
}

const JsonValue& JsonValue::operator[](std::string_view key) const
{
    const JsonValue* member = Find(key);
    return member ? *member : Null();
}

const JsonValue& JsonValue::operator[](std::size_t index) const
{
    return index < Items().size() ? Items()[index] : Null();
}

void JsonValue::Set(std::string_view key, JsonValue member)
{
    Object& members = IsObject() ? std::get<Object>(value) : value.emplace<Object>();
    const auto found = std::ranges::find(members, key, &Object::value_type::first);
    if (found == members.end())
        members.emplace_back(key, std::move(member));
    else
        found->second = std::move(member);
}

void JsonValue::Append(JsonValue item)
{
    Array& items = IsArray() ? std::get<Array>(value) : value.emplace<Array>();
    items.push_back(std::move(item));
}

bool JsonValue::operator==(const JsonValue& other) const = default;

} // namespace Engine
