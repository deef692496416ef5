#pragma once

#include "engine/base/Fields.h"

#include <array>
#include <charconv>
#include <limits>
#include <string>

namespace Engine {

// Appends the number with zeros before it up to `digits` figures. Rows list their numbered keys for every row that is
// read, so this is written out rather than formatted.
inline void AppendPaddedNumber(std::string& key, std::size_t number, int digits)
{
    std::array<char, std::numeric_limits<std::size_t>::digits10 + 1> figures;
    const char* end = std::to_chars(figures.data(), figures.data() + figures.size(), number).ptr;
    const auto length = static_cast<int>(end - figures.data());
    if (digits > length)
        key.append(static_cast<std::size_t>(digits - length), '0');
    key.append(figures.data(), static_cast<std::size_t>(length));
}

// A key with a number after it: "place03".
inline std::string NumberedKey(std::string_view stem, std::size_t number, int digits = 2)
{
    std::string key(stem);
    AppendPaddedNumber(key, number, digits);
    return key;
}

// Adds one to the number that ends the key, past `stemLength`, keeping its zeros: "place09" becomes "place10", and
// "place99" "place100".
inline void CountKeyUp(std::string& key, std::size_t stemLength)
{
    for (std::size_t at = key.size(); at > stemLength; --at) {
        char& figure = key[at - 1];
        if (figure != '9') {
            ++figure;
            return;
        }
        figure = '0';
    }
    key.insert(stemLength, 1, '1');
}

// Lists an array whose elements each have a key of their own: "place01", "place02" and so on. Rows list theirs for
// every row that is read, so each key is counted up from the one before rather than written anew.
template <class T, std::size_t Length>
void ListNumbered(Fields& fields, std::string_view stem, std::array<T, Length>& values, std::size_t first = 1,
                  int digits = 2)
{
    std::string key = NumberedKey(stem, first, digits);
    for (std::size_t index = 0; index < Length; ++index) {
        if (index > 0)
            CountKeyUp(key, stem.size());
        fields(key, values[index]);
    }
}

} // namespace Engine
