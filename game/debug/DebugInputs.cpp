/*
 * Turns typed text into an optional integer, trimming blanks before the parse.
 */
#include "game/debug/DebugInputs.h"

#include "engine/base/Strings.h"
#include "game/Prelude.h"

namespace VQX::Dbg {

std::optional<int> ParseTypedNumber(std::string_view text)
{
    return Strings::ParseInt(Strings::Trim(text));
}

} // namespace VQX::Dbg
