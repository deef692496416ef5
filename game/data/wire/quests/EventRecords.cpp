/*
 * Lists the travelling fields of the event screens: the event list, one event's detail, rankings,
 * rewards and item exchanges. Replies list the common fields of ResponseRootData before their own,
 * and reward records add the fields of ResponseRewardDataBase to theirs. Dates travel as strings,
 * and responceEvent also turns its own into DateTime values in a separate step after reading.
 */
#include "game/data/wire/quests/EventRecords.h"

#include "engine/base/Fields.h"

namespace VQX::Menu::questEventConnection {

// Needs the four date strings to be filled already. The parsed members are not in ListFields, so
// they do not travel, and changing a string later leaves its parsed value as it was until this
// runs again.
void responceEvent::AfterRead()
{
    EventStartDate = DateTime::ParseOrMin(start_date);
    EventEndDate = DateTime::ParseOrMin(end_date);
    RewardStartDate = DateTime::ParseOrMin(reward_start_date);
    RewardEndDate = DateTime::ParseOrMin(reward_end_date);
}

void responceEvent::ListFields(Fields& fields)
{
    FIELDS(fields, event_master_id, event_name, event_button_image_url_master_id, start_date, end_date,
           reward_start_date, reward_end_date, event_point_master_id, event_accum_reward_master_id,
           event_banner_url_master_id, event_url_master_id, event_type, event_point_target, event_boost_effect_id,
           is_event_ranking, event_ranking_reward_master_id, exists_item_shop_exchange, item_shop_exchange_master_id);
}

void responceEventList::ListFields(Fields& fields)
{
    ResponseRootData::ListFields(fields);
    FIELDS(fields, event_list, user_notice_count);
}

// A player's points are tied to `event_point_master_id`, while eventPointRankingData is tied to
// `event_master_id`; an event carries both ids, which links the two.
void userEventPointData::ListFields(Fields& fields)
{
    FIELDS(fields, user_event_point, event_point_master_id, user_id, event_point, recv_event_point);
}

void eventPointRankingData::ListFields(Fields& fields)
{
    FIELDS(fields, event_master_id, user_id, event_point, event_ranking, event_count, reward_state);
}

void itemExchangeList::ListFields(Fields& fields)
{
    // The own fields go before the base's here, the reverse of eventReward and eventRankingReward.
    // Swapping the two calls would change the field order of this reply.
    FIELDS(fields, item_exchange_master_id, item_exchange_group_master_id, update_type, limit_num, start_date, end_date,
           low_order_item_master_id, low_order_item_num);
    ResponseRewardDataBase::ListFields(fields); // the attachment comes last in this reply
}

void gachaList::ListFields(Fields& fields)
{
    FIELDS(fields, pay_item_master_ids);
}

// Writes out the event's fields again instead of calling responceEvent::ListFields, so a field
// added to both must be added in both places. The two differ: the detail has an item exchange
// group where the list entry has a shop exchange, and it adds the player's points and ranking, the
// quest groups and the gacha.
void responceEventDetail::ListFields(Fields& fields)
{
    FIELDS(fields, event_master_id, event_name, event_button_image_url_master_id, start_date, end_date,
           reward_start_date, reward_end_date, event_point_master_id, event_accum_reward_master_id,
           event_banner_url_master_id, event_url_master_id, event_reward_list_url_master_id, event_type,
           event_point_target, event_boost_effect_id, is_event_ranking, event_ranking_reward_master_id,
           exists_item_exchange_group, item_exchange_group_master_id, use_nest_jump, user_event_point_data,
           event_point_ranking_data, quest_group_list, item_exchange_list, exists_event_gacha, gacha_group_master_id,
           gacha_list);
}

void responceEventDetailList::ListFields(Fields& fields)
{
    ResponseRootData::ListFields(fields);
    FIELDS(fields, event_detail);
}

void rankingList::ListFields(Fields& fields)
{
    ResponseRootData::ListFields(fields);
    FIELDS(fields, event_ranking_list);
}

void eventReward::ListFields(Fields& fields)
{
    ResponseRewardDataBase::ListFields(fields);
    FIELDS(fields, event_accum_reward_master_id, raid_event_accum_reward_value, event_accum_reward_value);
}

void eventRewardList::ListFields(Fields& fields)
{
    ResponseRootData::ListFields(fields);
    FIELDS(fields, event_accum_reward_list);
}

// A reward here belongs to a span of ranks, from `start_ranking` to `end_ranking`, whereas
// eventReward is tied to accumulated values.
void eventRankingReward::ListFields(Fields& fields)
{
    ResponseRewardDataBase::ListFields(fields);
    FIELDS(fields, event_ranking_reward_master_id, start_ranking, end_ranking);
}

void eventRankingRewardList::ListFields(Fields& fields)
{
    ResponseRootData::ListFields(fields);
    FIELDS(fields, event_ranking_reward_list);
}

} // namespace VQX::Menu::questEventConnection
