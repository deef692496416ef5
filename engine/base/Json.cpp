#include "engine/base/Json.h"

#include "engine/base/JsonText.h"
#include "engine/base/Log.h"

#include <boost/json/monotonic_resource.hpp>
#include <boost/json/serialize.hpp>
#include <boost/json/value.hpp>

#include <algorithm>

namespace Engine::Json {
namespace {

namespace json = boost::json;

std::string_view ChannelKey(Field field, std::size_t channel)
{
    return std::string_view(field.Kind() == FieldKind::Color ? "rgba" : "xyzw").substr(channel, 1);
}

bool ReadValue(const json::value& value, Field field);

// Fills the fields of one record from one object.
class RecordReader final : public Fields {
public:
    explicit RecordReader(const json::object& object) : object(object), expected(object.begin()) {}

    void Visit(std::string_view key, Field field) override
    {
        // Keys mostly come in the order of the field list, which saves the search.
        const bool isExpected = expected != object.end() && std::string_view(expected->key()) == key;
        const auto member = isExpected ? expected : object.find(key);
        if (member == object.end())
            return;
        expected = member + 1;
        ReadValue(member->value(), field);
    }

private:
    const json::object& object;
    json::object::const_iterator expected;
};

// Ends the whole read: a number that does not fit is no value to keep a default for.
struct OutOfRange {
    std::string number;
};

std::optional<std::int64_t> WholeNumber(const json::value& value)
{
    if (value.is_int64())
        return value.get_int64();
    return value.is_double() ? JsonText::Truncate(value.get_double()) : std::nullopt;
}

bool ReadInteger(const json::value& value, Field field)
{
    if (!value.is_number())
        return false;
    const std::optional<std::int64_t> whole = WholeNumber(value);
    if (!whole || !field.SetInteger(*whole))
        throw OutOfRange{json::serialize(value)};
    return true;
}

bool ReadNumber(const json::value& value, Field field)
{
    if (!value.is_number())
        return false;
    field.SetNumber(value.to_number<double>());
    return true;
}

bool ReadText(const json::value& value, Field field)
{
    if (!value.is_string())
        return false;
    field.SetText(value.get_string());
    return true;
}

bool ReadChannels(const json::value& value, Field field)
{
    if (!value.is_object())
        return false;
    RecordReader reader(value.get_object());
    const std::span<float> channels = field.Channels();
    for (std::size_t channel = 0; channel < channels.size(); ++channel)
        reader(ChannelKey(field, channel), channels[channel]);
    return true;
}

bool ReadRecord(const json::value& value, Field field)
{
    if (!value.is_object())
        return false;
    RecordReader reader(value.get_object());
    field.BeginRead();
    field.ListFields(reader);
    field.EndRead();
    return true;
}

bool ReadList(const json::value& value, Field field)
{
    if (!value.is_array())
        return false;
    const json::array& items = value.get_array();
    field.Reset(items.size());
    const std::size_t count = std::min(items.size(), field.Size());
    for (std::size_t index = 0; index < count; ++index) {
        const Field element = field.Element(index);
        // A row that is no object still takes its place, as an empty one.
        if (!ReadValue(items[index], element) && element.Kind() == FieldKind::Record)
            element.EndRead();
    }
    return true;
}

// False when the value does not suit the field, which then stays as it is.
bool ReadValue(const json::value& value, Field field)
{
    switch (field.Kind()) {
    case FieldKind::Bool:
        return value.is_bool() && field.SetInteger(value.get_bool());
    case FieldKind::Integer:
    case FieldKind::Enum:
        return ReadInteger(value, field);
    case FieldKind::Float:
    case FieldKind::Double:
        return ReadNumber(value, field);
    case FieldKind::Text:
        return ReadText(value, field);
    case FieldKind::Vector:
    case FieldKind::Color:
        return ReadChannels(value, field);
    case FieldKind::Record:
        return ReadRecord(value, field);
    case FieldKind::List:
        return ReadList(value, field);
    default:
        return false;
    }
}

class Writer final : public Fields {
public:
    void Visit(std::string_view key, Field field) override
    {
        JsonText::BeginMember(text, key);
        WriteValue(field);
    }

    void WriteValue(Field field)
    {
        switch (field.Kind()) {
        case FieldKind::Bool:
            text += field.GetInteger() != 0 ? "true" : "false";
            break;
        case FieldKind::Integer:
        case FieldKind::Enum:
            text += std::to_string(field.GetInteger());
            break;
        case FieldKind::Float:
            JsonText::AppendNumber(text, static_cast<float>(field.GetNumber()));
            break;
        case FieldKind::Double:
            JsonText::AppendNumber(text, field.GetNumber());
            break;
        case FieldKind::Text:
            JsonText::AppendText(text, field.GetText());
            break;
        case FieldKind::Vector:
        case FieldKind::Color:
            WriteChannels(field);
            break;
        case FieldKind::Record:
            WriteRecord(field);
            break;
        case FieldKind::List:
            WriteList(field);
            break;
        default:
            text += "null";
        }
    }

    std::string text;

private:
    void WriteChannels(Field field)
    {
        text += '{';
        const std::span<float> channels = field.Channels();
        for (std::size_t channel = 0; channel < channels.size(); ++channel)
            Visit(ChannelKey(field, channel), Field::Of(channels[channel]));
        text += '}';
    }

    void WriteRecord(Field field)
    {
        text += '{';
        field.ListFields(*this);
        text += '}';
    }

    void WriteList(Field field)
    {
        text += '[';
        for (std::size_t index = 0; index < field.Size(); ++index) {
            JsonText::BeginItem(text);
            WriteValue(field.Element(index));
        }
        text += ']';
    }
};

} // namespace

bool ReadField(std::string_view text, Field field)
{
    json::monotonic_resource memory;
    const std::optional<json::value> root = JsonText::Parse(text, &memory);
    try {
        return root && ReadValue(*root, field);
    } catch (const OutOfRange& failure) {
        Log::Warning("A number out of range: {}", failure.number);
        return false;
    }
}

std::string WriteField(Field field)
{
    Writer writer;
    writer.WriteValue(field);
    return std::move(writer.text);
}

} // namespace Engine::Json
