#pragma once

#include "engine/base/EnumNames.h"
#include "engine/base/Math.h"
#include "engine/base/Nested.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

// A record or component names its keys once, in order, in a member function:
//
//     void Reward::ListFields(Fields& fields)
//     {
//         Base::ListFields(fields);
//         FIELDS(fields, item_id, count);        // the keys are the members' names
//         fields("default", isDefault);          // any other key
//     }
//
// JSON, scene properties, cloning and animation all work from that list. A record may also have `void AfterRead()`,
// which is called once a reader has filled it. A listed field is a real member: animators keep its address, and the
// JSON reader, once a few records of a list have listed the same keys at the same places, finds the fields of the
// others at those places without asking their lists.
namespace Engine {

class Field;
class Fields;
class Object;
class Resource;

enum class FieldKind {
    Bool,
    Integer,
    Float,
    Double,
    Text,
    Enum,
    Vector, // two to four floats
    Color,
    Record,
    List,
    Link,  // a Ref to an object or component
    Asset, // an Asset
};

// How to reach the values of one C++ type. Only the operations of its kind may be called; the others throw.
class FieldType {
public:
    constexpr explicit FieldType(FieldKind kind) : kind(kind) {}

    virtual void Copy(void* to, const void* from) const = 0;

    // Bool, Integer, Enum. The setter refuses a number that does not fit.
    virtual std::int64_t GetInteger(const void* value) const;
    virtual bool SetInteger(void* value, std::int64_t number) const;

    // Enum; empty for one without a name table.
    virtual EnumNames Names() const;

    // Float, Double
    virtual double GetNumber(const void* value) const;
    virtual void SetNumber(void* value, double number) const;

    // Text
    virtual std::string GetText(const void* value) const;
    virtual void SetText(void* value, std::string_view text) const;

    // Vector, Color
    virtual std::span<float> Channels(void* value) const;

    // Record. A reader calls BeginRead, visits the fields, and calls EndRead.
    virtual void ListFields(void* value, Fields& fields) const;
    virtual void BeginRead(void* value) const;
    virtual void EndRead(void* value) const;

    // List. Reset makes it `size` default elements; a list of fixed size keeps its own.
    virtual std::size_t Size(const void* value) const;
    virtual void Reset(void* value, std::size_t size) const;
    virtual Field Element(void* value, std::size_t index) const;
    // A list that can grow adds a default element at its end; one of fixed size, or of kinds, gives none.
    virtual std::optional<Field> Append(void* value) const;
    // A list of kinds (KindList) appends an element of the kind that a name gives; false for a name it does not know.
    virtual bool AppendOfKind(void* value, std::string_view kind) const;

    // Link, Asset. The setters refuse a target of another type.
    virtual const std::type_info& TargetType() const;
    virtual Object* GetLink(const void* value) const;
    virtual bool SetLink(void* value, Object* target) const;
    virtual bool SetAsset(void* value, const std::shared_ptr<Resource>& target) const;

    const FieldKind kind;

protected:
    ~FieldType() = default;
};

// Specialise this to make a further type usable in field lists.
template <class T>
class FieldTypeOf;

template <class T>
inline constexpr FieldTypeOf<T> FieldTypeInstance{};

// One value with its type.
class Field {
public:
    template <class T>
    static Field Of(T& value)
    {
        return Field(&value, FieldTypeInstance<T>);
    }

    FieldKind Kind() const { return type->kind; }
    // Two fields of one C++ type have the same.
    const FieldType& Type() const { return *type; }
    // Where the value lies, and a value of the same type that lies elsewhere: for a reader that takes the places of
    // a type's fields from one record and finds them at the same places in the next.
    void* Address() const { return value; }
    Field AtAddress(void* address) const { return Field(address, *type); }
    void CopyFrom(Field source) const;

    std::int64_t GetInteger() const { return type->GetInteger(value); }
    bool SetInteger(std::int64_t number) const { return type->SetInteger(value, number); }
    EnumNames Names() const { return type->Names(); }
    double GetNumber() const { return type->GetNumber(value); }
    void SetNumber(double number) const { type->SetNumber(value, number); }
    std::string GetText() const { return type->GetText(value); }
    void SetText(std::string_view text) const { type->SetText(value, text); }
    std::span<float> Channels() const { return type->Channels(value); }
    void ListFields(Fields& fields) const { type->ListFields(value, fields); }
    void BeginRead() const { type->BeginRead(value); }
    void EndRead() const { type->EndRead(value); }
    std::size_t Size() const { return type->Size(value); }
    void Reset(std::size_t size) const { type->Reset(value, size); }
    Field Element(std::size_t index) const { return type->Element(value, index); }
    std::optional<Field> Append() const { return type->Append(value); }
    bool AppendOfKind(std::string_view kind) const { return type->AppendOfKind(value, kind); }
    const std::type_info& TargetType() const { return type->TargetType(); }
    Object* GetLink() const { return type->GetLink(value); }
    bool SetLink(Object* target) const { return type->SetLink(value, target); }
    bool SetAsset(const std::shared_ptr<Resource>& target) const { return type->SetAsset(value, target); }

    // Of a record: its fields in order, and the one with a key.
    std::vector<std::pair<std::string, Field>> Members() const;
    std::optional<Field> Member(std::string_view key) const;

private:
    Field(void* value, const FieldType& type) : value(value), type(&type) {}

    void* value;
    const FieldType* type;
};

// The visitor that a field list is written against.
class Fields {
public:
    template <class T>
    void operator()(std::string_view key, T& value)
    {
        Visit(key, Field::Of(value));
    }

    virtual void Visit(std::string_view key, Field field) = 0;

    // The key of a list of kinds that takes every child element no other key has taken, in their order, each one an
    // element of the kind its tag names. List it last.
    static constexpr std::string_view AnyElementKey = "*";

protected:
    ~Fields() = default;
};

#define ENGINE_LIST_FIELD(fields, member) fields(#member, member);

// Lists members under their own names.
#define FIELDS(fields, ...)                                                                                            \
    do {                                                                                                               \
        ENGINE_FOR_EACH(ENGINE_LIST_FIELD, fields, __VA_ARGS__)                                                        \
    } while (false)

template <class T>
concept Record = requires(T& record, Fields& fields) { record.ListFields(fields); };

// The base of a FieldTypeOf<T>.
template <class T, FieldKind Kind>
class BasicFieldType : public FieldType {
public:
    constexpr BasicFieldType() : FieldType(Kind) {}

    void Copy(void* to, const void* from) const override
    {
        if constexpr (std::is_copy_assignable_v<T>)
            Of(to) = Of(from);
    }

protected:
    static T& Of(void* value) { return *static_cast<T*>(value); }
    static const T& Of(const void* value) { return *static_cast<const T*>(value); }
};

template <>
class FieldTypeOf<bool> : public BasicFieldType<bool, FieldKind::Bool> {
public:
    std::int64_t GetInteger(const void* value) const override;
    bool SetInteger(void* value, std::int64_t number) const override;
};

template <std::integral T>
class FieldTypeOf<T> : public BasicFieldType<T, FieldKind::Integer> {
public:
    std::int64_t GetInteger(const void* value) const override { return static_cast<std::int64_t>(this->Of(value)); }

    bool SetInteger(void* value, std::int64_t number) const override
    {
        if (!std::in_range<T>(number))
            return false;
        this->Of(value) = static_cast<T>(number);
        return true;
    }
};

template <std::floating_point T>
class FieldTypeOf<T> : public BasicFieldType<T, std::same_as<T, float> ? FieldKind::Float : FieldKind::Double> {
public:
    double GetNumber(const void* value) const override { return this->Of(value); }
    void SetNumber(void* value, double number) const override { this->Of(value) = static_cast<T>(number); }
};

template <>
class FieldTypeOf<std::string> : public BasicFieldType<std::string, FieldKind::Text> {
public:
    std::string GetText(const void* value) const override;
    void SetText(void* value, std::string_view text) const override;
};

template <class T>
    requires std::is_enum_v<T>
class FieldTypeOf<T> : public BasicFieldType<T, FieldKind::Enum> {
public:
    std::int64_t GetInteger(const void* value) const override { return static_cast<std::int64_t>(this->Of(value)); }

    bool SetInteger(void* value, std::int64_t number) const override
    {
        if (!std::in_range<std::underlying_type_t<T>>(number))
            return false;
        this->Of(value) = static_cast<T>(number);
        return true;
    }

    EnumNames Names() const override
    {
        if constexpr (NamedEnum<T>)
            return NamesOf(T{});
        else
            return {};
    }
};

// A value that is nothing but a few floats.
template <class T, FieldKind Kind>
class ChannelsFieldType : public BasicFieldType<T, Kind> {
public:
    std::span<float> Channels(void* value) const override
    {
        return {static_cast<float*>(value), sizeof(T) / sizeof(float)};
    }
};

template <glm::length_t Length>
class FieldTypeOf<glm::vec<Length, float>> : public ChannelsFieldType<glm::vec<Length, float>, FieldKind::Vector> {};

template <>
class FieldTypeOf<Rect> : public ChannelsFieldType<Rect, FieldKind::Vector> {};

template <>
class FieldTypeOf<Color> : public ChannelsFieldType<Color, FieldKind::Color> {};

template <Record T>
class FieldTypeOf<T> : public BasicFieldType<T, FieldKind::Record> {
public:
    void ListFields(void* value, Fields& fields) const override { this->Of(value).ListFields(fields); }

    void EndRead([[maybe_unused]] void* value) const override
    {
        if constexpr (requires(T& record) { record.AfterRead(); })
            this->Of(value).AfterRead();
    }
};

template <Record T>
class FieldTypeOf<Nested<T>> : public BasicFieldType<Nested<T>, FieldKind::Record> {
public:
    void ListFields(void* value, Fields& fields) const override { this->Of(value)->ListFields(fields); }
    void BeginRead(void* value) const override { this->Of(value).MakePresent(); }
    void EndRead(void* value) const override { Field::Of(*this->Of(value)).EndRead(); }
};

// A shared row is made when it is first visited, so a list that was read holds no empty pointer.
template <Record T>
class FieldTypeOf<std::shared_ptr<T>> : public BasicFieldType<std::shared_ptr<T>, FieldKind::Record> {
public:
    void ListFields(void* value, Fields& fields) const override { Row(value).ListFields(fields); }
    void EndRead(void* value) const override { Field::Of(Row(value)).EndRead(); }

private:
    T& Row(void* value) const
    {
        std::shared_ptr<T>& row = this->Of(value);
        if (!row)
            row = std::make_shared<T>();
        return *row;
    }
};

template <class T>
class FieldTypeOf<std::vector<T>> : public BasicFieldType<std::vector<T>, FieldKind::List> {
public:
    std::size_t Size(const void* value) const override { return this->Of(value).size(); }
    void Reset(void* value, std::size_t size) const override { this->Of(value) = std::vector<T>(size); }
    Field Element(void* value, std::size_t index) const override { return Field::Of(this->Of(value).at(index)); }
    std::optional<Field> Append(void* value) const override { return Field::Of(this->Of(value).emplace_back()); }
};

template <class T, std::size_t Length>
class FieldTypeOf<std::array<T, Length>> : public BasicFieldType<std::array<T, Length>, FieldKind::List> {
public:
    std::size_t Size(const void*) const override { return Length; }
    void Reset(void* value, std::size_t) const override { this->Of(value) = {}; }
    Field Element(void* value, std::size_t index) const override { return Field::Of(this->Of(value).at(index)); }
};

} // namespace Engine
