#pragma once

#include "engine/base/Fields.h"

#include <fmt/format.h>

namespace Engine {

// A key with a number after it: "place03".
inline std::string NumberedKey(std::string_view stem, std::size_t number, int digits = 2)
{
    return fmt::format("{}{:0{}}", stem, number, digits);
}

// Lists an array whose elements each have a key of their own: "place01", "place02" and so on.
template <class T, std::size_t Length>
void ListNumbered(Fields& fields, std::string_view stem, std::array<T, Length>& values, std::size_t first = 1,
                  int digits = 2)
{
    for (std::size_t index = 0; index < Length; ++index)
        fields(NumberedKey(stem, first + index, digits), values[index]);
}

} // namespace Engine
