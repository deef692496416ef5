#include "game/data/wire/battle/BattleReportRecords.h"

#include "game/battle/flow/RunningBattle.h"
#include "game/battle/flow/data/BattleData.h"
#include "game/battle/flow/turn/RaidLocalData.h"

// The report is a wire record; what fills it is the battle that has just ended.
namespace VQX {
namespace {

ClientBattleResultData::BossDamageData BossDamageOf(const Battle::BtlUnitResult& enemy)
{
    ClientBattleResultData::BossDamageData taken = {
        .uuid = enemy.UUID,
        .damage = enemy.RecvDamage,
        .battlescoredamage = enemy.BattleScoreDamage,
        .maxdamage = enemy.MaxDamage,
    };
    const BattleData& battle = GameManager::GetBattleData();
    if (Battle::RaidLocalData* gauge = battle.IsMultiRaid() ? Battle::RunningRaidLocalData() : nullptr) {
        taken.break_damage = gauge->UpdateBreakDamage(battle.raidParamData);
        taken.is_break = gauge->userBreak;
    }
    return taken;
}

} // namespace

void ClientBattleResultData::SetData(bool isBossDamage)
{
    const Battle::BtlResultInfo& result = GameManager::GetBattleData().ResultInfo();
    *this = {
        .turn = result.turn,
        .continue_num = result.continueNum,
        .use_ohgi_ids = result.useOhgiIds,
        .use_support_ids = result.useSupIds,
    };
    for (const auto& unit : result.units) {
        if (unit->IsClientTeam()) {
            party_life_list.push_back({.user_card_id = unit->UserCardId,
                                       .life = unit->NowHp,
                                       .dead_count = unit->DeadCount,
                                       .ohgi = unit->NowOhgi});
            continue;
        }
        if (unit->DeadCount > 0)
            kill_enemy_uuid_list.push_back(unit->UUID);
        if (isBossDamage)
            boss_damage_list.push_back(BossDamageOf(*unit));
    }
}

} // namespace VQX
