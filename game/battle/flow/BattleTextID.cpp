/*
 * Hashes the numbered key of a wave-start text: 2 gives the hash of `BATTLE_UIPRO_STARTWAVE2`.
 */
#include "game/battle/flow/BattleTextID.h"

#include <fmt/format.h>

namespace VQX::Battle::BattleTextID {

int BATTLE_UIPRO_STARTWAVE(int no)
{
    return ResourceTextBank::StringToHash(fmt::format("BATTLE_UIPRO_STARTWAVE{}", no));
}

} // namespace VQX::Battle::BattleTextID
