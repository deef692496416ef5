#pragma once

#include <string>
#include <string_view>

// Orders of text. Each comparison gives -1, 0 or 1 as `left` goes before, with or after `right`.
namespace Engine::Collation {

// The order of a Japanese dictionary, for names and readings.
int Compare(std::string_view left, std::string_view right);
// The order of UTF-16 code units, for ids.
int CompareOrdinal(std::string_view left, std::string_view right);
// Bytes whose plain order is that of `Compare`: two texts compare equal exactly when their keys are equal. Collating a
// list this way reads each text once.
std::string SortKey(std::string_view text);

} // namespace Engine::Collation
