#pragma once

#include "engine/base/DateTime.h"
#include "game/data/wire/ApiBase.h"
#include "game/data/wire/league/LeagueRankingRecords.h"
#include "game/data/wire/menus/RewardRecords.h"
#include "game/data/wire/player/OwnedRecords.h"
#include "game/data/wire/quests/QuestRecords.h"

// Point events with their rewards and rankings.
namespace VQX::Menu::questEventConnection {

// One running event.
struct responceEvent {
    std::string event_master_id;
    std::string event_name;
    std::string event_button_image_url_master_id;
    std::string start_date;
    std::string end_date;
    std::string reward_start_date;
    std::string reward_end_date;
    std::string event_point_master_id;
    std::string event_accum_reward_master_id;
    std::string event_banner_url_master_id;
    std::string event_url_master_id;
    int event_type = 0;
    std::string event_point_target;
    std::string event_boost_effect_id;
    int is_event_ranking = 0;
    std::string event_ranking_reward_master_id;
    int exists_item_shop_exchange = 0;
    std::string item_shop_exchange_master_id;

    // Parsed from the texts above; the least date-time for one that is no date.
    DateTime EventStartDate;
    DateTime EventEndDate;
    DateTime RewardStartDate;
    DateTime RewardEndDate;

    void AfterRead();

    void ListFields(Fields& fields);
};

// The running events.
struct responceEventList : HttpDefine::ResponseRootData {
    std::vector<responceEvent> event_list;
    Nested<ResponseUserNoticeCountData> user_notice_count;

    void ListFields(Fields& fields);
};

// The player's points in an event.
struct userEventPointData {
    int user_event_point = 0; // this record's id
    std::string event_point_master_id;
    int user_id = 0;
    int event_point = 0;
    int recv_event_point = 0; // the total up to which rewards have been received

    void ListFields(Fields& fields);
};

// The player's place in an event's ranking.
struct eventPointRankingData {
    std::string event_master_id;
    int user_id = 0;
    int event_point = 0;
    int event_ranking = 0;
    int event_count = 0;
    int reward_state = 0;

    void ListFields(Fields& fields);
};

// One offer of an event's exchange: the item paid and the thing given.
struct itemExchangeList : ResponseRewardDataBase {
    std::string item_exchange_master_id;
    std::string item_exchange_group_master_id;
    std::string update_type;
    int limit_num = 0;
    std::string start_date;
    std::string end_date;
    std::string low_order_item_master_id;
    int low_order_item_num = 0;

    void ListFields(Fields& fields);
};

// The items that pay for an event's draws.
struct gachaList {
    std::vector<std::string> pay_item_master_ids;

    void ListFields(Fields& fields);
};

// One event with its quests, its exchange and the player's standing.
struct responceEventDetail {
    std::string event_master_id;
    std::string event_name;
    std::string event_button_image_url_master_id;
    std::string start_date;
    std::string end_date;
    std::string reward_start_date;
    std::string reward_end_date;
    std::string event_point_master_id;
    std::string event_accum_reward_master_id;
    std::string event_banner_url_master_id;
    std::string event_url_master_id;
    std::string event_reward_list_url_master_id;
    int event_type = 0;
    std::string event_point_target;
    std::string event_boost_effect_id;
    int is_event_ranking = 0;
    std::string event_ranking_reward_master_id;
    int exists_item_exchange_group = 0;
    std::string item_exchange_group_master_id;
    int use_nest_jump = 0;
    Nested<userEventPointData> user_event_point_data;
    Nested<eventPointRankingData> event_point_ranking_data;
    std::vector<ResponseQuestGroupData> quest_group_list;
    std::vector<itemExchangeList> item_exchange_list;
    int exists_event_gacha = 0;
    std::string gacha_group_master_id;
    Nested<gachaList> gacha_list;

    void ListFields(Fields& fields);
};

// Reply of the event detail.
struct responceEventDetailList : HttpDefine::ResponseRootData {
    Nested<responceEventDetail> event_detail;

    void ListFields(Fields& fields);
};

using ResponseUserRankingData = ResponseUserPvERankingData;

// An event's ranking has the form of a league's.
using ResponseUserRanking = ResponseUserPvERanking;

// Reply of the event ranking.
struct rankingList : HttpDefine::ResponseRootData {
    Nested<ResponseUserRanking> event_ranking_list;

    void ListFields(Fields& fields);
};

using reward = ResponseRewardDataBase;

// The reward for reaching a total of points. Raid events give the total under a key of their own.
struct eventReward : ResponseRewardDataBase {
    std::string event_accum_reward_master_id;
    int raid_event_accum_reward_value = 0;
    int event_accum_reward_value = 0;

    void ListFields(Fields& fields);
};

// The point rewards of an event.
struct eventRewardList : HttpDefine::ResponseRootData {
    std::vector<eventReward> event_accum_reward_list;

    void ListFields(Fields& fields);
};

// The reward for one band of the ranking.
struct eventRankingReward : ResponseRewardDataBase {
    std::string event_ranking_reward_master_id;
    int start_ranking = 0;
    int end_ranking = 0;

    void ListFields(Fields& fields);
};

// The ranking rewards of an event.
struct eventRankingRewardList : HttpDefine::ResponseRootData {
    std::vector<eventRankingReward> event_ranking_reward_list;

    void ListFields(Fields& fields);
};

} // namespace VQX::Menu::questEventConnection
