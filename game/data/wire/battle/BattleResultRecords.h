/*
 * Holds what the server grants after a battle, mostly as pairs of snapshots from before and after
 * it. Quest and tower results arrive in one reply type under two keys, with the same record behind
 * both, and `ReportData` picks the one that was filled. The raid's result is a record of its own,
 * outside that reply, but it is built from the same drop, rank, formation and event types. A
 * change to one of those types therefore changes how quest, tower and raid results are all read.
 */
#pragma once

#include "game/data/wire/ApiBase.h"
#include "game/data/wire/menus/RewardRecords.h"
#include "game/data/wire/player/OwnedRecords.h"
#include "game/data/wire/player/ProfileRecords.h"
#include "game/data/wire/quests/EventRecords.h"
#include "game/data/wire/quests/QuestRecords.h"
#include "game/data/wire/raid/RaidEventRecords.h"
#include "game/data/wire/raid/RaidQuestRecords.h"

// What a battle has earned.
namespace VQX::Network::HttpDefine {

// What a quest or a tower battle has earned.
struct ResponseQuestBattleResult : ResponseRootData {
    // One drop. `over_num` is the part that did not fit the item limit, `bonus_num` the part that a bonus added.
    struct DropItem {
        std::string item_master_id;
        int num = 0;
        int over_num = 0;
        int bonus_num = 0;

        void ListFields(Fields& fields);
    };

    // A player's rank and experience at one moment. Its presence in a report also matters, since
    // `ReportData` decides by it.
    struct UserData {
        int user_id = 0;
        int rank = 0;
        int exp = 0;

        void ListFields(Fields& fields);
    };

    // The formation before or after the battle.
    struct FormationData {
        int user_formation_id = 0;
        int user_id = 0;
        std::string formation_master_id;
        // One array stands for eight JSON keys that differ only in their number; `ListNumbered`
        // joins the two.
        std::array<std::string, 8> formation_effect_master_id;
        int rarity = 0;
        int level = 0;
        int exp = 0;
        int next_level_exp = 0;
        int is_lock = 0;
        std::string created;
        // The spelling is the JSON key itself. Correcting it here would look for another key and
        // leave the value at 0.
        int remainin_exp = 0;

        // All members are numbers, strings or an array of strings, so the copy shares nothing with
        // the original and can be changed freely.
        FormationData Clone() const { return *this; }
        void ListFields(Fields& fields);
    };

    struct MasterRankData {
        int rank = 0;
        int exp = 0;

        void ListFields(Fields& fields);
    };

    // The reward of a quest's mission.
    struct RewardData : ResponseRewardDataBase {
        std::string mission_reward_master_id;

        // The return type is the derived record, so the inherited attachment is copied along with
        // the id.
        RewardData Clone() const { return *this; }
        void ListFields(Fields& fields);
    };

    // One of the quest's missions.
    struct QuestStarData {
        int user_mission_id = 0;
        int user_id = 0;
        std::string mission_set_master_id;
        int mission_set_no = 0;
        std::string quest_detail_master_id;
        std::string mission_condition_parent_master_id;
        std::string mission_condition_child_master_id;
        std::string mission_condition_parameter01;
        std::string mission_condition_parameter02;
        int comp_num = 0;
        int now_num = 0;
        std::string mission_reward_master_id;
        int is_reward_end = 0;
        std::string start_date;
        std::string end_date;
        int dash_board_flag = 0;
        std::string mission_name;
        // Tests false when the reply gives no reward record for the mission; its fields then read
        // as the defaults.
        Nested<RewardData> mission_reward_data;

        void ListFields(Fields& fields);
    };

    // The points of one event before and after, and its next reward.
    struct EventPointResultData {
        Nested<Menu::questEventConnection::responceEvent> event_data;
        Nested<Menu::questEventConnection::userEventPointData> old_user_event_point_data;
        Nested<Menu::questEventConnection::userEventPointData> new_user_event_point_data;
        Nested<Menu::questEventConnection::eventReward> next_event_accum_reward_data;
        Nested<Menu::questEventConnection::eventReward> raid_event_accum_reward_data;
        int boost_percent = 0;

        EventPointResultData Clone() const { return *this; }
        void ListFields(Fields& fields);
    };

    struct ResponseSuddenQuestDetailData {
        std::string quest_detail_master_id;
        std::string quest_detail_name;
        Nested<ResponseQuestDetailData::QuestSuddenQuestDetailData> quest_sudden_detail_data;

        void ListFields(Fields& fields);
    };

    struct Data {
        std::vector<DropItem> drop_item_list;
        // A plain number cannot tell a missing key from a real 0, as both read as 0. The nested
        // records below can, since they test false when missing.
        int drop_exp = 0;
        int drop_game_money = 0;
        int drop_over_game_money = 0;
        int drop_exp_boost_percent = 0;
        int drop_game_money_boost_percent = 0;
        // Old and new are whole snapshots, not differences: a player who rises from rank 9 to rank
        // 10 has 9 here and 10 in `new_user_rank`.
        Nested<UserData> old_user_rank;
        Nested<UserData> new_user_rank;
        Nested<FormationData> old_user_formation;
        Nested<FormationData> new_user_formation;
        std::vector<MasterRankData> rank_master_list;
        std::vector<QuestStarData> old_quest_star_list;
        std::vector<QuestStarData> new_quest_star_list;
        std::vector<EventPointResultData> user_event_point_result_list;
        // Kept at 64 bits, as in `RequestQuestReport`, which sends an id under the same key; a
        // narrower type could cut it short.
        std::int64_t user_quest_temporary_id = 0;
        Nested<ResponseUserStaminaData> user_stamina;
        Nested<ResponseSuddenQuestDetailData> sudden_quest_detail_data;
        std::vector<FriendlyRateResultData> quest_friendly_rate_result_list;

        void ListFields(Fields& fields);
    };

    // When a reply holds only `tower_event_report`, this reads as an empty record, its
    // `new_user_rank` tests false, and `ReportData` gives the tower's report.
    Nested<Data> quest_report;
    // `ReportData` also ends up here when neither report tells of a rank, so its result may test
    // false and should be tested before use. It is a reference into this reply and must not
    // outlive it.
    Nested<Data> tower_event_report;

    // The quest's report if it tells of a rank, else the tower's.
    const Nested<Data>& ReportData() const { return quest_report->new_user_rank ? quest_report : tower_event_report; }

    // The root's method is not virtual. Read through a `ResponseRootData`, the reply would list
    // the root's keys alone and leave both reports empty.
    void ListFields(Fields& fields);
};

} // namespace VQX::Network::HttpDefine

namespace VQX {

// What a raid battle has earned, and the emergency quests that it has brought out.
struct ResponseMultiRaidBattleBossResultData {
    std::vector<HttpDefine::ResponseQuestBattleResult::DropItem> drop_item_list;
    int drop_exp = 0;
    int drop_game_money = 0;
    int drop_over_game_money = 0;
    Nested<HttpDefine::ResponseQuestBattleResult::UserData> old_user_rank;
    Nested<HttpDefine::ResponseQuestBattleResult::UserData> new_user_rank;
    std::vector<HttpDefine::ResponseQuestBattleResult::MasterRankData> rank_master_list;
    Nested<HttpDefine::ResponseQuestBattleResult::FormationData> old_user_formation;
    Nested<HttpDefine::ResponseQuestBattleResult::FormationData> new_user_formation;
    // Each event still brings its own `boost_percent`, though this record has no boost percentages
    // for experience and money as the quest's `Data` has.
    std::vector<HttpDefine::ResponseQuestBattleResult::EventPointResultData> user_event_point_result_list;
    Nested<ResponseUserStaminaData> user_stamina;
    Nested<RequestRaidBattleReceive> old_user_raid_battle_score;
    Nested<RequestRaidBattleReceive> new_user_raid_battle_score;
    std::vector<RequestRaidEmergencyReceive> raid_emergency_list;
    int server_raid_status = 0;
    std::vector<HttpDefine::FriendlyRateResultData> quest_friendly_rate_result_list;

    void ListFields(Fields& fields);
};

} // namespace VQX
