/*
 * Hands the members of the league's requests and replies to a Fields object. Requests add their
 * event id to what RequestData lists, and replies add their payload to what ResponseRootData
 * lists; the records inside them have no base and list just their own members. An event carries
 * its open term, rewards, bonuses and guide texts, while standings and opponents arrive in
 * separate replies tied to it by pve_event_master_id.
 */
#include "game/data/wire/league/LeagueRecords.h"

#include "engine/base/Fields.h"

namespace VQX {

// The id is taken by value and moved into the member, so a caller passing a temporary pays for no
// copy.
ReqestUserPartyPvEList::ReqestUserPartyPvEList(std::string eventMasterId) : pveEventMasterId(std::move(eventMasterId))
{}

void ReqestUserPartyPvEList::ListFields(Fields& fields)
{
    RequestData::ListFields(fields);
    FIELDS(fields, pveEventMasterId);
}

ReqestUserPartyPvEResetList::ReqestUserPartyPvEResetList(std::string eventMasterId)
    : pveEventMasterId(std::move(eventMasterId))
{}

void ReqestUserPartyPvEResetList::ListFields(Fields& fields)
{
    RequestData::ListFields(fields);
    // The same single field as in ReqestUserPartyPvEList; only the request's type tells a reset
    // from a plain listing.
    FIELDS(fields, pveEventMasterId);
}

void pveEffectOvra::ListFields(Fields& fields)
{
    FIELDS(fields, pve_effect_ovra_master_id, character_master_id, effect_kind, value_mode, value);
}

void ResponseUserPvETermRewardData::ListFields(Fields& fields)
{
    FIELDS(fields, pve_term_reward_master_id, pve_rank_id, pve_reward_master_id, pve_reward_data);
}

void ResponseUserPvETermData::ListFields(Fields& fields)
{
    FIELDS(fields, pve_term_master_id, pve_event_master_id, pve_term_name, need_pve_point, start_date, end_date,
           pve_term_times, pve_term_reward_list);
}

void ResponseUserPvEEventRewardData::ListFields(Fields& fields)
{
    // Unlike a term reward, which has just pve_rank_id, an event reward also has a span of places
    // from start_ranking to end_ranking.
    FIELDS(fields, pve_event_reward_master_id, start_ranking, end_ranking, pve_rank_id, pve_reward_master_id,
           pve_reward_data);
}

void pveBonusOvraData::ListFields(Fields& fields)
{
    FIELDS(fields, pve_event_master_id, pve_effect_ovra_master_id, start_date, end_date);
}

void guideText::ListFields(Fields& fields)
{
    FIELDS(fields, pve_guide_text_master_id, text);
}

void ResponseUserPvEEventData::ListFields(Fields& fields)
{
    // open_term_data is one nested record, not a list, so an event brings at most one term. A
    // member added to the struct must be added here too, or the Fields object never sees it.
    FIELDS(fields, pve_event_master_id, pve_score_master_id, pve_series_master_id, pve_event_name, need_pve_point,
           is_not_stamina_time_recover, pve_type, start_date, end_date, pve_event_reward_master_id, url, url_master_id,
           image_url, image_url_master_id, reward_url, reward_url_master_id, pve_effect_ovra_list, open_term_data,
           pve_event_reward_list, pve_bonus_ovra_data, guide_text_list, ranking_condition_text, use_num);
}

void ResponseUserPvEEventList::ListFields(Fields& fields)
{
    ResponseRootData::ListFields(fields);
    FIELDS(fields, open_pve_event_list, user_stamina_pve);
}

void ResponseUserPvEVodData::ListFields(Fields& fields)
{
    // This record serves twice: as an entry of the player's own standings and as user_pvp_data in
    // an opponent's profile. The ranked league's opponents use that profile as well, so a change
    // here reaches all of these replies.
    FIELDS(fields, pve_event_master_id, pve_term_master_id, pvp_league_id, user_id, pvp_point, pvp_win_count,
           pvp_lose_count, pvp_battle_num, pve_total_point, pve_total_win_count, pve_total_lose_count,
           pve_total_battle_num, next_pve_point, remainin_pve_point);
}

void ResposneUserProfilePvEList::ListFields(Fields& fields)
{
    ResponseRootData::ListFields(fields);
    FIELDS(fields, user_pve_vod_list);
}

void ResponseUserProfilePvEData::ListFields(Fields& fields)
{
    FIELDS(fields, user_mixed_data, user_pvp_data);
}

void ResponseUserPartyPvEData::ListFields(Fields& fields)
{
    FIELDS(fields, user_pve_opponent_id, pve_event_master_id, battle_result_status, created, opponent_battle_data,
           opponent_user_data);
}

void ResponseUserPartyPvEList::ListFields(Fields& fields)
{
    ResponseRootData::ListFields(fields);
    FIELDS(fields, match_pve_opponent_list, last_reload_time);
}

void ResponseUserPartyPvEResetList::ListFields(Fields& fields)
{
    ResponseRootData::ListFields(fields);
    // The rows have the type used by ResponseUserPartyPvEList, but under another member name and
    // without last_reload_time, so code handling a reset gets no new reload time from this reply.
    FIELDS(fields, reset_pve_opponent_list);
}

} // namespace VQX
