#pragma once

#include "game/data/player/PlayerRecord.h"

namespace VQX {

// The special attacks that a quest's enemies use, as numbers of `Battle::EBtlEffectType`; 0 for an empty slot.
inline constexpr std::size_t SpecialAttackTypeCount = 6;
using SpecialAttackTypes = MasterValues<int, SpecialAttackTypeCount>;

// Replies write them as "SED_12". Anything that is no number reads as 0.
SpecialAttackTypes ParseSpecialAttackTypes(const std::array<std::string, SpecialAttackTypeCount>& texts);

} // namespace VQX
