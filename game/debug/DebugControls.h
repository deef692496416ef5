#pragma once

#include "game/ui/toolkit/pickers/ComboBoxItem.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the debug screens share about their controls.
namespace VQX::Dbg {

// A whole 32-bit integer, blanks around it allowed; nothing for empty text or anything else.
std::optional<int> ParseTypedNumber(std::string_view text);

// The items of a combo box that lists texts.
std::vector<ComboBoxItem> Captions(const std::vector<std::string>& texts);

} // namespace VQX::Dbg
