/*
 * Drives the first league through the server's calls and compares the replies with fixed
 * expectations, with the stored stamina and with the power that the game itself reckons. The
 * fixture fixes the clock and logs one client in; its helpers then ask the server for the open
 * event's id each time they need it, so they follow a season that a test has moved. Tests reach
 * behind the calls through the player's record in the server's database, to close the league or to
 * leave little stamina. Literal times and points in the expectations hang on the fixed clock and
 * on a new player's starting record.
 */
#include "engine/base/Json.h"
#include "engine/base/WallClock.h"
#include "game/data/player/cards/UserUnitCardData.h"
#include "game/data/player/party/UserPartyData.h"
#include "game/data/records/league/UserPartyPvESack.h"
#include "game/data/wire/league/LeagueBattleRecords.h"
#include "game/data/wire/league/LeagueRecords.h"
#include "game/data/wire/player/PartyRecords.h"
#include "tests/server/GameServer.h"
#include "tests/server/state/GameStore.h"
#include "tests/server/state/Player.h"
#include "tests/support/game/SampleMasterData.h"
#include "tests/support/game/SamplePlayer.h"
#include "tests/support/game/ServerClient.h"
#include "tests/support/game/ServerTest.h"

#include <map>
#include <string>
#include <vector>

namespace VQX::Testing {
namespace {

// Compared with the whole flag value, not masked, so a reply that offered a further button beside
// this one would fail the test.
constexpr int Stay = 8; // the error window's close button alone
constexpr int ResetTooSoon = 110001;
constexpr int SeasonOrTermOver = 110003;

// The sample player's own: two units, the second's sword, and a sword that anyone wields, of level 8, past the levels
// whose gains its reinforcement's table gives.
constexpr int Shizuru = 1003;
constexpr int Kogane = 1005;
constexpr int AnyonesSword = 3010;
constexpr int KoganesSword = 3007;

class PvETest : public ServerTest {
protected:
    PvETest()
    {
        // The time is 12 minutes 50 seconds short of four in the morning. The renewal test crosses
        // that boundary in two steps, and several tests expect this very time in replies, so a
        // change here must be carried into them.
        WallClock::Fix(DateTime(2026, 1, 15, 3, 47, 10));
        client.LogIn();
    }

    // A new handle on the logged-in player's record in the server's own database. Tests use it to
    // write state that no call here would set, and to read what a call has left behind.
    Player Caller() { return Player(server.Store().GetDatabase(), client.PlayerId()); }
    void SetLeague(JsonValue league) { Caller().SetPart("pve_league", league); }

    // Asks the server at each use instead of keeping the id, so the answer changes with the
    // season. With no event open it is empty, which is why a test that closes the league must keep
    // the id beforehand.
    std::string EventId()
    {
        const JsonValue events = client.Call("GET", "api/v1/pve/open").json["open_pve_event_list"];
        return events.Items().empty() ? "" : events[0]["pve_event_master_id"].AsText();
    }
    // Two calls in one: the open event's id is fetched first and then forms the path. Reset below
    // works the same way.
    ServerReply Match() { return client.Call("GET", "api/v1/pve/match/" + EventId()); }
    ServerReply Reset()
    {
        return client.Call("POST", "api/v1/pve/reset/" + EventId(), JsonValue::Object{{"send_timestamp", 0}});
    }

    // The ids keep the list's order, so comparing two results checks both who is offered and in
    // which place. Two lists count as different as soon as one place differs.
    static std::vector<std::int64_t> Opponents(const JsonValue& list)
    {
        std::vector<std::int64_t> ids;
        for (const JsonValue& opponent : list.Items())
            ids.push_back(opponent["opponent_user_data"]["user_mixed_data"]["user_id"].AsInt64());
        return ids;
    }

    // Built from the server that the base class holds, which exists before this member does. The
    // constructor's body runs after both, so the login there has a server to speak to.
    ServerClient client{server.ClientSettings(), "device-league"};
};

TEST_F(PvETest, TheOfferStaysAndIsRenewedOnlyByTheListsRule)
{
    const ServerReply first = Match();
    ASSERT_EQ(first.ReturnStatus(), 0);
    const JsonValue offered = first.json["match_pve_opponent_list"];
    ASSERT_EQ(offered.Items().size(), 5u);
    EXPECT_EQ(first.json["last_reload_time"].AsText(), "2026-01-15 03:47:10");
    EXPECT_EQ(offered[0]["created"].AsText(), "2026-01-15 03:47:10");
    EXPECT_EQ(offered[0]["battle_result_status"].AsInt(), 1) << "a new player has fought some";
    EXPECT_EQ(offered[2]["battle_result_status"].AsInt(), 0);
    EXPECT_EQ(Opponents(Match().json["match_pve_opponent_list"]), Opponents(offered)) << "asking again keeps them";

    // Twelve minutes on, still in the hour before the daily boundary: refused, the player stays.
    WallClock::Advance(TimeSpan::FromMinutes(12));
    // It is now 03:59:10. Neither ground for a renewal holds yet: fifteen minutes have not passed
    // since 03:47:10, and four o'clock has not struck.
    const ServerReply early = Reset();
    EXPECT_EQ(early.ReturnStatus(), ResetTooSoon);
    EXPECT_EQ(early.json["error_data"]["buttonBitFlag"].AsInt(), Stay);
    EXPECT_EQ(Opponents(Match().json["match_pve_opponent_list"]), Opponents(offered));

    // Four in the morning opens it although fewer than fifteen minutes have passed.
    WallClock::Advance(TimeSpan::FromSeconds(50));
    // The clock stands at exactly 04:00:00, 12 minutes 50 seconds after the first offer. The
    // boundary itself must therefore count as the new day, and the daily rule must suffice without
    // the quarter of an hour.
    const ServerReply atFour = Reset();
    ASSERT_EQ(atFour.ReturnStatus(), 0);
    EXPECT_NE(Opponents(atFour.json["reset_pve_opponent_list"]), Opponents(offered));
    // The first opponent of a new player's list was already fought; a renewed list starts with one
    // still to fight.
    EXPECT_EQ(atFour.json["reset_pve_opponent_list"][0]["battle_result_status"].AsInt(), 0);
    EXPECT_EQ(Match().json["last_reload_time"].AsText(), "2026-01-15 04:00:00");
    // The clock has not moved since the renewal, so this second try comes zero seconds after it,
    // and four o'clock must not open the list twice.
    EXPECT_EQ(Reset().ReturnStatus(), ResetTooSoon) << "and the quarter of an hour counts again";
}

TEST_F(PvETest, ARecordOfTheTermAndOfTheSeasonWithTheGradeThePointsMake)
{
    const JsonValue records = client.Call("GET", "api/v1/my/pve").json["user_pve_vod_list"];
    ASSERT_EQ(records.Items().size(), 2u);
    EXPECT_EQ(records[0]["pve_term_master_id"].AsText(), "") << "the season's comes first";
    // The three figures belong together: 850 points held and 1000 needed for the next grade leave
    // 150 to win.
    EXPECT_EQ(records[1]["pvp_point"].AsInt(), 850);
    EXPECT_EQ(records[1]["pvp_league_id"].AsText(), "Minor_2");
    EXPECT_EQ(records[1]["next_pve_point"].AsInt(), 1000);
    EXPECT_EQ(records[1]["remainin_pve_point"].AsInt(), 150);

    const JsonValue ranking =
        client.Call("GET", "api/v1/pve/ranking/" + EventId()).json["pve_ranking_list"]["now"]["pve_term_ranking"];
    bool listed = false;
    // One row must match in both id and points. The result is gathered over all rows, since the
    // player's row may stand anywhere among her neighbours.
    for (const JsonValue& row : ranking["my_list"].Items())
        listed |= row["user_id"].AsInt64() == client.PlayerId() && row["pve_point"].AsInt() == 850;
    EXPECT_TRUE(listed) << "the player's own row";
}

// The server reckons a ranking's power with tables of its own, so that it neither needs nor touches the game's: the
// rankings are asked for before the game holds any. Every ranking must come to the figure that the game reckons for
// the party offered, the one that the offer's screens show.
TEST_F(PvETest, ARivalsRankingPowerIsTheGamesReckoningOfThePartyOffered)
{
    struct Ranking {
        std::string path;
        std::vector<std::string> place; // the keys down to the object that holds the lists
    };
    // The three rankings nest their lists at different depths, so each entry carries its own keys.
    // Once these are followed, the rest of the test treats them alike.
    const Ranking rankings[] = {
        {"api/v1/pve/ranking/" + EventId(), {"pve_ranking_list", "now", "pve_term_ranking"}},
        {"api/v1/event/ranking/EVT_0001", {"event_ranking_list"}},
        {"api/v1/pvp/ranking?is_now=1", {"pvp_ranking"}},
    };
    std::vector<JsonValue> shown;
    for (const Ranking& ranking : rankings) {
        // Each step down builds a new value from the child before assigning it over the parent, so
        // the child is not read out of a value that is being overwritten.
        JsonValue lists = client.Call("GET", ranking.path).json;
        for (const std::string& key : ranking.place)
            lists = JsonValue(lists[key]);
        shown.push_back(lists);
    }
    // Kept as text, because the game's own reader parses it below into the records that its
    // screens use. This way the figure comes from what the server sent and not from a party built
    // by hand.
    const std::string offered = Match().json.ToString();

    // Loaded only after all the server's replies are in hand. Moved further up, the test could no
    // longer show that the server manages without the game's tables.
    LoadSampleMasterData();
    UserPartyPvESack offers;
    offers.SetData(Json::Parse<ResponseUserPartyPvEList>(offered).value());
    ASSERT_GT(offers.DataNum(), 0);
    // Power by user id, the one key that the offers and the ranking rows share.
    std::map<std::int64_t, int> reckoned;
    for (int index = 0; index < offers.DataNum(); ++index) {
        const auto& party = offers.GetPartyData_ByIndex(index)->PartyData();
        reckoned[party->UserID()] = party->CalcCombatPower();
    }
    for (std::size_t index = 0; index < shown.size(); ++index) {
        // Rows of rivals who were not offered are passed over, so a ranking without a single
        // offered rival would pass unchecked. The count makes that case fail. A rival who stands
        // in both lists is compared twice, which does no harm.
        int compared = 0;
        for (const char* list : {"top_list", "my_list"}) {
            for (const JsonValue& row : shown[index][list].Items()) {
                const auto found = reckoned.find(row["user_id"].AsInt64());
                if (found == reckoned.end())
                    continue;
                EXPECT_GT(found->second, 0);
                EXPECT_EQ(row["matching_base_combat_power"].AsInt(), found->second)
                    << rankings[index].path << ": " << row["user_name"].AsText();
                ++compared;
            }
        }
        EXPECT_GT(compared, 0) << rankings[index].path << ": some offered rival stands in the lists";
    }
}

// The player's own row in every ranking shows the party that she fights with as the game reckons it, as a rival's
// shows her offered party: the one of her last sortie, formed as the party screen forms it.
TEST_F(PvETest, ThePlayersOwnRankingRowShowsTheGamesReckoningOfHerSortieParty)
{
    UserData& player = LoadSamplePlayer();
    const auto party = std::make_shared<UserPartyData>();
    // The first place makes Kogane the leader, whose card the last check expects in each ranking
    // row. Each unit's weapon goes to the same index as the unit, and the party is complete before
    // its power is reckoned.
    party->SetMainUnit_Safe(0, player.GetUserData_UnitCard_ByID(Kogane), false);
    party->SetMainUnit_Safe(1, player.GetUserData_UnitCard_ByID(Shizuru), false);
    party->SetEquipWeapon_Safe(0, player.GetUserData_Weapon_ByID(KoganesSword), false);
    party->SetEquipWeapon_Safe(1, player.GetUserData_Weapon_ByID(AnyonesSword), false);
    party->SetSupport_Safe(player.GetUserData_SupportCard_ByIndex(0), false);
    const int reckoned = party->CalcCombatPower();
    ASSERT_GT(reckoned, 0);

    const JsonValue offered = Match().json["match_pve_opponent_list"];
    Network::HttpDefine::RequestPvEBattleReceive start;
    start.pveEventMasterId = EventId();
    // The third offer is one that a new player has not fought yet; the first would be refused as
    // already fought.
    start.user_pve_opponent_id = offered[2]["user_pve_opponent_id"].AsInt();
    start.user_party_data = RequestUpdateUserPartyData(*party);
    // The client takes its body as a JSON value, so the typed request is written to text and
    // parsed back. The server thus receives the party in the form that the game's own writer gives
    // it.
    ASSERT_EQ(client.Call("PUT", "api/v1/pve/battle/" + EventId(), JsonValue::Parse(Json::Write(start)).value())
                  .ReturnStatus(),
              0);

    struct Ranking {
        std::string path;
        std::vector<std::string> place; // the keys down to the object that holds the player's list
        const char* power;
    };
    const Ranking rankings[] = {
        {"api/v1/pve/ranking/" + EventId(),
         {"pve_ranking_list", "now", "pve_term_ranking"},
         "matching_base_combat_power"},
        {"api/v1/event/ranking/EVT_0001", {"event_ranking_list"}, "matching_base_combat_power"},
        {"api/v1/raid/ranking/RAID_0001", {"raid_quest_ranking_list", "0"}, "combat_power"},
    };
    for (const Ranking& ranking : rankings) {
        JsonValue lists = client.Call("GET", ranking.path).json;
        // The key "0" stands for the first element of an array, which the raid's reply has where
        // the others have an object. The remaining keys are looked up by name.
        for (const std::string& key : ranking.place)
            lists = key == "0" ? JsonValue(lists[0]) : JsonValue(lists[key]);
        const auto& mine = lists["my_list"].Items();
        const auto own = std::ranges::find_if(
            mine, [this](const JsonValue& row) { return row["user_id"].AsInt64() == client.PlayerId(); });
        // Stops the test when the player's row is absent, since the lines below read through the
        // iterator that was found.
        ASSERT_NE(own, mine.end()) << ranking.path;
        EXPECT_EQ((*own)[ranking.power].AsInt(), reckoned) << ranking.path;
        EXPECT_EQ((*own)["card_master_id"].AsText(), player.GetUserData_UnitCard_ByID(Kogane)->MasterCardID())
            << ranking.path << ": her leader";
    }
}

TEST_F(PvETest, ALeagueThatATestClosesOrMovesOnIsSeenSo)
{
    // Kept before the league closes, because EventId gives an empty text afterwards and the
    // request below must name a real season.
    const std::string season = EventId();
    SetLeague(JsonValue::Object{{"open", 0}});
    EXPECT_EQ(EventId(), "");
    const ServerReply closed = client.Call("GET", "api/v1/pve/match/" + season);
    EXPECT_EQ(closed.ReturnStatus(), SeasonOrTermOver);

    // The second season is open but between two terms. It must be listed again under another id,
    // and its term count of 0 tells the client that no term runs.
    SetLeague(JsonValue::Object{{"season", 2}, {"term", 0}});
    const JsonValue next = client.Call("GET", "api/v1/pve/open").json["open_pve_event_list"][0];
    EXPECT_NE(next["pve_event_master_id"].AsText(), season);
    EXPECT_EQ(next["open_term_data"]["pve_term_times"].AsInt(), 0) << "a season between terms";
    EXPECT_EQ(Reset().ReturnStatus(), 0) << "with no term open the list may always be renewed";
}

TEST_F(PvETest, TheOpenEventsCarryTheLeagueStaminaANewPlayersFullAndWhatABattleSpent)
{
    // A call and not a stored value, so that the meter read after the battle is the server's new
    // one.
    const auto meter = [this] { return client.Call("GET", "api/v1/pve/open").json["user_stamina_pve"]; };
    const JsonValue fresh = meter();
    // Without this check a meter of 0 out of 0 would pass as full.
    EXPECT_GT(fresh["max_stamina"].AsInt(), 0);
    EXPECT_EQ(fresh["stamina"].AsInt(), fresh["max_stamina"].AsInt()) << "a new player's meter is full";
    EXPECT_EQ(fresh["modified"].AsText(), "2026-01-15 03:47:10");

    const JsonValue offered = Match().json["match_pve_opponent_list"];
    ASSERT_EQ(client
                  .Call("PUT", "api/v1/pve/battle/" + EventId(),
                        JsonValue::Object{{"pveEventMasterId", EventId()},
                                          {"user_pve_opponent_id", offered[2]["user_pve_opponent_id"]}})
                  .ReturnStatus(),
              0);
    // The clock stands still during the test, so no recovery can hide the one point that the
    // battle took.
    EXPECT_EQ(meter()["stamina"].AsInt(), fresh["stamina"].AsInt() - 1);
}

// An id was cut to an `int`, so one 2^32 beyond an offer's fought that opponent.
TEST_F(PvETest, AnOpponentIdBeyondAnIntNamesNoOpponent)
{
    const JsonValue offered = Match().json["match_pve_opponent_list"];
    // The lower 32 bits equal the offered id. An id of 3 becomes 4294967299, which turns back into
    // 3 when cut to 32 bits, so just a server that keeps all 64 bits can tell the two apart.
    const std::int64_t wrapped = (std::int64_t{1} << 32) + offered[2]["user_pve_opponent_id"].AsInt64();
    const ServerReply started =
        client.Call("PUT", "api/v1/pve/battle/" + EventId(),
                    JsonValue::Object{{"pveEventMasterId", EventId()}, {"user_pve_opponent_id", wrapped}});
    EXPECT_EQ(started.ReturnStatus(), 422);
    // A new player's meter is full, so stamina equal to its maximum shows that the refused start
    // took nothing.
    EXPECT_EQ(client.Call("GET", "api/v1/pve/open").json["user_stamina_pve"]["stamina"].AsInt(),
              client.Call("GET", "api/v1/pve/open").json["user_stamina_pve"]["max_stamina"].AsInt())
        << "no stamina spent";
}

TEST_F(PvETest, ABattleAgainstAnOfferedOpponentFightsThePlayersPartyAndItsReportMovesTheTermsPoints)
{
    const JsonValue offered = Match().json["match_pve_opponent_list"];
    // Leaves a single point, dated at the fixed clock's own time, so no time has passed in which
    // it could recover. One battle empties the meter and the next start must fail.
    Caller().SetPart("stamina",
                     JsonValue::Object{{"2", JsonValue::Object{{"stamina", 1}, {"modified", "2026-01-15 03:47:10"}}}});
    const auto start = [this](const JsonValue& opponent) {
        return client.Call("PUT", "api/v1/pve/battle/" + EventId(),
                           JsonValue::Object{{"pveEventMasterId", EventId()},
                                             {"user_pve_opponent_id", opponent["user_pve_opponent_id"]},
                                             {"combat_power", 9000}});
    };
    // The refusal must come before stamina is taken: the start that follows succeeds with the one
    // point there is.
    EXPECT_EQ(start(offered[0]).ReturnStatus(), 110004) << "an opponent already fought";

    const ServerReply started = start(offered[2]);
    ASSERT_EQ(started.ReturnStatus(), 0);
    // These are references into the reply, which therefore has to stay alive as long as the checks
    // below use them.
    const JsonValue& match = started.json["match_pve_opponent_list"];
    const JsonValue& mine = match["user_battle_data"]["user_battle_data"];
    EXPECT_EQ(mine["user_id"].AsInt64(), client.PlayerId());
    EXPECT_GT(mine["user_card_id01"]["board_level"].AsInt(), 0);
    EXPECT_FALSE(
        mine["user_card_id01"]["card_master_id"]["character_master_id"]["character_master_id"]["character_name"]
            .AsText()
            .empty());
    EXPECT_EQ(match["opponent_battle_data"]["user_battle_data"]["user_id"].AsInt64(),
              offered[2]["opponent_user_data"]["user_mixed_data"]["user_id"].AsInt64());
    EXPECT_EQ(Caller().Part("stamina").value_or(JsonValue())["2"]["stamina"].AsInt(), 0) << "its one point spent";
    EXPECT_EQ(start(offered[3]).ReturnStatus(), 5001) << "no stamina left";

    // Both leagues report to one call; a first-league report names no id.
    const auto report = [this](bool isWin) {
        // The log id of 0 makes the server take the player's latest open battle of the first
        // league.
        return client.Call("PUT", "api/v1/pvp/battle_result",
                           JsonValue::Object{{"is_win", isWin ? 1 : 0},
                                             {"command", JsonValue::Object{{"max_damage", 300}}},
                                             {"user_pvp_battle_log_id", 0}});
    };
    const ServerReply won = report(true);
    ASSERT_EQ(won.ReturnStatus(), 0);
    const JsonValue& result = won.json["pvp_battle_result"];
    EXPECT_EQ(result["before_point"].AsInt(), 850);
    // A win in this league is worth 25 points: 850 becomes 875, and the grade's record at the end
    // must show the same sum.
    EXPECT_EQ(result["after_point"].AsInt(), 875);
    EXPECT_EQ(result["before_league"].AsText(), "Minor_2");
    // A smaller rank is the better one, so after a win the old rank may equal the new one but not
    // be less.
    EXPECT_GE(result["before_rank"].AsInt(), result["after_rank"].AsInt());
    // The first report gave the battle a result, and only battles without one are looked up, so
    // the same report cannot count twice.
    EXPECT_EQ(report(false).ReturnStatus(), 160003) << "the battle is spent";

    // The opponent keeps the third place in the list after the battle, and just the status
    // changes.
    EXPECT_EQ(Match().json["match_pve_opponent_list"][2]["battle_result_status"].AsInt(), 1) << "won";
    EXPECT_EQ(start(offered[2]).ReturnStatus(), 110004) << "now fought";
    const JsonValue records = client.Call("GET", "api/v1/my/pve").json["user_pve_vod_list"];
    EXPECT_EQ(records[1]["pvp_point"].AsInt(), 875);
}

} // namespace
} // namespace VQX::Testing
