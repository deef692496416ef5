/*
 * Hands the ranked league's standing, opponents and battle log to a Fields object. Opponents are
 * not listed as an array: the top data and the reload reply both loop over three fixed slots and
 * pass the slot index down, which puts numbered keys beside the parent's own fields. The battle
 * log is an ordinary tree of lists, battles, teams and cards.
 */
#include "game/data/wire/league/RankedLeagueRecords.h"

#include "engine/base/Fields.h"
#include "engine/base/NumberedFields.h"

namespace VQX {

void ResponseUserProfileNewPvEData::ListFields(Fields& fields)
{
    FIELDS(fields, league, league_min_point, league_up_point, next_league_name, point, rank);
}

void ResponseUserPartyNewPvEData::ListFields(Fields& fields, std::size_t slot)
{
    // The three keys must be built from the same slot and the same last argument, otherwise the
    // parts of one opponent would be spread over different numbers. No unpacking is done here,
    // whatever the gz_json names suggest.
    fields(NumberedKey("target_no", slot, 1), target_no);
    fields(NumberedKey("opponent_battle_gz_json_data", slot, 1), opponent_battle_gz_json_data);
    fields(NumberedKey("opponent_user_gz_json_data", slot, 1), opponent_user_gz_json_data);
}

void ResposneUserSack_PvETop::ListFields(Fields& fields)
{
    FIELDS(fields, pvp_master_id, mode, reset_cost, reset_max, play_num, free_play_max, is_new, bg_img, logo_img,
           help_url, reward_url, start_date, end_date, qual_end_date, prod_start_date, pvp_status);
    // The array has a fixed size, so slots 0, 1 and 2 are visited even when fewer opponents exist.
    // The parent's fields object is passed on, which keeps the numbered keys on the same level as
    // pvp_master_id.
    for (std::size_t slot = 0; slot < opponents.size(); ++slot)
        opponents[slot].ListFields(fields, slot);
}

void ResposneUserSack_NewPvEData::ListFields(Fields& fields)
{
    ResponseRootData::ListFields(fields);
    FIELDS(fields, pvp_top);
}

void ResposneUserSack_PvEEnemyTeamData::ListFields(Fields& fields)
{
    FIELDS(fields, reset_cost, reset_max, play_num, free_play_max);
    for (std::size_t slot = 0; slot < opponents.size(); ++slot)
        opponents[slot].ListFields(fields, slot);
}

void ResposneUserSack_PvEEnemyTeamLReloadData::ListFields(Fields& fields)
{
    ResponseRootData::ListFields(fields);
    FIELDS(fields, pvp_reset);
}

void ResponseUserNewPvEBattleResultLogCardData::ListFields(Fields& fields)
{
    FIELDS(fields, is_leader, card_master_id, card_level);
}

void ResponseUserNewPvEBattleResultLogTeamData::ListFields(Fields& fields)
{
    FIELDS(fields, user_id, user_name, user_rank, matching_base_combat_power, title_master_id01, title_master_id02,
           team_data);
}

void ResponseUserNewPvEBattleResultLogData::ListFields(Fields& fields)
{
    FIELDS(fields, battle_result_status, modified, my_user, target_user);
}

void ResponseUserNewPvEBattleResultLogListData::ListFields(Fields& fields)
{
    // An entry has no member saying who attacked; only the list it is in tells, so merging the two
    // lists loses that.
    FIELDS(fields, battle_attack_result_list, battle_defense_result_list);
}

void ResponseUserNewPvEBattleResultLog::ListFields(Fields& fields)
{
    ResponseRootData::ListFields(fields);
    FIELDS(fields, pvp_battle_history);
}

} // namespace VQX
