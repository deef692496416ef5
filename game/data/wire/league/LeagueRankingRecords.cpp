/*
 * Hands the members of the ranking requests and replies to a Fields object, one ListFields per
 * record. A nested record is a single entry in its parent and lists its own members itself. The
 * league event reply goes from pve_ranking_list to now or old, then to the term or event ranking,
 * and ends in rows; the ranked league's reply has a single record between its root and its rows.
 */
#include "game/data/wire/league/LeagueRankingRecords.h"

#include "engine/base/Fields.h"

namespace VQX {

RequestUserPvERankingList::RequestUserPvERankingList(std::string eventMasterId)
    : pveEventMasterId(std::move(eventMasterId))
{}

void RequestUserPvERankingList::ListFields(Fields& fields)
{
    // The base name must be spelled out: this method overrides the base one, so an unqualified
    // call would recurse without end.
    RequestData::ListFields(fields);
    FIELDS(fields, pveEventMasterId);
}

RequestUserNewPvERankingList::RequestUserNewPvERankingList(int isNow) : is_now(isNow) {}

void RequestUserNewPvERankingList::ListFields(Fields& fields)
{
    RequestData::ListFields(fields);
    FIELDS(fields, is_now);
}

RequestMyRankingDisplayParam::RequestMyRankingDisplayParam(std::string cardMasterId, int level, int combatPower)
    : card_master_id(std::move(cardMasterId)), card_level(level), matching_base_combat_power(combatPower)
{}

void RequestMyRankingDisplayParam::ListFields(Fields& fields)
{
    RequestData::ListFields(fields);
    FIELDS(fields, card_master_id, card_level, matching_base_combat_power);
}

void ResponseUserPvERankingData::ListFields(Fields& fields)
{
    // Apart from pve_point and pve_rank_id, these are the members of
    // ResponseUserNewPvERankingData. The two types are not related, so a change meant for both
    // rankings has to be made in both lists.
    FIELDS(fields, user_id, ranking, user_name, pve_point, pve_rank_id, event_master_id, matching_base_combat_power,
           event_point, event_ranking, event_count, reward_state, modified, card_master_id, card_level,
           title_master_id01, title_master_id02, user_rank, user_data);
}

void ResponseUserPvERanking::ListFields(Fields& fields)
{
    // This pair of lists exists for term and event, in both now and old, so a full reply holds 2 x
    // 2 x 2 = 8 row lists.
    FIELDS(fields, top_list, my_list);
}

void ResponseUserPvERankingEventData::ListFields(Fields& fields)
{
    FIELDS(fields, need_pve_point);
}

void ResponseUserPvERankingType::ListFields(Fields& fields)
{
    FIELDS(fields, pve_term_ranking, pve_event_ranking, pve_term_data, pve_event_data);
}

void ResponseUserPvERankingTime::ListFields(Fields& fields)
{
    FIELDS(fields, now, old);
}

void ResponseUserPvERankingList::ListFields(Fields& fields)
{
    ResponseRootData::ListFields(fields);
    FIELDS(fields, pve_ranking_list);
}

void ResponseUserNewPvERankingData::ListFields(Fields& fields)
{
    FIELDS(fields, user_id, ranking, user_name, pvp_point, pvp_league_id, event_master_id, matching_base_combat_power,
           event_point, event_ranking, event_count, reward_state, modified, card_master_id, card_level,
           title_master_id01, title_master_id02, user_rank, user_data);
}

void ResponseUserNewPvERankingListData::ListFields(Fields& fields)
{
    // my_rank is a value of its own next to the lists; nothing here compares it with the rows in
    // my_list.
    FIELDS(fields, update_date, top_league_id, status, my_rank, league, top_list, my_list, my_link_top_list);
}

void ResponseUserNewPvERankingList::ListFields(Fields& fields)
{
    ResponseRootData::ListFields(fields);
    FIELDS(fields, pvp_ranking);
}

} // namespace VQX
