/*
 * Lists the members of the raid ranking requests and replies for a Fields object. The two requests
 * ask for a ranked player's party, one by raid run and the other by quest kind and ranking type.
 * Both call the RequestData listing first, while the replies list only their own members.
 */
#include "game/data/wire/raid/RaidRankingRecords.h"

#include "engine/base/Fields.h"

namespace VQX {

void RequestMultiRaidQuestPartyData::ListFields(Fields& fields)
{
    RequestData::ListFields(fields);
    FIELDS(fields, raid_event_master_id, relief_user_id, relief_user_raid_quest_id, target_user_id);
}

void RequestMultiRaidEventPartyData::ListFields(Fields& fields)
{
    RequestData::ListFields(fields);
    FIELDS(fields, raid_event_master_id, raid_quest_kind_type, target_user_id, raid_ranking_type);
}

void ResponseMultiRaidRanking::RaidQuestRankingUserData::ListFields(Fields& fields)
{
    FIELDS(fields, raid_quest_kind_ranking_id, raid_event_master_id, raid_quest_kind_type, raid_ranking_type, user_id,
           battle_score, raid_ranking, raid_count, card_master_id, card_level, user_name, user_rank, title_master_id01,
           title_master_id02, combat_power, reward_state, modified, matching_base_combat_power);
}

// Quest kind and ranking type stand here for the whole ranking and again in each
// RaidQuestRankingUserData.
void ResponseMultiRaidRanking::RaidQuestRankingData::ListFields(Fields& fields)
{
    FIELDS(fields, raid_quest_kind_type, raid_ranking_type, top_list, my_list);
}

void ResponseMultiRaidRanking::ListFields(Fields& fields)
{
    FIELDS(fields, raid_quest_ranking_list, raid_quest_kind_type_list);
}

void ResponseMultiRaidQuestRankingPartyData::PartyData::ListFields(Fields& fields)
{
    FIELDS(fields, user_battle_data);
}

void ResponseMultiRaidQuestRankingPartyData::ListFields(Fields& fields)
{
    FIELDS(fields, raid_quest_ranking_party_detail_data);
}

// Lists the same single name as the PartyData of the quest ranking, but is a separate type. The
// outer records differ in the name that wraps it.
void ResponseMultiRaidEventRankingPartyData::PartyData::ListFields(Fields& fields)
{
    FIELDS(fields, user_battle_data);
}

void ResponseMultiRaidEventRankingPartyData::ListFields(Fields& fields)
{
    FIELDS(fields, raid_event_ranking_party_detail_data);
}

} // namespace VQX
