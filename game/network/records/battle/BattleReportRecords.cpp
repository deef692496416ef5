/*
 * Turns the outcome of the current battle into the record that the report requests carry. SetData
 * reads the battle's result info and sorts its units into three lists, with BossDamageOf filling
 * the damage entries. The ListFields methods hand each record's members to a Fields object, so a
 * member left out there is not listed.
 */
#include "game/network/records/battle/BattleReportRecords.h"

#include "engine/base/Fields.h"
#include "game/battle/flow/BattleData.h"
#include "game/battle/flow/RunningBattle.h"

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
    // The gauge is looked up only in a multi raid and may still be null. Without it break_damage
    // and is_break keep their defaults. With it UpdateBreakDamage runs once for each enemy
    // reported, and userBreak is read after that update.
    if (Battle::RaidLocalData* gauge = battle.IsMultiRaid() ? Battle::RunningRaidLocalData() : nullptr) {
        taken.break_damage = gauge->UpdateBreakDamage(battle.raidParamData);
        taken.is_break = gauge->userBreak;
    }
    return taken;
}

} // namespace

void ClientBattleResultData::PartyLifeData::ListFields(Fields& fields)
{
    FIELDS(fields, user_card_id, life, dead_count, ohgi);
}

void ClientBattleResultData::BossDamageData::ListFields(Fields& fields)
{
    FIELDS(fields, uuid, damage, battlescoredamage, maxdamage, break_damage, is_break);
}

// Assigning a fresh record empties the three unit lists too, so a second call doesn't append to
// old entries. With two client units and three enemies, one of them with a DeadCount of 1, it
// gives two party entries and one kill, plus three damage entries if isBossDamage is set: the flag
// covers each enemy, not just a boss.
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

void ClientBattleResultData::ListFields(Fields& fields)
{
    FIELDS(fields, kill_enemy_uuid_list, boss_damage_list, party_life_list, turn, continue_num, use_ohgi_ids,
           use_support_ids);
}

} // namespace VQX

namespace VQX::Network::HttpDefine {

void RequestQuestReport::ListFields(Fields& fields)
{
    // The base's fields are listed by this call and would be missing without it; the other
    // requests below do the same.
    RequestData::ListFields(fields);
    FIELDS(fields, status, detailid, with_battle_result, with_battle_data, user_quest_temporary_id,
           client_battle_result_data);
}

void RequestQuestContinue::ListFields(Fields& fields)
{
    RequestData::ListFields(fields);
    FIELDS(fields, detailMasterId, continue_data);
}

void RequestTowerQuestReport::ListFields(Fields& fields)
{
    RequestData::ListFields(fields);
    FIELDS(fields, user_tower_temporary_id, towerFloorDetailMasterId, status, with_battle_result, with_battle_data,
           client_battle_result_data);
}

void RequestRaidQuestReport::ListFields(Fields& fields)
{
    RequestData::ListFields(fields);
    FIELDS(fields, user_raid_temporary_id, raid_status, raid_client_battle_result, battle_result_status);
}

} // namespace VQX::Network::HttpDefine
