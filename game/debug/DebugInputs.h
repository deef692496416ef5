#pragma once

#include <optional>
#include <string_view>

namespace VQX::Dbg {

// A whole 32-bit integer, blanks around it allowed; nothing for empty text or anything else.
std::optional<int> ParseTypedNumber(std::string_view text);

} // namespace VQX::Dbg
