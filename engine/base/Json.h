#pragma once

#include "engine/base/Fields.h"

#include <optional>
#include <string>
#include <string_view>

// Records to and from JSON text, through their field lists. For JSON of no fixed shape there is `JsonValue`.
namespace Engine::Json {

bool ReadField(std::string_view text, Field field);
// The same for a field made for the read and dropped when it fails, in one pass over the text: it may have been
// changed before the text turns out not to be JSON.
bool ReadNewField(std::string_view text, Field field);
std::string WriteField(Field field);

// Overwrites what the text has. Unknown keys are skipped; a missing, null or wrongly typed value keeps what is there.
// Text that is not JSON, or not an object (for a list: not an array), gives false and changes nothing. A number that
// does not fit the integer or enumeration that it is for gives false too, since reading it as anything would be wrong;
// what came before it has been read then, so read outside data into a new record (`Parse`) and keep that only whole.
template <class T>
bool Read(std::string_view text, T& record)
{
    return ReadField(text, Field::Of(record));
}

// Reads into a new record.
template <class T>
std::optional<T> Parse(std::string_view text)
{
    std::optional<T> record(std::in_place);
    if (!ReadNewField(text, Field::Of(*record)))
        record.reset();
    return record;
}

// Compact, with every key in the order of the field list. Enumerations are integers, vectors {"x", "y", "z", "w"} and
// colours {"r", "g", "b", "a"}.
template <class T>
std::string Write(const T& record)
{
    // One field list serves both directions, so it cannot be const.
    return WriteField(Field::Of(const_cast<T&>(record)));
}

} // namespace Engine::Json
