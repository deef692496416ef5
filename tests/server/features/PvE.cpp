// The first league: its standing event (a season with one open term and a character bonus), the opponents that it
// offers each player from the invented rivals, their renewal, the player's records and the rankings.
//
// A test sets the league through the player's part "pve_league": `open` 0 closes it, `season` and `term` number the
// season and its term (term 0: none open), and `season_end_in_minutes`, `term_end_in_minutes`, `bonus_end_in_minutes`
// move the ends from where they usually lie. The player's own state is the part "pve".
#include "engine/base/StableSort.h"
#include "tests/server/features/BattleStartParty.h"
#include "tests/server/features/LeagueBattles.h"
#include "tests/server/features/Rivals.h"
#include "tests/server/features/ServerCall.h"
#include "tests/server/features/StaminaMeter.h"
#include "tests/server/state/MasterData.h"
#include "tests/server/state/Player.h"

#include <algorithm>
#include <fmt/format.h>

namespace VQX::Testing {
namespace {

constexpr std::string_view LeaguePart = "pve_league";
constexpr std::string_view StatePart = "pve";
// Passed as the last argument of each refusal thrown here.
constexpr int Stay = 8; // the error window's close button alone
constexpr int ResetTooSoon = 110001;
constexpr int SeasonOrTermOver = 110003;
constexpr int OpponentNotOffered = 110004;

constexpr int OfferedOpponents = 5;
constexpr int TermNeedPoints = 100;
constexpr int SeasonNeedPoints = 1000;
// Stands in for a term that has no stored points yet; see `TermPoints`.
constexpr int NewPlayerTermPoints = 850;
constexpr int TopListSize = 20;
constexpr int MyListReach = 5;
constexpr double RefreshMinutes = 15;
// A battle costs one point of the league's stamina; a win or a loss moves the term's points.
constexpr int BattleStamina = 1;
// These two are both announced to the client in `StartBattle` and applied in `ReportBattle`, so
// the announced and the applied change agree.
constexpr int WinPoints = 25;
constexpr int LossPoints = 10;
constexpr int ResultWon = 1;
constexpr int ResultLost = 2;
constexpr int PreliminaryMode = 1;
constexpr const char* BattleStage = "BTLBG_01";
constexpr const char* BattleMusic = "06_sys_match";
constexpr int DailyRefreshHour = 4;

constexpr const char* SeasonNames[] = {"灯守演武 春の陣", "灯守演武 夏の陣", "灯守演武 秋の陣", "灯守演武 冬の陣"};
constexpr const char* TermNames[] = {"第一節", "第二節", "第三節", "第四節", "第五節"};

// Where the periods usually end, in minutes from the start of the day: well ahead of any test's clock.
constexpr double SeasonEndMinutes = 20 * 24 * 60;
constexpr double TermEndMinutes = 5 * 24 * 60;
constexpr double BonusEndMinutes = 2 * 24 * 60;
// Negative, as it lies before today's start. `LeagueOf` uses the whole of it for the season and a
// third for the term, so the season began three days ago and the term one day ago.
constexpr double StartedMinutes = -3 * 24 * 60;

// Each row names the same bonus id that `EventRecord` writes into the bonus period beside this
// list. Change the id in both places, or the rows and the period name different bonuses.
constexpr std::string_view BonusSource = R"json([
 {"pve_effect_ovra_master_id": "PVE_BONUS_01", "character_master_id": "OVRA_0001", "effect_kind": 1, "value_mode": 2, "value": 20},
 {"pve_effect_ovra_master_id": "PVE_BONUS_01", "character_master_id": "OVRA_0001", "effect_kind": 103, "value_mode": 2, "value": -15},
 {"pve_effect_ovra_master_id": "PVE_BONUS_01", "character_master_id": "OVRA_0004", "effect_kind": 2, "value_mode": 2, "value": 10},
 {"pve_effect_ovra_master_id": "PVE_BONUS_01", "character_master_id": "OVRA_0006", "effect_kind": 7, "value_mode": 1, "value": 12},
 {"pve_effect_ovra_master_id": "PVE_BONUS_01", "character_master_id": "OVRA_0003", "effect_kind": 5, "value_mode": 1, "value": -8},
 {"pve_effect_ovra_master_id": "PVE_BONUS_01", "character_master_id": "OVRA_0008", "effect_kind": 1, "value_mode": 2, "value": -10},
 {"pve_effect_ovra_master_id": "PVE_BONUS_01", "character_master_id": "OVRA_0005", "effect_kind": 102, "value_mode": 2, "value": 5}
])json";

constexpr const char* GuideTexts[] = {"勝ち続けて級位を上げましょう。", "対戦相手は15分ごとに更新できます。",
                                      "試合ボーナスの灯守を編成すると有利です。"};

// The league as this player sees it now.
struct League {
    bool isOpen = true;
    int season = 1;
    int term = 1; // 0: no term open
    // These are written into the event and term records for the client. Whether a call is refused
    // depends on `isOpen` and the event id, not on these times.
    DateTime start, seasonEnd, termStart, termEnd, bonusStart, bonusEnd;

    // Season 1 gives "PVE_0001". Calls carry this id in their path, and the player's state
    // remembers it for the opponents drawn.
    std::string EventId() const { return fmt::format("PVE_{:04}", season); }
    // Season 1, term 2 gives "PVE_0001_T02". This text is the key of the term's points in the
    // player's state, so a change of format would orphan the points already stored.
    std::string TermId() const { return term == 0 ? "" : fmt::format("PVE_{:04}_T{:02}", season, term); }
    std::string SeasonName() const
    {
        // Names repeat after four seasons: season 5 gives (4 + 4) % 4 = 0, the first name again.
        // Adding the size first keeps the index in range for season 0 too.
        return SeasonNames[(season - 1 + std::size(SeasonNames)) % std::size(SeasonNames)];
    }
    // Term 0 is handled before the index is built, and `LeagueOf` lets no negative term through,
    // so `term - 1` does not fall below 0. Term 6 wraps round to the first name.
    std::string TermName() const { return term == 0 ? "" : TermNames[(term - 1) % std::size(TermNames)]; }
};

DateTime StartOfDay(DateTime now)
{
    return now - now.TimeOfDay();
}

// Builds the league anew on each call from the player's settings and the clock; nothing is stored.
// It never refuses, so calls that must also answer for a closed league use it directly, and the
// others go through `OpenLeague`.
League LeagueOf(const CallContext& context)
{
    const JsonValue set = context.Caller().Part(LeaguePart).value_or(JsonValue::Object{});
    // The periods hang on the start of the day rather than on the present moment, so they stay put
    // through a day and calls made at different hours report the same times.
    const DateTime day = StartOfDay(context.now);
    League league;
    league.isOpen = set["open"].AsInt(1) != 0;
    // Seasons count from 1 and terms from 0, so a lower setting is raised to that floor.
    league.season = std::max(1, set["season"].AsInt(1));
    league.term = std::max(0, set["term"].AsInt(1));
    league.start = day.AddMinutes(StartedMinutes);
    // The setting counts from midnight, not from now: 90 puts the end at half past one today, and
    // a negative number puts it on an earlier day.
    league.seasonEnd = day.AddMinutes(set["season_end_in_minutes"].AsDouble(SeasonEndMinutes));
    // -4320 / 3 is -1440 minutes, one day before today's start.
    league.termStart = day.AddMinutes(StartedMinutes / 3);
    league.termEnd = day.AddMinutes(set["term_end_in_minutes"].AsDouble(TermEndMinutes));
    league.bonusStart = league.termStart;
    league.bonusEnd = day.AddMinutes(set["bonus_end_in_minutes"].AsDouble(BonusEndMinutes));
    return league;
}

// The open event, or a refusal for a call that names another one.
League OpenLeague(const CallContext& context)
{
    League league = LeagueOf(context);
    const std::string asked = context.pathIds.empty() ? "" : context.pathIds.front();
    // A call without an id in its path passes this check as long as the league is open. With
    // season 2 set, a call that still names "PVE_0001" is refused, just as when the league is
    // closed.
    if (!league.isOpen || (!asked.empty() && asked != league.EventId()))
        throw ApiError(SeasonOrTermOver, "開催期間が終了しました。", Stay);
    return league;
}

JsonValue TermRecord(const League& league)
{
    return JsonValue::Object{{"pve_term_master_id", league.TermId()}, {"pve_event_master_id", league.EventId()},
                             {"pve_term_name", league.TermName()},    {"need_pve_point", TermNeedPoints},
                             {"pve_term_times", league.term},         {"start_date", league.termStart.ToString()},
                             {"end_date", league.termEnd.ToString()}};
}

JsonValue EventRecord(const CallContext& context, const League& league)
{
    JsonValue::Array guides;
    for (const char* text : GuideTexts)
        guides.push_back(JsonValue::Object{{"text", text}});
    const std::string bonusId = "PVE_BONUS_01";
    return JsonValue::Object{{"pve_event_master_id", league.EventId()},
                             {"pve_event_name", league.SeasonName()},
                             {"pve_type", "Constant"},
                             {"need_pve_point", SeasonNeedPoints},
                             {"start_date", league.start.ToString()},
                             {"end_date", league.seasonEnd.ToString()},
                             {"url_master_id", "PVE_RULE"},
                             {"reward_url_master_id", "PVE_REWARD"},
                             {"use_num", context.Caller().Part(StatePart).value_or(JsonValue())["recoveries"].AsInt(0)},
                             {"pve_effect_ovra_list", JsonValue::Parse(BonusSource).value_or(JsonValue::Array{})},
                             {"pve_bonus_ovra_data", JsonValue::Object{{"pve_event_master_id", league.EventId()},
                                                                       {"pve_effect_ovra_master_id", bonusId},
                                                                       {"start_date", league.bonusStart.ToString()},
                                                                       {"end_date", league.bonusEnd.ToString()}}},
                             {"open_term_data", TermRecord(league)},
                             {"guide_text_list", std::move(guides)},
                             {"ranking_condition_text", "師範以上の級位は、節の順位で決まります。"}};
}

// --- The player's state ---

JsonValue State(const CallContext& context)
{
    // A player without stored state gets an empty object, so the readers below rely on defaults.
    // `DrawOpponents` and `ReportBattle` set their keys in the whole object and store all of it,
    // which keeps the keys that they do not touch.
    return context.Caller().Part(StatePart).value_or(JsonValue::Object{});
}

int TermPoints(const JsonValue& state, const std::string& termId)
{
    // A missing entry differs from a stored 0: a term without a reported battle counts as 850,
    // while a player who has lost down to 0 stays at 0.
    const JsonValue* points = state["term_points"].Find(termId);
    return points ? points->AsInt() : NewPlayerTermPoints;
}

// The rivals whose strength lies nearest the player's, a window that moves with each draw.
std::vector<const Rivals::Rival*> Draw(int points, int drawNumber)
{
    // There must be at least one rival, because the window below is used as a divisor.
    const auto& rivals = Rivals::All();
    std::vector<const Rivals::Rival*> near;
    for (const Rivals::Rival& rival : rivals)
        near.push_back(&rival);
    // `strength / 9` puts a rival on the scale of the term's points: strength 7650 counts as 850.
    // `Opponent` and the term ranking use the same divisor, so the three have to change together.
    // The stable sort keeps equally near rivals in their listed order, which makes a draw
    // repeatable for the same points and draw number.
    StableSort(near, [points](const Rivals::Rival* left, const Rivals::Rival* right) {
        return std::abs(left->strength / 9 - points) < std::abs(right->strength / 9 - points);
    });
    // The fifteen nearest rivals, or all of them when there are fewer.
    const std::size_t window = std::min<std::size_t>(near.size(), OfferedOpponents * 3);
    std::vector<const Rivals::Rival*> drawn;
    // Picks lie three apart and each draw starts two further on. With a window of 15, draw 0 takes
    // 0, 3, 6, 9, 12, draw 1 takes 2, 5, 8, 11, 14, and draw 2 takes 4, 7, 10, 13, 1. Five picks
    // at this distance span 12 places, so a window of 13 or more gives no rival twice in one draw.
    for (int pick = 0; pick < OfferedOpponents; ++pick)
        drawn.push_back(near[(static_cast<std::size_t>(drawNumber) * 2 + pick * 3) % window]);
    return drawn;
}

std::string GradeOf(const MasterData& master, int points)
{
    // The answer when no row's need is met.
    std::string grade = "Bigginer_3";
    // The loop runs to the end and the last row that fits wins, so the rows must stand in
    // ascending order of the points they need.
    for (const JsonValue& row : master.Rows("MASTER_DATA_PVE_RANK")) {
        // The top grades are reached by place, not by points.
        if (row["promotion_ranking"].AsInt() == 0 && row["promotion_need_point"].AsInt() <= points)
            grade = row["pve_rank_id"].AsText();
    }
    return grade;
}

// What the next grade needs, or the points themselves at the top.
int NextGradePoints(const MasterData& master, int points)
{
    // Returns the first row above the points, which is the nearest one only if the rows ascend. As
    // the result is never below `points`, `Standing` gets a remainder of 0 at the top.
    for (const JsonValue& row : master.Rows("MASTER_DATA_PVE_RANK")) {
        if (row["promotion_need_point"].AsInt() > points)
            return row["promotion_need_point"].AsInt();
    }
    return points;
}

// `opponentId` is the number of the offer, not the rival's user id. The client sends it back to
// `StartBattle` as `user_pve_opponent_id`; the rival's own id goes out inside the user data.
JsonValue Opponent(const CallContext& context, const Rivals::Rival& rival, int opponentId, int result,
                   const std::string& created, const League& league)
{
    const int points = rival.strength / 9;
    return JsonValue::Object{
        {"user_pve_opponent_id", opponentId},
        {"pve_event_master_id", league.EventId()},
        {"battle_result_status", result},
        {"created", created},
        {"opponent_battle_data",
         JsonValue::Object{{"user_battle_data", Rivals::WrittenParty(context.Master(), rival)}}},
        {"opponent_user_data",
         JsonValue::Object{{"user_mixed_data", Rivals::MixedData(context.Master(), rival)},
                           {"user_pvp_data", JsonValue::Object{{"user_id", rival.userId},
                                                               {"pvp_league_id", GradeOf(context.Master(), points)},
                                                               {"pvp_point", points}}}}}};
}

// Draws a new set of opponents and remembers when. The first set of a player has been fought in part.
JsonValue DrawOpponents(const CallContext& context, JsonValue state, const League& league)
{
    // Counts the draws made so far. It shifts the window in `Draw`, and 0 marks the player's first
    // set.
    const int drawNumber = state["draws"].AsInt(0);
    const bool isFirst = drawNumber == 0;
    // Numbers run on across draws: the first set gets 1 to 5, the next 6 to 10. An id from a
    // replaced set therefore matches no offer of the new one, instead of pointing at a different
    // rival.
    int nextId = state["next_opponent_id"].AsInt(1);
    const std::string created = context.now.ToString();
    JsonValue::Array offered;
    int place = 0;
    for (const Rivals::Rival* rival : Draw(TermPoints(state, league.TermId()), drawNumber)) {
        // In the first set, place 0 becomes 1 (`ResultWon`), place 1 becomes 2 (`ResultLost`), and
        // the other three stay 0, not yet fought. Later sets are all 0.
        const int result = isFirst && place < 2 ? place + 1 : 0; // won against one, lost against another
        offered.push_back(JsonValue::Object{{"opponent_id", nextId++}, {"rival", rival->userId}, {"result", result}});
        ++place;
    }
    state.Set("opponents", std::move(offered));
    state.Set("next_opponent_id", nextId);
    state.Set("draws", drawNumber + 1);
    state.Set("created", created);
    // `MayRenew` measures from this time, so a set drawn by `MatchedOpponents` starts the wait
    // just as a renewal does.
    state.Set("last_reload_time", created);
    // The event and the term say what the set was drawn for. `MatchedOpponents` compares both ids,
    // `MayRenew` compares the term's number, and `ReportBattle` takes from here the term whose
    // points it moves.
    state.Set("event", league.EventId());
    state.Set("term", league.TermId());
    state.Set("term_times", league.term);
    // Stored here and also returned, so callers go on with the returned state rather than the one
    // they passed in.
    context.Caller().SetPart(StatePart, state);
    return state;
}

JsonValue::Array OfferedRecords(const CallContext& context, const JsonValue& state, const League& league)
{
    JsonValue::Array records;
    for (const JsonValue& offer : state["opponents"].Items()) {
        // An offer keeps just the rival's id, and the rest is looked up again for each reply. An
        // offer whose rival is not found is left out, so the list can be shorter than the stored
        // one.
        if (const Rivals::Rival* rival = Rivals::Find(offer["rival"].AsInt64()))
            records.push_back(Opponent(context, *rival, offer["opponent_id"].AsInt(), offer["result"].AsInt(),
                                       state["created"].AsText(), league));
    }
    return records;
}

// The renewal rule of the opponent list: a quarter of an hour, a day, the daily boundary at four, or another term.
bool MayRenew(const JsonValue& state, const League& league, DateTime now)
{
    const std::string lastText = state["last_reload_time"].AsText();
    // Without an open term a renewal is allowed at once. The default -1 equals no term number, so
    // a state that lacks the number also counts as another term.
    if (lastText.empty() || league.term == 0 || state["term_times"].AsInt(-1) != league.term)
        return true;
    const DateTime last = DateTime::ParseOrMin(lastText);
    // The wait must be exceeded, not just reached: after a draw at 10:00, a call at exactly 10:15
    // is still too soon. The boundary at four cuts the wait short: after a draw at 03:50, a call
    // at 04:00 is allowed after ten minutes.
    return last.AddMinutes(RefreshMinutes) < now || last.AddDays(1) < now ||
           (last.Hour() < DailyRefreshHour && now.Hour() >= DailyRefreshHour);
}

JsonValue OpenEvents(CallContext& context)
{
    // Uses `LeagueOf`, so a closed league yields an empty event list along with the stamina, not a
    // refusal.
    const League league = LeagueOf(context);
    JsonValue::Array events;
    if (league.isOpen)
        events.push_back(EventRecord(context, league));
    return JsonValue::Object{{"open_pve_event_list", std::move(events)},
                             {"user_stamina_pve", StaminaMeter::Record(context, StaminaMeter::League)}};
}
SERVER_CALL("GET", "api/v1/pve/open", Player, OpenEvents);

JsonValue MatchedOpponents(CallContext& context)
{
    const League league = OpenLeague(context);
    JsonValue state = State(context);
    // Draws when the player has no opponents yet or when the stored ones belong to another season
    // or term; otherwise the stored set is shown again, however old it is. This GET can therefore
    // write the player's state, and a second call in the same term returns the same opponents.
    if (state["event"].AsText() != league.EventId() || state["term"].AsText() != league.TermId() ||
        state["opponents"].Items().empty())
        state = DrawOpponents(context, std::move(state), league);
    return JsonValue::Object{{"match_pve_opponent_list", OfferedRecords(context, state, league)},
                             {"last_reload_time", state["last_reload_time"].AsText()}};
}
SERVER_CALL("GET", "api/v1/pve/match/{}", Player, MatchedOpponents);

JsonValue RenewOpponents(CallContext& context)
{
    const League league = OpenLeague(context);
    JsonValue state = State(context);
    // Checked before the draw, so a refused renewal leaves the opponents, their results and the
    // draw number as they were.
    if (!MayRenew(state, league, context.now))
        throw ApiError(ResetTooSoon, "対戦相手はまだ更新できません。", Stay);
    state = DrawOpponents(context, std::move(state), league);
    return JsonValue::Object{{"reset_pve_opponent_list", OfferedRecords(context, state, league)}};
}
SERVER_CALL("POST", "api/v1/pve/reset/{}", Player, RenewOpponents);

JsonValue Standing(const CallContext& context, const League& league, const std::string& termId, int points)
{
    const MasterData& master = context.Master();
    // If the points are 850 and the next grade needs 900, `next_pve_point` is 900 and
    // `remainin_pve_point` is 50.
    const int next = NextGradePoints(master, points);
    return JsonValue::Object{{"pve_event_master_id", league.EventId()},
                             {"pve_term_master_id", termId},
                             {"pvp_league_id", GradeOf(master, points)},
                             {"user_id", context.Caller().Id()},
                             {"pvp_point", points},
                             {"pve_total_point", points},
                             {"next_pve_point", next},
                             {"remainin_pve_point", std::max(0, next - points)}};
}

// The season's record and one for each term so far.
JsonValue MyRecords(CallContext& context)
{
    const League league = LeagueOf(context);
    JsonValue::Array records;
    if (!league.isOpen)
        return JsonValue::Object{{"user_pve_vod_list", std::move(records)}};
    const JsonValue state = State(context);
    int seasonPoints = 0;
    // With no term open the loop does not run, and the reply holds the season's record alone, with
    // 0 points.
    for (int term = 1; term <= league.term; ++term) {
        // A copy with another term number, made so that `TermId` builds that term's key.
        League past = league;
        past.term = term;
        // The current term falls back to the starting 850, a past one to 0. In term 2 with nothing
        // stored, the terms count 0 and 850, and the season 850.
        const int points =
            term == league.term ? TermPoints(state, past.TermId()) : state["term_points"][past.TermId()].AsInt(0);
        seasonPoints += points;
        records.push_back(Standing(context, league, past.TermId(), points));
    }
    // The season's record has to come first, since `Rankings` reads the season's points from index
    // 0. It goes in last because its sum is known only after the loop.
    records.insert(records.begin(), Standing(context, league, "", seasonPoints));
    return JsonValue::Object{{"user_pve_vod_list", std::move(records)}};
}
SERVER_CALL("GET", "api/v1/my/pve", Player, MyRecords);

// --- Rankings ---

struct Entry {
    std::int64_t userId = 0;
    std::string name;
    // For a rival, the strength divided by the ranking's divisor; for the player, the points
    // handed to `Ranking`.
    int points = 0;
    int rank = 0;
    std::string card;
    int level = 0;
    std::string firstTitle;
    std::string secondTitle;
    int power = 0;
};

// `place` counts from 1 here, while the loop in `Ranking` counts from 0 and adds one.
JsonValue RankingRow(const MasterData& master, const Entry& entry, int place, const std::string& modified)
{
    return JsonValue::Object{{"user_id", entry.userId},
                             {"user_name", entry.name},
                             {"user_rank", entry.rank},
                             {"card_master_id", entry.card},
                             {"card_level", entry.level},
                             {"title_master_id01", entry.firstTitle},
                             {"title_master_id02", entry.secondTitle},
                             {"ranking", place},
                             {"pve_point", entry.points},
                             {"pve_rank_id", GradeOf(master, entry.points)},
                             {"matching_base_combat_power", entry.power},
                             {"modified", modified}};
}

// The rivals and the player, the most points first; a tie puts the player last.
JsonValue Ranking(const CallContext& context, int playerPoints, int divisor)
{
    // Rivals and the player share one entry type so that a single sort can place them together.
    // The points come in as an argument, so a caller can ask for the place that other points would
    // give, as `TermPlace` does.
    std::vector<Entry> entries;
    // The divisor sets the scale: strength 7650 counts as 850 in the term ranking (9) and as 2550
    // in the season ranking (3).
    for (const Rivals::Rival& rival : Rivals::All())
        entries.push_back({rival.userId, rival.name, rival.strength / divisor, rival.rank, rival.leaderCard,
                           rival.leaderLevel, rival.firstTitle, rival.secondTitle,
                           Rivals::CombatPower(context.Master(), rival)});
    const JsonValue mixed = context.Caller().Part("user_mixed_data").value_or(JsonValue());
    const OwnRankedParty party = RankedPartyOfPlayer(context);
    // The player has to be appended after the rivals. The stable sort below keeps this order among
    // equal points, which is what puts the player last in a tie.
    entries.push_back({context.Caller().Id(), mixed["user_name"].AsText(), playerPoints, mixed["rank"].AsInt(1),
                       party.leaderCard, party.leaderLevel, "", "", party.power});
    StableSort(entries, [](const Entry& left, const Entry& right) { return left.points > right.points; });

    // The start of the current hour: at 14:37 the rows say 14:00.
    const std::string modified = StartOfDay(context.now).AddHours(context.now.Hour()).ToString();
    // Always finds an entry, as the player was added above. The search goes by id, so a rival must
    // not share the player's id.
    const auto player = std::ranges::find(entries, context.Caller().Id(), &Entry::userId);
    const int playerPlace = static_cast<int>(player - entries.begin());
    JsonValue::Array top, mine;
    for (int place = 0; place < static_cast<int>(entries.size()); ++place) {
        const JsonValue row = RankingRow(context.Master(), entries[place], place + 1, modified);
        if (place < TopListSize)
            top.push_back(row);
        // Up to five rows on either side of the player and the player's own. In 22nd place the
        // list runs from 17 to 27 if there are that many entries; in first place it has at most
        // six rows. Both lists can hold the same row.
        if (std::abs(place - playerPlace) <= MyListReach)
            mine.push_back(row);
    }
    return JsonValue::Object{{"top_list", std::move(top)}, {"my_list", std::move(mine)}};
}

JsonValue Period(const CallContext& context, int termPoints, int seasonPoints)
{
    return JsonValue::Object{{"pve_term_data", JsonValue::Object{{"need_pve_point", TermNeedPoints}}},
                             {"pve_term_ranking", Ranking(context, termPoints, 9)},
                             {"pve_event_data", JsonValue::Object{{"need_pve_point", SeasonNeedPoints}}},
                             {"pve_event_ranking", Ranking(context, seasonPoints, 3)}};
}

JsonValue Rankings(CallContext& context)
{
    const League league = OpenLeague(context);
    const JsonValue state = State(context);
    const int termPoints = TermPoints(state, league.TermId());
    const JsonValue records = MyRecords(context);
    // Index 0 is the season's record, which `MyRecords` puts in front. `OpenLeague` has already
    // refused a closed league, so the list is not empty here.
    const int seasonPoints = records["user_pve_vod_list"][0]["pvp_point"].AsInt(termPoints);
    League previous = league;
    // In term 1 there is no earlier term, and term 1 itself is used.
    previous.term = std::max(1, league.term - 1);
    const int previousPoints = state["term_points"][previous.TermId()].AsInt(0);
    // The old season points are the total without the current term: with 900 stored for term 1 and
    // nothing for term 2, the season has 1750 and the old ranking uses 900.
    return JsonValue::Object{
        {"pve_ranking_list", JsonValue::Object{{"now", Period(context, termPoints, seasonPoints)},
                                               {"old", Period(context, previousPoints, seasonPoints - termPoints)}}}};
}
SERVER_CALL("GET", "api/v1/pve/ranking/{}", Player, Rankings);

// --- Battles ---

// The player's place among the rivals by the term's points, as the term ranking counts it.
int TermPlace(const CallContext& context, int points)
{
    // Must use the divisor of the term ranking, or the place would differ from the one shown
    // there. Searching `my_list` is enough, because the player's own row is always within its
    // reach.
    const JsonValue ranking = Ranking(context, points, 9);
    for (const JsonValue& row : ranking["my_list"].Items())
        if (row["user_id"].AsInt64() == context.Caller().Id())
            return row["ranking"].AsInt();
    return 0;
}

// The pointer leads into the caller's array and holds only until that array is changed, moved or
// destroyed. Null means that no offer has this number.
JsonValue* OfferOf(JsonValue::Array& offers, int opponentId)
{
    const auto found = std::ranges::find_if(
        offers, [opponentId](const JsonValue& offer) { return offer["opponent_id"].AsInt() == opponentId; });
    return found == offers.end() ? nullptr : &*found;
}

// A battle against an offered opponent not yet fought: it takes its stamina, and the party that the party screen
// sent off fights the rival's stored party.
JsonValue StartBattle(CallContext& context)
{
    const League league = OpenLeague(context);
    // Read but not changed here: the offer stays unfought until `ReportBattle` marks it.
    JsonValue state = State(context);
    const int opponentId = context.RequiredInt32("user_pve_opponent_id");
    JsonValue::Array offers = state["opponents"].Items();
    // Offers drawn for another season do not count, even if the number matches.
    const JsonValue* offer = state["event"].AsText() == league.EventId() ? OfferOf(offers, opponentId) : nullptr;
    const Rivals::Rival* rival = offer ? Rivals::Find((*offer)["rival"].AsInt64()) : nullptr;
    // Refuses an unknown number, an offer whose rival is not found and one already fought, which
    // includes the first two of a player's first set. `offer` is not null once `rival` is set, so
    // it can be dereferenced here.
    if (!rival || (*offer)["result"].AsInt() != 0)
        throw ApiError(OpponentNotOffered, "その対戦相手とは戦えません。", Stay);
    // Spent after the checks above, so an opponent that is refused costs no stamina.
    StaminaMeter::Spend(context, StaminaMeter::League, BattleStamina);
    const JsonValue party = SortieParty(context);
    // Two ids with different meanings: `opponentId` is the rival's user id, while `targetNo` is
    // the number of the offer. `ReportBattle` finds the offer by `targetNo`.
    LeagueBattles::Open(context, {.league = LeagueBattles::League::First,
                                  .eventId = league.EventId(),
                                  .opponentId = rival->userId,
                                  .targetNo = opponentId});
    const JsonValue series =
        JsonValue::Object{{"pve_series_master_id", league.TermId()},
                          {"win_point", WinPoints},
                          {"lose_point", LossPoints},
                          {"pve_rank_id", GradeOf(context.Master(), TermPoints(state, league.TermId()))}};
    JsonValue match;
    match.Set("user_battle_data", ObjectOf("user_battle_data", BattleParty(context, party)));
    match.Set("opponent_battle_data", ObjectOf("user_battle_data", Rivals::WrittenParty(context.Master(), *rival)));
    match.Set("pve_series_list", JsonValue::Array{series});
    match.Set("common_bonus_ovra_list", JsonValue::Array{});
    match.Set("battle_stage_master_id", BattleStage);
    match.Set("battle_bgm_id", BattleMusic);
    return ObjectOf("match_pve_opponent_list", std::move(match));
}
SERVER_CALL("PUT", "api/v1/pve/battle/{}", Player, StartBattle);

// A reported battle moves the term's points, marks the opponent fought, and answers as the league page shows it.
JsonValue ReportBattle(CallContext& context, const LeagueBattles::Battle& battle, bool isWin)
{
    JsonValue state = State(context);
    // Taken from the stored state and not from the league as it stands now. A battle reported
    // after the term has changed still moves the points of the term its opponent was drawn in,
    // unless a new set has been drawn meanwhile.
    const std::string termId = state["term"].AsText();
    const int before = TermPoints(state, termId);
    // From 850 a win leads to 875 and a loss to 840. Points stop at 0, so a loss at 4 takes only
    // 4.
    const int after = isWin ? before + WinPoints : std::max(0, before - LossPoints);
    const int placeBefore = TermPlace(context, before);
    // The first report finds no object and starts one. Later reports keep the other terms' points,
    // which `MyRecords` adds up for the season.
    JsonValue points = state["term_points"].IsObject() ? state["term_points"] : JsonValue::Object{};
    points.Set(termId, after);
    state.Set("term_points", points);
    JsonValue::Array offers = state["opponents"].Items();
    // Finds nothing if the set was renewed after the battle began; the points still count then.
    // The result is written through the pointer, so this has to come before `offers` is moved back
    // into the state.
    if (JsonValue* offer = OfferOf(offers, battle.targetNo))
        offer->Set("result", isWin ? ResultWon : ResultLost);
    state.Set("opponents", std::move(offers));
    context.Caller().SetPart(StatePart, state);

    const std::string gradeBefore = GradeOf(context.Master(), before);
    const std::string gradeAfter = GradeOf(context.Master(), after);
    // 1 for a rise, -1 for a fall, 0 if the grade stays the same. Comparing the points gives the
    // direction, since the grade ids alone do not tell which is higher. A loss at 0 points changes
    // nothing and gives 0.
    const int change = after > before && gradeAfter != gradeBefore   ? 1
                       : after < before && gradeAfter != gradeBefore ? -1
                                                                     : 0;
    // The league fields hold grades, while the rank fields hold places in the term ranking, where
    // a lower number is better.
    return JsonValue::Object{{"pvp_battle_result", JsonValue::Object{{"mode", PreliminaryMode},
                                                                     {"before_point", before},
                                                                     {"after_point", after},
                                                                     {"league_change", change},
                                                                     {"before_league", gradeBefore},
                                                                     {"after_league", gradeAfter},
                                                                     {"before_rank", placeBefore},
                                                                     {"after_rank", TermPlace(context, after)}}}};
}

// The initialiser hands `ReportBattle` to `LeagueBattles` during static initialisation, so no
// other code has to call it by name. The constant exists to make that call run, and its value is
// not read here.
[[maybe_unused]] const bool reportsFirstLeague = LeagueBattles::SetFirstLeagueReporter(ReportBattle);

} // namespace
} // namespace VQX::Testing
