/*
 * Ties the battle requests, replies and logs of both leagues to their JSON keys. For each league
 * one pair of records starts a battle and another reports it, with the requests listing the base's
 * timestamp first and the replies the root's status. The ranked report also carries the whole
 * battle as a tree of plain records, which is written from the top down: each level lists its own
 * keys and the lists of the level below.
 */
#include "game/data/wire/league/LeagueBattleRecords.h"

#include "engine/base/Fields.h"

namespace VQX::Network::HttpDefine {

void RequestPvEBattleReceive::ListFields(Fields& fields)
{
    RequestData::ListFields(fields);
    FIELDS(fields, pveEventMasterId, pve_effect_ovra_master_id, user_pve_opponent_id, combat_power, user_party_data);
}

void ResponsePvEBattleReceive::SeriesData::ListFields(Fields& fields)
{
    FIELDS(fields, pve_series_master_id, win_point, lose_point, pve_rank_id);
}

void ResponsePvEBattleReceive::Data::ListFields(Fields& fields)
{
    FIELDS(fields, user_battle_data, opponent_battle_data, pve_series_list, common_bonus_ovra_list,
           battle_stage_master_id, battle_bgm_id);
}

void ResponsePvEBattleReceive::ListFields(Fields& fields)
{
    ResponseRootData::ListFields(fields);
    FIELDS(fields, match_pve_opponent_list);
}

void RequestPvEBattleResult::Data::ListFields(Fields& fields)
{
    FIELDS(fields, battle_result_status, user_pve_opponent_id);
}

void RequestPvEBattleResult::ListFields(Fields& fields)
{
    RequestData::ListFields(fields);
    FIELDS(fields, pveEventMasterId, pve_battle_result_data);
}

void ResponsePvEBattleResult::RankData::ListFields(Fields& fields)
{
    FIELDS(fields, pve_rank_id, pve_rank_name, icon_picture_master_id, promotion_need_point, promotion_pve_rank_id,
           pve_matching_base_battle_power);
}

void ResponsePvEBattleResult::Data::ListFields(Fields& fields)
{
    // Each side of the comparison is nested on its own, so a reply may lack the old or the new
    // standing; test a record before comparing the two.
    FIELDS(fields, old_user_pve_vod_data, new_user_pve_vod_data, old_rank_data, new_rank_data,
           quest_friendly_rate_result_list);
}

void ResponsePvEBattleResult::ListFields(Fields& fields)
{
    ResponseRootData::ListFields(fields);
    FIELDS(fields, pve_battle_result);
}

void RequestNewPvEBattleReceive::ListFields(Fields& fields)
{
    RequestData::ListFields(fields);
    FIELDS(fields, target_no, my_power, opp_power, user_party_data);
}

void ResponseNewPvEBattleReceive::Data::ListFields(Fields& fields)
{
    FIELDS(fields, ally_bonus_ovra_list, enemy_bonus_ovra_list, battle_stage_master_id, battle_bgm_id);
}

void ResponseNewPvEBattleReceive::NewPvEBattleData::ListFields(Fields& fields)
{
    // The bonuses and the stage lie one level deeper, under `match_pvp_opponent_list`, while both
    // parties sit beside the seed. The first league keeps all of these in one `Data`.
    FIELDS(fields, seed, turn_limit, pvp_battle_log_id, match_pvp_opponent_list, user_battle_data,
           opponent_battle_data);
}

void ResponseNewPvEBattleReceive::ListFields(Fields& fields)
{
    ResponseRootData::ListFields(fields);
    FIELDS(fields, pvp_battle);
}

void RequestPvpEffectLog::ListFields(Fields& fields)
{
    FIELDS(fields, type, value, turn);
}

void RequestPvpCharacterInfoLog::ListFields(Fields& fields)
{
    FIELDS(fields, team_index, character_index, character_card_id, effects);
}

void RequestPvpDamageLog::ListFields(Fields& fields)
{
    // The record wraps its list in an object, so hits of 30 and 20 on one target are written as
    // {"damages": [30, 20]}, not as a bare array.
    FIELDS(fields, damages);
}

void RequestPvpActionLog::ListFields(Fields& fields)
{
    // `damages` here is a list of those objects, one for each target: an action that hits two
    // targets has two entries, however many hits each took.
    FIELDS(fields, source_character, skill_type, skill_id, level, before_targets, damages, after_targets);
}

void RequestPvpTurnLog::ListFields(Fields& fields)
{
    FIELDS(fields, actions);
}

void RequestPvpWaveLog::ListFields(Fields& fields)
{
    FIELDS(fields, turns);
}

void RequestPvpBattleActionLog::ListFields(Fields& fields)
{
    FIELDS(fields, battle_start_date, battle_end_date, max_damage);
    // `auto` is a C++ keyword and cannot name a member, so the key is given by hand. The lists
    // before and after it are split to keep the key between `max_damage` and `waves`.
    fields("auto", isAuto);
    FIELDS(fields, waves);
}

void RequestNewPvPBattleResult::ListFields(Fields& fields)
{
    RequestData::ListFields(fields);
    // The log goes in as a nested object under `command`, not as a string of JSON.
    FIELDS(fields, is_win, command, user_pvp_battle_log_id);
}

void ResponseNewPvPBattleResult::Data::ListFields(Fields& fields)
{
    FIELDS(fields, mode, before_point, after_point, league_change, before_league, after_league, before_rank,
           after_rank);
}

void ResponseNewPvPBattleResult::ListFields(Fields& fields)
{
    ResponseRootData::ListFields(fields);
    FIELDS(fields, pvp_battle_result);
}

} // namespace VQX::Network::HttpDefine
