// Expeditions: teams of up to four support cards sent to an area for a span of real time, on the server's clock. A team
// comes home by its report once it is due, at once for premium currency, or empty-handed when it withdraws. A refusal
// leaves the player on the screen (its window only closes).
#include "tests/server/features/ExpeditionTeams.h"
#include "tests/server/features/ServerCall.h"
#include "tests/server/features/SupportGrowth.h"
#include "tests/server/state/MasterData.h"
#include "tests/server/state/Player.h"

#include <algorithm>
#include <array>
#include <fmt/format.h>
#include <random>
#include <set>
#include <string>

namespace VQX::Testing {
namespace {

// The name of the player's list of possessions that holds the teams, used for reading and writing
// alike.
constexpr std::string_view Teams = "expedition_team";
constexpr std::size_t TeamSize = 4;
constexpr int Stay = 8; // the error window's close button alone
constexpr int GreatSuccessPercent = 30;
constexpr int BonusGreatSuccessPercent = 60;
constexpr int StatusHome = 0;
constexpr int StatusAway = 1;

// The error codes of the expedition calls.
constexpr int TimeNotUp = 710;
constexpr int TeamNotHome = 50000;
constexpr int TeamEmpty = 50001;
constexpr int TeamNotAway = 50002;
constexpr int TimeSavingNotAway = 50003;
constexpr int TimeSavingWrongPrice = 50004;
constexpr int FrameWrongPrice = 50005;
constexpr int CardInOtherTeam = 50007;
constexpr int TimeSavingNotAllowed = 50008;
constexpr int CardTwice = 50009;
constexpr int AreaTaken = 50010;

// Marked as not returning, so functions such as AreaOf can end in it without a return value, and
// code after a check may use the optional or team it has checked.
[[noreturn]] void Refuse(int code, std::string message)
{
    throw ApiError(code, std::move(message), Stay);
}

// One item that an area may give, with its count and its chance in percent.
struct Drop {
    const char* item;
    int num;
    int percent;
};

struct Area {
    const char* id;
    const char* name;
    int minutes;
    // This stat and the recommended value below are sent to the client for display; the outcome
    // worked out in Report does not depend on them.
    const char* stat;
    int recommended;
    int exp;
    // Given in place of the ordinary experience, not on top of it.
    int greatExp;
    int price; // of coming home at once
    std::vector<Drop> drops;
    // Drawn from instead of the ordinary drops on a great success, so such a journey does not
    // bring the ordinary ones as well.
    std::vector<Drop> greatDrops;
};

// Built on the first call and kept until the program ends, so the references that AreaOf returns
// stay valid.
const std::vector<Area>& Areas()
{
    static const std::vector<Area> areas{
        {"EXP_0001",
         "運河沿いの見回り",
         1,
         "SPRM_SIN",
         100,
         120,
         240,
         1,
         {{"OITEM_SB_0000", 4, 100}, {"OITEM_WM_0000", 2, 50}},
         {{"OITEM_SB_0040", 1, 100}}},
        {"EXP_0002",
         "古灯籠の手入れ",
         5,
         "SPRM_GI",
         300,
         400,
         800,
         3,
         {{"OITEM_SB_0010", 3, 100}, {"OITEM_RM_0000", 2, 60}},
         {{"OITEM_WM_0001", 1, 100}}},
        {"EXP_0003",
         "峠の茶屋まで",
         60,
         "SPRM_TAI",
         800,
         1500,
         3000,
         10,
         {{"OITEM_SB_0020", 3, 100}, {"OITEM_ST_0000", 1, 40}},
         {{"OITEM_SB_1000", 1, 100}}},
        {"EXP_0004",
         "星見の丘の夜番",
         480,
         "SPRM_SIN",
         2000,
         6000,
         12000,
         30,
         {{"OITEM_SB_0030", 5, 100}, {"OITEM_RM_0001", 2, 50}},
         {{"OITEM_LB_0000", 1, 100}}},
    };
    return areas;
}

const Area& AreaOf(std::string_view id)
{
    for (const Area& area : Areas()) {
        if (area.id == id)
            return area;
    }
    Refuse(ErrorCode::MasterDataNotFound, "その遠征先はありません。");
}

// Writes minutes as hours, minutes and seconds: 5 becomes 00:05:00 and 480 becomes 08:00:00.
std::string Duration(int minutes)
{
    return fmt::format("{:02}:{:02}:00", minutes / 60, minutes % 60);
}

// Wraps one table in an array of its own and numbers its items from 1 with two digits, such as
// EXP_0001_DROP_01. The success and great success tables of an area need different ids, which
// AreaRecord makes by the suffix.
JsonValue DropTable(const std::string& id, const std::vector<Drop>& drops)
{
    JsonValue::Array items;
    for (std::size_t i = 0; i < drops.size(); ++i) {
        items.push_back(JsonValue::Object{{"expedition_drop_item_master_id", fmt::format("{}_{:02}", id, i + 1)},
                                          {"item_master_id", drops[i].item},
                                          {"num", drops[i].num},
                                          {"probability", drops[i].percent}});
    }
    return JsonValue::Array{
        JsonValue::Object{{"expedition_drop_master_id", id}, {"expedition_drop_item_master_id", std::move(items)}}};
}

// The period is laid around the current day, from the day before to a year after, so an area is
// open whenever it is listed. The price is sent as text, unlike the other numbers.
JsonValue AreaRecord(const Area& area, DateTime now)
{
    const std::string id = area.id;
    return JsonValue::Object{{"expedition_master_id", id},
                             {"expedition_name", area.name},
                             {"expedition_time", Duration(area.minutes)},
                             {"expedition_recommend_status", area.stat},
                             {"expedition_recommend_value", area.recommended},
                             {"success_expedition_drop_master_id", DropTable(id + "_DROP", area.drops)},
                             {"success_expedition_exp", area.exp},
                             {"fuge_success_expedition_drop_master_id", DropTable(id + "_FUGE", area.greatDrops)},
                             {"fuge_success_expedition_exp", area.greatExp},
                             {"start_date", now.Date().AddDays(-1).ToString()},
                             {"end_date", now.Date().AddYears(1).ToString()},
                             {"immediate_feedback_value", std::to_string(area.price)}};
}

// ---- teams

// A team's four places, each a key of its own on the wire: 0 for an empty one.
constexpr std::array<const char*, TeamSize> MemberKeys{"user_support_chara_id01", "user_support_chara_id02",
                                                       "user_support_chara_id03", "user_support_chara_id04"};

// Builds an empty team at home with an id of its own but does not store it; the caller has to put
// it among the player's possessions.
JsonValue NewTeam(const CallContext& context)
{
    JsonValue team = JsonValue::Object{{"user_expedition_id", context.Caller().NewOwnedId()},
                                       {"user_id", context.Caller().Id()},
                                       {"expedition_master_id", ""},
                                       {"status", StatusHome},
                                       {"departure_date", ""},
                                       {"return_date", ""},
                                       {"org_return_date", ""}};
    for (const char* key : MemberKeys)
        team.Set(key, 0);
    return team;
}

// A new player has one empty team.
std::vector<JsonValue> AllTeams(const CallContext& context)
{
    // Reading the teams can also write: a player without one gets her first here, and it is stored
    // at once, so the id sent to the client is still known at the next call. The sort by id gives
    // the client a steady order whatever order the store returns.
    std::vector<JsonValue> teams = context.Caller().Possessions(Teams);
    if (teams.empty()) {
        teams.push_back(NewTeam(context));
        context.Caller().PutPossession(Teams, teams.back());
    }
    std::ranges::sort(teams, {}, [](const JsonValue& team) { return team["user_expedition_id"].AsInt64(); });
    return teams;
}

JsonValue TeamList(CallContext& context)
{
    return JsonValue::Object{{"user_expedition_data", JsonValue::Array(AllTeams(context))}};
}

JsonValue TeamOf(const CallContext& context)
{
    // Called for its effect, not its result: it makes sure that the first team is stored before
    // the search.
    AllTeams(context);
    const std::optional<JsonValue> team =
        context.Caller().Possession(Teams, std::to_string(context.RequiredInt("user_expedition_id")));
    if (!team)
        Refuse(ErrorCode::UserDataNotFound, "その遠征部隊はありません。");
    // The caller gets a copy, so its changes count only once it puts the team back with
    // PutPossession.
    return *team;
}

// Leaves out the empty places and keeps the order of the others, so the size is the number of
// cards: places 7, 0, 9, 0 give 7 and 9.
std::vector<std::int64_t> Members(const JsonValue& team)
{
    std::vector<std::int64_t> members;
    for (const char* key : MemberKeys) {
        if (const std::int64_t id = team[key].AsInt64(); id != 0)
            members.push_back(id);
    }
    return members;
}

bool IsAway(const JsonValue& team)
{
    return team["status"].AsInt() != StatusHome;
}

DateTime ReturnDate(const JsonValue& team)
{
    return DateTime::ParseOrMin(team["return_date"].AsText());
}

// Clears the journey but leaves the four places alone, so the same cards can depart again without
// being set anew. It stores the team itself, and the caller need not.
void ComeHome(CallContext& context, JsonValue team)
{
    team.Set("expedition_master_id", "");
    team.Set("status", StatusHome);
    team.Set("departure_date", "");
    team.Set("return_date", "");
    team.Set("org_return_date", "");
    context.Caller().PutPossession(Teams, team);
}

void CheckMembers(const CallContext& context, const JsonValue& team, const JsonValue::Array& slots)
{
    // The client must send all four places, with 0 for an empty one; SaveTeam relies on this when
    // it indexes them.
    if (slots.size() != TeamSize)
        Refuse(ErrorCode::ValidationCheckError, "部隊の指定が正しくありません。");
    // Collects the cards of the new line-up, first to find one named twice, then to compare with
    // the other teams. Zeros are skipped before the insertion, so several empty places do not
    // count as the same card.
    std::set<std::int64_t> seen;
    for (const JsonValue& slot : slots) {
        const std::int64_t card = slot.AsInt64();
        if (card == 0)
            continue;
        if (!seen.insert(card).second)
            Refuse(CardTwice, "同じカードは二枚入れられません。");
        if (!context.Caller().Possession("support_chara_list", std::to_string(card)))
            Refuse(ErrorCode::UserDataNotFound, "そのサポートカードはありません。");
    }
    for (const JsonValue& other : AllTeams(context)) {
        // The team's own stored cards are passed over, or saving it with a card it already has
        // would be refused. Teams at home count like those away.
        if (other["user_expedition_id"].AsInt64() == team["user_expedition_id"].AsInt64())
            continue;
        for (const std::int64_t card : Members(other)) {
            if (seen.contains(card))
                Refuse(CardInOtherTeam, "ほかの部隊にいるカードです。");
        }
    }
}

// Checks everything before it changes the team. A team that is away is locked, because its report
// pays the cards it finds in the places at that time.
JsonValue SaveTeam(CallContext& context)
{
    JsonValue team = TeamOf(context);
    if (IsAway(team))
        Refuse(TeamNotHome, "遠征中の部隊は編成できません。");
    const JsonValue::Array& slots = context.RequiredArray("user_support_chara_ids");
    CheckMembers(context, team, slots);
    for (std::size_t place = 0; place < TeamSize; ++place)
        team.Set(MemberKeys[place], slots[place].AsInt64());
    context.Caller().PutPossession(Teams, team);
    return TeamList(context);
}

// ---- departures and returns

JsonValue Depart(CallContext& context)
{
    JsonValue team = TeamOf(context);
    const Area& area = AreaOf(context.RequiredText("expedition_master_id"));
    if (IsAway(team))
        Refuse(TeamNotHome, "この部隊は遠征中です。");
    if (Members(team).empty())
        Refuse(TeamEmpty, "部隊にカードがいません。");
    // One area takes one of the player's teams at a time. The departing team is in this list too,
    // but was found at home above, so it cannot block itself.
    for (const JsonValue& other : AllTeams(context)) {
        if (IsAway(other) && other["expedition_master_id"].AsText() == area.id)
            Refuse(AreaTaken, "ほかの部隊がこの遠征先にいます。");
    }
    // Both dates start out equal. SaveTime later moves return_date alone, so org_return_date goes
    // on telling when the team was due.
    const std::string back = context.now.AddMinutes(area.minutes).ToString();
    team.Set("expedition_master_id", area.id);
    team.Set("status", StatusAway);
    team.Set("departure_date", context.now.ToString());
    team.Set("return_date", back);
    team.Set("org_return_date", back);
    context.Caller().PutPossession(Teams, team);
    return JsonValue::Object{{"expedition_recv_data", team}};
}

// Makes the team due now but leaves it away: the rewards still come through Report, which accepts
// a return date equal to the current time. The checks of state and price stand before the payment,
// so a refused call costs nothing.
JsonValue SaveTime(CallContext& context)
{
    JsonValue team = TeamOf(context);
    if (!IsAway(team))
        Refuse(TimeSavingNotAway, "この部隊は遠征していません。");
    // The counterpart of the check in Report: at the very moment of return, the report is accepted
    // and paying to save time is refused.
    if (ReturnDate(team) <= context.now)
        Refuse(TimeSavingNotAllowed, "この部隊はもう帰還しています。");
    const Area& area = AreaOf(team["expedition_master_id"].AsText());
    // The client sends the price that it showed, and a mismatch is refused, so the player does not
    // pay a sum other than the one she agreed to.
    if (context.RequiredInt("virtual_money") != area.price)
        Refuse(TimeSavingWrongPrice, "消費する灯石の数が正しくありません。");
    context.Caller().SpendVirtualMoney(area.price);
    team.Set("return_date", context.now.ToString());
    context.Caller().PutPossession(Teams, team);
    return TeamList(context);
}

// Looks at the status and not at the time, so even a team that is already due comes home without
// experience or items if it withdraws.
JsonValue Withdraw(CallContext& context)
{
    const JsonValue team = TeamOf(context);
    if (!IsAway(team))
        Refuse(TeamNotAway, "この部隊は遠征していません。");
    ComeHome(context, team);
    return TeamList(context);
}

// Full, and all of one school.
bool IsBonusTeam(const CallContext& context, const std::vector<std::int64_t>& members)
{
    // Comes before the call to front, which needs at least one member. An empty house below does
    // not count as shared, so four cards without one give no bonus.
    if (members.size() != TeamSize)
        return false;
    const std::string house = SupportHouse(context, members.front());
    return !house.empty() &&
           std::ranges::all_of(members, [&](std::int64_t card) { return SupportHouse(context, card) == house; });
}

// The same expedition always draws the same: the seed is the player, the team and the hour of its departure. The hour,
// not the second, so that a journey's draws do not change when the screens before the departure load faster or slower.
std::mt19937 DrawFor(const CallContext& context, const JsonValue& team)
{
    // The division below drops the part of an hour: departures at 10:05 and 10:50 give the same
    // seed, one at 11:00 another. A seed_seq keeps the low 32 bits of each value.
    const auto departed = static_cast<std::uint64_t>(DateTime::ParseOrMin(team["departure_date"].AsText()).Ticks());
    std::seed_seq seed{static_cast<std::uint64_t>(context.Caller().Id()),
                       static_cast<std::uint64_t>(team["user_expedition_id"].AsInt64()),
                       departed / TimeSpan::TicksPerHour};
    return std::mt19937(seed);
}

// Draws from 0 to 99, so 30 percent is met by 0 to 29, 100 by any draw and 0 by none. The way a
// uniform_int_distribution maps the generator's output is left to each standard library, so equal
// seeds promise equal results only within one of them.
bool Chance(std::mt19937& draw, int percent)
{
    return std::uniform_int_distribution<int>(0, 99)(draw) < percent;
}

// Adds what fits under the item limit; the rest is reported as over the limit.
JsonValue Found(CallContext& context, const Drop& drop)
{
    // Held at 0 from below in case the player has more than the limit already. With room for 1 and
    // a drop of 4, one is added and the reply says num 4 and over_num 3.
    const int room = std::max(0, Player::MaxItemCount - context.Caller().ItemCount(drop.item));
    const int kept = std::min(drop.num, room);
    if (kept > 0)
        context.Caller().AddItems(drop.item, kept);
    return JsonValue::Object{{"item_master_id", drop.item}, {"num", drop.num}, {"over_num", drop.num - kept}};
}

// Pays out a journey once: ComeHome stores the team as home at the end, so a second report is
// refused with TeamNotAway. The generator is used in a fixed order, first for the great success
// and then for the drops in table order. Another order, or a further draw in between, would change
// the results for the same seed.
JsonValue Report(CallContext& context)
{
    const JsonValue team = TeamOf(context);
    if (!IsAway(team))
        Refuse(TeamNotAway, "この部隊は遠征していません。");
    if (ReturnDate(team) > context.now)
        Refuse(TimeNotUp, "この部隊はまだ帰還していません。");
    const Area& area = AreaOf(team["expedition_master_id"].AsText());
    const std::vector<std::int64_t> members = Members(team);
    std::mt19937 draw = DrawFor(context, team);
    const bool great = Chance(draw, IsBonusTeam(context, members) ? BonusGreatSuccessPercent : GreatSuccessPercent);

    JsonValue::Array cards;
    for (const std::int64_t card : members) {
        // Each card gets the full experience of the area, not a share, so a larger team earns more
        // in total.
        SupportGrowth growth = GiveSupportExp(context, card, great ? area.greatExp : area.exp);
        cards.push_back(JsonValue::Object{{"old_base_user_support_data", std::move(growth.before)},
                                          {"new_base_user_support_data", std::move(growth.after)},
                                          {"support_chara_level_master_list", std::move(growth.passedLevels)}});
    }
    JsonValue::Array items;
    // The drops are drawn apart from one another, so several may come from one journey. A plain
    // success in EXP_0001 brings its first item for certain and the second one time in two.
    for (const Drop& drop : great ? area.greatDrops : area.drops) {
        if (Chance(draw, drop.percent))
            items.push_back(Found(context, drop));
    }
    ComeHome(context, team);
    return JsonValue::Object{
        {"expedition_report_data", JsonValue::Object{{"drop_item_list", std::move(items)},
                                                     {"success", great ? 1 : 0},
                                                     {"user_support_chara_list", std::move(cards)}}}};
}

// ---- the map and the slots

JsonValue AreaList(CallContext& context)
{
    JsonValue::Array areas;
    for (const Area& area : Areas())
        areas.push_back(AreaRecord(area, context.now));
    return JsonValue::Object{{"expedition_list", std::move(areas)}};
}

// Finds the price of the team with this number, counted from 1. No row for it means that the
// player cannot have that many teams, so the table also sets the highest number of teams.
std::optional<int> FramePrice(const CallContext& context, std::size_t slot)
{
    for (const JsonValue& row : context.Master().Rows("MASTER_DATA_EXPEDITION_FRAME_PRICE")) {
        if (row["expedition_frame_num"].AsInt() == static_cast<int>(slot))
            return row["purchase_price"].AsInt();
    }
    return std::nullopt;
}

JsonValue AddFrame(CallContext& context)
{
    // AllTeams stores the free first team if needed, so the count is at least 1 and the first
    // price looked up is that of team 2.
    const std::optional<int> price = FramePrice(context, AllTeams(context).size() + 1);
    if (!price)
        Refuse(ErrorCode::ValidationCheckError, "これ以上部隊は増やせません。");
    if (context.RequiredInt("virtual_money") != *price)
        Refuse(FrameWrongPrice, "消費する灯石の数が正しくありません。");
    // Paid before the team is made and stored, so a player who cannot pay gets no team.
    context.Caller().SpendVirtualMoney(*price);
    const JsonValue team = NewTeam(context);
    context.Caller().PutPossession(Teams, team);
    return JsonValue::Object{{"expedition_add_frame", team}};
}

SERVER_CALL("GET", "api/v1/expedition", Player, AreaList);
SERVER_CALL("GET", "api/v1/my/expedition", Player, TeamList);
SERVER_CALL("PUT", "api/v1/my/expedition", Player, SaveTeam);
SERVER_CALL("PUT", "api/v1/expedition/recv", Player, Depart);
SERVER_CALL("PUT", "api/v1/expedition/time-saving", Player, SaveTime);
SERVER_CALL("PUT", "api/v1/expedition/cancel", Player, Withdraw);
SERVER_CALL("PUT", "api/v1/expedition/report", Player, Report);
SERVER_CALL("POST", "api/v1/expedition/add-frame", Player, AddFrame);

} // namespace

// Reads the stored teams directly and not through AllTeams, which needs a call's context and may
// create a team. A player without teams gets false, and so does an id of 0, because Members leaves
// out empty places.
bool IsInExpeditionTeam(const Player& player, std::int64_t userSupportCharaId)
{
    return std::ranges::any_of(player.Possessions(Teams), [&](const JsonValue& team) {
        const std::vector<std::int64_t> members = Members(team);
        return std::ranges::find(members, userSupportCharaId) != members.end();
    });
}

} // namespace VQX::Testing
