/*
 * Defines the data records for raid events, nested from the whole reply down to single campaigns
 * and quests. ResponseMultiRaidEvent holds a list of ResponseMultiRaidEventList, and each of those
 * gathers an event definition, the player's points and scores, the campaigns and four lists of
 * quests. Single sub-records are wrapped in Nested, repeated ones stand in vectors. Numbers start
 * at 0 and strings and lists start empty, so a default looks the same as a real 0 or an empty
 * text.
 */
#pragma once

#include "game/data/wire/ApiBase.h"
#include "game/data/wire/player/OwnedRecords.h"
#include "game/data/wire/raid/RaidQuestRecords.h"

// Raid events with their points and campaigns.
namespace VQX {

// The definition of a raid event.
struct ResponseMultiRaidEventData {
    // The general event record behind a raid event.
    struct EventData {
        std::string event_master_id;
        std::string event_name;
        std::string event_button_image_url;
        std::string event_button_image_url_master_id;
        std::string start_date;
        std::string end_date;
        std::string reward_start_date;
        std::string reward_end_date;
        std::string event_point_master_id;
        std::string event_accum_reward_master_id;
        std::string event_banner_url;
        std::string event_banner_url_master_id;
        std::string event_url;
        std::string event_url_master_id;
        int event_type = 0;
        std::string event_boost_effect_id;
        // An int although the name reads as yes or no, like exists_item_exchange_group and
        // use_nest_jump below. ResponseMultiRaidQuestData uses bool for is_use_item and
        // is_show_only, so the two styles must not be mixed up.
        int is_event_ranking = 0;
        std::string event_ranking_reward_master_id;
        int exists_item_exchange_group = 0;
        std::string item_exchange_group_master_id;
        std::string event_reward_list_url_master_id;
        int use_nest_jump = 0;

        void ListFields(Fields& fields);
    };

    // Stamina and damage scales of a raid event.
    struct ConsumptionRateData {
        std::string raid_consumption_rate_master_id;
        int raid_stamina_scale = 0;
        int raid_attack_damage_scale = 0;
        int raid_ohgi_damage_scale = 0;
        int raid_break_base = 0;
        int campaign_raid_stamina_value = 0;
        int campaign_raid_stamina_scale = 0;

        void ListFields(Fields& fields);
    };

    std::string raid_event_master_id;
    std::string raid_event_name;
    std::string raid_event_start_date;
    std::string raid_event_end_date;
    std::string raid_event_quest_linking_master_id;
    std::string raid_ranking_reward_event_master_id;
    std::string raid_ranking_reward_high_master_id;
    std::string raid_event_point_master_id;
    std::string raid_event_accum_reward_master_id;
    std::string item_exchange_group_master_id;
    int raid_event_minimum_battlescore_value = 0;
    std::string raid_top_played_adv_id;
    std::string raid_event_bg_url_master_id;
    std::string raid_event_enemy_url_master_id;
    std::string raid_event_ranking_url_master_id;
    std::string raid_event_rule_explain_url_master_id;
    std::string event_master_id;
    // Empty in a new record, so code that wants the first rate must check the size before it takes
    // one.
    std::vector<ConsumptionRateData> consumption_rate_list;
    int battle_score_coef_value = 0;
    std::string reward_start_date;
    std::string reward_end_date;
    // Repeats some names of the outer record, such as reward_start_date, so a reader must choose
    // deliberately between the outer value and the one in here.
    Nested<EventData> event_data;

    void ListFields(Fields& fields);
};

// The player's points in a raid event.
struct ResponseMultiRaidUserEventPointData {
    int user_event_point = 0;
    std::string event_point_master_id;
    int user_id = 0;
    int event_point = 0;
    int recv_event_point = 0;
    std::string card_master_id;
    int card_level = 0;
    std::string user_name;
    int user_rank = 0;
    std::string title_master_id01;
    std::string title_master_id02;
    int combat_power = 0;

    void ListFields(Fields& fields);
};

// Despite its name, part of a reply: a player's raid scores with the card and titles shown.
struct RequestRaidBattleReceive {
    int user_raid_relief_id = 0;
    int user_id = 0;
    int user_raid_quest_id = 0;
    int reliefed_user_id = 0;
    // Starts at 0, while the same member of UserRaidReliefData starts at -1 for a player who has
    // not joined. An unfilled record of this type therefore does not read as "not joined".
    int raid_relief_status = 0;
    // Unsigned, so it reaches 4,294,967,295, while the int members beside it stop at
    // 2,147,483,647. Copied into a 32-bit int, a total of 3,000,000,000 would turn into
    // -1,294,967,296.
    std::uint32_t total_battle_score = 0;
    int max_battle_score = 0;
    int max_boss_damage = 0;
    int total_break_point = 0;
    int max_break_point = 0;
    int combat_power = 0;
    std::string card_master_id;
    int card_level = 0;
    std::string user_name;
    int user_rank = 0;
    std::string title_master_id01;
    std::string title_master_id02;

    void ListFields(Fields& fields);
};

// One boost campaign of a raid event.
struct ResponseMultiRaidCampaignBoostData {
    std::string campaign_boost_master_id;
    std::string start_date;
    std::string end_date;
    std::string campaign_boost_target_type;
    std::string various_master_id;
    // The key this record shares with ResponseMultiRaidCampaignBoostGroupData. The effects are not
    // nested in the campaign, so a campaign is matched to them through this id.
    std::string campaign_boost_group_master_id;

    void ListFields(Fields& fields);
};

// The effect of a boost campaign.
struct ResponseMultiRaidCampaignBoostGroupData {
    std::string campaign_boost_group_master_id;
    std::string boost_effect_master_id;
    std::string boost_effect_content01;
    int boost_effect_amount = 0;
    int boost_value_kind = 0;
    // The braces set all 11 steps to 0. Without them the ints of a default-initialized record
    // would hold indeterminate values, unlike an array of strings, whose elements start empty by
    // themselves.
    std::array<int, 11> boost_effect_amount_steps{};
    int boost_effect_amount_org = 0;

    void ListFields(Fields& fields);
};

// One raid event with the player's points and rank, its campaigns and its quests by state.
struct ResponseMultiRaidEventList {
    Nested<ResponseMultiRaidEventData> raid_event_data;
    Nested<ResponseMultiRaidUserEventPointData> user_event_point_data;
    Nested<RequestRaidBattleReceive> user_raid_quest_kind_ranking_data;
    std::vector<ResponseMultiRaidCampaignBoostData> campaign_boost_list;
    // A flat list beside the campaigns, not inside them; its entries carry the group id that the
    // campaigns refer to.
    std::vector<ResponseMultiRaidCampaignBoostGroupData> campaign_boost_group_list;
    // This list and the three after it have the same element type, so the compiler does not notice
    // if two of them are swapped. Which list a quest stands in is information of its own and is
    // lost if the lists are merged.
    std::vector<ResponseMultiRaidQuestData> normal;
    std::vector<ResponseMultiRaidQuestData> reliefed;
    std::vector<ResponseMultiRaidQuestData> complete;
    std::vector<ResponseMultiRaidQuestData> story;

    void ListFields(Fields& fields);
};

// The raid events open now.
struct ResponseMultiRaidEvent {
    std::vector<ResponseMultiRaidEventList> raid_event_list;
    // Stamina, friend ids and notice counts stand once beside the event list, so they are not tied
    // to one event.
    Nested<ResponseUserStaminaData> user_stamina_raid;
    std::vector<int> user_friend_id_list;
    Nested<ResponseUserNoticeCountData> user_notice_count;

    void ListFields(Fields& fields);
};

} // namespace VQX
