/*
 * Parses numbers typed into debug inputs and turns lists of texts into combo box items.
 */
#include "game/debug/DebugControls.h"

#include "engine/base/Strings.h"
#include "game/Prelude.h"

namespace VQX::Dbg {

std::optional<int> ParseTypedNumber(std::string_view text)
{
    return Strings::ParseInt(Strings::Trim(text));
}

std::vector<ComboBoxItem> Captions(const std::vector<std::string>& texts)
{
    return {texts.begin(), texts.end()};
}

} // namespace VQX::Dbg
