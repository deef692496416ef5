#pragma once

#include <string_view>

// Orders of text. Each comparison gives -1, 0 or 1 as `left` goes before, with or after `right`.
namespace Engine::Collation {

// The order of a Japanese dictionary, for names and readings.
int Compare(std::string_view left, std::string_view right);
// The order of UTF-16 code units, for ids.
int CompareOrdinal(std::string_view left, std::string_view right);

} // namespace Engine::Collation
