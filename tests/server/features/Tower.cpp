// The tower: one event of areas and floors, climbed floor by floor with training points that refill at the event's
// refresh time, and the units that each floor's battles have used.
#include "tests/server/features/BattleStartParty.h"
#include "tests/server/features/PlayerRank.h"
#include "tests/server/features/RelativeDates.h"
#include "tests/server/features/ServerCall.h"
#include "tests/server/features/StaminaMeter.h"
#include "tests/server/features/StockReplies.h"
#include "tests/server/state/MasterData.h"
#include "tests/server/state/Player.h"

#include <algorithm>
#include <array>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>

namespace VQX::Testing {
namespace {

constexpr std::string_view TowerPart = "tower";
constexpr int StatusNew = 0;
constexpr int StatusClear = 2000;
constexpr int StartQuest = 0;
constexpr int StartBattle = 2000;
constexpr int EndQuest = 4000;
constexpr int EventOutOfTerm = 150003;
constexpr int PointsShort = 150005;
constexpr int FloorNotOpen = 150006;
constexpr int NotThisRun = 150008;
constexpr int ResultReported = 80009;
constexpr int RefreshHour = 4;

// The tower's event, areas bottom first and floors from the lowest, with dates in minutes from now. A floor with no
// mission set has no battle (a battle floor names its stage, of as many waves as its `wave_num` says, the enemies that
// its detail shows and its first clear's reward), and "四の間" has neither battle nor story;
// "is_only_show" marks a floor that is only shown however far the player has climbed.
constexpr std::string_view TowerEvent = R"json({
  "tower_event_master_id": "TWR_0001", "low_order_item_master_id": "OITEM_EV_0001",
  "tower_event_max_use_times": 3, "tower_event_max_training_point": 10, "tower_event_refresh_time": "04:00:00",
  "tower_event_start_date_in_minutes": -4320, "tower_event_end_date_in_minutes": 10140,
  "item_exchange_start_date_in_minutes": -4320, "item_exchange_end_date_in_minutes": 11580,
  "url_master_id": "URL_TOWER_RULE", "item_exchange_group_master_id": "EXC_0001",
  "tower_layer_list": [
   {"tower_layer_master_id": "TWR_LAYER_01", "tower_layer_name": "物見の塔", "tower_layer_subtitle": "下層",
    "tower_layer_start_date_in_minutes": -4320,
    "tower_layer_mission_reward_data": {"mail_attachment_type": "item", "mail_attachment_content": "OITEM_LB_0000",
                                        "mail_attachment_num": 1},
    "tower_floor_detail_list": [
     {"tower_floor_detail_master_id": "TWR_FLOOR_01", "tower_floor_detail_name": "一の間", "tower_floor_storey": 1,
      "tower_floor_detail_color": 1, "use_training_point": 1, "get_player_exp": 10, "game_money": 100,
      "after_battle_script_id": "ADV_MAIN_01_03", "tower_floor_class_name": "序", "tower_floor_class_type": 1,
      "tower_floor_type_name": "語り"},
     {"tower_floor_detail_master_id": "TWR_FLOOR_02", "tower_floor_detail_name": "二の間", "tower_floor_storey": 2,
      "tower_floor_detail_color": 2, "use_training_point": 2, "use_times": 1, "get_player_exp": 30, "game_money": 400,
      "wave_num": 2, "quest_mission_set_master_id": "MSET_TWR_02", "battle_stage_master_id": "STAGE_TWR_01",
      "quest_reward_data": {"mail_attachment_type": "item", "mail_attachment_content": "OITEM_EV_0001",
                            "mail_attachment_num": 2},
      "tower_floor_class_name": "力", "tower_floor_class_type": 2, "tower_floor_type_name": "斬撃",
      "special_attack_type01": "SED_201", "enemy_item_drop_list": ["OITEM_EV_0001"],
      "enemy_aggregate_data": {"combat_power": 1500,
                               "character_attribute_list": [{"character_attribute": "ATTRI_ZAN", "count": 2},
                                                            {"character_attribute": "ATTRI_KAI", "count": 1}]}},
     {"tower_floor_detail_master_id": "TWR_FLOOR_03", "tower_floor_detail_name": "物見の主", "tower_floor_storey": 3,
      "tower_floor_detail_color": 10, "use_training_point": 3, "use_times": 1, "get_player_exp": 60, "game_money": 800,
      "wave_num": 3, "quest_mission_set_master_id": "MSET_TWR_03", "battle_stage_master_id": "STAGE_TWR_02",
      "quest_reward_data": {"mail_attachment_type": "item", "mail_attachment_content": "OITEM_EV_0001",
                            "mail_attachment_num": 5},
      "tower_floor_class_name": "技", "tower_floor_class_type": 3, "tower_floor_type_name": "首領",
      "enemy_aggregate_data": {"combat_power": 2600,
                               "character_attribute_list": [{"character_attribute": "ATTRI_CHI", "count": 1},
                                                            {"character_attribute": "ATTRI_TEN", "count": 2}]}}]},
   {"tower_layer_master_id": "TWR_LAYER_02", "tower_layer_name": "鐘の塔", "tower_layer_subtitle": "中層",
    "tower_layer_start_date_in_minutes": -4320,
    "tower_floor_detail_list": [
     {"tower_floor_detail_master_id": "TWR_FLOOR_04", "tower_floor_detail_name": "四の間", "tower_floor_storey": 4,
      "tower_floor_detail_color": 3, "use_training_point": 3, "tower_floor_class_name": "速",
      "tower_floor_class_type": 4, "tower_floor_type_name": "休息"},
     {"tower_floor_detail_master_id": "TWR_FLOOR_05", "tower_floor_detail_name": "鐘の主", "tower_floor_storey": 5,
      "tower_floor_detail_color": 11, "use_training_point": 4, "use_times": 1, "get_player_exp": 90,
      "game_money": 1200, "wave_num": 3, "quest_mission_set_master_id": "MSET_TWR_05",
      "battle_stage_master_id": "STAGE_TWR_02",
      "quest_reward_data": {"mail_attachment_type": "item", "mail_attachment_content": "OITEM_EV_0001",
                            "mail_attachment_num": 8},
      "tower_floor_class_name": "力", "tower_floor_class_type": 2, "tower_floor_type_name": "首領",
      "enemy_aggregate_data": {"combat_power": 3400,
                               "character_attribute_list": [{"character_attribute": "ATTRI_TOTU", "count": 6},
                                                            {"character_attribute": "ATTRI_KAI", "count": 1}]}}]},
   {"tower_layer_master_id": "TWR_LAYER_03", "tower_layer_name": "星見の塔", "tower_layer_subtitle": "上層",
    "tower_layer_start_date_in_minutes": -4320,
    "tower_floor_detail_list": [
     {"tower_floor_detail_master_id": "TWR_FLOOR_06", "tower_floor_detail_name": "六の間", "tower_floor_storey": 6,
      "tower_floor_detail_color": 4, "use_training_point": 4, "use_times": 1, "is_only_show": true,
      "get_player_exp": 120, "game_money": 1500, "wave_num": 2, "quest_mission_set_master_id": "MSET_TWR_06",
      "battle_stage_master_id": "STAGE_TWR_01",
      "quest_reward_data": {"mail_attachment_type": "item", "mail_attachment_content": "OITEM_EV_0001",
                            "mail_attachment_num": 10},
      "tower_floor_class_name": "技", "tower_floor_class_type": 3, "tower_floor_type_name": "連戦",
      "enemy_aggregate_data": {"combat_power": 3800,
                               "character_attribute_list": [{"character_attribute": "ATTRI_TOTU", "count": 4},
                                                            {"character_attribute": "ATTRI_KAI", "count": 1}]}}]},
   {"tower_layer_master_id": "TWR_LAYER_04", "tower_layer_name": "天の塔", "tower_layer_subtitle": "頂",
    "tower_layer_start_date_in_minutes": 1440, "condition_message": "明日から登れます",
    "tower_floor_detail_list": [
     {"tower_floor_detail_master_id": "TWR_FLOOR_07", "tower_floor_detail_name": "天の間", "tower_floor_storey": 7,
      "tower_floor_detail_color": 10, "use_training_point": 12, "use_times": 1, "get_player_exp": 200,
      "game_money": 3000, "wave_num": 3, "quest_mission_set_master_id": "MSET_TWR_07",
      "battle_stage_master_id": "STAGE_TWR_02",
      "quest_reward_data": {"mail_attachment_type": "item", "mail_attachment_content": "OITEM_EV_0001",
                            "mail_attachment_num": 15},
      "tower_floor_class_name": "速", "tower_floor_class_type": 4, "tower_floor_type_name": "首領",
      "enemy_aggregate_data": {"combat_power": 5200,
                               "character_attribute_list": [{"character_attribute": "ATTRI_TOTU", "count": 6},
                                                            {"character_attribute": "ATTRI_KAI", "count": 1}]}}]}]
})json";

const JsonValue& Event()
{
    static const JsonValue event = JsonValue::Parse(TowerEvent).value_or(JsonValue::Object{});
    return event;
}

const std::string& EventId()
{
    static const std::string id = Event()["tower_event_master_id"].AsText();
    return id;
}

struct Floor {
    const JsonValue* record = nullptr;
    // Its place counted from the lowest floor of the lowest area.
    int place = 0;
};

std::vector<Floor> Floors(const JsonValue& event)
{
    std::vector<Floor> floors;
    for (const JsonValue& area : event["tower_layer_list"].Items()) {
        for (const JsonValue& floor : area["tower_floor_detail_list"].Items())
            floors.push_back({&floor, static_cast<int>(floors.size())});
    }
    return floors;
}

std::string FloorId(const JsonValue& floor)
{
    return floor["tower_floor_detail_master_id"].AsText();
}

bool HasBattle(const JsonValue& floor)
{
    return !floor["quest_mission_set_master_id"].AsText().empty();
}

bool HasStory(const JsonValue& floor)
{
    return !floor["before_battle_script_id"].AsText().empty() || !floor["after_battle_script_id"].AsText().empty();
}

// The player's share: {"points", "recover_date", "cleared": {floor: true}, "missions": {floor: [true, ...]},
// "uses": {card: count}, "run": {"id", "floor", "status", "party", "granted"}, "next_run"}. The run's party is the
// preset that its start sent; "granted" says that a report has already given what the battle brought.
class TowerState {
public:
    explicit TowerState(const CallContext& context)
        : context(context), state(context.Caller().Part(TowerPart).value_or(JsonValue::Object{}))
    {
        RefillWhenDue();
    }

    int Points() const { return state["points"].AsInt(); }
    void SpendPoints(int points) { state.Set("points", Points() - points); }
    bool IsCleared(const std::string& floorId) const { return state["cleared"][floorId].AsBool(); }

    void Clear(const std::string& floorId)
    {
        JsonValue cleared = state["cleared"].IsObject() ? state["cleared"] : JsonValue::Object{};
        cleared.Set(floorId, true);
        state.Set("cleared", cleared);
    }

    // A floor can be climbed once the one below it is cleared, unless it is only shown.
    bool IsOpen(const JsonValue& event, const Floor& floor) const
    {
        if ((*floor.record)["is_only_show"].AsBool())
            return false;
        return floor.place == 0 || IsCleared(FloorId(*Floors(event)[floor.place - 1].record));
    }

    bool IsMissionDone(const std::string& floorId, std::size_t index) const
    {
        return state["missions"][floorId][index].AsBool();
    }

    void SetMissionDone(const std::string& floorId, std::size_t index)
    {
        JsonValue missions = state["missions"].IsObject() ? state["missions"] : JsonValue::Object{};
        JsonValue::Array done = missions[floorId].Items();
        done.resize(std::max(done.size(), index + 1), JsonValue(false));
        done[index] = true;
        missions.Set(floorId, done);
        state.Set("missions", missions);
    }

    const JsonValue& Run() const { return state["run"]; }
    int StartRun(const std::string& floorId, JsonValue party)
    {
        const int id = state["next_run"].AsInt(1);
        state.Set("next_run", id + 1);
        state.Set("run", JsonValue::Object{
                             {"id", id}, {"floor", floorId}, {"status", StartQuest}, {"party", std::move(party)}});
        return id;
    }
    void SetRunStatus(int status)
    {
        JsonValue run = Run();
        run.Set("status", status);
        state.Set("run", run);
    }
    void MarkRunGranted()
    {
        JsonValue run = Run();
        run.Set("granted", true);
        state.Set("run", run);
    }
    void EndRun() { state.Set("run", JsonValue()); }

    JsonValue TrainingPoint() const
    {
        return JsonValue::Object{{"user_tower_training_point", context.Caller().Id()},
                                 {"user_id", context.Caller().Id()},
                                 {"tower_event_master_id", EventId()},
                                 {"training_point", Points()},
                                 {"recover_date", state["recover_date"].AsText()}};
    }

    JsonValue UsedCards() const
    {
        JsonValue::Array cards;
        for (const auto& [card, uses] : state["uses"].Members()) {
            cards.push_back(JsonValue::Object{{"user_tower_use_card_id", static_cast<int>(cards.size()) + 1},
                                              {"user_id", context.Caller().Id()},
                                              {"tower_event_master_id", EventId()},
                                              {"card_master_id", card},
                                              {"use_num", uses}});
        }
        return cards;
    }

    void Store() const { context.Caller().SetPart(TowerPart, state); }

private:
    // The points fill to the event's maximum at each refresh time.
    void RefillWhenDue()
    {
        const std::optional<DateTime> recover = DateTime::Parse(state["recover_date"].AsText());
        if (recover && context.now < *recover)
            return;
        state.Set("points", Event()["tower_event_max_training_point"].AsInt());
        DateTime next = context.now.Date().AddHours(RefreshHour);
        if (next <= context.now)
            next = next.AddDays(1);
        state.Set("recover_date", next.ToString());
    }

    const CallContext& context;
    JsonValue state;
};

// ---- missions: the star lists (達成条件) of every floor with a battle

// A mission's reward is given once, when it is first achieved.
struct Mission {
    std::string_view condition;
    int parameter;
    std::string_view name;
    std::string_view rewardItem;
    int rewardNum;
};

constexpr std::array<Mission, 3> Missions = {{
    {"WIN", 0, "勝利する", "OITEM_EV_0000", 5},
    {"TURN", 5, "5ターン以内に勝利する", "OITEM_SB_0040", 2},
    {"NO_DEATH", 0, "誰も倒れずに勝利する", "OITEM_SB_2000", 1},
}};

JsonValue MissionReward(const Mission& mission, std::size_t number)
{
    return JsonValue::Object{{"mission_reward_master_id", fmt::format("MREW_TWR_{:02}", number)},
                             {"mail_attachment_type", "item"},
                             {"mail_attachment_content", std::string(mission.rewardItem)},
                             {"mail_attachment_num", mission.rewardNum}};
}

// One mission as the floor's detail and the result's star lists show it.
JsonValue StarRecord(const CallContext& context, const Floor& floor, std::size_t index, bool isDone)
{
    const Mission& mission = Missions[index];
    const std::size_t number = index + 1;
    const JsonValue reward = MissionReward(mission, number);
    return JsonValue::Object{
        {"user_mission_id", static_cast<int>((floor.place + 1) * 10 + number)},
        {"user_id", context.Caller().Id()},
        {"mission_set_master_id", (*floor.record)["quest_mission_set_master_id"].AsText()},
        {"mission_set_no", static_cast<int>(index)}, // counted from 0
        {"quest_detail_master_id", FloorId(*floor.record)},
        {"mission_condition_parent_master_id", std::string(mission.condition)},
        {"mission_condition_parameter", std::to_string(mission.parameter)},
        {"mission_condition_parameter01", std::to_string(mission.parameter)},
        {"comp_num", 1},
        {"now_num", isDone ? 1 : 0},
        {"mission_reward_master_id", reward["mission_reward_master_id"].AsText()},
        {"is_reward_end", isDone ? 1 : 0},
        {"mission_name", std::string(mission.name)},
        {"mission_reward_data", reward},
    };
}

JsonValue StarList(const CallContext& context, const Floor& floor, const TowerState& state)
{
    JsonValue::Array stars;
    for (std::size_t index = 0; index < Missions.size(); ++index)
        stars.push_back(StarRecord(context, floor, index, state.IsMissionDone(FloorId(*floor.record), index)));
    return stars;
}

JsonValue PlayersFloor(const CallContext& context, const JsonValue& event, const Floor& floor, const TowerState& state)
{
    JsonValue shown = *floor.record;
    const std::string id = FloorId(shown);
    shown.Set("tower_event_master_id", EventId());
    shown.Set("status", state.IsCleared(id) ? StatusClear : StatusNew);
    shown.Set("is_only_show", !state.IsOpen(event, floor));
    if (HasBattle(shown))
        shown.Set("quest_star_list", StarList(context, floor, state));
    return shown;
}

JsonValue PlayersEvent(const CallContext& context, const TowerState& state)
{
    const JsonValue event = WithRelativeDates(Event(), context.now);
    const std::vector<Floor> floors = Floors(event);
    JsonValue shown = event;
    JsonValue::Array areas;
    auto floor = floors.begin();
    for (const JsonValue& area : event["tower_layer_list"].Items()) {
        JsonValue shownArea = area;
        shownArea.Set("tower_event_master_id", EventId());
        JsonValue::Array shownFloors;
        for (std::size_t i = 0; i < area["tower_floor_detail_list"].Items().size(); ++i, ++floor) {
            JsonValue one = PlayersFloor(context, event, *floor, state);
            one.Set("tower_layer_master_id", area["tower_layer_master_id"].AsText());
            shownFloors.push_back(std::move(one));
        }
        shownArea.Set("tower_floor_detail_list", shownFloors);
        areas.push_back(std::move(shownArea));
    }
    shown.Set("tower_layer_list", areas);
    shown.Set("user_training_point", state.TrainingPoint());
    shown.Set("user_tower_use_card_list", state.UsedCards());
    return shown;
}

bool IsInTerm(const CallContext& context)
{
    const JsonValue event = WithRelativeDates(Event(), context.now);
    return DateTime::ParseOrMin(event["tower_event_start_date"].AsText()) <= context.now &&
           context.now < DateTime::ParseOrMin(event["tower_event_end_date"].AsText());
}

JsonValue Towers(CallContext& context)
{
    JsonValue::Array active;
    const TowerState state(context);
    if (IsInTerm(context))
        active.push_back(PlayersEvent(context, state));
    state.Store();
    return JsonValue::Object{{"active_tower_event_list", active}};
}
SERVER_CALL("GET", "api/v1/tower", Player, Towers);

Floor FindFloor(const JsonValue& event, const std::string& floorId)
{
    for (const Floor& floor : Floors(event)) {
        if (FloorId(*floor.record) == floorId)
            return floor;
    }
    throw ApiError(ErrorCode::MasterDataNotFound, fmt::format("塔の階{}がありません。", floorId));
}

// Starts a run of a floor: refuses one that is only shown or not yet reached, and one that costs more points than
// the player holds; charges the points.
JsonValue ReceiveFloor(CallContext& context)
{
    if (!IsInTerm(context))
        throw ApiError(EventOutOfTerm, "塔の開催期間ではありません。");
    const Floor floor = FindFloor(Event(), context.pathIds.at(0));
    TowerState state(context);
    if (!state.IsOpen(Event(), floor))
        throw ApiError(FloorNotOpen, "この階にはまだ挑めません。");
    const int cost = (*floor.record)["use_training_point"].AsInt();
    if (state.Points() < cost)
        throw ApiError(PointsShort, "修練ポイントが足りません。");
    state.SpendPoints(cost);
    const int run = state.StartRun(FloorId(*floor.record), SortieParty(context));
    state.Store();
    return JsonValue::Object{{"tower_event_received", JsonValue::Object{{"user_tower_temporary_id", run}}}};
}
SERVER_CALL("POST", "api/v1/tower/received/{}", Player, ReceiveFloor);

JsonValue RankRecord(const CallContext& context, int rank, int exp)
{
    return JsonValue::Object{{"user_id", context.Caller().Id()}, {"rank", rank}, {"exp", exp}};
}

// The report tells the quest stamina, as every battle result does: the client's meter takes it.
JsonValue FloorReport(const CallContext& context, const JsonValue& floor)
{
    const JsonValue mixed = context.Caller().Part("user_mixed_data").value_or(JsonValue());
    const JsonValue rank = RankRecord(context, mixed["rank"].AsInt(1), mixed["exp"].AsInt(0));
    return JsonValue::Object{{"drop_item_list", JsonValue::Array{}},
                             {"drop_exp", floor["get_player_exp"].AsInt()},
                             {"drop_game_money", floor["game_money"].AsInt()},
                             {"old_user_rank", rank},
                             {"new_user_rank", rank},
                             {"tower_floor_detail_master_id", FloorId(floor)},
                             {"battle_stage_master_id", floor["battle_stage_master_id"].AsText()},
                             {"user_stamina", StaminaMeter::Record(context, StaminaMeter::Quest)}};
}

// A floor adds its experience to the player's: the report shows the rank before and after, and the player keeps
// the after, which the next report starts from.
void GrantFloorExp(CallContext& context, JsonValue& report)
{
    PlayerRank::GrantExp(context, report["drop_exp"].AsInt(), report);
}

// The enemy parties and the friend are those of the sample reply of the first battle, whose stage is the second
// floor's; each stage fights its waves with those parties.
constexpr std::string_view StageBattleReply = "api/v1/tower/report/TWR_FLOOR_01.json";
constexpr std::string_view SmallVoids = "wave01_battle_party_master_id";
constexpr std::string_view Gatekeeper = "wave03_battle_party_master_id";
constexpr std::size_t MaxWaves = 3;

// A stage's waves in order, each one of the sample's parties by its key there; an empty one is no wave.
struct Stage {
    std::string_view id;
    std::array<std::string_view, MaxWaves> waves;
};

constexpr std::array<Stage, 2> Stages = {{
    {"STAGE_TWR_01", {SmallVoids, "", Gatekeeper}},
    {"STAGE_TWR_02", {SmallVoids, SmallVoids, Gatekeeper}},
}};

std::string WaveKey(std::size_t wave)
{
    return fmt::format("wave{:02}_battle_party_master_id", wave + 1);
}

// A party met again in a later wave brings enemies of its own, each told apart by its wave in its uuid.
JsonValue PartyAgain(const JsonValue& party, std::size_t wave)
{
    JsonValue again = party;
    for (const auto& [key, member] : party.Members()) {
        if (key.starts_with("enemy_uuid") && !member.AsText().empty())
            again.Set(key, fmt::format("{}-{}", member.AsText(), wave + 1));
    }
    return again;
}

// The stage that a floor names, fought as the sample reply holds its battle but for its waves.
JsonValue StageBattleReport(const JsonValue& floor)
{
    const std::string id = floor["battle_stage_master_id"].AsText();
    const auto stage = std::ranges::find(Stages, id, &Stage::id);
    const JsonValue* reply = StockReply(StageBattleReply);
    if (!reply || stage == Stages.end())
        throw ApiError(ErrorCode::MasterDataNotFound, "この階の戦いはありません。");
    const JsonValue& sample = (*reply)["tower_event_report"];
    JsonValue battle = JsonValue::Object{};
    for (const auto& [key, member] : sample.Members()) {
        if (!key.ends_with("_battle_party_master_id"))
            battle.Set(key, member);
    }
    battle.Set("battle_stage_master_id", id);
    std::set<std::string_view> met;
    for (std::size_t wave = 0; wave < MaxWaves; ++wave) {
        const std::string_view party = stage->waves[wave];
        if (party.empty())
            continue;
        const JsonValue& fought = sample[party];
        battle.Set(WaveKey(wave), met.insert(party).second ? fought : PartyAgain(fought, wave));
    }
    return battle;
}

// A battle's start carries what the client fights: the stage's waves, the party that the run's start sent, the friend.
void AddBattle(const CallContext& context, const JsonValue& floor, const JsonValue& party, JsonValue& report)
{
    const JsonValue stage = StageBattleReport(floor);
    for (const auto& [key, member] : stage.Members()) {
        if (!report.Contains(key))
            report.Set(key, member);
    }
    report.Set("user_battle_data", BattleParty(context, party));
}

// ---- what a won battle brings: drops, missions, money and experience

// A drop of an item that the floor names in its `enemy_item_drop_list` comes with this many more.
constexpr int FloorItemBonus = 1;
constexpr int EnemySlots = 8;

// How the client says the battle went. A record that is cut off or of the wrong kind refuses the report.
struct BattleOutcome {
    int turn = 0;
    bool anyFell = false;
    // A set: the client's list may be of any length, and every player's changes wait while a report runs.
    std::set<std::string> kills;
};

bool IsSet(const JsonValue& flag)
{
    return flag.AsBool() || flag.AsInt() != 0;
}

BattleOutcome ReadOutcome(const CallContext& context)
{
    const JsonValue& result = context.body["client_battle_result_data"];
    if (!result["turn"].IsInteger() || !result["kill_enemy_uuid_list"].IsArray() ||
        !result["party_life_list"].IsArray())
        throw ApiError(ErrorCode::ValidationCheckError, "戦いの結果が正しくありません。");
    BattleOutcome outcome{.turn = result["turn"].AsInt()};
    for (const JsonValue& unit : result["party_life_list"].Items())
        outcome.anyFell = outcome.anyFell || unit["dead_count"].AsInt() > 0;
    for (const JsonValue& uuid : result["kill_enemy_uuid_list"].Items())
        outcome.kills.insert(uuid.AsText());
    return outcome;
}

// A report with a battle's result tells of a battle won: a loss or a retire reports without one.
bool IsAchieved(const Mission& mission, const BattleOutcome& outcome)
{
    if (mission.condition == "TURN")
        return outcome.turn <= mission.parameter;
    if (mission.condition == "NO_DEATH")
        return !outcome.anyFell;
    return true;
}

struct Drop {
    std::string item;
    int num = 0;
};

void AddDrop(std::vector<Drop>& drops, const std::string& item, int num)
{
    const auto same = std::ranges::find(drops, item, &Drop::item);
    if (same != drops.end())
        same->num += num;
    else
        drops.push_back({item, num});
}

// Each fallen enemy of the stage leaves its lottery's entries; a kill that the stage does not know leaves nothing.
std::vector<Drop> FallenEnemiesDrops(const JsonValue& stage, const std::set<std::string>& kills)
{
    std::vector<Drop> drops;
    for (const auto& [key, party] : stage.Members()) {
        if (!key.starts_with("wave") || !key.ends_with("_battle_party_master_id"))
            continue;
        for (int slot = 1; slot <= EnemySlots; ++slot) {
            const std::string uuid = party[fmt::format("enemy_uuid{:02}", slot)].AsText();
            if (uuid.empty() || !kills.contains(uuid))
                continue;
            for (const JsonValue& entry : party[fmt::format("lottery_drop{:02}", slot)].Items()) {
                const int num = entry["item_drop_num"].AsInt();
                if (num > 0)
                    AddDrop(drops, entry["item_master_id"]["item_master_id"].AsText(), num);
            }
        }
    }
    return drops;
}

// Adds what fits under the item limit, and says how many that was.
int GiveWhatFits(CallContext& context, const std::string& item, int num)
{
    const int room = std::max(0, Player::MaxItemCount - context.Caller().ItemCount(item));
    const int kept = std::min(num, room);
    if (kept > 0)
        context.Caller().AddItems(item, kept);
    return kept;
}

// The part over the item limit is counted, not given. An item that the master data lacks is not given.
JsonValue GrantDrops(CallContext& context, const JsonValue& floor, const std::vector<Drop>& drops)
{
    const JsonValue::Array& favoured = floor["enemy_item_drop_list"].Items();
    JsonValue::Array granted;
    for (const Drop& drop : drops) {
        if (!context.Master().Row("MASTER_DATA_OUTGAME_ITEM", "item_master_id", drop.item))
            continue;
        const bool isFavoured = std::ranges::find(favoured, JsonValue(drop.item)) != favoured.end();
        const int bonus = isFavoured ? FloorItemBonus : 0;
        const int num = drop.num + bonus;
        const int kept = GiveWhatFits(context, drop.item, num);
        granted.push_back(JsonValue::Object{
            {"item_master_id", drop.item}, {"num", num}, {"over_num", num - kept}, {"bonus_num", bonus}});
    }
    return granted;
}

// The star lists before and after; a mission achieved for the first time gives its reward.
void GrantMissions(CallContext& context, const Floor& floor, const BattleOutcome& outcome, TowerState& state,
                   JsonValue& report)
{
    const std::string floorId = FloorId(*floor.record);
    report.Set("old_quest_star_list", StarList(context, floor, state));
    for (std::size_t index = 0; index < Missions.size(); ++index) {
        const Mission& mission = Missions[index];
        if (state.IsMissionDone(floorId, index) || !IsAchieved(mission, outcome))
            continue;
        state.SetMissionDone(floorId, index);
        GiveWhatFits(context, std::string(mission.rewardItem), mission.rewardNum);
    }
    report.Set("new_quest_star_list", StarList(context, floor, state));
}

// The money goes to the balance of this login (`user_mixed_data`'s `game_money`).
void GrantFloorMoney(CallContext& context, const JsonValue& report)
{
    JsonValue mixed = context.Caller().Part("user_mixed_data").value_or(JsonValue::Object{});
    mixed.Set("game_money", mixed["game_money"].AsInt64() + report["drop_game_money"].AsInt64());
    context.Caller().SetPart("user_mixed_data", mixed);
}

// A floor's own reward, an item, is given at its first clear, and listed with the drops, which the client adds to the
// player's items as they are listed.
void GrantFirstClear(CallContext& context, const JsonValue& floor, JsonValue& report)
{
    const JsonValue& reward = floor["quest_reward_data"];
    if (reward["mail_attachment_type"].AsText() != "item")
        return;
    const std::string item = reward["mail_attachment_content"].AsText();
    const int num = reward["mail_attachment_num"].AsInt();
    const int kept = GiveWhatFits(context, item, num);
    JsonValue::Array drops = report["drop_item_list"].Items();
    drops.push_back(
        JsonValue::Object{{"item_master_id", item}, {"num", num}, {"over_num", num - kept}, {"bonus_num", 0}});
    report.Set("drop_item_list", std::move(drops));
}

// What the floor gives once a run: at the report that brings the battle's result, or at the end of one that has
// none (a floor of stories only). The mission's rewards are told by the star lists, from which the client takes them.
void GrantFloor(CallContext& context, const Floor& floor, const std::optional<BattleOutcome>& outcome,
                TowerState& state, JsonValue& report)
{
    GrantFloorExp(context, report);
    GrantFloorMoney(context, report);
    if (outcome) {
        report.Set("drop_item_list", GrantDrops(context, *floor.record,
                                                FallenEnemiesDrops(StageBattleReport(*floor.record), outcome->kills)));
        GrantMissions(context, floor, *outcome, state, report);
    }
    if (!state.IsCleared(FloorId(*floor.record)))
        GrantFirstClear(context, *floor.record, report);
}

// Moves the run on. The end of the run (4000, or the start itself for a floor with neither battle nor story) clears
// the floor, which opens the next one. Everything is read and checked before anything changes; a second result of
// the run's battle is refused, as a replayed report would be paid again.
JsonValue ReportFloor(CallContext& context)
{
    const Floor floor = FindFloor(Event(), context.pathIds.at(0));
    TowerState state(context);
    const JsonValue run = state.Run();
    if (!run.IsObject() || run["id"].AsInt() != context.RequiredInt("user_tower_temporary_id") ||
        run["floor"].AsText() != FloorId(*floor.record))
        throw ApiError(NotThisRun, "この階の挑戦ではありません。");
    const JsonValue party = run["party"].IsObject() ? run["party"] : SortieParty(context);
    const int status = context.RequiredInt32("status");
    const bool isPlain = !HasBattle(*floor.record) && !HasStory(*floor.record);
    if (status == StartBattle && !HasBattle(*floor.record))
        throw ApiError(ErrorCode::ValidationCheckError, "この階に戦いはありません。");
    std::optional<BattleOutcome> outcome;
    if (IsSet(context.body["with_battle_result"]) && HasBattle(*floor.record))
        outcome = ReadOutcome(context);
    // A battle is paid once, however often its result is sent.
    if (outcome && run["granted"].AsBool())
        throw ApiError(ResultReported, "この戦いの結果はもう受け取っています。");
    const bool isEnd = status == EndQuest || (status == StartQuest && isPlain);

    JsonValue report = FloorReport(context, *floor.record);
    if (outcome || (isEnd && !run["granted"].AsBool()))
        GrantFloor(context, floor, outcome, state, report);
    if (isEnd) {
        state.Clear(FloorId(*floor.record));
        state.EndRun();
    } else {
        state.SetRunStatus(status);
        if (outcome)
            state.MarkRunGranted();
    }
    state.Store();
    if (status == StartBattle && IsSet(context.body["with_battle_data"]))
        AddBattle(context, *floor.record, party, report);
    return JsonValue::Object{{"tower_event_report", std::move(report)}};
}
SERVER_CALL("PUT", "api/v1/tower/report/{}", Player, ReportFloor);

} // namespace
} // namespace VQX::Testing
