/*
 * Holds the parts of field access that need no template. A Field forwards each call to its
 * FieldType: an override does the work, and an operation that the kind lacks ends in a default
 * here, which throws. Two small visitors run a record's own field list to collect its members or
 * to find one. The accessors for bool and std::string complete the set.
 */
#include "engine/base/Fields.h"

#include <stdexcept>

namespace Engine {
namespace {

[[noreturn]] void ThrowWrongKind()
{
    throw std::logic_error("the field is of another kind");
}

// The keys are copied, but each Field still points into the record. The result is usable only
// while the record lives and its values stay where they are.
class MemberCollector final : public Fields {
public:
    void Visit(std::string_view key, Field field) override { members.emplace_back(key, field); }

    std::vector<std::pair<std::string, Field>> members;
};

class MemberFinder final : public Fields {
public:
    explicit MemberFinder(std::string_view wanted) : wanted(wanted) {}

    void Visit(std::string_view key, Field field) override
    {
        // Visiting cannot stop the listing, so the whole list runs even after a match, and of two
        // equal keys the later one wins.
        if (key == wanted)
            found = field;
    }

    std::optional<Field> found;

private:
    std::string_view wanted;
};

} // namespace

std::int64_t FieldType::GetInteger(const void*) const
{
    ThrowWrongKind();
}

bool FieldType::SetInteger(void*, std::int64_t) const
{
    ThrowWrongKind();
}

EnumNames FieldType::Names() const
{
    ThrowWrongKind();
}

double FieldType::GetNumber(const void*) const
{
    ThrowWrongKind();
}

void FieldType::SetNumber(void*, double) const
{
    ThrowWrongKind();
}

std::string FieldType::GetText(const void*) const
{
    ThrowWrongKind();
}

void FieldType::SetText(void*, std::string_view) const
{
    ThrowWrongKind();
}

std::span<float> FieldType::Channels(void*) const
{
    ThrowWrongKind();
}

void FieldType::ListFields(void*, Fields&) const
{
    ThrowWrongKind();
}

std::size_t FieldType::Size(const void*) const
{
    ThrowWrongKind();
}

void FieldType::Reset(void*, std::size_t) const
{
    ThrowWrongKind();
}

Field FieldType::Element(void*, std::size_t) const
{
    ThrowWrongKind();
}

// Unlike the other defaults this one has a valid answer for its own kind: a list without an
// override, such as a std::array, gives nullopt to say that it cannot grow.
std::optional<Field> FieldType::Append(void*) const
{
    if (kind != FieldKind::List)
        ThrowWrongKind();
    return std::nullopt;
}

bool FieldType::AppendOfKind(void*, std::string_view) const
{
    ThrowWrongKind();
}

const std::type_info& FieldType::TargetType() const
{
    ThrowWrongKind();
}

Object* FieldType::GetLink(const void*) const
{
    ThrowWrongKind();
}

bool FieldType::SetLink(void*, Object*) const
{
    ThrowWrongKind();
}

bool FieldType::SetAsset(void*, const std::shared_ptr<Resource>&) const
{
    ThrowWrongKind();
}

// The read hooks do nothing by default instead of throwing, so a type overrides just the one it
// needs: a plain record has only EndRead, for AfterRead, while Nested also needs BeginRead to make
// its value present.
void FieldType::BeginRead(void*) const {}

void FieldType::EndRead(void*) const {}

void Field::CopyFrom(Field source) const
{
    // Copy casts both addresses to one C++ type, so the types must match exactly. A float is not
    // copied to a double, although both answer GetNumber.
    if (typeid(*source.type) != typeid(*type))
        ThrowWrongKind();
    type->Copy(value, source.value);
}

std::vector<std::pair<std::string, Field>> Field::Members() const
{
    MemberCollector collector;
    ListFields(collector);
    // A member of a local object is not moved out by a plain return; without std::move the vector
    // would be copied.
    return std::move(collector.members);
}

// Gives nullopt for an unknown key. Even a lookup can change the record: listing an empty shared
// row creates it.
std::optional<Field> Field::Member(std::string_view key) const
{
    MemberFinder finder(key);
    ListFields(finder);
    return finder.found;
}

std::int64_t FieldTypeOf<bool>::GetInteger(const void* value) const
{
    return Of(value);
}

bool FieldTypeOf<bool>::SetInteger(void* value, std::int64_t number) const
{
    // Any number but 0 becomes true, so 2 is accepted here, where an integer field refuses what
    // does not fit.
    Of(value) = number != 0;
    return true;
}

std::string FieldTypeOf<std::string>::GetText(const void* value) const
{
    return Of(value);
}

void FieldTypeOf<std::string>::SetText(void* value, std::string_view text) const
{
    // A text that outgrows the string is built anew and moved in: building asks the heap once for its exact length,
    // where assigning would grow the old buffer by its own rules. Loading the master data sets some half a million.
    // An empty one, as a fresh row's are, is appended to, which skips assigning's care for a text that overlaps it.
    std::string& kept = Of(value);
    // With a capacity of 15, a text of 40 characters is built anew; one of 10 after it reuses the
    // larger buffer.
    if (text.size() > kept.capacity())
        kept = std::string(text);
    else if (kept.empty())
        kept.append(text);
    else
        kept.assign(text);
}

} // namespace Engine
