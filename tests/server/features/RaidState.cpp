/*
 * Keeps one player's raid event as a single JSON record in that player's stored data. Three JSON
 * literals hold the definitions, each parsed on first use and then shared by every player. When a
 * player has no record yet, one is seeded from them: placeholders become the player's id and name,
 * and minute offsets become dates counted from that moment. Creating the state loads or seeds the
 * record and then moves a due help request into its list. The finders hand out copies with a list
 * and an index, which Replace and Remove use to write back. Every change stays in memory until
 * Store is called.
 */
#include "tests/server/features/RaidState.h"

#include "tests/server/features/RelativeDates.h"
#include "tests/server/features/ServerCall.h"
#include "tests/server/state/Player.h"

namespace VQX::Testing {
namespace {

// The constructor loads the record under this key and Store saves it there. If the two differed,
// the saved record would not be found and each call would seed a new one.
constexpr std::string_view RaidPart = "raid";

// The event, in minutes from the player's first visit: it began a day before and runs two weeks. Three ways to put
// stamina into a fight; the first is cheaper during the campaign.
constexpr std::string_view EventSource = R"json({
  "raid_event_master_id": "RAID_0001", "raid_event_name": "灯籠祭の大虚討伐", "event_master_id": "EVT_RAID_0001",
  "raid_event_start_date_in_minutes": -1440, "raid_event_end_date_in_minutes": 20160,
  "reward_start_date_in_minutes": -1440, "reward_end_date_in_minutes": 23040,
  "raid_event_point_master_id": "RAIDPT_0001", "raid_event_accum_reward_master_id": "RAIDACC_0001",
  "item_exchange_group_master_id": "EXC_0001", "raid_event_minimum_battlescore_value": 1000,
  "raid_top_played_adv_id": "RAID_STORY_01", "raid_event_rule_explain_url_master_id": "RAID_RULE",
  "battle_score_coef_value": 100,
  "consumption_rate_list": [
    {"raid_consumption_rate_master_id": "RATE_01", "raid_stamina_scale": 100, "raid_attack_damage_scale": 0,
     "raid_ohgi_damage_scale": 0, "raid_break_base": 2, "campaign_raid_stamina_value": 2,
     "campaign_raid_stamina_scale": 50},
    {"raid_consumption_rate_master_id": "RATE_02", "raid_stamina_scale": 200, "raid_attack_damage_scale": 100,
     "raid_ohgi_damage_scale": 100, "raid_break_base": 3},
    {"raid_consumption_rate_master_id": "RATE_03", "raid_stamina_scale": 300, "raid_attack_damage_scale": 300,
     "raid_ohgi_damage_scale": 300, "raid_break_base": 4}],
  "event_data": {"event_master_id": "EVT_RAID_0001", "event_name": "灯籠祭の大虚討伐",
                 "event_boost_effect_id": "BOOST_RAID_0001"},
  "campaign_boost_list": [
    {"campaign_boost_master_id": "RAID_CAMPAIGN_0001", "start_date_in_minutes": -1440, "end_date_in_minutes": 4320,
     "campaign_boost_target_type": "RAID", "various_master_id": "RAID_0001",
     "campaign_boost_group_master_id": "RAID_CAMPAIGN_GROUP_0001"}],
  "campaign_boost_group_list": [
    {"campaign_boost_group_master_id": "RAID_CAMPAIGN_GROUP_0001", "boost_effect_master_id": "BST_RAID_0000",
     "boost_effect_content01": "raid", "boost_effect_amount": 50, "boost_value_kind": 1,
     "boost_effect_amount_org": 50}]
})json";

// What a new visitor finds. Quests: the player's own fight against the canal's void (of no attribute), which ends 50
// minutes in, the emergency, the key's quest, one only shown, and two new ones. Help: three fights of others, one a
// friend's, one in a break. Clear: four finished fights with their rewards. Story: three chapters, the second opened by
// the first and the third by a key.
constexpr std::string_view ListsSource = R"json({
  "normal": [
    {"raid_quest_master_id": "RAID_QST_01", "raid_quest_kind_type": 1, "raid_quest_name": "運河の大虚",
     "raid_quest_danger_rate": 2, "raid_quest_consume_standard_stamina_value": 6, "raid_boss_hp_color": 40000,
     "raid_level": 10, "raid_special_attack_type01": "SED_201", "raid_quest_special_mention": "水面から毒霧を吐く。",
     "raid_clear_status": 1000,
     "user_raid_quest_data": {"user_raid_quest_id": 31, "user_id": "$player", "raid_level": 10, "raid_status": 3000,
                              "raid_participant_num": 1, "max_raid_participant_num": 20,
                              "raid_session_start_date_in_minutes": -10, "raid_session_end_date_in_minutes": 50,
                              "user_name": "$playerName",
                              "raid_request_target_next_time_list": [
                                {"raid_request_target_type": 0, "raid_request_next_time": ""},
                                {"raid_request_target_type": 1, "raid_request_next_time": ""}]},
     "user_raid_relief_data": {"user_id": "$player", "user_raid_quest_id": 31, "reliefed_user_id": "$player",
                               "raid_relief_status": 1, "total_battle_score": 36000, "max_battle_score": 36000,
                               "total_boss_damage": 36000, "max_boss_damage": 36000},
     "user_raid_enemy_list": [{"uuid": "raid-boss-31", "is_boss": 1, "life": 84000}],
     "enemy_aggregate_data": {"combat_power": 9000, "max_boss_life": 120000, "now_boss_life": 84000,
                              "character_attribute_list": [{"character_attribute": "ATTRI_MU", "count": 1}]}},
    {"raid_quest_master_id": "RAID_QST_02", "raid_quest_kind_type": 51, "raid_quest_name": "斬の大虚",
     "raid_quest_danger_rate": 3, "raid_quest_consume_standard_stamina_value": 8, "raid_boss_hp_color": 50000,
     "raid_level": 20, "raid_quest_special_mention": "鋭い爪で斬りかかる。", "condition_raid_quest_end_date_in_minutes": 10080,
     "enemy_aggregate_data": {"combat_power": 14000, "max_boss_life": 150000, "now_boss_life": 150000,
                              "character_attribute_list": [{"character_attribute": "ATTRI_ZAN", "count": 1}]}},
    {"raid_quest_master_id": "RAID_QST_03", "raid_quest_kind_type": 54, "raid_quest_name": "天の大虚",
     "raid_quest_danger_rate": 4, "raid_quest_consume_standard_stamina_value": 10, "raid_boss_hp_color": 60000,
     "raid_level": 30, "raid_quest_openkey_item_master_id": "OITEM_KY_0000", "raid_quest_openkey_item_value": 1,
     "raid_quest_open_condition_explain_text": "灯籠の鍵を1つ使うと挑めます。",
     "condition_raid_quest_end_date_in_minutes": 7200,
     "enemy_aggregate_data": {"combat_power": 20000, "max_boss_life": 240000, "now_boss_life": 240000,
                              "character_attribute_list": [{"character_attribute": "ATTRI_TEN", "count": 1}]}},
    {"raid_quest_master_id": "RAID_QST_90", "raid_quest_kind_type": 90, "raid_quest_name": "緊急・宵闇の大虚",
     "raid_quest_danger_rate": 5, "raid_quest_consume_standard_stamina_value": 12, "raid_boss_hp_color": 80000,
     "raid_level": 40, "raid_quest_special_mention": "現れてから一時間で消える。",
     "user_raid_quest_data": {"raid_session_start_date_in_minutes": -5, "raid_session_end_date_in_minutes": 55},
     "enemy_aggregate_data": {"combat_power": 26000, "max_boss_life": 320000, "now_boss_life": 320000,
                              "character_attribute_list": [{"character_attribute": "ATTRI_CHI", "count": 1}]}},
    {"raid_quest_master_id": "RAID_QST_04", "raid_quest_kind_type": 1, "raid_quest_name": "眠れる大虚",
     "raid_quest_danger_rate": 5, "raid_quest_consume_standard_stamina_value": 15, "raid_boss_hp_color": 100000,
     "raid_level": 50, "is_show_only": true,
     "raid_quest_open_condition_explain_text": "イベント後半に目を覚まします。",
     "enemy_aggregate_data": {"combat_power": 40000, "max_boss_life": 500000, "now_boss_life": 500000,
                              "character_attribute_list": [{"character_attribute": "ATTRI_JIN", "count": 1}]}},
    {"raid_quest_master_id": "RAID_QST_05", "raid_quest_kind_type": 51, "raid_quest_name": "小さな大虚",
     "raid_quest_danger_rate": 1, "raid_quest_consume_standard_stamina_value": 4, "raid_boss_hp_color": 12000,
     "raid_level": 5, "condition_raid_quest_end_date_in_minutes": 14400,
     "enemy_aggregate_data": {"combat_power": 5000, "max_boss_life": 60000, "now_boss_life": 60000,
                              "character_attribute_list": [{"character_attribute": "ATTRI_KAI", "count": 1}]}}],
  "reliefed": [
    {"raid_quest_master_id": "RAID_QST_02", "raid_quest_kind_type": 51, "raid_quest_name": "斬の大虚",
     "raid_quest_danger_rate": 3, "raid_quest_consume_standard_stamina_value": 8, "raid_boss_hp_color": 50000,
     "raid_level": 22,
     "user_raid_quest_data": {"user_raid_quest_id": 41, "user_id": 91001, "raid_level": 22, "raid_status": 3000,
                              "raid_participant_num": 4, "max_raid_participant_num": 20,
                              "raid_session_start_date_in_minutes": -20, "raid_session_end_date_in_minutes": 100,
                              "user_name": "灯篭守の小夜"},
     "user_raid_relief_data": {"user_id": 91001, "user_raid_quest_id": 41},
     "user_raid_enemy_list": [{"uuid": "raid-boss-41", "is_boss": 1, "life": 60000, "is_break": 1,
                               "break_start_date_in_minutes": -1, "break_end_date_in_minutes": 2}],
     "enemy_aggregate_data": {"combat_power": 14000, "max_boss_life": 150000, "now_boss_life": 60000,
                              "character_attribute_list": [{"character_attribute": "ATTRI_ZAN", "count": 1}]}},
    {"raid_quest_master_id": "RAID_QST_01", "raid_quest_kind_type": 1, "raid_quest_name": "運河の大虚",
     "raid_quest_danger_rate": 2, "raid_quest_consume_standard_stamina_value": 6, "raid_boss_hp_color": 40000,
     "raid_level": 12,
     "user_raid_quest_data": {"user_raid_quest_id": 42, "user_id": 91002, "raid_level": 12, "raid_status": 3000,
                              "raid_participant_num": 7, "max_raid_participant_num": 20,
                              "raid_session_start_date_in_minutes": -30, "raid_session_end_date_in_minutes": 90,
                              "user_name": "からくり屋"},
     "user_raid_relief_data": {"user_id": 91002, "user_raid_quest_id": 42},
     "user_raid_enemy_list": [{"uuid": "raid-boss-42", "is_boss": 1, "life": 30000}],
     "enemy_aggregate_data": {"combat_power": 9500, "max_boss_life": 120000, "now_boss_life": 30000,
                              "character_attribute_list": [{"character_attribute": "ATTRI_MU", "count": 1}]}},
    {"raid_quest_master_id": "RAID_QST_05", "raid_quest_kind_type": 51, "raid_quest_name": "小さな大虚",
     "raid_quest_danger_rate": 1, "raid_quest_consume_standard_stamina_value": 4, "raid_boss_hp_color": 20000,
     "raid_level": 6, "raid_clear_status": 1000,
     "user_raid_quest_data": {"user_raid_quest_id": 43, "user_id": 91003, "raid_level": 6, "raid_status": 3000,
                              "raid_participant_num": 19, "max_raid_participant_num": 20,
                              "raid_session_start_date_in_minutes": -40, "raid_session_end_date_in_minutes": 80,
                              "user_name": "夜鳴き蕎麦"},
     "user_raid_relief_data": {"user_id": 91003, "user_raid_quest_id": 43},
     "user_raid_enemy_list": [{"uuid": "raid-boss-43", "is_boss": 1, "life": 45000}],
     "enemy_aggregate_data": {"combat_power": 5200, "max_boss_life": 60000, "now_boss_life": 45000,
                              "character_attribute_list": [{"character_attribute": "ATTRI_KAI", "count": 1}]}}],
  "complete": [
    {"raid_quest_master_id": "RAID_QST_01", "raid_quest_kind_type": 1, "raid_quest_name": "運河の大虚",
     "raid_quest_consume_standard_stamina_value": 6, "raid_boss_hp_color": 40000, "raid_level": 8,
     "raid_clear_status": 2000, "reward_points": 150, "player_ranking": 2,
     "user_raid_quest_data": {"user_raid_quest_id": 21, "user_id": 91002, "raid_level": 8, "raid_status": 4000,
                              "raid_participant_num": 6, "max_raid_participant_num": 20,
                              "raid_session_start_date_in_minutes": -300, "raid_session_end_date_in_minutes": -180,
                              "user_name": "からくり屋"},
     "user_raid_relief_data": {"user_id": 91002, "user_raid_quest_id": 21},
     "enemy_aggregate_data": {"combat_power": 8000, "max_boss_life": 100000, "now_boss_life": 0,
                              "character_attribute_list": [{"character_attribute": "ATTRI_MU", "count": 1}]}},
    {"raid_quest_master_id": "RAID_QST_05", "raid_quest_kind_type": 51, "raid_quest_name": "小さな大虚",
     "raid_quest_consume_standard_stamina_value": 4, "raid_boss_hp_color": 12000, "raid_level": 5,
     "raid_clear_status": 2000, "reward_points": 170, "player_ranking": 1,
     "user_raid_quest_data": {"user_raid_quest_id": 22, "user_id": "$player", "raid_level": 5, "raid_status": 4000,
                              "raid_participant_num": 3, "max_raid_participant_num": 20,
                              "raid_session_start_date_in_minutes": -600, "raid_session_end_date_in_minutes": -500,
                              "user_name": "$playerName"},
     "user_raid_relief_data": {"user_id": "$player", "user_raid_quest_id": 22},
     "enemy_aggregate_data": {"combat_power": 5000, "max_boss_life": 60000, "now_boss_life": 0,
                              "character_attribute_list": [{"character_attribute": "ATTRI_KAI", "count": 1}]}},
    {"raid_quest_master_id": "RAID_QST_02", "raid_quest_kind_type": 51, "raid_quest_name": "斬の大虚",
     "raid_quest_consume_standard_stamina_value": 8, "raid_boss_hp_color": 50000, "raid_level": 18,
     "raid_clear_status": 2000, "reward_points": 150, "player_ranking": 5,
     "user_raid_quest_data": {"user_raid_quest_id": 23, "user_id": 91004, "raid_level": 18, "raid_status": 4000,
                              "raid_participant_num": 12, "max_raid_participant_num": 20,
                              "raid_session_start_date_in_minutes": -900, "raid_session_end_date_in_minutes": -800,
                              "user_name": "白狐"},
     "user_raid_relief_data": {"user_id": 91004, "user_raid_quest_id": 23},
     "enemy_aggregate_data": {"combat_power": 14000, "max_boss_life": 150000, "now_boss_life": 0,
                              "character_attribute_list": [{"character_attribute": "ATTRI_ZAN", "count": 1}]}},
    {"raid_quest_master_id": "RAID_QST_02", "raid_quest_kind_type": 51, "raid_quest_name": "斬の大虚",
     "raid_quest_consume_standard_stamina_value": 8, "raid_boss_hp_color": 50000, "raid_level": 9,
     "raid_clear_status": 2000, "reward_points": 130, "player_ranking": 3,
     "user_raid_quest_data": {"user_raid_quest_id": 24, "user_id": 91001, "raid_level": 9, "raid_status": 4000,
                              "raid_participant_num": 9, "max_raid_participant_num": 20,
                              "raid_session_start_date_in_minutes": -1200, "raid_session_end_date_in_minutes": -1100,
                              "user_name": "灯篭守の小夜"},
     "user_raid_relief_data": {"user_id": 91001, "user_raid_quest_id": 24},
     "enemy_aggregate_data": {"combat_power": 8500, "max_boss_life": 110000, "now_boss_life": 0,
                              "character_attribute_list": [{"character_attribute": "ATTRI_ZAN", "count": 1}]}}],
  "story": [
    {"raid_quest_master_id": "RAID_STORY_01", "raid_quest_kind_type": 0, "raid_quest_name": "第一話　消えた灯",
     "script_id": "ADV_RAID_01",
     "raid_quest_first_reward_data": {"mail_attachment_type": "zelvo_money", "mail_attachment_num": 50}},
    {"raid_quest_master_id": "RAID_STORY_02", "raid_quest_kind_type": 0, "raid_quest_name": "第二話　運河の影",
     "script_id": "ADV_RAID_02", "is_show_only": true,
     "raid_quest_open_condition_explain_text": "第一話を読むと開きます。",
     "raid_quest_first_reward_data": {"mail_attachment_type": "item", "mail_attachment_content": "OITEM_KY_0000",
                                      "mail_attachment_num": 1}},
    {"raid_quest_master_id": "RAID_STORY_03", "raid_quest_kind_type": 0, "raid_quest_name": "第三話　灯籠祭の夜",
     "script_id": "ADV_RAID_03", "raid_quest_openkey_item_master_id": "OITEM_KY_0000",
     "raid_quest_openkey_item_value": 1, "raid_quest_open_condition_explain_text": "灯籠の鍵を1つ使うと開きます。",
     "raid_quest_first_reward_data": {"mail_attachment_type": "zelvo_money", "mail_attachment_num": 100}}]
})json";

// A friend who asks for help three minutes after the first visit.
constexpr std::string_view LateRequestSource = R"json({
  "arrives_in_minutes": 3,
  "quest": {"raid_quest_master_id": "RAID_QST_03", "raid_quest_kind_type": 54, "raid_quest_name": "天の大虚",
     "raid_quest_danger_rate": 4, "raid_quest_consume_standard_stamina_value": 10, "raid_boss_hp_color": 60000,
     "raid_level": 31,
     "user_raid_quest_data": {"user_raid_quest_id": 44, "user_id": 91005, "raid_level": 31, "raid_status": 3000,
                              "raid_participant_num": 2, "max_raid_participant_num": 20,
                              "raid_session_start_date_in_minutes": 2, "raid_session_end_date_in_minutes": 122,
                              "user_name": "宵越しの銭"},
     "user_raid_relief_data": {"user_id": 91005, "user_raid_quest_id": 44},
     "user_raid_enemy_list": [{"uuid": "raid-boss-44", "is_boss": 1, "life": 200000}],
     "enemy_aggregate_data": {"combat_power": 20500, "max_boss_life": 240000, "now_boss_life": 200000,
                              "character_attribute_list": [{"character_attribute": "ATTRI_TEN", "count": 1}]}}
})json";

// 880 points against 500 received leave 380 points whose rewards a new visitor can still claim.
// ReceiveAllPoints closes that gap by raising the received count to the points.
constexpr int StartPoints = 880;
constexpr int StartReceivedPoints = 500;
// Lies above the fight ids written in the definitions (21 to 24, 31 and 41 to 44), so a fight
// opened later cannot share a number with a seeded one. FindFight goes by the id alone, so with a
// duplicate it would return whichever comes first. Keep new seeded fights below this number.
constexpr int FirstFightId = 100;

// A literal that does not parse becomes an empty object instead of stopping the server. A slip in
// the JSON above therefore shows up as an event without an id or as lists without quests, not as a
// parse error.
Engine::JsonValue ParsedOrEmpty(std::string_view source)
{
    return Engine::JsonValue::Parse(source).value_or(Engine::JsonValue::Object{});
}

// The static is built on the first call and lives as long as the process. It is shared by all
// players, so nothing of one player may be written into it; EventRecord makes a dated copy
// instead.
const Engine::JsonValue& EventDefinition()
{
    static const Engine::JsonValue event = ParsedOrEmpty(EventSource);
    return event;
}

// This is still the template: its placeholders and minute offsets are unresolved. Seed turns a
// copy of it into the player's own lists, so changing the literal does not alter a record that has
// already been stored.
const Engine::JsonValue& ListsDefinition()
{
    static const Engine::JsonValue lists = ParsedOrEmpty(ListsSource);
    return lists;
}

// Holds no placeholders, since its fight belongs to somebody else, so Seed has just its dates to
// resolve.
const Engine::JsonValue& LateRequestDefinition()
{
    static const Engine::JsonValue request = ParsedOrEmpty(LateRequestSource);
    return request;
}

// "$player" and "$playerName" stand for the visitor.
Engine::JsonValue WithPlayer(const Engine::JsonValue& record, std::int64_t playerId, const std::string& name)
{
    // Arrays and objects are rebuilt member by member, which reaches placeholders at any depth and
    // leaves the shared template untouched.
    if (record.IsArray()) {
        Engine::JsonValue::Array items;
        for (const Engine::JsonValue& item : record.Items())
            items.push_back(WithPlayer(item, playerId, name));
        return items;
    }
    // The whole text has to match, so a placeholder inside a longer text stays as it is. The id
    // goes in as a number, because the fights of other players carry their user ids as numbers
    // too.
    if (record.IsText() && record.AsText() == "$player")
        return playerId;
    // The name is put in without being searched again, so a player who is called "$player" keeps
    // that name.
    if (record.IsText() && record.AsText() == "$playerName")
        return name;
    // Numbers, flags, nulls and other texts end the recursion unchanged.
    if (!record.IsObject())
        return record;
    // Values are replaced but keys are not: a placeholder used as a key would stay.
    Engine::JsonValue replaced = Engine::JsonValue::Object{};
    for (const auto& [key, member] : record.Members())
        replaced.Set(key, WithPlayer(member, playerId, name));
    return replaced;
}

} // namespace

// The name is read from the player's data on each call. A player without that part is no error:
// the lookup then runs on a null value.
std::string PlayerName(const CallContext& context)
{
    return context.Caller().Part("user_mixed_data").value_or(Engine::JsonValue())["user_name"].AsText();
}

// The context is kept as a reference, so it must outlive this object; Store still reaches the
// player through it. Nothing is saved here. If a first visit ends without Store, the seed is lost
// and the next call seeds again with a later creation time, which shifts every date of the event.
RaidState::RaidState(const CallContext& context) : context(context)
{
    state = context.Caller().Part(RaidPart).value_or(Engine::JsonValue());
    // A missing part arrives as null, and so is seeded just like a part of the wrong kind. An
    // existing object is taken as it is, without checking that its members are there.
    if (!state.IsObject())
        Seed();
    // Runs after loading and seeding alike, so whoever reads the lists afterwards finds a due
    // request already among them.
    DeliverDueRequests();
}

// Needs no player, because the id is the same for everyone and comes straight from the definition.
std::string RaidState::EventId()
{
    return EventDefinition()["raid_event_master_id"].AsText();
}

// The event's own dates are counted from this moment. A text that cannot be read gives the
// earliest date, which would put the event far in the past.
Engine::DateTime RaidState::Created() const
{
    return Engine::DateTime::ParseOrMin(state["created"].AsText());
}

// The dates are worked out anew on each call and are not stored. A record created at noon gives an
// event that began at noon the day before (-1440 minutes) and ends at noon fourteen days later
// (20160 minutes). An edit to the event's literal therefore reaches players with an existing
// record, unlike an edit to the lists.
Engine::JsonValue RaidState::EventRecord() const
{
    return WithRelativeDates(EventDefinition(), Created());
}

// Discards whatever the state held and builds a first visit. The creation time, the lists and the
// late request all take the same context.now, which keeps the fights in step with the event's
// dates.
void RaidState::Seed()
{
    // The scores match the player's seeded fight 31: its boss has 84000 of 120000 life left, and
    // the 36000 taken is that fight's score. Since it is the one battle fought so far, it is both
    // the total and the highest score. Change these numbers together.
    state = Engine::JsonValue::Object{{"created", context.now.ToString()},
                                      {"points", StartPoints},
                                      {"recv_points", StartReceivedPoints},
                                      {"score", 36000},
                                      {"high_score", 36000},
                                      {"next_fight", FirstFightId}};
    // Here the offsets become fixed dates, and those are what gets stored. Fight 31, with its end
    // at 50, ends fifty minutes after the first visit however often the record is loaded later.
    const Engine::JsonValue lists =
        WithRelativeDates(WithPlayer(ListsDefinition(), context.Caller().Id(), PlayerName(context)), context.now);
    // Each list gets its own key at the top of the record, the same key that List, SetList and the
    // finders use. A list missing from Lists would be neither seeded nor searched.
    for (const std::string_view list : Lists)
        state.Set(list, lists[list]);
    // Held apart from the lists with its own arrival date, so the lobby does not show it before
    // its time.
    state.Set("late_request", WithRelativeDates(LateRequestDefinition(), context.now));
}

// A help request that has reached the player by now joins the Help list.
void RaidState::DeliverDueRequests()
{
    // This refers into the state itself and is not a copy, which matters for the order of the two
    // steps below.
    const Engine::JsonValue& late = state["late_request"];
    // A delivered request has become null and ends here, so it joins the list once. The arrival
    // moment itself counts as due: at minute 3 exactly the request is delivered. An unreadable
    // arrival date parses as the earliest one and is due at once.
    if (!late.IsObject() || context.now < Engine::DateTime::ParseOrMin(late["arrives"].AsText()))
        return;
    // Append takes its own copy of the quest. The copy must be made before the request is cleared
    // below, because clearing it would remove the quest that is being read.
    Append(Reliefed, late["quest"]);
    state.Set("late_request", Engine::JsonValue());
}

// The total grows by every score, while the high score is measured against this one battle and not
// the new total. From 36000 for both, a battle of 30000 gives a total of 66000 and leaves the high
// score at 36000; a battle of 40000 would give 76000 and 40000.
void RaidState::AddScore(std::int64_t score)
{
    state.Set("score", TotalScore() + score);
    if (score > HighScore())
        state.Set("high_score", score);
}

// Searches in the order of Lists and returns the first match. In a new record RAID_QST_01 without
// a fight id gives fight 31 in the normal list; with 42 it gives the help request, and with 21 the
// finished fight.
std::optional<RaidState::Found> RaidState::FindQuest(std::string_view masterId, int fightId) const
{
    for (const std::string_view list : Lists) {
        const auto& quests = state[list].Items();
        for (std::size_t i = 0; i < quests.size(); ++i) {
            const Engine::JsonValue& quest = quests[i];
            if (quest["raid_quest_master_id"].AsText() != masterId)
                continue;
            // A negative id, the default, accepts any fight. Zero is a real condition: a quest
            // without a fight has no id, which reads as 0, so 0 picks the quest itself and passes
            // over the fights opened from it.
            if (fightId >= 0 && quest["user_raid_quest_data"]["user_raid_quest_id"].AsInt() != fightId)
                continue;
            // The quest is a copy, so changing it does nothing until it goes back through Replace.
            // The index holds as long as no entry before it in that list is removed.
            return Found{std::string(list), i, quest};
        }
    }
    return std::nullopt;
}

// For callers that know the fight but not its quest. Pass the id of a real fight: 0 would match
// the first entry without one, which is RAID_QST_02 in a new record.
std::optional<RaidState::Found> RaidState::FindFight(int fightId) const
{
    for (const std::string_view list : Lists) {
        const auto& quests = state[list].Items();
        for (std::size_t i = 0; i < quests.size(); ++i) {
            if (quests[i]["user_raid_quest_data"]["user_raid_quest_id"].AsInt() == fightId)
                return Found{std::string(list), i, quests[i]};
        }
    }
    return std::nullopt;
}

// Lists are read as constant, so a change copies the array, edits the copy and sets it back whole.
// The entry is chosen by index and not by id, so use a Found before its list is changed by other
// calls.
void RaidState::Replace(const Found& found, Engine::JsonValue quest)
{
    Engine::JsonValue::Array quests = state[found.list].Items();
    // An index past the end throws here instead of writing outside the array.
    quests.at(found.index) = std::move(quest);
    state.Set(found.list, quests);
}

// Entries behind the removed one move up by one, so any other Found that points further down the
// same list has to be looked up again. To move a quest between lists, keep the copy in the Found,
// remove it here and Append it to the other list.
void RaidState::Remove(const Found& found)
{
    Engine::JsonValue::Array quests = state[found.list].Items();
    // Unlike the access in Replace, this step does not check the index, so the Found must come
    // from the list as it stands now.
    quests.erase(quests.begin() + static_cast<std::ptrdiff_t>(found.index));
    state.Set(found.list, quests);
}

// New entries go to the end, which leaves the indexes of existing ones valid. A help request that
// joins the three seeded ones is the fourth.
void RaidState::Append(std::string_view list, Engine::JsonValue quest)
{
    // A list that is absent or not an array starts out empty, so the first quest can be appended
    // without preparing the list.
    Engine::JsonValue::Array quests = state[list].IsArray() ? state[list].Items() : Engine::JsonValue::Array{};
    quests.push_back(std::move(quest));
    state.Set(list, std::move(quests));
}

// The first fight of a new record gets 100 and the next 101. The counter is part of the record, so
// a number is used up once Store has run; without it, the next call hands out the same number.
int RaidState::NewFightId()
{
    // A record without the counter starts at the first id as well.
    const int id = state["next_fight"].AsInt(FirstFightId);
    state.Set("next_fight", id + 1);
    return id;
}

// There is room for one play: a new start replaces the one before, and EndPlay sets the entry back
// to null. The argument is taken by value so that its texts and its party can be moved into the
// record.
void RaidState::SetPlay(PlayStart play)
{
    state.Set("play", Engine::JsonValue::Object{{"id", play.temporaryId},
                                                {"quest", std::move(play.masterId)},
                                                {"fight", play.fightId},
                                                {"party", std::move(play.party)},
                                                {"rate", std::move(play.rateId)}});
}

// The chapters read are kept as an object with the master id as its key, so marking the same
// chapter twice changes nothing and IsStoryRead is a single lookup.
void RaidState::MarkStoryRead(const std::string& masterId)
{
    // No such object is seeded, so the first chapter read creates it.
    Engine::JsonValue read = state["stories_read"].IsObject() ? state["stories_read"] : Engine::JsonValue::Object{};
    read.Set(masterId, true);
    state.Set("stories_read", read);
}

// Hands over the whole record and not just what changed. Each RaidState works on the copy it
// loaded, so two of them open for one player do not see each other's changes. It can be const
// because the write goes to the player, not to this object.
void RaidState::Store() const
{
    context.Caller().SetPart(RaidPart, state);
}

} // namespace VQX::Testing
