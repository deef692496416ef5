// The second league: a season of a qualifying stage and a main battle, fought against three offered invented players
// at a time, with points that set the player's grade, a ranking among the invented players, a battle history, and
// the one report that battles of both leagues send.
#include "engine/base/StableSort.h"
#include "tests/server/features/BattleStartParty.h"
#include "tests/server/features/LeagueBattles.h"
#include "tests/server/features/Rivals.h"
#include "tests/server/features/ServerCall.h"
#include "tests/server/state/MasterData.h"
#include "tests/server/state/Player.h"
#include "tests/server/store/Database.h"

#include <algorithm>
#include <cstdlib>

#include <fmt/format.h>

namespace VQX::Testing {
namespace {

// The part of the player's stored data that holds the whole Standing record. Every load and store
// of it here goes through this name.
constexpr std::string_view LeaguePart = "pvp_league";
constexpr const char* SeasonId = "PVP_0001";
constexpr const char* RuleUrlId = "PVP_RULE";
constexpr const char* RewardUrlId = "PVP_REWARD";
constexpr const char* BattleStage = "BTLBG_01";
constexpr const char* BattleMusic = "06_sys_match";
// A test may give the battles another limit as the player's `turn_limit`.
constexpr int TurnLimit = 8;

// Sent to the client as "mode". Season::Mode picks between the two by the end of the qualifying
// stage.
constexpr int ModeQualifying = 1;
constexpr int ModeMainBattle = 2;
constexpr int Opponents = 3;
// The closest rivals by points, among which the offers turn.
constexpr int OfferPool = 12;
// With four free refreshes and ten in all, the fifth to the tenth cost 50 each, so a day's
// refreshes come to 300 at most.
constexpr int FreeRefreshes = 4;
constexpr int RefreshLimit = 10;
constexpr int PaidRefreshCost = 50;
constexpr int RefreshHour = 4;
// A win adds more than a loss takes away, and a loss stops at zero: from 5 points a loss leads to
// 0, not to -5.
constexpr int WinPoints = 30;
constexpr int LossPoints = 10;
constexpr int HistoryLength = 20;
constexpr int RankingRows = 50;
// Counts the player's own row. Halved as an integer it gives two places on either side.
constexpr int OwnRows = 5;

// The season's stages in days from its schedule's origin, which is the clock unless a test fixes it.
constexpr double SeasonStartDays = -7;
// Seven days before the origin to three after it make a qualifying stage of ten days; the main
// battle takes the seven days that remain.
constexpr double QualifyingEndDays = 3;
constexpr double SeasonEndDays = 10;
// The season before ended a day before this one began; the sample player finished it mid-table.
constexpr double PreviousEndDays = -1;
constexpr int SamplePreviousPoints = 4200;

// The server's codes for the league's refusals.
constexpr int OutOfSeason = 160001;
constexpr int RefreshesSpent = 160002;
constexpr int BattleNotOpen = 160003;

constexpr int StatusRanked = 1;
constexpr int StatusNoData = 2;
// The numbers are stored in the table's result column. The queries write the open state as a plain
// 0, which is also the column's default, so this value cannot change alone.
constexpr int ResultOpen = 0;
constexpr int ResultWin = 1;
constexpr int ResultLose = 2;

// One table serves both leagues, told apart by the league column. A row is inserted when a battle
// starts and given its result when it is reported. The ids are made by AUTOINCREMENT, which starts
// at 1 and does not reuse them, so 0 is free to mean a report without an id.
SERVER_SCHEMA(league_battles,
              {"CREATE TABLE league_battles (log_id INTEGER PRIMARY KEY AUTOINCREMENT, player_id INTEGER NOT NULL, "
               "league INTEGER NOT NULL, event_id TEXT NOT NULL, opponent_id INTEGER NOT NULL, target_no INTEGER "
               "NOT NULL, result INTEGER NOT NULL DEFAULT 0, my_power INTEGER NOT NULL DEFAULT 0, opponent_power "
               "INTEGER NOT NULL DEFAULT 0, modified TEXT NOT NULL DEFAULT '')",
               "CREATE INDEX league_battles_player ON league_battles (player_id, league, result)",
               // The history reads the latest of the player's battles; by the index of results it read and sorted every
               // battle that the player had ever reported, a longer task with each.
               "CREATE INDEX league_battles_in_order ON league_battles (player_id, league, log_id)"});

// The function that finishes a first-league battle, empty until SetFirstLeagueReporter fills it.
// As a static inside a function it is built on first use, so it can be set during another unit's
// static initialisation, whatever the order.
LeagueBattles::Reporter& FirstLeagueReporter()
{
    static LeagueBattles::Reporter reporter;
    return reporter;
}

// The player's share, stored as the member names say.
struct Standing {
    // Everything the league keeps for one player: points, battles, refreshes of the day, offers,
    // the draw counter and the shown leader. A test may add its own schedule, turn limit or
    // previous season. A new player's record is an empty object, so readers must cope with missing
    // keys.
    JsonValue record;

    // The three counts are stored as "point", "battle_num" and "play_num"; the last is the day's
    // refreshes and not battles played.
    int Points() const { return record["point"].AsInt(); }
    int Battles() const { return record["battle_num"].AsInt(); }
    int Refreshes() const { return record["play_num"].AsInt(); }
};

// Gives a value of its own. Changes to it stay in memory until StoreStanding writes them back, and
// a player without a record gets an empty one.
Standing LoadStanding(const CallContext& context)
{
    return {context.Caller().Part(LeaguePart).value_or(JsonValue::Object{})};
}

// Passes on the whole record, not the changed keys, so a Standing should be loaded, changed and
// stored within one call, not kept across others.
void StoreStanding(const CallContext& context, const Standing& standing)
{
    context.Caller().SetPart(LeaguePart, standing.record);
}

// Without a fixed origin the schedule moves along with the clock: the season is then seven days
// old at each call and in its qualifying stage. Reaching the main battle or the season's end takes
// a "schedule_from" text.
DateTime ScheduleFrom(const CallContext& context, const Standing& standing)
{
    const JsonValue& from = standing.record["schedule_from"];
    return from.IsText() ? DateTime::ParseOrMin(from.AsText()) : context.now;
}

// The two stages share one boundary: the moment the qualifying stage ends is the moment the main
// battle starts.
struct Season {
    DateTime start;
    DateTime qualifyingEnd;
    DateTime end;

    // Looks at that boundary alone, so it also answers for times outside the season. Whether the
    // league is played at all is for IsOpen to say.
    int Mode(DateTime now) const { return now < qualifyingEnd ? ModeQualifying : ModeMainBattle; }
    // The start belongs to the season and the end does not.
    bool IsOpen(DateTime now) const { return start <= now && now < end; }
};

// Turns the origin into dates. An origin of 15 January gives a season from 8 to 25 January, with
// the main battle from the 18th, each at the origin's time of day.
Season SeasonOf(const CallContext& context, const Standing& standing)
{
    const DateTime from = ScheduleFrom(context, standing);
    return {from.AddDays(SeasonStartDays), from.AddDays(QualifyingEndDays), from.AddDays(SeasonEndDays)};
}

// The day of refreshes begins at four in the morning.
std::string RefreshDay(DateTime now)
{
    // Moving the time back four hours lets the calendar date do the work: 03:59 on the 15th
    // becomes 23:59 on the 14th and still counts for the day before, while 04:00 becomes midnight
    // on the 15th.
    return now.AddHours(-RefreshHour).ToString("yyyy-MM-dd");
}

// A new day gives back the refreshes.
void TurnRefreshDay(const CallContext& context, Standing& standing)
{
    // A record without a day differs from today as well, so a new player starts at 0 by the same
    // path. The change is made in memory only, and the caller has to store it.
    const std::string today = RefreshDay(context.now);
    if (standing.record["play_day"].AsText() != today) {
        standing.record.Set("play_day", today);
        standing.record.Set("play_num", 0);
    }
}

// The price of the next refresh, judged by those already used: at 3 used the fourth is free, at 4
// used the fifth costs 50. It must be asked before the count is raised.
int RefreshCost(const Standing& standing)
{
    return standing.Refreshes() < FreeRefreshes ? 0 : PaidRefreshCost;
}

// Each rival's points in the league: the strongest lead the ranking.
int RivalPoints(const Rivals::Rival& rival)
{
    // Nine tenths of the strength in whole numbers. The multiplication comes first, so that little
    // is lost: 5001 gives 45009 / 10 = 4500.
    return rival.strength * 9 / 10;
}

// In the season before, neighbours finished a little apart from where they stand now, some ahead of the one above.
int PreviousRivalPoints(const Rivals::Rival& rival)
{
    // The shift depends on the rival's place alone, so the past ranking stays the same at each
    // call. The factor runs from -2 to 2: place 2 gives 14 % 5 - 2 = 2 and 300 points more, place
    // 3 gives 21 % 5 - 2 = -1 and 150 fewer.
    constexpr int Wobble = 150;
    return RivalPoints(rival) + (rival.place * 7 % 5 - 2) * Wobble;
}

using RivalScore = int (*)(const Rivals::Rival&);

struct Entry {
    std::int64_t userId = 0;
    // Points into the list of rivals and owns nothing. RankingRow tells the player's entry from a
    // rival's by its being null.
    const Rivals::Rival* rival = nullptr; // none for the player
    int points = 0;
};

// The rivals and the player, the most points first; a tie puts the player last. The player stands in it once the
// first battle has been fought.
std::vector<Entry> Table(int playerPoints, std::int64_t playerId, bool withPlayer, RivalScore score = RivalPoints)
{
    // The entries keep pointers to the elements of Rivals::All(), so this relies on that list
    // outliving the table. The score function decides whether the table is this season's or the
    // one before.
    std::vector<Entry> entries;
    for (const Rivals::Rival& rival : Rivals::All())
        entries.push_back({rival.userId, &rival, score(rival)});
    if (withPlayer)
        entries.push_back({playerId, nullptr, playerPoints});
    // Equal points keep the order of insertion, which is what puts the player, added last, behind
    // rivals with the same sum. A sort that is not stable would let tied places change.
    StableSort(entries, [](const Entry& left, const Entry& right) { return left.points > right.points; });
    return entries;
}

// Counts from 1, and gives 0 for someone who is not in the table. GradeRow and the replies read
// that 0 as having no place.
int PlaceOf(const std::vector<Entry>& entries, std::int64_t userId)
{
    const auto found = std::ranges::find(entries, userId, &Entry::userId);
    return found == entries.end() ? 0 : static_cast<int>(found - entries.begin()) + 1;
}

// The grade that points and a place reach: the highest whose points are met and whose place, where it asks one, is.
const JsonValue& GradeRow(const MasterData& master, int points, int place)
{
    // An empty value that outlives the call, since the function returns a reference and may find
    // no grade reached. Callers then read their defaults from it.
    static const JsonValue none;
    const JsonValue* reached = &none;
    for (const JsonValue& row : master.Rows("MASTER_DATA_PVE_RANK")) {
        const int byPlace = row["promotion_ranking"].AsInt();
        // The last row that fits wins, so the table must run from the lowest grade to the highest.
        // Suppose a row asks 1000 points and place 10: 1200 points at place 11 miss it, and so
        // does an unranked player, whose place of 0 would otherwise pass as within ten.
        if (points >= row["promotion_need_point"].AsInt() && (byPlace == 0 || (place > 0 && place <= byPlace)))
            reached = &row;
    }
    return *reached;
}

const JsonValue& NextGradeRow(const MasterData& master, const JsonValue& grade)
{
    static const JsonValue none;
    // The highest grade names no successor, and the same goes for the empty row of a player who
    // reached no grade. The check for an empty name keeps both from matching a row that has no id.
    const std::string next = grade["promotion_pve_rank_id"].AsText();
    for (const JsonValue& row : master.Rows("MASTER_DATA_PVE_RANK")) {
        if (!next.empty() && row["pve_rank_id"].AsText() == next)
            return row;
    }
    return none;
}

// The place is looked up in the table given, so the table must contain the entry; otherwise grades
// that ask a place are out of its reach. The default names the grade of someone who meets no row.
std::string GradeOf(const MasterData& master, const std::vector<Entry>& table, const Entry& entry)
{
    return GradeRow(master, entry.points, PlaceOf(table, entry.userId))["pve_rank_id"].AsText("Bigginer_3");
}

JsonValue StatusRecord(const CallContext& context, const Standing& standing)
{
    // Until the first battle the player has no place, even if a test has given her points. She is
    // left out of the table, and her rank is sent as 0.
    const bool isRanked = standing.Battles() > 0;
    const auto table = Table(standing.Points(), context.Caller().Id(), isRanked);
    const int place = isRanked ? PlaceOf(table, context.Caller().Id()) : 0;
    const JsonValue& grade = GradeRow(context.Master(), standing.Points(), place);
    const JsonValue& next = NextGradeRow(context.Master(), grade);
    // Points still missing for the next grade: with 850 of 1000 it is 150. It stops at 0 for a
    // player who has the points but not the place that the grade asks, and is 0 when there is no
    // next grade.
    const int upPoints = next.IsObject() ? std::max(0, next["promotion_need_point"].AsInt() - standing.Points()) : 0;
    return JsonValue::Object{{"league", grade["pve_rank_id"].AsText("Bigginer_3")},
                             {"league_min_point", grade["promotion_need_point"].AsInt()},
                             {"league_up_point", upPoints},
                             {"next_league_name", next["pve_rank_name"].AsText()},
                             {"point", standing.Points()},
                             {"rank", place}};
}

// Three rivals near the player's points, a different three at each draw.
JsonValue::Array DrawOpponents(const Standing& standing, int draw)
{
    std::vector<const Rivals::Rival*> pool;
    for (const Rivals::Rival& rival : Rivals::All())
        pool.push_back(&rival);
    const int points = standing.Points();
    // Sorted by distance from the player's points, above and below alike. Stability keeps the
    // result the same for equal distances, which matters because an offer that was not stored has
    // to come out the same when drawn again.
    StableSort(pool, [points](const Rivals::Rival* left, const Rivals::Rival* right) {
        return std::abs(RivalPoints(*left) - points) < std::abs(RivalPoints(*right) - points);
    });
    // Also guards the division below: with no rivals the size is 0, the loop does not run, and the
    // offers stay empty.
    const int size = std::min<int>(OfferPool, static_cast<int>(pool.size()));
    JsonValue::Array offers;
    for (int slot = 0; slot < Opponents && size > 0; ++slot) {
        // Successive draws step through the pool by threes: draw 0 takes the positions 0 to 2,
        // draw 3 takes 9 to 11, and draw 4 starts again at 0 in a pool of twelve. The target
        // number does not wrap: draw 2, slot 1 gives 2 * 3 + 1 + 1 = 8, so a number from an older
        // draw cannot name a newer offer.
        const Rivals::Rival& rival = *pool[static_cast<std::size_t>((draw * Opponents + slot) % size)];
        offers.push_back(JsonValue::Object{{"user_id", rival.userId}, {"target_no", draw * Opponents + slot + 1}});
    }
    return offers;
}

// Replaces all three offers. The counter rises with each draw, which moves on through the pool and
// keeps target numbers from coming back.
void Redraw(Standing& standing)
{
    const int draw = standing.record["draws"].AsInt();
    standing.record.Set("opponents", DrawOpponents(standing, draw));
    standing.record.Set("draws", draw + 1);
}

// Draws only when no list has been stored yet. Offers that exist stay as they are, so asking for
// the league's top again shows the same opponents.
void EnsureOpponents(Standing& standing)
{
    if (!standing.record["opponents"].IsArray())
        Redraw(standing);
}

// The offers under the numbered keys of the replies.
void SetOpponents(const CallContext& context, const Standing& standing, JsonValue& reply)
{
    // One table serves all three offers. It is needed for the rivals' places, since a grade may
    // ask a place as well as points.
    const auto table = Table(standing.Points(), context.Caller().Id(), standing.Battles() > 0);
    const JsonValue::Array& offers = standing.record["opponents"].Items();
    // The key's number is the offer's slot. An offer whose rival is not found is left out and the
    // others keep their numbers, so the keys may have a gap.
    for (std::size_t slot = 0; slot < offers.size(); ++slot) {
        const Rivals::Rival* rival = Rivals::Find(offers[slot]["user_id"].AsInt64());
        if (!rival)
            continue;
        // Always built with this season's points, matching the table it is looked up in.
        const Entry entry{rival->userId, rival, RivalPoints(*rival)};
        reply.Set(fmt::format("target_no{}", slot), offers[slot]["target_no"].AsInt());
        reply.Set(fmt::format("opponent_user_gz_json_data{}", slot),
                  JsonValue::Object{
                      {"user_mixed_data", Rivals::MixedData(context.Master(), *rival)},
                      {"user_pvp_data", JsonValue::Object{{"user_id", rival->userId},
                                                          {"pvp_league_id", GradeOf(context.Master(), table, entry)},
                                                          {"pvp_point", entry.points}}}});
        reply.Set(fmt::format("opponent_battle_gz_json_data{}", slot),
                  ObjectOf("user_battle_data", Rivals::WrittenParty(context.Master(), *rival)));
    }
}

// The price shown is that of the next refresh: once four are used, the reply already says 50.
void SetRefreshes(const Standing& standing, JsonValue& reply)
{
    reply.Set("reset_cost", RefreshCost(standing));
    reply.Set("reset_max", RefreshLimit);
    reply.Set("play_num", standing.Refreshes());
    reply.Set("free_play_max", FreeRefreshes);
}

// The league is played only within its season.
Standing OpenStanding(const CallContext& context)
{
    // The season is checked first, so a closed league changes nothing. The new day's count and the
    // first offers are then set in the returned value alone; a caller that wants them to last must
    // store it.
    Standing standing = LoadStanding(context);
    if (!SeasonOf(context, standing).IsOpen(context.now))
        throw ApiError(OutOfSeason, "競演は開催期間外です。");
    TurnRefreshDay(context, standing);
    EnsureOpponents(standing);
    return standing;
}

std::string DateText(DateTime date)
{
    return date.ToString();
}

JsonValue Top(CallContext& context)
{
    Standing standing = OpenStanding(context);
    // Stored before the reply is built, so that the offers shown are those that a later battle
    // start finds.
    StoreStanding(context, standing);
    const Season season = SeasonOf(context, standing);
    // The league counts as new until the client has sent its leader through DisplayParam. The end
    // of the qualifying stage and the start of the main battle are sent as one moment, the same at
    // which the mode changes.
    JsonValue top = JsonValue::Object{{"pvp_master_id", SeasonId},
                                      {"mode", season.Mode(context.now)},
                                      {"is_new", standing.record["display"].IsObject() ? 0 : 1},
                                      {"bg_img", ""},
                                      {"logo_img", ""},
                                      {"help_url", RuleUrlId},
                                      {"reward_url", RewardUrlId},
                                      {"start_date", DateText(season.start)},
                                      {"qual_end_date", DateText(season.qualifyingEnd)},
                                      {"prod_start_date", DateText(season.qualifyingEnd)},
                                      {"end_date", DateText(season.end)},
                                      {"pvp_status", StatusRecord(context, standing)}};
    SetRefreshes(standing, top);
    SetOpponents(context, standing, top);
    return JsonValue::Object{{"pvp_top", std::move(top)}};
}
SERVER_CALL("POST", "api/v1/pvp/top", Player, Top);

// What the rankings show of the player: the leader and the defence deck's power.
JsonValue DisplayParam(CallContext& context)
{
    // A player without a defence deck sends no card.
    if (!context.body["card_master_id"].IsText())
        throw ApiError(ErrorCode::ValidationCheckError, "表示する情報が正しくありません。");
    // Loaded without the check of the season, so the shown leader may change while the league is
    // closed. It replaces the earlier one as a whole, and later rankings and histories read it
    // from the record.
    Standing standing = LoadStanding(context);
    standing.record.Set("display", JsonValue::Object{{"card_master_id", context.body["card_master_id"]},
                                                     {"card_level", context.RequiredInt("card_level")},
                                                     {"matching_base_combat_power",
                                                      context.RequiredInt("matching_base_combat_power")}});
    StoreStanding(context, standing);
    return JsonValue::Object{};
}
SERVER_CALL("PUT", "api/v1/pvp/param_info", Player, DisplayParam);

// New offers: free below the day's free count, then for premium currency, and none past the day's limit.
JsonValue Refresh(CallContext& context)
{
    if (context.pathIds.empty() || context.pathIds[0] != SeasonId)
        throw ApiError(ErrorCode::MasterDataNotFound, "その競演はありません。");
    Standing standing = OpenStanding(context);
    // Comes before the price, so a player at the limit is told of the limit whatever her balance,
    // and pays nothing.
    if (standing.Refreshes() >= RefreshLimit)
        throw ApiError(RefreshesSpent, "本日はこれ以上対戦相手を更新できません。");
    // The balance is checked before anything is taken or drawn: a player who is short keeps her
    // currency, her count and her present offers.
    if (const int cost = RefreshCost(standing); cost > 0) {
        if (context.Caller().VirtualMoney() < cost)
            throw ApiError(ErrorCode::ShortageVirtual, "灯石が足りません。");
        context.Caller().SpendVirtualMoney(cost);
    }
    // Raised only after the price was read. With three used the refresh is free, but the raised
    // count of 4 would already ask 50.
    standing.record.Set("play_num", standing.Refreshes() + 1);
    Redraw(standing);
    StoreStanding(context, standing);
    JsonValue reset = JsonValue::Object{};
    SetRefreshes(standing, reset);
    SetOpponents(context, standing, reset);
    return JsonValue::Object{{"pvp_reset", std::move(reset)}};
}
SERVER_CALL("POST", "api/v1/pvp/battle_reset/{}", Player, Refresh);

// A side of a logged battle: the rival's party, or the player's defence deck as the player last showed it.
// The rival's members as its party has them, without the party's master rows, which a history of twenty rows would
// make twenty times over.
JsonValue RivalSide(const Rivals::Rival& rival, int power)
{
    // Empty places of the party are left out, so the team may have fewer entries than the party
    // has places.
    JsonValue::Array team;
    for (const Rivals::PartyMember& member : Rivals::PartyMembers(rival)) {
        if (member.cardId.empty())
            continue;
        team.push_back(JsonValue::Object{
            {"is_leader", member.isLeader ? 1 : 0}, {"card_master_id", member.cardId}, {"card_level", member.level}});
    }
    return JsonValue::Object{{"user_id", rival.userId},
                             {"user_name", rival.name},
                             {"user_rank", rival.rank},
                             {"matching_base_combat_power", power},
                             {"title_master_id01", rival.firstTitle},
                             {"title_master_id02", rival.secondTitle},
                             {"team_data", std::move(team)}};
}

// The player's side, which every row shows alike but for its battle's power.
JsonValue OwnSide(const CallContext& context)
{
    const JsonValue mixed = context.Caller().Part("user_mixed_data").value_or(JsonValue());
    // The player's side carries the leader alone, since that is all the record keeps of her deck.
    // If she has never sent one, the team stays empty.
    const JsonValue display = LoadStanding(context).record["display"];
    JsonValue::Array team;
    if (!display["card_master_id"].AsText().empty())
        team.push_back(JsonValue::Object{{"is_leader", 1},
                                         {"card_master_id", display["card_master_id"]},
                                         {"card_level", display["card_level"].AsInt(1)}});
    // The power of 0 only holds the place; History sets the battle's own figure in its copy for
    // each row.
    return JsonValue::Object{{"user_id", context.Caller().Id()},
                             {"user_name", mixed["user_name"].AsText()},
                             {"user_rank", mixed["rank"].AsInt(1)},
                             {"matching_base_combat_power", 0},
                             {"title_master_id01", mixed["title_master_id01"].AsText()},
                             {"title_master_id02", mixed["title_master_id02"].AsText()},
                             {"team_data", std::move(team)}};
}

// The player's reported battles of the season, oldest first as the reply lists them.
JsonValue History(CallContext& context)
{
    // The inner query takes the twenty latest reported battles from the newest down, and the outer
    // one turns them round. Sorting upwards with the limit in one query would give the twenty
    // oldest. Battles still open have result 0 and are left out.
    Statement rows = context.database.Prepare(
        "SELECT opponent_id, result, my_power, opponent_power, modified FROM (SELECT * FROM league_battles WHERE "
        "player_id = ?1 AND league = ?2 AND result <> 0 ORDER BY log_id DESC LIMIT ?3) ORDER BY log_id");
    rows.BindAll(context.Caller().Id(), static_cast<int>(LeagueBattles::League::Second), HistoryLength);
    const JsonValue own = OwnSide(context);
    JsonValue::Array attacks;
    while (rows.Step()) {
        // Column numbers follow the outer SELECT: opponent, result, own power, rival's power,
        // time. A battle whose rival is not found is passed over, so the list may hold fewer than
        // twenty.
        const Rivals::Rival* rival = Rivals::Find(rows.Int(0));
        if (!rival)
            continue;
        // A copy for each row, so that one battle's power does not show in the next.
        JsonValue mine = own;
        mine.Set("matching_base_combat_power", static_cast<int>(rows.Int(2)));
        attacks.push_back(JsonValue::Object{{"battle_result_status", rows.Int(1)},
                                            {"modified", rows.Text(4)},
                                            {"my_user", std::move(mine)},
                                            {"target_user", RivalSide(*rival, static_cast<int>(rows.Int(3)))}});
    }
    return JsonValue::Object{
        {"pvp_battle_history", JsonValue::Object{{"battle_attack_result_list", std::move(attacks)},
                                                 {"battle_defense_result_list", JsonValue::Array{}}}}};
}
SERVER_CALL("GET", "api/v1/pvp/battle_history", Player, History);

// Builds one row for a rival or for the player. The table serves to find the place and the grade;
// the display is handed in so that it is not loaded anew for each row.
JsonValue RankingRow(const CallContext& context, const std::vector<Entry>& table, const Entry& entry,
                     const JsonValue& display)
{
    const MasterData& master = context.Master();
    JsonValue row = JsonValue::Object{{"user_id", entry.userId},
                                      {"ranking", PlaceOf(table, entry.userId)},
                                      {"pvp_point", entry.points},
                                      {"pvp_league_id", GradeOf(master, table, entry)},
                                      {"event_master_id", SeasonId}};
    // A rival's row is complete here and returned at once. What follows is the player's, whose
    // name comes from her stored data and whose card and power come from what she last sent.
    if (entry.rival) {
        row.Set("user_name", entry.rival->name);
        row.Set("user_rank", entry.rival->rank);
        row.Set("card_master_id", entry.rival->leaderCard);
        row.Set("card_level", entry.rival->leaderLevel);
        row.Set("matching_base_combat_power", Rivals::CombatPower(master, *entry.rival));
        row.Set("title_master_id01", entry.rival->firstTitle);
        row.Set("title_master_id02", entry.rival->secondTitle);
        return row;
    }
    const JsonValue mixed = context.Caller().Part("user_mixed_data").value_or(JsonValue());
    row.Set("user_name", mixed["user_name"].AsText());
    row.Set("user_rank", mixed["rank"].AsInt(1));
    row.Set("card_master_id", display["card_master_id"].AsText());
    row.Set("card_level", display["card_level"].AsInt());
    row.Set("matching_base_combat_power", display["matching_base_combat_power"].AsInt());
    row.Set("title_master_id01", mixed["title_master_id01"].AsText());
    return row;
}

// A ranking of one period: the leaders, the player's grade, and the places around the player.
JsonValue Ranking(const CallContext& context, int points, bool isRanked, const std::string& updated,
                  RivalScore score = RivalPoints)
{
    const JsonValue display = LoadStanding(context).record["display"];
    const std::int64_t me = context.Caller().Id();
    // The points and the score function must belong to the same season, or the player would be
    // placed among sums from another one.
    const auto table = Table(points, me, isRanked, score);
    const int place = isRanked ? PlaceOf(table, me) : 0;
    const std::string myGrade = GradeRow(context.Master(), points, place)["pve_rank_id"].AsText("Bigginer_3");
    // The last row is the highest grade, by the same order that GradeRow relies on. The check for
    // an empty table comes first because back() needs an element.
    const std::string topGrade = context.Master().Rows("MASTER_DATA_PVE_RANK").empty()
                                     ? std::string()
                                     : context.Master().Rows("MASTER_DATA_PVE_RANK").back()["pve_rank_id"].AsText();
    JsonValue::Array top;
    JsonValue::Array league;
    JsonValue::Array own;
    // Each row is built once and may go into several lists: the first fifty, those of the player's
    // grade, and her neighbours. The lists keep the table's order, with the most points first.
    for (std::size_t i = 0; i < table.size(); ++i) {
        const Entry& entry = table[i];
        const JsonValue row = RankingRow(context, table, entry, display);
        if (std::ssize(top) < RankingRows)
            top.push_back(row);
        if (row["pvp_league_id"].AsText() == myGrade)
            league.push_back(row);
        // Two places either way: at place 7 the rows 5 to 9 are taken, at place 1 only 1 to 3. The
        // index starts at 0 and the place at 1, hence the added one. An unranked player gets an
        // empty list.
        if (place > 0 && std::abs(static_cast<int>(i) + 1 - place) <= OwnRows / 2)
            own.push_back(row);
    }
    return JsonValue::Object{{"status", StatusRanked},
                             {"update_date", updated},
                             {"top_league_id", topGrade},
                             {"league", myGrade},
                             {"my_rank", place},
                             {"top_list", std::move(top)},
                             {"my_link_top_list", std::move(league)},
                             {"my_list", std::move(own)}};
}

// The season before this one. The sample has always had one, which the player finished with a few thousand points; a
// test gives its own as "previous" {"point", "date"}, or false for none.
JsonValue PreviousRanking(CallContext& context, const Standing& standing)
{
    // Three cases: false means no season before, an object gives the points and the date, and a
    // missing value falls back to the sample's 4200 points and a date worked out from the
    // schedule.
    const JsonValue& previous = standing.record["previous"];
    if (previous.IsBool() && !previous.AsBool())
        return JsonValue::Object{{"status", StatusNoData}};
    // Counted from this season's start: if it began on 8 January, the one before ended on the 7th.
    const DateTime sampleEnd = SeasonOf(context, standing).start.AddDays(PreviousEndDays);
    // The player is ranked here without regard to the battles of the present season, since she is
    // taken to have finished the earlier one. The rivals get their shifted points.
    return Ranking(context, previous["point"].AsInt(SamplePreviousPoints), true,
                   previous["date"].AsText(sampleEnd.ToString("yyyy-MM-dd HH:00:00")), PreviousRivalPoints);
}

// `is_now` 1 is the season being played; 0 the one before.
JsonValue Rankings(CallContext& context)
{
    // Only the text "0" asks for the season before; a missing value or another one means the
    // present season.
    const bool isNow = context.QueryValue("is_now").value_or("1") != "0";
    // Loaded without the check of the season, so the rankings can still be read after the league
    // has closed.
    const Standing standing = LoadStanding(context);
    if (!isNow)
        return JsonValue::Object{{"pvp_ranking", PreviousRanking(context, standing)}};
    // Cut to the full hour: at 03:47:10 the reply says 03:00:00, although the ranking is reckoned
    // at the moment of the call.
    const std::string updated = context.now.ToString("yyyy-MM-dd HH:00:00");
    return JsonValue::Object{{"pvp_ranking", Ranking(context, standing.Points(), standing.Battles() > 0, updated)}};
}
SERVER_CALL("GET", "api/v1/pvp/ranking", Player, Rankings);

// The stage of a ranked battle: a bout of a few turns at the league's hall, fought with the party that the party
// screen sent off against the offer's rival.
JsonValue StageRecord()
{
    return JsonValue::Object{{"ally_bonus_ovra_list", JsonValue::Array{}},
                             {"enemy_bonus_ovra_list", JsonValue::Array{}},
                             {"battle_stage_master_id", BattleStage},
                             {"battle_bgm_id", BattleMusic}};
}

JsonValue StartBattle(CallContext& context)
{
    if (context.pathIds.empty() || context.pathIds[0] != SeasonId)
        throw ApiError(ErrorCode::MasterDataNotFound, "その競演はありません。");
    // Nothing is stored in this call. Should the player have no stored offers yet, the draw made
    // here comes out the same next time, because it depends only on the rivals, the points and the
    // draw counter.
    const Standing standing = OpenStanding(context);
    const int targetNo = context.RequiredInt32("target_no");
    const JsonValue::Array& offers = standing.record["opponents"].Items();
    // Searched by target number and not by slot, so a number from offers that have since been
    // replaced finds nothing and is refused.
    const auto offer = std::ranges::find_if(
        offers, [targetNo](const JsonValue& entry) { return entry["target_no"].AsInt() == targetNo; });
    // An unknown target and an offer whose rival is not found both end as null and get the same
    // refusal.
    const Rivals::Rival* rival = offer == offers.end() ? nullptr : Rivals::Find((*offer)["user_id"].AsInt64());
    if (!rival)
        throw ApiError(ErrorCode::UserDataNotFound, "その対戦相手はいません。");
    // Fetched before the battle is logged, so that an error raised here leaves no open battle
    // behind.
    const JsonValue party = SortieParty(context);
    // The rival's power is taken as the client states it and kept for the history; 0 marks it as
    // not told. The offer itself stays in the list until the battle is reported.
    const std::int64_t logId = LeagueBattles::Open(context, {.league = LeagueBattles::League::Second,
                                                             .eventId = SeasonId,
                                                             .opponentId = rival->userId,
                                                             .targetNo = targetNo,
                                                             .opponentPower = context.body["opp_power"].AsInt(0)});
    // The seed is made from the log id, so it belongs to this one battle. The client needs the id
    // again to report the result.
    JsonValue battle = JsonValue::Object{{"seed", LeagueBattles::Seed(logId)},
                                         {"turn_limit", standing.record["turn_limit"].AsInt(TurnLimit)},
                                         {"pvp_battle_log_id", logId},
                                         {"match_pvp_opponent_list", StageRecord()}};
    battle.Set("user_battle_data", ObjectOf("user_battle_data", BattleParty(context, party)));
    battle.Set("opponent_battle_data", ObjectOf("user_battle_data", Rivals::WrittenParty(context.Master(), *rival)));
    return ObjectOf("pvp_battle", std::move(battle));
}
SERVER_CALL("PUT", "api/v1/pvp/battle_start/{}", Player, StartBattle);

// Finds the battle that a report is about, provided it is the caller's and still open. It only
// reads the row: BattleResult writes the result, and that is what closes the battle to a second
// report.
LeagueBattles::Battle SpendBattle(CallContext& context, std::int64_t logId)
{
    // A first-league battle is reported without an id of its own: it is the player's open one.
    Statement found = context.database.Prepare(
        logId != 0 ? "SELECT log_id, league, event_id, opponent_id, target_no, opponent_power FROM league_battles "
                     "WHERE log_id = ?1 AND player_id = ?2 AND result = 0"
                   : "SELECT log_id, league, event_id, opponent_id, target_no, opponent_power FROM league_battles "
                     "WHERE player_id = ?2 AND league = 1 AND result = 0 ORDER BY log_id DESC LIMIT 1");
    // Both values are bound for either query. The second one uses only ?2, but SQLite counts
    // parameters up to the highest number, so ?1 exists there too.
    found.BindAll(logId, context.Caller().Id());
    // One refusal covers an id that does not exist, a battle of another player and one already
    // reported.
    if (!found.Step())
        throw ApiError(BattleNotOpen, "この対戦の結果は受け付けられません。");
    return {.logId = found.Int(0),
            .league = static_cast<LeagueBattles::League>(found.Int(1)),
            .eventId = found.Text(2),
            .opponentId = found.Int(3),
            .targetNo = static_cast<int>(found.Int(4)),
            .opponentPower = static_cast<int>(found.Int(5))};
}

// The offer fought gives way to a new rival.
void ReplaceOffer(Standing& standing, int targetNo)
{
    // Draws three new offers but takes only the one in the slot just fought. With offers 4, 5, 6
    // and the counter at 2, the new draw is 7, 8, 9; after a battle against 5 the list reads 4, 8,
    // 6 and the counter 3.
    JsonValue::Array offers = standing.record["opponents"].Items();
    const int draw = standing.record["draws"].AsInt();
    const JsonValue::Array fresh = DrawOpponents(standing, draw);
    // If the offers were refreshed during the battle, no number matches and the list stays as it
    // is, though the counter still rises.
    for (std::size_t slot = 0; slot < offers.size() && slot < fresh.size(); ++slot) {
        if (offers[slot]["target_no"].AsInt() == targetNo)
            offers[slot] = fresh[slot];
    }
    standing.record.Set("opponents", std::move(offers));
    standing.record.Set("draws", draw + 1);
}

JsonValue ReportSecondLeague(CallContext& context, const LeagueBattles::Battle& battle, bool isWin)
{
    Standing standing = OpenStanding(context);
    // Must be taken before the points change, because the reply compares the two states.
    // StatusRecord reckons from the Standing it is given and not from the store.
    const JsonValue before = StatusRecord(context, standing);
    const int points = isWin ? standing.Points() + WinPoints : std::max(0, standing.Points() - LossPoints);
    // Set before ReplaceOffer, so that the new rival is drawn near the new points.
    standing.record.Set("point", points);
    // The first reported battle makes this 1, and from then on the player stands in the table. Her
    // rank before that battle is therefore 0.
    standing.record.Set("battle_num", standing.Battles() + 1);
    ReplaceOffer(standing, battle.targetNo);
    StoreStanding(context, standing);
    const JsonValue after = StatusRecord(context, standing);

    // The history shows the rival with the power that the offer showed, which the client told at the start.
    const Rivals::Rival* rival = Rivals::Find(battle.opponentId);
    // Prefers the figure told at the start, then one reckoned from the rival, then 0 if the rival
    // is not found.
    const int rivalPower = battle.opponentPower > 0 ? battle.opponentPower
                           : rival                  ? Rivals::CombatPower(context.Master(), *rival)
                                                    : 0;
    // The power that the player last sent for display, read when the battle is reported. It stays
    // with the battle, so a later change of deck does not alter the history.
    const int myPower = LoadStanding(context).record["display"]["matching_base_combat_power"].AsInt();
    context.database.Change(
        "UPDATE league_battles SET my_power = ?1, opponent_power = ?2, modified = ?3 WHERE log_id = ?4",
        {myPower, rivalPower, context.now.ToString(), battle.logId});

    // The position in the grade table serves as its height, which again needs the rows in rising
    // order. Comparing the ids as texts would say nothing about which grade is higher.
    const auto gradeIndex = [&context](const std::string& id) {
        const auto& rows = context.Master().Rows("MASTER_DATA_PVE_RANK");
        const auto found =
            std::ranges::find_if(rows, [&id](const JsonValue& row) { return row["pve_rank_id"].AsText() == id; });
        return found - rows.begin();
    };
    // Only the sign reaches the client: 1 for a rise, -1 for a fall, 0 for no change, however many
    // grades lie between.
    const auto change = gradeIndex(after["league"].AsText()) - gradeIndex(before["league"].AsText());
    return JsonValue::Object{
        {"pvp_battle_result", JsonValue::Object{{"mode", SeasonOf(context, standing).Mode(context.now)},
                                                {"before_point", before["point"]},
                                                {"after_point", after["point"]},
                                                {"league_change", change > 0   ? 1
                                                                  : change < 0 ? -1
                                                                               : 0},
                                                {"before_league", before["league"]},
                                                {"after_league", after["league"]},
                                                {"before_rank", before["rank"]},
                                                {"after_rank", after["rank"]}}}};
}

// Both leagues' battles end here, each by the id that its start gave.
JsonValue BattleResult(CallContext& context)
{
    const bool isWin = context.RequiredInt("is_win") == 1;
    // Checked before the battle is looked up and closed, so a report without its record can be
    // sent again.
    if (!context.body["command"].IsObject())
        throw ApiError(ErrorCode::ValidationCheckError, "対戦の記録がありません。");
    const LeagueBattles::Battle battle = SpendBattle(context, context.RequiredInt("user_pvp_battle_log_id"));
    // Done for both leagues before they part ways. Once the result is no longer 0, SpendBattle
    // does not find this battle again.
    context.database.Change("UPDATE league_battles SET result = ?1, modified = ?2 WHERE log_id = ?3",
                            {isWin ? ResultWin : ResultLose, context.now.ToString(), battle.logId});
    if (battle.league == LeagueBattles::League::Second)
        return ReportSecondLeague(context, battle, isWin);
    // The first league's points are kept elsewhere, so its battles go to the function it has
    // registered. Without one the report is refused instead of calling an empty function.
    if (!FirstLeagueReporter())
        throw ApiError(BattleNotOpen, "この対戦の結果は受け付けられません。");
    return FirstLeagueReporter()(context, battle, isWin);
}
SERVER_CALL("PUT", "api/v1/pvp/battle_result", Player, BattleResult);

} // namespace

// Logs a battle as open and returns the id by which it is later reported. The player's own power
// and the time keep the table's defaults until then. The id has to be read straight after the
// insert, as another insert on the connection would change it.
std::int64_t LeagueBattles::Open(CallContext& context, const Battle& battle)
{
    context.database.Change("INSERT INTO league_battles (player_id, league, event_id, opponent_id, target_no, result, "
                            "opponent_power) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)",
                            {context.Caller().Id(), static_cast<int>(battle.league), battle.eventId, battle.opponentId,
                             battle.targetNo, ResultOpen, battle.opponentPower});
    return context.database.LastInsertId();
}

// A later call replaces the function set before. The return value is always true, which lets a
// caller register through the initialiser of a static variable.
bool LeagueBattles::SetFirstLeagueReporter(Reporter reporter)
{
    FirstLeagueReporter() = std::move(reporter);
    return true;
}

} // namespace VQX::Testing
