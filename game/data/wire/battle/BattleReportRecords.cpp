/*
 * Lists the JSON fields of the battle reports and fills the account of a finished battle through
 * an installed function pointer. The pointer lets this code ask the battle for its account without
 * including any of it. `SetData` has to run before a report is written, or the nested account goes
 * out with its defaults.
 */
#include "game/data/wire/battle/BattleReportRecords.h"

#include "engine/base/Fault.h"
#include "engine/base/Fields.h"
#include "game/data/wire/battle/FinishedBattleAccount.h"

namespace VQX {
namespace {

// Set once as the library loads, never changed after: no state of a run.
FinishedBattleAccount installedAccount = nullptr;

} // namespace

void InstallFinishedBattleAccount(FinishedBattleAccount account)
{
    // A later call replaces the earlier pointer, and a null one brings back the fault path in
    // `SetData`.
    installedAccount = account;
}

// Without the battle's account the record stays empty, as it is made, and the missing seam is a fault.
void ClientBattleResultData::SetData(bool isBossDamage)
{
    if (!installedAccount) {
        Engine::ReportFault("The finished battle's account is not installed");
        *this = {};
        // Without this return the call below would go through a null pointer.
        return;
    }
    *this = installedAccount(isBossDamage);
}

void ClientBattleResultData::PartyLifeData::ListFields(Fields& fields)
{
    FIELDS(fields, user_card_id, life, dead_count, ohgi);
}

void ClientBattleResultData::BossDamageData::ListFields(Fields& fields)
{
    FIELDS(fields, uuid, damage, battlescoredamage, maxdamage, break_damage, is_break);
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
    // The override hides the base's list, so it is called by name; without it `send_timestamp`
    // would be missing from the body.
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
    // The account's key is `raid_client_battle_result` here, where the quest and tower reports use
    // `client_battle_result_data`.
    FIELDS(fields, user_raid_temporary_id, raid_status, raid_client_battle_result, battle_result_status);
}

} // namespace VQX::Network::HttpDefine
