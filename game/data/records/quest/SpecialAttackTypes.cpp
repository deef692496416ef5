/*
 * Turns the texts of a reply into numbers slot by slot, dropping "SED_" first, so "SED_12" in
 * third place becomes 12 in slot 2.
 */
#include "game/data/records/quest/SpecialAttackTypes.h"

#include "engine/base/Strings.h"

namespace VQX {

SpecialAttackTypes ParseSpecialAttackTypes(const std::array<std::string, SpecialAttackTypeCount>& texts)
{
    SpecialAttackTypes types;
    for (int slot = 0; const std::string& text : texts)
        types.Set(slot++, Strings::ParseInt(Strings::Replace(text, "SED_", "")).value_or(0));
    return types;
}

} // namespace VQX
