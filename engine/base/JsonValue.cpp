#include "engine/base/JsonValue.h"

#include "engine/base/JsonText.h"

#include <boost/json/monotonic_resource.hpp>
#include <boost/json/value.hpp>

#include <algorithm>

namespace Engine {
namespace {

namespace json = boost::json;

const JsonValue& Null()
{
    static const JsonValue null;
    return null;
}

JsonValue Convert(const json::value& source)
{
    if (const json::array* array = source.if_array()) {
        JsonValue::Array items;
        for (const json::value& item : *array)
            items.push_back(Convert(item));
        return items;
    }
    if (const json::object* object = source.if_object()) {
        JsonValue::Object members;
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

void Write(std::string& text, const JsonValue& value)
{
    if (value.IsArray()) {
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

std::optional<JsonValue> JsonValue::Parse(std::string_view text)
{
    json::monotonic_resource memory;
    const std::optional<json::value> root = JsonText::Parse(text, &memory);
    return root ? std::optional(Convert(*root)) : std::nullopt;
}

std::string JsonValue::ToString() const
{
    std::string text;
    Write(text, *this);
    return text;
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
