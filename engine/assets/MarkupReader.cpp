/*
 * Turns the text of a markup element into typed values by walking the field list of a record.
 * ReadRecord lets the record call a visitor for its fields; the visitor claims the attributes,
 * children or text that fit a key and passes them to ReadElement or ReadAttribute, which come back
 * to ReadRecord for nested records. Whatever is claimed gets a mark, so what is still unmarked
 * when the field list has ended is an unknown key and is refused. That check makes sense only
 * after all fields were visited.
 */
#include "engine/assets/MarkupReader.h"

#include "engine/base/Strings.h"

#include <fmt/format.h>

#include <algorithm>

namespace Engine {
namespace {

// Callers rely on this not returning: most of them dereference their optional right after the
// check.
[[noreturn]] void Refuse(const Markup::Attribute& attribute, std::string_view expected)
{
    throw ContentError(attribute.place, fmt::format("{}: \"{}\" is not {}", attribute.name, attribute.value, expected));
}

void ReadBool(const Markup::Attribute& attribute, Field field)
{
    const std::optional<bool> flag = Strings::ParseBool(attribute.value);
    if (!flag)
        Refuse(attribute, "true or false");
    field.SetInteger(*flag);
}

void ReadInteger(const Markup::Attribute& attribute, Field field)
{
    const std::optional<std::int64_t> number = Strings::ParseInt64(attribute.value);
    // Text can parse as 64 bits and still be refused by the field, so both steps have to succeed.
    if (!number || !field.SetInteger(*number))
        Refuse(attribute, "a whole number that fits");
}

void ReadNumber(const Markup::Attribute& attribute, Field field)
{
    const std::optional<double> number = Strings::ParseDouble(attribute.value);
    if (!number)
        Refuse(attribute, "a number");
    field.SetNumber(*number);
}

// "top-left" also finds TopLeft.
std::optional<std::int64_t> EnumValueOf(const std::string& name, EnumNames names)
{
    // An exact match comes first, so names that differ only in case can still be told apart.
    if (const std::optional<std::int64_t> exact = FindEnumValue(names, name, LetterCase::Exact))
        return exact;
    // Hyphens are dropped from the given text alone, not from the known names.
    const std::optional<std::int64_t> loose =
        FindEnumValue(names, Strings::Replace(name, "-", ""), LetterCase::Ignored);
    // The plain number is the last resort: "3" that matches no name is read as 3, and other text
    // gives nothing.
    return loose ? loose : Strings::ParseInt64(name);
}

void ReadEnum(const Markup::Attribute& attribute, Field field)
{
    const std::optional<std::int64_t> value = EnumValueOf(attribute.value, field.Names());
    // A parsed number that the field refuses ends in the same error as an unknown name.
    if (value && field.SetInteger(*value))
        return;
    std::vector<std::string> names;
    for (const EnumName& known : field.Names())
        names.emplace_back(known.name);
    // Without known names only a number can be meant, so the message asks for one.
    Refuse(attribute, names.empty() ? "a number" : "one of " + Strings::Join(names, ", "));
}

// Fewer numbers than channels repeat, so "8" fills all and "8 4" gives "8 4 8 4".
void ReadVector(const Markup::Attribute& attribute, Field field)
{
    const std::vector<float> numbers = ParseNumbers(attribute);
    const std::span<float> channels = field.Channels();
    // The channel count must be a multiple of the number count. Four channels accept 1, 2 or 4
    // numbers; 3 leave a remainder of 1 and 5 a remainder of 4, so both are refused. The test for
    // empty comes first because it keeps the modulo from dividing by zero.
    if (numbers.empty() || channels.size() % numbers.size() != 0)
        Refuse(attribute, fmt::format("{} numbers", channels.size()));
    for (size_t channel = 0; channel < channels.size(); ++channel)
        channels[channel] = numbers[channel % numbers.size()];
}

void ReadColor(const Markup::Attribute& attribute, Field field)
{
    const std::optional<Color> color = Color::Parse(attribute.value);
    if (!color)
        Refuse(attribute, "a colour (#rrggbb or #rrggbbaa)");
    // The copy does not check the room at its target, so a colour field must offer at least four
    // channels, in this order.
    std::ranges::copy(std::array{color->r, color->g, color->b, color->a}, field.Channels().begin());
}

// Reset may leave the list shorter than asked, which only its size afterwards shows. If 5 values
// are asked for and 3 places result, the error names 3 as the limit.
void ResizeList(Field list, size_t size, const SourcePlace& place)
{
    list.Reset(size);
    if (list.Size() < size)
        throw ContentError(place, fmt::format("this list holds no more than {} values", list.Size()));
}

} // namespace

// Gives each field what the element says of it, and finds out what no field has asked for.
class MarkupReader::RecordVisitor final : public Fields {
public:
    // Both lists of marks start as false and share their indices with the element's attributes and
    // children. The reader and the element are held by reference, so they must outlive the
    // visitor.
    RecordVisitor(MarkupReader& reader, const Markup& element)
        : reader(reader), element(element), usedAttributes(element.attributes.size()),
          usedChildren(element.children.size())
    {}

    // The order of the branches decides which source wins: a list prefers child elements, while a
    // plain field prefers an attribute, then a single child, then the element's own text. A plain
    // field that finds none of them is not touched and keeps its value.
    void Visit(std::string_view key, Field field) override
    {
        // This key takes the children that are unclaimed at this moment, so a record must list it
        // after the keys that have children of their own.
        if (key == Fields::AnyElementKey)
            return ReadKinds(field);
        keys.append(keys.empty() ? "" : ", ").append(key);
        const std::vector<const Markup*> children = TakeChildren(key);
        if (field.Kind() == FieldKind::Record)
            ReadNested(key, children, field);
        else if (field.Kind() == FieldKind::List && !children.empty())
            ReadList(key, children, field);
        else if (const Markup::Attribute* attribute = TakeAttribute(key))
            reader.ReadAttribute(*attribute, field);
        else if (!children.empty())
            reader.ReadElement(Only(children), field);
        else if (key == "text" && !element.text.empty())
            ReadOwnText(field);
    }

    // Call this once the record has listed its fields. The first leftover ends it, with attributes
    // looked at before children and children before text.
    void RefuseLeftovers() const
    {
        if (const auto unused = std::ranges::find(usedAttributes, false); unused != usedAttributes.end()) {
            const Markup::Attribute& attribute =
                element.attributes[static_cast<size_t>(unused - usedAttributes.begin())];
            RefuseKey(attribute.name, attribute.place);
        }
        if (const auto unused = std::ranges::find(usedChildren, false); unused != usedChildren.end()) {
            const Markup& child = element.children[static_cast<size_t>(unused - usedChildren.begin())];
            RefuseKey(child.tag, child.place);
        }
        if (!element.text.empty() && !usedText)
            RefuseKey("text", element.place);
    }

private:
    [[noreturn]] void RefuseKey(std::string_view key, const SourcePlace& place) const
    {
        throw ContentError(place,
                           fmt::format("{} has no field \"{}\" of this form; its fields: {}", element.tag, key, keys));
    }

    // Needs at least one child, which the callers check. The error points at the second child, the
    // first one too many.
    static const Markup& Only(std::span<const Markup* const> children)
    {
        if (children.size() > 1)
            throw ContentError(children[1]->place, fmt::format("\"{}\" is no list", children[1]->tag));
        return *children.front();
    }

    const Markup::Attribute* TakeAttribute(std::string_view key)
    {
        const Markup::Attribute* attribute = element.Find(key);
        // Find gives a pointer into the element's own attributes, so its distance from the start
        // is the index of the mark.
        if (attribute)
            usedAttributes[static_cast<size_t>(attribute - element.attributes.data())] = true;
        return attribute;
    }

    // Keeps the order of the document. The pointers lead into the element and last as long as it
    // does.
    std::vector<const Markup*> TakeChildren(std::string_view key)
    {
        std::vector<const Markup*> taken;
        for (size_t index = 0; index < element.children.size(); ++index) {
            if (element.children[index].tag != key)
                continue;
            usedChildren[index] = true;
            taken.push_back(&element.children[index]);
        }
        return taken;
    }

    // Every child that no key has taken yet becomes an element of the kind its tag names.
    void ReadKinds(Field list)
    {
        list.Reset(0);
        for (size_t index = 0; index < element.children.size(); ++index) {
            if (usedChildren[index])
                continue;
            const Markup& child = element.children[index];
            if (!list.AppendOfKind(child.tag))
                throw ContentError(child.place, fmt::format("{} knows no kind <{}>", element.tag, child.tag));
            usedChildren[index] = true;
            // The new element was appended last, hence the index Size() - 1.
            reader.ReadElement(child, list.Element(list.Size() - 1));
        }
    }

    void ReadOwnText(Field field)
    {
        usedText = true;
        // Dressed up as an attribute, the text goes through the same parsing and its errors have a
        // name and a place.
        reader.ReadAttribute({"text", element.text, element.place}, field);
    }

    // A record can be written as a child element, as dotted attributes, or as both, which are
    // merged here in a copy because the element itself is const. For the key "size", the attribute
    // "size.x" becomes "x" of the nested element.
    void ReadNested(std::string_view key, std::span<const Markup* const> children, Field record)
    {
        Markup nested = children.empty() ? Markup{.tag = std::string(key), .place = element.place} : Only(children);
        const std::string prefix = fmt::format("{}.", key);
        for (const Markup::Attribute& attribute : element.attributes) {
            // Taking the attribute marks it as used; otherwise RefuseLeftovers would reject it. Of
            // "a.b.c" the prefix "a." leaves "b.c", which the nested record splits again in the
            // same way.
            if (attribute.name.starts_with(prefix))
                nested.Set(
                    {TakeAttribute(attribute.name)->name.substr(prefix.size()), attribute.value, attribute.place});
        }
        // With neither source the record is not read at all, so it keeps its values and gets no
        // BeginRead or EndRead.
        if (!children.empty() || !nested.attributes.empty())
            reader.ReadRecord(nested, record);
    }

    // The values of an attribute come first: elements may have been appended by other sources.
    void ReadList(std::string_view key, std::span<const Markup* const> children, Field list)
    {
        const Markup::Attribute* attribute = TakeAttribute(key);
        const std::vector<std::string> values = SplitValues(attribute ? attribute->value : "", ",");
        // Visit comes here only with children, so back() has an element. Two values and three
        // children make five places: 0 and 1 for the values, 2 to 4 for the children.
        ResizeList(list, values.size() + children.size(), children.back()->place);
        size_t index = 0;
        for (const std::string& value : values)
            reader.ReadAttribute({attribute->name, value, attribute->place}, list.Element(index++));
        for (const Markup* child : children)
            reader.ReadElement(*child, list.Element(index++));
    }

    MarkupReader& reader;
    const Markup& element;
    std::vector<bool> usedAttributes;
    std::vector<bool> usedChildren;
    bool usedText = false;
    // The keys visited so far, which RefuseKey lists to show what would have been accepted.
    std::string keys;
};

// EndRead is reached only when every value was read and nothing was left over; an exception skips
// it and can leave the record partly filled.
void MarkupReader::ReadRecord(const Markup& element, Field record)
{
    record.BeginRead();
    RecordVisitor visitor(*this, element);
    record.ListFields(visitor);
    visitor.RefuseLeftovers();
    record.EndRead();
}

void MarkupReader::ReadLink(const Markup::Attribute& path, Field)
{
    throw ContentError(path.place, fmt::format("{}: there are no objects to link to here", path.name));
}

void MarkupReader::ReadAsset(const Markup::Attribute& name, Field)
{
    throw ContentError(name.place, fmt::format("{}: there are no assets to use here", name.name));
}

// For anything but a record the element's text is the value, passed on as an attribute that bears
// the tag's name.
void MarkupReader::ReadElement(const Markup& element, Field field)
{
    if (field.Kind() == FieldKind::Record)
        return ReadRecord(element, field);
    element.AllowOnly({});
    if (!element.children.empty())
        throw ContentError(element.place, fmt::format("<{}> takes a plain value", element.tag));
    ReadAttribute({element.tag, element.text, element.place}, field);
}

void MarkupReader::ReadAttribute(const Markup::Attribute& attribute, Field field)
{
    switch (field.Kind()) {
    case FieldKind::Bool:
        return ReadBool(attribute, field);
    case FieldKind::Integer:
        return ReadInteger(attribute, field);
    case FieldKind::Float:
    case FieldKind::Double:
        return ReadNumber(attribute, field);
    case FieldKind::Text:
        // The two characters backslash and n become one line break.
        return field.SetText(Strings::Replace(attribute.value, "\\n", "\n"));
    case FieldKind::Enum:
        return ReadEnum(attribute, field);
    case FieldKind::Vector:
        return ReadVector(attribute, field);
    case FieldKind::Color:
        return ReadColor(attribute, field);
    case FieldKind::Record:
        Refuse(attribute, "a record");
    // A list in one attribute is split at commas, and each part comes back to this method with the
    // kind of its element.
    case FieldKind::List: {
        const std::vector<std::string> values = SplitValues(attribute.value, ",");
        ResizeList(field, values.size(), attribute.place);
        for (size_t index = 0; index < values.size(); ++index)
            ReadAttribute({attribute.name, values[index], attribute.place}, field.Element(index));
        return;
    }
    case FieldKind::Link:
        // An empty value leaves the field as it is, so the overrides of ReadLink never see one
        // from here.
        return attribute.value.empty() ? void() : ReadLink(attribute, field);
    case FieldKind::Asset:
        return attribute.value.empty() ? void() : ReadAsset(attribute, field);
    }
}

} // namespace Engine
