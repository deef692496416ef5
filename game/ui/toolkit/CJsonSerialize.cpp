/*
 * Converts records to JSON and back by walking their field lists with two visitors. Writer and
 * Reader get each listed field in Visit and pass it to Write or Read, which choose by the field's
 * kind, recurse into list elements and make a new visitor for a nested record. Whatever they can't
 * handle ends in the exception of Refuse. The last two methods let a JsonDate pass as a text.
 */
#include "game/ui/toolkit/CJsonSerialize.h"

#include <fmt/format.h>

#include <stdexcept>

namespace VQX {
namespace {

constexpr std::string_view DatePattern = "yyyy-MM-dd HH:mm:ss";

// For an element of a list, the key is that of the list.
[[noreturn]] void Refuse(std::string_view key, Field field)
{
    throw std::invalid_argument(
        fmt::format("Not supported: Name = {}, Type = {}", key, static_cast<int>(field.Kind())));
}

JsonValue Write(std::string_view key, Field field);
void Read(std::string_view key, Field field, const JsonValue& value);

class Writer final : public Fields {
public:
    void Visit(std::string_view key, Field field) override { object.Set(key, Write(key, field)); }

    // Starts as an empty object, so a record without fields is written as {}.
    JsonValue object{JsonValue::Object{}};
};

// Being a JsonObjectSource too is what lets a JsonDictionary find the members by its cast and
// create an entry for each before they are visited.
class Reader final : public Fields, public JsonObjectSource {
public:
    explicit Reader(const JsonValue& object) : object(object) {}

    const JsonValue::Object& Members() const override { return object.Members(); }

    void Visit(std::string_view key, Field field) override
    {
        if (const JsonValue* value = object.Find(key))
            Read(key, field, *value);
    }

private:
    // Only a reference, so the JSON must outlive the reader.
    const JsonValue& object;
};

JsonValue Write(std::string_view key, Field field)
{
    switch (field.Kind()) {
    case FieldKind::Bool:
        // The comparison yields a bool, so the value is stored as a flag and not as a number.
        return field.GetInteger() != 0;
    case FieldKind::Integer:
        return field.GetInteger();
    case FieldKind::Float:
        return field.GetNumber();
    case FieldKind::Text:
        return field.GetText();
    case FieldKind::Record: {
        Writer writer;
        field.ListFields(writer);
        return writer.object;
    }
    case FieldKind::List: {
        JsonValue::Array items;
        for (std::size_t index = 0; index < field.Size(); ++index)
            items.push_back(Write(key, field.Element(index)));
        return items;
    }
    default:
        Refuse(key, field);
    }
}

void Read(std::string_view key, Field field, const JsonValue& value)
{
    // Kind and shape must agree, so a 1 for a flag is refused. Null passes for a text only.
    const FieldKind kind = field.Kind();
    if (kind == FieldKind::Bool && value.IsBool()) {
        field.SetInteger(value.AsBool());
    } else if (kind == FieldKind::Integer && value.IsInteger()) {
        // A field of 32 bits takes the low ones.
        if (!field.SetInteger(value.AsInt64()))
            field.SetInteger(static_cast<std::int32_t>(value.AsInt64()));
    } else if (kind == FieldKind::Float && value.IsNumber()) {
        field.SetNumber(value.AsDouble());
    } else if (kind == FieldKind::Text && (value.IsText() || value.IsNull())) {
        field.SetText(value.AsText());
    } else if (kind == FieldKind::Record && value.IsObject()) {
        Reader reader(value);
        // Must precede the listing: it empties a JsonDictionary, whose old keys would otherwise
        // survive.
        field.BeginRead();
        field.ListFields(reader);
        field.EndRead();
    } else if (kind == FieldKind::List && value.IsArray()) {
        // Sizes the list to the array first, so every element exists when it is read.
        field.Reset(value.Items().size());
        for (std::size_t index = 0; index < field.Size(); ++index)
            Read(key, field.Element(index), value[index]);
    } else {
        Refuse(key, field);
    }
}

} // namespace

JsonValue CJsonSerialize::Serialize()
{
    Writer writer;
    ListFields(writer);
    return writer.object;
}

void CJsonSerialize::Deserialize(const JsonValue& dic)
{
    // Fields are written one by one, so an exception midway leaves the earlier ones changed.
    Reader reader(dic);
    ListFields(reader);
}

} // namespace VQX

std::string Engine::FieldTypeOf<VQX::JsonDate>::GetText(const void* value) const
{
    return Of(value).value.ToString(VQX::DatePattern);
}

void Engine::FieldTypeOf<VQX::JsonDate>::SetText(void* value, std::string_view text) const
{
    const std::optional<DateTime> time = DateTime::Parse(text);
    // The round trip demands the exact form: "2024-1-5 03:04:05", even if it parsed, would print
    // as "2024-01-05 03:04:05" and be ignored.
    if (time && time->ToString(VQX::DatePattern) == text)
        Of(value).value = *time;
}
