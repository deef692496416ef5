#pragma once

namespace VQX::Battle {

// What kind of battle the hand-over starts. Both leagues are `PvE`.
enum class EBattleMode { Quest, PvE, NestInvEnemy, NestInvBossSingle, NestInvBossMulti, Tower, MultiRaid, Max };

// A battle of the nest's invasion: against its enemies, or its boss alone or with others.
constexpr bool IsNestInvasion(EBattleMode mode)
{
    return mode == EBattleMode::NestInvEnemy || mode == EBattleMode::NestInvBossSingle ||
           mode == EBattleMode::NestInvBossMulti;
}

} // namespace VQX::Battle
