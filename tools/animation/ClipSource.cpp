/*
 * Turns the children of a clip or an animator's state into stored tracks, keys and events.
 * AddClipData walks the elements and treats every attribute other than path, delay and optional as
 * a track. For each one, TrackTarget finds what the name refers to, SplitKeys cuts the text into
 * timed keys, and TrackTarget then converts each value according to the field's type. The times
 * found on the way give the clip its length when none is written. Mistakes are thrown as
 * ContentError with the place in the source.
 */
#include "tools/animation/ClipSource.h"

#include "engine/animation/AnimatedField.h"
#include "engine/assets/MarkupReader.h"
#include "engine/base/Strings.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Component.h"

#include <fmt/format.h>

#include <algorithm>

namespace Packer {
namespace {

using namespace Engine;
using Attribute = Markup::Attribute;

// One key as it was written: "time: value Ease".
struct KeySource {
    float time = 0;
    Attribute value;
    Ease ease = Ease::Linear;
};

KeySource SplitKey(const Attribute& track, std::string text, bool isFirst)
{
    // Copying the whole attribute keeps its name and place, so errors in a single key still point
    // to the track.
    KeySource key{.value = track};
    const size_t colon = text.find(':');
    // A colon only separates a time if a number stands before it; otherwise it stays part of the
    // value. The first key may leave its time out and then has 0, so "0 0 0, 1: 0 2 0" has keys at
    // 0 and 1.
    const auto time = colon == text.npos ? std::nullopt : Strings::ParseFloat(text.substr(0, colon));
    if (time) {
        key.time = *time;
        text.erase(0, colon + 1);
    } else if (!isFirst) {
        throw ContentError(track.place, fmt::format("{}: the key \"{}\" needs a time", track.name, text));
    }

    const size_t lastBlank = text.rfind(' ');
    // The last word is cut off only if it names an ease. In "0 2 0" the last word is no such name,
    // so the value stays whole and the ease linear.
    if (const auto ease = lastBlank == text.npos ? std::nullopt : ParseEnum<Ease>(text.substr(lastBlank + 1))) {
        key.ease = *ease;
        text.erase(lastBlank);
    }
    key.value.value = Strings::Trim(text);
    return key;
}

std::vector<KeySource> SplitKeys(const Attribute& track)
{
    std::vector<KeySource> keys;
    for (const std::string& text : Strings::Split(track.value, ','))
        keys.push_back(SplitKey(track, Strings::Trim(text), keys.empty()));
    // Equal times pass, so two keys may share a moment; only a step back is refused.
    if (!std::ranges::is_sorted(keys, {}, &KeySource::time))
        throw ContentError(track.place, fmt::format("{}: the keys are not in the order of their times", track.name));
    return keys;
}

// Reads a value into the field as a scene would.
void ReadInto(Field field, const Attribute& value)
{
    // Presents a single field under the attribute's name, so that the ordinary reader can fill it
    // from markup with just that attribute.
    struct Holder {
        std::string_view key;
        Field field;

        void ListFields(Fields& fields) { fields.Visit(key, field); }
    };
    Holder holder{value.name, field};
    MarkupReader().Read(Markup{.attributes = {value}, .place = value.place}, holder);
}

std::string ToText(Vector4 value)
{
    return fmt::format("{} {} {} {}", value.x, value.y, value.z, value.w);
}

// What a track writes, and with that how its values are to be read.
class TrackTarget {
public:
    TrackTarget(const Markup& element, const Attribute& track) : key(track.name)
    {
        if (element.tag != "object") {
            // An empty instance of the component is made to look up the field and its type; it
            // later also serves as scratch space for reading values. An <object> has none.
            const ComponentFactory factory = ComponentRegistry::Find(element.tag);
            if (!factory)
                throw ContentError(element.place, fmt::format("unknown component {}", element.tag));
            component = element.tag;
            blank = factory();
        }
        // The full name is tried first, and only if it fails is a channel split off and the rest
        // tried again. "localPosition.y" thus becomes "localPosition" with channel 1. The order is
        // needed because TakeChannel changes the key and HasChannel looks at the field that the
        // second Resolve sets.
        if (!Resolve() && !(TakeChannel() && Resolve() && HasChannel()))
            throw ContentError(track.place, fmt::format("{} has no field \"{}\" to animate", element.tag, track.name));
    }

    void Describe(Markup& stored) const
    {
        // "offset" is no property of its own: it is stored as "pos" with the relative flag set.
        const bool isOffset = !blank && key == "offset";
        stored.Set("component", component);
        stored.Set("field", isOffset ? "pos" : key);
        stored.Set("channel", std::to_string(channel));
        stored.Set("isRelative", isOffset ? "true" : "false");
    }

    void WriteValue(const Attribute& value, Markup& storedKey)
    {
        // A single channel or a blend shape takes one number, whatever the type of the field, so
        // this case has to come before those that look at the field.
        if (channel != AnimationTrack::AllChannels || IsBlendShapeKey(component, key)) {
            float number = 0;
            ReadInto(Field::Of(number), value);
            storedKey.Set("value", ToText(Vector4(number)));
        } else if (!field) {
            storedKey.Set("value", ToText(ReadObjectValue(value)));
        } else if (field->Kind() == FieldKind::Text) {
            storedKey.Set("text", value.value);
        } else if (field->Kind() == FieldKind::Asset) {
            storedKey.Set({field->TargetType() == typeid(Sprite) ? "sprite" : "asset", value.value, value.place});
        } else {
            // The value is read into the blank component's field and fetched back as channels, so
            // vectors, colours and numbers share one stored form.
            ReadInto(*field, value);
            storedKey.Set("value", ToText(ReadChannels(*field)));
        }
    }

private:
    bool Resolve()
    {
        if (IsBlendShapeKey(component, key))
            return true;
        if (!blank)
            return key == "offset" || IsObjectProperty(key);
        field = FindAnimatableField(Field::Of(*blank), key);
        return field.has_value();
    }

    bool TakeChannel()
    {
        constexpr std::string_view ChannelNames = "xyzwrgba";
        if (key.size() < 3 || key[key.size() - 2] != '.' || ChannelNames.find(key.back()) == ChannelNames.npos)
            return false;
        // Both sets of names share the numbers 0 to 3: "y" is at index 1 and "g" at 5, and both
        // give 1.
        channel = static_cast<int>(ChannelNames.find(key.back()) % 4);
        key.resize(key.size() - 2);
        return true;
    }

    bool HasChannel() const
    {
        // A rotation can only be animated whole, and a switch has no parts; other object
        // properties have three channels.
        if (!field)
            return key != "active" && key != "localRotation" && channel < 3;
        const bool hasChannels = field->Kind() == FieldKind::Vector || field->Kind() == FieldKind::Color;
        return hasChannels && channel < std::ssize(field->Channels());
    }

    Vector4 ReadObjectValue(const Attribute& value) const
    {
        if (key == "active") {
            bool isActive = false;
            ReadInto(Field::Of(isActive), value);
            return Vector4(isActive);
        }
        const std::vector<float> numbers = ParseNumbers(value);
        if (key == "localRotation")
            return ReadRotation(numbers, value);
        if (numbers.empty() || numbers.size() > 3)
            throw ContentError(value.place, fmt::format("{}: expected one to three numbers", value.name));
        // One number for a rotation is the angle about z, so "90" means "0 0 90".
        if (key == "rotation" && numbers.size() == 1)
            return {0, 0, numbers[0], 0};
        const float defaultZ = key == "scale" ? 1 : 0;
        // A single number counts for both x and y, and a missing z leaves depth alone: a scale of
        // "2" becomes 2 2 1, a position of "3" becomes 3 3 0.
        return {numbers[0], numbers[numbers.size() > 1 ? 1 : 0], numbers.size() > 2 ? numbers[2] : defaultZ, 0};
    }

    // Euler angles, or the four numbers of a rotation.
    static Vector4 ReadRotation(const std::vector<float>& numbers, const Attribute& value)
    {
        if (numbers.size() == 3)
            return RotationChannels(FromEulerAngles({numbers[0], numbers[1], numbers[2]}));
        if (numbers.size() == 4)
            return RotationChannels(RotationOf({numbers[0], numbers[1], numbers[2], numbers[3]}));
        throw ContentError(value.place, fmt::format("{}: expected three angles or four numbers", value.name));
    }

    std::string component;
    std::string key;
    int channel = AnimationTrack::AllChannels;
    std::shared_ptr<Component> blank;
    std::optional<Field> field;
};

// Gives the time of the last key.
float AddTrack(const Markup& element, const Attribute& track, Markup& clip)
{
    TrackTarget target(element, track);
    Markup& stored = AddChild(clip, "tracks", element);
    target.Describe(stored);
    stored.Set("path", element.Get("path"));
    stored.Set("isOptional", element.Get("optional", "false"));

    float time = 0;
    for (const KeySource& key : SplitKeys(track)) {
        // The delay shifts every key: with 0.5, keys at 0 and 1 are stored at 0.5 and 1.5. Since
        // the keys are sorted, the last time assigned is the latest.
        time = key.time + element.GetNumber("delay");
        Markup& storedKey = AddChild(stored, "keys", element);
        storedKey.Set("time", fmt::to_string(time));
        storedKey.Set("ease", std::string(NameOf(key.ease)));
        target.WriteValue(key.value, storedKey);
    }
    return time;
}

float AddEvent(const Markup& element, Markup& clip)
{
    // An event takes no delay, so its time counts from the start of the clip.
    element.AllowOnly({"time", "call", "text", "number", "integer", "asset"});
    element.Require("call");
    AddChild(clip, "events", element).attributes = element.attributes;
    return element.GetNumber("time");
}

} // namespace

void AddClipData(const Markup& source, Markup& stored)
{
    float end = 0;
    for (const Markup& element : source.children) {
        if (!element.children.empty())
            throw ContentError(element.place, fmt::format("<{}> takes its keys as attributes", element.tag));
        if (element.tag == "event") {
            end = std::max(end, AddEvent(element, stored));
            continue;
        }
        for (const Attribute& track : element.attributes) {
            if (track.name != "path" && track.name != "delay" && track.name != "optional")
                end = std::max(end, AddTrack(element, track, stored));
        }
    }
    // The name goes into a separate attribute because a state's markup holds the state's own name
    // as well.
    stored.Set("clipName", source.Require("name"));
    // A written length wins even if keys lie beyond it; otherwise the clip ends with its last key
    // or event.
    stored.Set("length", fmt::to_string(source.GetNumber("length", end)));
    CopyAttributes(source, {"loop"}, stored);
}

Markup& AddChild(Markup& parent, std::string tag, const Markup& origin)
{
    // The reference returned points into the parent's list, so adding another child to the same
    // parent may invalidate it. Finish with one child before adding the next.
    parent.children.push_back({.tag = std::move(tag), .place = origin.place});
    return parent.children.back();
}

void CopyAttributes(const Markup& from, std::initializer_list<std::string_view> names, Markup& to)
{
    for (const std::string_view name : names) {
        // Absent attributes stay absent in the copy instead of becoming empty, so a reader can
        // still tell that they were not given.
        if (const Attribute* attribute = from.Find(name))
            to.Set(*attribute);
    }
}

} // namespace Packer
