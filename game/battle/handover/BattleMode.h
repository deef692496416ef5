#pragma once

namespace VQX::Battle {

// What kind of battle the hand-over starts. Both leagues are `PvE`.
enum class EBattleMode { Quest, PvE, NestInvEnemy, NestInvBossSingle, NestInvBossMulti, Tower, MultiRaid, Max };

} // namespace VQX::Battle
