#include "engine/base/Json.h"

#include "engine/base/JsonText.h"

namespace Engine::Json {
namespace {

std::string_view ChannelKey(Field field, std::size_t channel)
{
    return JsonText::ChannelKeys(field.Kind() == FieldKind::Color).substr(channel, 1);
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

std::string WriteField(Field field)
{
    Writer writer;
    writer.WriteValue(field);
    return std::move(writer.text);
}

} // namespace Engine::Json
