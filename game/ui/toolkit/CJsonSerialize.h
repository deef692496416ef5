#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/Fields.h"
#include "engine/base/JsonValue.h"
#include "game/Prelude.h"

#include <map>
#include <string>

namespace VQX {

// A record that turns itself into a JSON object and back by its field list; a member that it does not list takes no
// part. It may list whole numbers, floats, texts, flags, JsonDates, records, lists and JsonDictionaries. Unlike the
// readers of replies, it throws on any other kind and on a value of the wrong shape.
class CJsonSerialize {
public:
    virtual ~CJsonSerialize() = default;
    virtual void ListFields(Fields& fields) = 0;

    virtual JsonValue Serialize();
    // Fields that the object lacks keep their values.
    virtual void Deserialize(const JsonValue& dic);
};

// A date-time that is stored as "yyyy-MM-dd HH:mm:ss". A text of another form leaves it as it is.
struct JsonDate {
    DateTime value;
};

// The visitor that reads an object, for the dictionaries that must learn its keys.
class JsonObjectSource {
public:
    virtual const JsonValue::Object& Members() const = 0;

protected:
    ~JsonObjectSource() = default;
};

// Values by name, stored as an object.
template <class T>
struct JsonDictionary : std::map<std::string, T> {
    void ListFields(Fields& fields)
    {
        if (const auto* source = dynamic_cast<const JsonObjectSource*>(&fields)) {
            for (const auto& member : source->Members())
                this->try_emplace(member.first);
        }
        for (auto& [key, value] : *this)
            fields(key, value);
    }
};

} // namespace VQX

template <>
class Engine::FieldTypeOf<VQX::JsonDate> : public BasicFieldType<VQX::JsonDate, FieldKind::Text> {
public:
    std::string GetText(const void* value) const override;
    void SetText(void* value, std::string_view text) const override;
};

template <class T>
class Engine::FieldTypeOf<VQX::JsonDictionary<T>> : public BasicFieldType<VQX::JsonDictionary<T>, FieldKind::Record> {
public:
    void ListFields(void* value, Fields& fields) const override { this->Of(value).ListFields(fields); }
    void BeginRead(void* value) const override { this->Of(value).clear(); }
};
