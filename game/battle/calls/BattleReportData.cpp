/*
 * Turns the result kept in the hand-over record into the report for the server. Units are split by
 * side: the player's give their remaining state, the others a kill entry if they died and, when
 * asked for, a damage entry.
 */
#include "game/battle/calls/BattleReportData.h"

#include "game/battle/flow/RunningBattle.h"
#include "game/battle/handover/BattleData.h"
#include "game/battle/units/RaidLocalData.h"

namespace VQX::Battle {
namespace {

ClientBattleResultData::BossDamageData BossDamageOf(const BtlUnitResult& enemy)
{
    ClientBattleResultData::BossDamageData taken = {
        .uuid = enemy.UUID,
        .damage = enemy.RecvDamage,
        .battlescoredamage = enemy.BattleScoreDamage,
        .maxdamage = enemy.MaxDamage,
    };
    const BattleData& battle = GameManager::GetBattleData();
    // Outside a multi raid, or with no raid data running, the break fields keep their defaults.
    if (Battle::RaidLocalData* gauge = battle.IsMultiRaid() ? Battle::RunningRaidLocalData() : nullptr) {
        taken.break_damage = gauge->UpdateBreakDamage(battle.raidParamData);
        // Read after the update, so a break that the update itself records is reported too.
        taken.is_break = gauge->userBreak;
    }
    return taken;
}

} // namespace

ClientBattleResultData AccountOfFinishedBattle(bool isBossDamage)
{
    const BtlResultInfo& result = GameManager::GetBattleData().ResultInfo();
    ClientBattleResultData account = {
        .turn = result.turn,
        .continue_num = result.continueNum,
        .use_ohgi_ids = result.useOhgiIds,
        .use_support_ids = result.useSupIds,
    };
    for (const auto& unit : result.units) {
        if (unit->IsClientTeam()) {
            account.party_life_list.push_back({.user_card_id = unit->UserCardId,
                                               .life = unit->NowHp,
                                               .dead_count = unit->DeadCount,
                                               .ohgi = unit->NowOhgi});
            continue;
        }
        // A unit that died twice is still listed once. Its damage entry below does not depend on
        // whether it died.
        if (unit->DeadCount > 0)
            account.kill_enemy_uuid_list.push_back(unit->UUID);
        if (isBossDamage)
            account.boss_damage_list.push_back(BossDamageOf(*unit));
    }
    return account;
}

} // namespace VQX::Battle
