// The point events: their quests, the player's points with the point rewards received so far, the rewards for each
// total of points, and a ranking of the player among invented rivals.
#include "engine/base/StableSort.h"
#include "tests/server/features/BattleStartParty.h"
#include "tests/server/features/RelativeDates.h"
#include "tests/server/features/Rivals.h"
#include "tests/server/features/ServerCall.h"
#include "tests/server/state/Player.h"

#include <algorithm>
#include <fmt/format.h>
#include <span>

namespace VQX::Testing {
namespace {

// Answers the calls under api/v1/event from a fixed catalogue, EventsSource, which is parsed once
// and never changed afterwards. What differs by player sits in her "events" part: her points and
// received mark under each event id, beside an optional start of the schedule. The list and the
// detail copy an event, strip members from it, turn its minutes into dates and, for the detail,
// mix in the player's points. The ranking is not stored but built again on each request from the
// rivals and those points. ClaimRewards is the one handler here that writes: it adds items and
// raises the mark that later details and claims read.
constexpr std::string_view EventsPart = "events";
// Thrown by ClaimRewards once the event's reward_end_date has come.
constexpr int RewardOutOfTerm = 716;
constexpr int MyListReach = 5; // entries above and below the player
// The last place that top_list includes, so it holds at most 20 entries.
constexpr int TopListSize = 20;

// The running events, with dates in minutes from now, each with its points and rewards for a new player. The second
// has ended its play but still pays its rewards.
constexpr std::string_view EventsSource = R"json([
 {"event_master_id": "EVT_0001", "event_name": "宵祭りの提灯集め", "event_type": 1,
  "event_button_image_url_master_id": "EVENT_BUTTON_0001", "event_banner_url_master_id": "EVENT_BANNER_0001",
  "event_url_master_id": "EVENT_0001", "event_reward_list_url_master_id": "EVENT_0001_RANKING",
  "start_date_in_minutes": -4320, "end_date_in_minutes": 7500,
  "reward_start_date_in_minutes": -4320, "reward_end_date_in_minutes": 10380,
  "event_point_master_id": "EVPT_0001", "event_accum_reward_master_id": "EVACC_0001",
  "event_boost_effect_id": "BOOST_0001", "is_event_ranking": 1, "event_ranking_reward_master_id": "EVRANK_0001",
  "exists_item_shop_exchange": 1, "item_shop_exchange_master_id": "EXC_0001",
  "exists_item_exchange_group": 1, "item_exchange_group_master_id": "EXC_0001", "use_nest_jump": 1,
  "exists_event_gacha": 1, "gacha_group_master_id": "GACHA_EVT_0001",
  "gacha_list": {"pay_item_master_ids": ["OITEM_EV_0000", "OITEM_EV_0001"]},
  "start_points": 420, "start_received": 150,
  "rewards": [
   {"value": 50, "type": "item", "content": "OITEM_EV_0000", "num": 5},
   {"value": 150, "type": "item", "content": "OITEM_ST_0000", "num": 2},
   {"value": 300, "type": "item", "content": "OITEM_WM_0001", "num": 3},
   {"value": 600, "type": "item", "content": "OITEM_EV_0001", "num": 2},
   {"value": 1000, "type": "item", "content": "OITEM_ST_0001", "num": 5}],
  "ranking_rewards": [
   {"start": 1, "end": 1, "type": "item", "content": "OITEM_ST_0001", "num": 10},
   {"start": 2, "end": 3, "type": "item", "content": "OITEM_ST_0001", "num": 6},
   {"start": 4, "end": 10, "type": "item", "content": "OITEM_WM_0001", "num": 5},
   {"start": 11, "end": 30, "type": "item", "content": "OITEM_EV_0001", "num": 3},
   {"start": 31, "end": 100, "type": "item", "content": "OITEM_EV_0000", "num": 10}],
  "item_exchange_list": [
   {"item_exchange_master_id": "EXC_0001_01", "low_order_item_master_id": "OITEM_EV_0000", "low_order_item_num": 6},
   {"item_exchange_master_id": "EXC_0001_02", "low_order_item_master_id": "OITEM_EV_0001", "low_order_item_num": 1},
   {"item_exchange_master_id": "EXC_0001_03", "low_order_item_master_id": "OITEM_EV_0000", "low_order_item_num": 10},
   {"item_exchange_master_id": "EXC_0001_04", "low_order_item_master_id": "OITEM_WM_0000", "low_order_item_num": 20},
   {"item_exchange_master_id": "EXC_0001_05", "low_order_item_master_id": "OITEM_WM_0001", "low_order_item_num": 2},
   {"item_exchange_master_id": "EXC_0001_06", "low_order_item_master_id": "OITEM_EV_0000", "low_order_item_num": 30}],
  "quest_group_list": [
   {"quest_group_master_id": "QG_EVT_0001_01", "quest_group_name": "初級", "quest_detail_list": [
    {"quest_detail_master_id": "QD_EVT_0001_01", "quest_detail_name": "提灯通りの見回り", "consumption_stamina": 12,
     "battle_stage_master_id": "STAGE_TWR_01", "wave_num": 2, "status": 2000,
     "enemy_aggregate_data": {"combat_power": 1500, "character_attribute_list": [{"character_attribute": "ATTRI_KAI", "count": 2}]},
     "special_mention": "提灯の灯りに誘われて、小さな虚が通りをうろついている。",
     "quest_reward": {"mail_attachment_type": "item", "mail_attachment_content": "OITEM_EV_0000", "mail_attachment_num": 3},
     "quest_star_list": [{"comp_num": 1, "now_num": 1, "mission_name": "勝利する"},
                         {"comp_num": 1, "now_num": 1, "mission_name": "5ターン以内に勝利する"},
                         {"comp_num": 1, "now_num": 1, "mission_name": "誰も倒れずに勝利する"}]},
    {"quest_detail_master_id": "QD_EVT_0001_02", "quest_detail_name": "露店裏の小競り合い", "consumption_stamina": 12,
     "battle_stage_master_id": "STAGE_TWR_01", "wave_num": 2, "status": 2000,
     "enemy_aggregate_data": {"combat_power": 1800, "character_attribute_list": [{"character_attribute": "ATTRI_KAI", "count": 2}, {"character_attribute": "ATTRI_ZAN", "count": 1}]},
     "special_attack_type01": "SED_200", "special_mention": "露店の裏手で、虚が荷を荒らしている。",
     "quest_reward": {"mail_attachment_type": "item", "mail_attachment_content": "OITEM_EV_0000", "mail_attachment_num": 3},
     "quest_star_list": [{"comp_num": 1, "now_num": 1, "mission_name": "勝利する"},
                         {"comp_num": 1, "now_num": 0, "mission_name": "5ターン以内に勝利する"}]},
    {"quest_detail_master_id": "QD_EVT_0001_03", "quest_detail_name": "祭の灯を守れ", "consumption_stamina": 15,
     "battle_stage_master_id": "STAGE_TWR_01", "wave_num": 3, "status": 0,
     "enemy_aggregate_data": {"combat_power": 2600, "character_attribute_list": [{"character_attribute": "ATTRI_ZAN", "count": 2}, {"character_attribute": "ATTRI_TEN", "count": 2}]},
     "special_attack_type01": "SED_200", "special_attack_type02": "SED_204",
     "special_mention": "祭の大灯籠を狙って、虚が群れで押し寄せる。",
     "quest_reward": {"mail_attachment_type": "item", "mail_attachment_content": "OITEM_EV_0001", "mail_attachment_num": 1},
     "quest_star_list": [{"comp_num": 1, "now_num": 0, "mission_name": "勝利する"},
                         {"comp_num": 1, "now_num": 0, "mission_name": "5ターン以内に勝利する"},
                         {"comp_num": 1, "now_num": 0, "mission_name": "誰も倒れずに勝利する"}]},
    {"quest_detail_master_id": "QD_EVT_0001_04", "quest_detail_name": "宵宮の語らい", "consumption_stamina": 0,
     "without_battle": 1, "after_battle_script_id": "ADV_MAIN_01_03", "status": 0},
    {"quest_detail_master_id": "QD_EVT_0001_05", "quest_detail_name": "大提灯の影", "consumption_stamina": 20,
     "is_only_show": true, "quest_open_condition_text": "「祭の灯を守れ」をクリアすると解放", "status": 0}]},
   {"quest_group_master_id": "QG_EVT_0001_02", "quest_group_name": "上級", "quest_detail_list": [
    {"quest_detail_master_id": "QD_EVT_0001_11", "quest_detail_name": "紛れ込んだ虚", "consumption_stamina": 18,
     "battle_stage_master_id": "STAGE_TWR_01", "wave_num": 1, "status": 0,
     "enemy_aggregate_data": {"combat_power": 3000, "character_attribute_list": [{"character_attribute": "ATTRI_TEN", "count": 1}]},
     "special_mention": "人混みに紛れた虚を、逃がす前に討つ。",
     "quest_reward": {"mail_attachment_type": "item", "mail_attachment_content": "OITEM_EV_0001", "mail_attachment_num": 2},
     "quest_sudden_detail_data": {"quest_sudden_detail_master_id": "QSD_0001", "quest_sudden_detail_type": 0},
     "user_quest_sudden_data": {"quest_detail_master_id": "QD_EVT_0001_11", "close_datetime_in_minutes": 185},
     "quest_star_list": [{"comp_num": 1, "now_num": 0, "mission_name": "勝利する"}]},
    {"quest_detail_master_id": "QD_EVT_0001_12", "quest_detail_name": "鍵の間の番人", "consumption_stamina": 20,
     "battle_stage_master_id": "STAGE_TWR_01", "wave_num": 3, "status": 1000,
     "enemy_aggregate_data": {"combat_power": 3600, "character_attribute_list": [{"character_attribute": "ATTRI_ZAN", "count": 3}]},
     "special_mention": "鍵の間を守る番人は、重い一太刀を振るう。",
     "quest_useitem_id": "OITEM_EV_0001", "quest_useitem_num": 2,
     "quest_reward": {"mail_attachment_type": "item", "mail_attachment_content": "OITEM_WM_0001", "mail_attachment_num": 1},
     "quest_star_list": [{"comp_num": 1, "now_num": 0, "mission_name": "勝利する"},
                         {"comp_num": 1, "now_num": 0, "mission_name": "誰も倒れずに勝利する"}]}]},
   {"quest_group_master_id": "QG_EVT_0001_03", "quest_group_name": "超級", "quest_detail_list": []}]},
 {"event_master_id": "EVT_0002", "event_name": "灯守の腕くらべ", "event_type": 1,
  "event_button_image_url_master_id": "EVENT_BUTTON_0002", "event_banner_url_master_id": "EVENT_BANNER_0002",
  "event_url_master_id": "EVENT_0002",
  "start_date_in_minutes": -20160, "end_date_in_minutes": -1440,
  "reward_start_date_in_minutes": -20160, "reward_end_date_in_minutes": 2940,
  "event_point_master_id": "EVPT_0002", "event_accum_reward_master_id": "EVACC_0002",
  "start_points": 260, "start_received": 0,
  "rewards": [
   {"value": 100, "type": "item", "content": "OITEM_ST_0000", "num": 1},
   {"value": 200, "type": "item", "content": "OITEM_WM_0000", "num": 10},
   {"value": 400, "type": "item", "content": "OITEM_ST_0001", "num": 1}],
  "quest_group_list": [
   {"quest_group_master_id": "QG_EVT_0002_01", "quest_group_name": "腕くらべ", "quest_detail_list": [
    {"quest_detail_master_id": "QD_EVT_0002_01", "quest_detail_name": "一番勝負", "consumption_stamina": 10,
     "battle_stage_master_id": "STAGE_TWR_01", "wave_num": 1, "status": 2000,
     "enemy_aggregate_data": {"combat_power": 1200, "character_attribute_list": [{"character_attribute": "ATTRI_KAI", "count": 1}]},
     "special_mention": "腕くらべの一番手。"}]}]}
])json";

// Gives the one shared catalogue. The handlers hold references into it for a whole call, which
// works because it lives as long as the program.
const JsonValue& Events()
{
    // If the source fails to parse, the catalogue becomes an empty array: the list is then empty
    // and every lookup by id ends in MasterDataNotFound. A broken edit of the JSON therefore shows
    // up as missing events, not as a parse error.
    static const JsonValue events = JsonValue::Parse(EventsSource).value_or(JsonValue::Array{});
    return events;
}

// Never returns null: an unknown id leaves by the exception, so callers dereference the result at
// once. The pointer leads into the static catalogue, so nobody has to free it.
const JsonValue* FindEvent(const std::string& id)
{
    for (const JsonValue& event : Events().Items()) {
        if (event["event_master_id"].AsText() == id)
            return &event;
    }
    throw ApiError(ErrorCode::MasterDataNotFound, fmt::format("イベント{}はありません。", id));
}

// What the list's entry of an event leaves out: the detail's own members and the server's bookkeeping.
constexpr std::string_view DetailOnly[] = {"quest_group_list",
                                           "item_exchange_list",
                                           "gacha_list",
                                           "use_nest_jump",
                                           "start_points",
                                           "start_received",
                                           "rewards",
                                           "ranking_rewards",
                                           "exists_event_gacha",
                                           "gacha_group_master_id",
                                           "exists_item_exchange_group",
                                           "item_exchange_group_master_id",
                                           "event_reward_list_url_master_id"};
// What the detail leaves out.
constexpr std::string_view Bookkeeping[] = {"start_points",
                                            "start_received",
                                            "rewards",
                                            "ranking_rewards",
                                            "exists_item_shop_exchange",
                                            "item_shop_exchange_master_id"};

// Builds a new object from the members whose keys are not listed, so callers can add to the result
// without touching the shared catalogue. Only the top level is filtered; a nested member with a
// listed key stays.
JsonValue Without(const JsonValue& record, std::span<const std::string_view> keys)
{
    JsonValue kept = JsonValue::Object{};
    for (const auto& [key, member] : record.Members()) {
        if (std::ranges::find(keys, key) == std::ranges::end(keys))
            kept.Set(key, member);
    }
    return kept;
}

// The player's share: {event id: {"event_point", "recv_event_point"}}, and "schedule_from", the time from which the
// events' dates count, when they do not follow the clock: a game that keeps its schedule, as a test sets it.
DateTime ScheduleFrom(const CallContext& context)
{
    // A player without the part, or with a part that has no such text, falls through to the clock.
    // Since "schedule_from" lies in the same object as the event ids, no event may take it as its
    // id.
    const JsonValue from = context.Caller().Part(EventsPart).value_or(JsonValue())["schedule_from"];
    return from.IsText() ? DateTime::ParseOrMin(from.AsText()) : context.now;
}

// Needed before any end date is checked: the catalogue holds only minutes, such as
// reward_end_date_in_minutes, while HasEnded reads the finished reward_end_date.
JsonValue Dated(const CallContext& context, const JsonValue& record)
{
    return WithRelativeDates(record, ScheduleFrom(context));
}

// A player's standing in one event. The received mark is a points value, not a count of rewards:
// 150 in EVT_0001 means that the steps at 50 and 150 are paid.
struct Points {
    int earned = 0;
    int received = 0;
};

// Reads the stored share, or the event's start values while none is stored. Reading writes
// nothing, so until the first StorePoints a change of start_points in the catalogue reaches
// existing players too.
Points PointsOf(const CallContext& context, const JsonValue& event)
{
    const JsonValue stored = context.Caller().Part(EventsPart).value_or(JsonValue())[event["event_master_id"].AsText()];
    // One test covers both a player without the part and a part without this event.
    if (!stored.IsObject())
        return {event["start_points"].AsInt(), event["start_received"].AsInt()};
    return {stored["event_point"].AsInt(), stored["recv_event_point"].AsInt()};
}

// Replaces this event's entry with both numbers. The context is const, yet the player behind it
// changes.
void StorePoints(const CallContext& context, const JsonValue& event, Points points)
{
    // The whole part is read, changed and written back, because SetPart gets the full object:
    // writing only this event would lose the other events' points and schedule_from.
    JsonValue all = context.Caller().Part(EventsPart).value_or(JsonValue::Object{});
    all.Set(event["event_master_id"].AsText(),
            JsonValue::Object{{"event_point", points.earned}, {"recv_event_point", points.received}});
    context.Caller().SetPart(EventsPart, all);
}

// The end moment itself counts as ended. Dates that follow the clock move along with it, so
// EVT_0002 always has 2940 minutes left for its rewards; with a schedule_from that lies 2940
// minutes or more before now, it has ended.
bool HasEnded(const JsonValue& dated, std::string_view endKey, DateTime now)
{
    return DateTime::ParseOrMin(dated[endKey].AsText()) <= now;
}

// One line of the ranking before its place is known: the place comes from the position after
// sorting. The rank here is the user's own rank, which goes out as user_rank.
struct RankingEntry {
    std::int64_t userId = 0;
    std::string name;
    int points = 0;
    int rank = 0;
    std::string card;
    int level = 0;
    int power = 0;
};

// The rivals and the player, the most points first; a tie puts the player last.
std::vector<RankingEntry> Ranking(const CallContext& context, const JsonValue& event)
{
    // Built afresh for each request, so a change of the player's points or party shows at once.
    std::vector<RankingEntry> entries;
    // The rivals' points are their strength, whatever the event, so between two events' rankings
    // only the player's points can differ.
    for (const Rivals::Rival& rival : Rivals::All())
        entries.push_back({.userId = rival.userId,
                           .name = rival.name,
                           .points = rival.strength,
                           .rank = rival.rank,
                           .card = rival.leaderCard,
                           .level = rival.leaderLevel,
                           .power = Rivals::CombatPower(context.Master(), rival)});
    // A player without this part still gets an entry, with 1 as her rank.
    const JsonValue mixed = context.Caller().Part("user_mixed_data").value_or(JsonValue());
    const OwnRankedParty party = RankedPartyOfPlayer(context);
    // The player has to be added after all the rivals: the sort keeps the order of equal entries,
    // and that alone puts her behind a rival with the same points.
    entries.push_back({.userId = context.Caller().Id(),
                       .name = mixed["user_name"].AsText(),
                       .points = PointsOf(context, event).earned,
                       .rank = mixed["rank"].AsInt(1),
                       .card = party.leaderCard,
                       .level = party.leaderLevel,
                       .power = party.power});
    // The comparison must stay strict. With >=, equal entries would each come before the other,
    // which is no valid order for a sort.
    StableSort(entries, [](const RankingEntry& left, const RankingEntry& right) { return left.points > right.points; });
    return entries;
}

// Turns an entry into its reply form. The place counts from 1 and goes out twice, as ranking and
// as event_ranking; the caller passes it in because the entry does not know it.
JsonValue EntryRecord(const RankingEntry& entry, int place, const std::string& eventId)
{
    return JsonValue::Object{{"user_id", entry.userId},
                             {"ranking", place},
                             {"user_name", entry.name},
                             {"event_master_id", eventId},
                             {"matching_base_combat_power", entry.power},
                             {"event_point", entry.points},
                             {"event_ranking", place},
                             {"card_master_id", entry.card},
                             {"card_level", entry.level},
                             {"user_rank", entry.rank}};
}

// Gives the place from 1 in an already sorted ranking. It takes the first entry with the player's
// id, so no rival may share that id. Ranking always adds the player; in a list without her the
// result would be one past the last place.
int PlaceOfPlayer(const std::vector<RankingEntry>& entries, std::int64_t playerId)
{
    const auto found = std::ranges::find(entries, playerId, &RankingEntry::userId);
    return static_cast<int>(found - entries.begin()) + 1;
}

// Joins the event's dated members with the player's points and place. It works on the copy that
// Without makes, so the members set here stay out of the catalogue and cannot reach another
// player's reply.
JsonValue Detail(const CallContext& context, const JsonValue& event)
{
    const std::string id = event["event_master_id"].AsText();
    JsonValue detail = Dated(context, Without(event, Bookkeeping));
    // Both data blocks below take their points from this one reading, so they agree with each
    // other.
    const Points points = PointsOf(context, event);
    detail.Set("user_event_point_data", JsonValue::Object{{"event_point_master_id", event["event_point_master_id"]},
                                                          {"user_id", context.Caller().Id()},
                                                          {"event_point", points.earned},
                                                          {"recv_event_point", points.received}});
    // Place 0 stands for an event without a ranking. EVT_0002 has no is_event_ranking, so no
    // ranking is built for it and its detail carries 0.
    const int place =
        event["is_event_ranking"].AsInt() ? PlaceOfPlayer(Ranking(context, event), context.Caller().Id()) : 0;
    detail.Set("event_point_ranking_data", JsonValue::Object{{"event_master_id", id},
                                                             {"user_id", context.Caller().Id()},
                                                             {"event_point", points.earned},
                                                             {"event_ranking", place}});
    return detail;
}

// Reply form of one reward step. The step's id is made from the event id and its position from 1,
// at least two digits wide: index 0 of EVT_0001 gives EVT_0001_01. Moving or inserting a step in
// the catalogue therefore changes the ids of those after it.
JsonValue RewardRecord(const JsonValue& step, const std::string& eventId, std::size_t index)
{
    return JsonValue::Object{{"mail_attachment_type", step["type"]},
                             {"mail_attachment_content", step["content"]},
                             {"mail_attachment_option", ""},
                             {"mail_attachment_num", step["num"]},
                             {"event_accum_reward_master_id", fmt::format("{}_{:02}", eventId, index + 1)},
                             {"event_accum_reward_value", step["value"]}};
}

// Lists events by the end of their rewards, not of their play, so a player can still reach what
// she earned. EVT_0002 ended its play 1440 minutes ago but stays listed while its reward term
// runs.
JsonValue EventList(CallContext& context)
{
    JsonValue::Array list;
    for (const JsonValue& event : Events().Items()) {
        // The reward end date has to stay out of DetailOnly, since the check below reads it from
        // this stripped copy. ClaimRewards relies on the same.
        const JsonValue dated = Dated(context, Without(event, DetailOnly));
        if (!HasEnded(dated, "reward_end_date", context.now))
            list.push_back(dated);
    }
    return JsonValue::Object{{"event_list", list}, {"user_notice_count", JsonValue::Object{{"mission", 0}}}};
}
SERVER_CALL("GET", "api/v1/event", Player, EventList);

// The id in the path picks the event. No date is checked here, so an event that has left the list
// still answers with its detail.
JsonValue EventDetail(CallContext& context)
{
    return JsonValue::Object{{"event_detail", Detail(context, *FindEvent(context.pathIds.at(0)))}};
}
SERVER_CALL("GET", "api/v1/event/{}", Player, EventDetail);

// Lists every step of the event, whether paid or not. The steps carry no sign of that; it follows
// from comparing event_accum_reward_value with the recv_event_point of the detail.
JsonValue RewardSteps(CallContext& context)
{
    const std::string id = context.pathIds.at(0);
    const JsonValue& event = *FindEvent(id);
    JsonValue::Array steps;
    // The size is read before the new record goes in, so it serves as the step's index from 0: the
    // first step gets 0, the second 1.
    for (const JsonValue& step : event["rewards"].Items())
        steps.push_back(RewardRecord(step, id, steps.size()));
    return JsonValue::Object{{"event_accum_reward_list", steps}};
}
SERVER_CALL("GET", "api/v1/event/accum/reward/{}", Player, RewardSteps);

// The leaders, and the entries around the player.
JsonValue EventRanking(CallContext& context)
{
    const std::string id = context.pathIds.at(0);
    // Both lists of the reply are cut from this one ranking, so a player among the leaders has the
    // same place in each.
    const std::vector<RankingEntry> entries = Ranking(context, *FindEvent(id));
    const int place = PlaceOfPlayer(entries, context.Caller().Id());
    JsonValue::Array top;
    JsonValue::Array mine;
    // The index is a signed int because the distance to the player's place below can be negative,
    // which an unsigned size would turn into a huge number.
    for (int i = 0; i < static_cast<int>(entries.size()); ++i) {
        const int entryPlace = i + 1;
        if (entryPlace <= TopListSize)
            top.push_back(EntryRecord(entries[i], entryPlace, id));
        // Gives up to 11 entries, the player among them, and fewer near either end, as nothing
        // fills the gap. At place 3 the list runs from 1 to 8; at place 12, from 7 to 17, if there
        // are that many entries.
        if (std::abs(entryPlace - place) <= MyListReach)
            mine.push_back(EntryRecord(entries[i], entryPlace, id));
    }
    return JsonValue::Object{{"event_ranking_list", JsonValue::Object{{"top_list", top}, {"my_list", mine}}}};
}
SERVER_CALL("GET", "api/v1/event/ranking/{}", Player, EventRanking);

// The rewards of the ranking, by bands of places.
JsonValue RankingRewards(CallContext& context)
{
    const JsonValue& event = *FindEvent(context.pathIds.at(0));
    JsonValue::Array bands;
    // Both ends of a band belong to it: in EVT_0001 places 2 and 3 share the second band and place
    // 4 opens the third. All bands of an event carry the same event_ranking_reward_master_id, so
    // the places are what tells them apart.
    for (const JsonValue& band : event["ranking_rewards"].Items())
        bands.push_back(JsonValue::Object{{"mail_attachment_type", band["type"]},
                                          {"mail_attachment_content", band["content"]},
                                          {"mail_attachment_option", ""},
                                          {"mail_attachment_num", band["num"]},
                                          {"event_ranking_reward_master_id", event["event_ranking_reward_master_id"]},
                                          {"start_ranking", band["start"]},
                                          {"end_ranking", band["end"]}});
    return JsonValue::Object{{"event_ranking_reward_list", bands}};
}
SERVER_CALL("GET", "api/v1/event/ranking/reward/{}", Player, RankingRewards);

// Pays every step that the points reach and the received mark has not, and raises the mark to the highest of them.
JsonValue ClaimRewards(CallContext& context)
{
    const JsonValue& event = *FindEvent(context.pathIds.at(0));
    const JsonValue dated = Dated(context, Without(event, DetailOnly));
    // Checked before anything is paid or stored, so a late claim leaves the player as she was. The
    // end of play does not matter here: EVT_0002 still pays its steps at 100 and 200 for 260
    // points.
    if (HasEnded(dated, "reward_end_date", context.now))
        throw ApiError(RewardOutOfTerm, "報酬の受け取り期間は終わりました。");
    Points points = PointsOf(context, event);
    // Kept apart from points.received so that the loop compares each step with the mark from
    // before this call. Raising the mark inside the loop would skip a lower step that stands after
    // a higher one in the catalogue.
    int highest = points.received;
    for (const JsonValue& step : event["rewards"].Items()) {
        const int value = step["value"].AsInt();
        // The lower bound is exclusive and the upper inclusive: a step equal to the mark is
        // already paid, and a step equal to the points is reached.
        if (value <= points.received || value > points.earned)
            continue;
        // All steps in EventsSource have the type item, the one type that is added to the player
        // here.
        if (step["type"].AsText() == "item")
            context.Caller().AddItems(step["content"].AsText(), step["num"].AsInt());
        highest = std::max(highest, value);
    }
    points.received = highest;
    // Runs even when no step was due. From then on the player has a stored entry, and the event's
    // start values no longer count for her.
    StorePoints(context, event, points);
    // The reply is empty, so the new mark becomes visible through the next detail.
    return JsonValue::Object{};
}
// Shares its path with EventDetail; the verb alone tells reading an event from claiming its
// rewards.
SERVER_CALL("PUT", "api/v1/event/{}", Player, ClaimRewards);

} // namespace
} // namespace VQX::Testing
