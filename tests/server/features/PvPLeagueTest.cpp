/*
 * Exercises the PvP league over its HTTP calls: a logged-in client asks for the offers, refreshes
 * them, starts a battle, reports its outcome, then reads the history and the ranking. A start
 * needs a target number taken from the current offers, and a report needs the log id that the
 * start returned. Where a state can't be reached quickly by play, such as a gem balance or a past
 * season, the fixture writes it straight into the server's store. Later replies are compared with
 * earlier ones, so the order of calls within a test matters.
 */
#include "tests/server/GameServer.h"
#include "tests/server/features/Rivals.h"
#include "tests/server/state/GameStore.h"
#include "tests/server/state/Player.h"
#include "tests/support/game/ServerClient.h"
#include "tests/support/game/ServerTest.h"

#include <fmt/format.h>

namespace VQX::Testing {
namespace {

// Goes into the path of the refresh and the battle start; the other calls don't name a season.
constexpr const char* Season = "PVP_0001";

class PvPLeagueTest : public ServerTest {
protected:
    // The body runs after the members are built, so the client exists by now, and each test begins
    // with its player logged in.
    PvPLeagueTest() { client.LogIn(); }

    // Sends a new request each time and drops the return status. A test that expects a refusal has
    // to make the call itself and read the status.
    JsonValue Top() { return client.Call("POST", "api/v1/pvp/top").json["pvp_top"]; }

    ServerReply Refresh() { return client.Call("POST", fmt::format("api/v1/pvp/battle_reset/{}", Season)); }

    // The number is 64 bits wide so that a test can send one that no int holds. The opponent's
    // power of 4000 comes back in the battle history, where a test checks it.
    ServerReply StartBattle(std::int64_t targetNo)
    {
        return client.Call("PUT", fmt::format("api/v1/pvp/battle_start/{}", Season),
                           JsonValue::Object{{"target_no", targetNo}, {"my_power", 5000}, {"opp_power", 4000}});
    }

    ServerReply Report(std::int64_t logId, bool isWin)
    {
        return client.Call("PUT", "api/v1/pvp/battle_result",
                           JsonValue::Object{{"is_win", isWin ? 1 : 0},
                                             {"command", JsonValue::Object{{"max_damage", 120}}},
                                             {"user_pvp_battle_log_id", logId}});
    }

    // Sets members of the server's record of the player's league.
    void SetLeague(const JsonValue::Object& members)
    {
        // Reads the stored league, or starts from an empty object, lays the given members over it
        // and writes the whole back. Members not named here keep their values, so successive calls
        // add up.
        server.Change([this, members](GameStore& store) {
            Player player(store.GetDatabase(), client.PlayerId());
            JsonValue league = player.Part("pvp_league").value_or(JsonValue::Object{});
            for (const auto& [key, value] : members)
                league.Set(key, value);
            player.SetPart("pvp_league", league);
        });
    }

    void SetGems(int amount)
    {
        server.Change([this, amount](GameStore& store) {
            Player player(store.GetDatabase(), client.PlayerId());
            // The balance is emptied first so that the amount is exact: with 1000 held,
            // SetGems(49) leaves 49 and not 1049.
            player.SpendVirtualMoney(player.VirtualMoney());
            player.AddFreeVirtualMoney(amount);
        });
    }

    // Builds a Player from the store on every call, so the balance is the server's own and not one
    // the client was told.
    int Gems() { return Player(server.Store().GetDatabase(), client.PlayerId()).VirtualMoney(); }

    // Needs the base class's server for its settings; base members are built before this one.
    ServerClient client{server.ClientSettings(), "device-a"};
};

TEST_F(PvPLeagueTest, ANewPlayerIsOfferedThreeRivalsUntilTheDisplayParametersAreSent)
{
    const JsonValue top = Top();
    EXPECT_EQ(top["is_new"].AsInt(), 1);
    EXPECT_EQ(top["mode"].AsInt(), 1);
    EXPECT_EQ(top["pvp_status"]["league"].AsText(), "Bigginer_3");
    EXPECT_EQ(top["pvp_status"]["rank"].AsInt(), 0); // no battle yet
    EXPECT_EQ(top["pvp_status"]["league_up_point"].AsInt(), 100);
    EXPECT_EQ(top["pvp_status"]["next_league_name"].AsText(), "門下生 第２級");
    for (int slot = 0; slot < 3; ++slot) {
        EXPECT_GT(top[fmt::format("target_no{}", slot)].AsInt(), 0);
        EXPECT_FALSE(
            top[fmt::format("opponent_user_gz_json_data{}", slot)]["user_mixed_data"]["user_name"].AsText().empty());
        EXPECT_TRUE(top[fmt::format("opponent_battle_gz_json_data{}", slot)]["user_battle_data"].IsObject());
    }
    // The offers stay until they are refreshed.
    EXPECT_EQ(Top()["target_no0"].AsInt(), top["target_no0"].AsInt());

    // Asking for the top twice has left the player new; it is this call that turns is_new to 0.
    ASSERT_EQ(client
                  .Call("PUT", "api/v1/pvp/param_info",
                        JsonValue::Object{{"card_master_id", ""}, {"card_level", 0}, {"matching_base_combat_power", 0}})
                  .ReturnStatus(),
              0);
    EXPECT_EQ(Top()["is_new"].AsInt(), 0);
}

TEST_F(PvPLeagueTest, RefreshesAreFreeBelowTheFreeCountThenCostGemsAndEndAtTheLimit)
{
    SetGems(1000);
    const int first = Top()["target_no0"].AsInt();
    // The count in the reply includes the refresh just made, so it runs from 1 to 4 while the
    // balance stays at 1000.
    for (int free = 0; free < 4; ++free) {
        const ServerReply reply = Refresh();
        ASSERT_EQ(reply.ReturnStatus(), 0);
        EXPECT_EQ(reply.json["pvp_reset"]["play_num"].AsInt(), free + 1);
    }
    EXPECT_EQ(Gems(), 1000);
    EXPECT_NE(Top()["target_no0"].AsInt(), first);
    EXPECT_EQ(Top()["reset_cost"].AsInt(), 50);

    // One gem short of the cost of 50. The refused refresh must not count, so play_num stays at 4.
    SetGems(49);
    EXPECT_EQ(Refresh().ReturnStatus(), 2001);
    EXPECT_EQ(Top()["play_num"].AsInt(), 4);

    SetGems(1000);
    // Six paid refreshes bring the count from 4 to 10 and the gems from 1000 to 700. The next is
    // refused for the limit, as 700 would have paid for it, and it must cost nothing.
    for (int paid = 4; paid < 10; ++paid)
        ASSERT_EQ(Refresh().ReturnStatus(), 0);
    EXPECT_EQ(Gems(), 1000 - 6 * 50);
    EXPECT_EQ(Refresh().ReturnStatus(), 160002);
    EXPECT_EQ(Gems(), 1000 - 6 * 50);
}

TEST_F(PvPLeagueTest, AReportedBattleCountsOnceAndShowsInTheHistoryAndTheRanking)
{
    // Kept as the state before the battle; the offers and the rival's name are compared with it
    // further down.
    const JsonValue top = Top();
    const int target = top["target_no1"].AsInt();
    const std::string rival = top["opponent_user_gz_json_data1"]["user_mixed_data"]["user_name"].AsText();
    const ServerReply start = StartBattle(target);
    ASSERT_EQ(start.ReturnStatus(), 0);
    const std::int64_t logId = start.json["pvp_battle"]["pvp_battle_log_id"].AsInt64();
    ASSERT_GT(logId, 0);
    EXPECT_EQ(start.json["pvp_battle"]["opponent_battle_data"]["user_battle_data"]["user_id"].AsInt64(),
              top["opponent_user_gz_json_data1"]["user_mixed_data"]["user_id"].AsInt64());
    // The player's side is the server's party of the player, the sortie's or the new player's, with full rows.
    const JsonValue& mine = start.json["pvp_battle"]["user_battle_data"]["user_battle_data"];
    EXPECT_EQ(mine["user_id"].AsInt64(), client.PlayerId());
    EXPECT_GT(mine["user_card_id01"]["board_level"].AsInt(), 0);
    EXPECT_GT(start.json["pvp_battle"]["turn_limit"].AsInt(), 0);

    // The wrong id is tried while the battle is open. Its refusal must leave that battle alone, or
    // the true report on the next line would fail.
    EXPECT_EQ(Report(logId + 1, true).ReturnStatus(), 160003) << "an id that no start gave";
    const ServerReply won = Report(logId, true);
    ASSERT_EQ(won.ReturnStatus(), 0);
    const JsonValue& result = won.json["pvp_battle_result"];
    EXPECT_EQ(result["before_point"].AsInt(), 0);
    EXPECT_EQ(result["after_point"].AsInt(), 30);
    EXPECT_EQ(result["before_rank"].AsInt(), 0);
    EXPECT_GT(result["after_rank"].AsInt(), 0);
    // The opposite outcome is sent so that a second count would show; the top below must still
    // have the 30 points of the win.
    EXPECT_EQ(Report(logId, false).ReturnStatus(), 160003) << "a spent id";

    const JsonValue after = Top();
    EXPECT_EQ(after["pvp_status"]["point"].AsInt(), 30);
    EXPECT_EQ(after["pvp_status"]["rank"].AsInt(), result["after_rank"].AsInt());
    EXPECT_NE(after["target_no1"].AsInt(), target) << "the rival fought gives way";
    // Just the slot that was fought changes; the offer in slot 0 outlasts the battle.
    EXPECT_EQ(after["target_no0"].AsInt(), top["target_no0"].AsInt());

    const JsonValue history = client.Call("GET", "api/v1/pvp/battle_history").json["pvp_battle_history"];
    ASSERT_EQ(history["battle_attack_result_list"].Items().size(), 1u);
    EXPECT_EQ(history["battle_attack_result_list"][0]["battle_result_status"].AsInt(), 1);
    EXPECT_EQ(history["battle_attack_result_list"][0]["target_user"]["user_name"].AsText(), rival);
    // The rival's side shows the members of the party that the start sent.
    const JsonValue& opponent = start.json["pvp_battle"]["opponent_battle_data"]["user_battle_data"];
    // The expected team is rebuilt from the start's reply. A slot whose card_master_id is not an
    // object is skipped, the id is read from inside that object, and card_level is taken from
    // board_level.
    JsonValue::Array team;
    for (int member = 1; member <= 4; ++member) {
        const JsonValue& card = opponent[fmt::format("user_card_id{:02}", member)];
        if (card["card_master_id"].IsObject())
            team.push_back(JsonValue::Object{{"is_leader", opponent[fmt::format("is_leader{:02}", member)].AsInt()},
                                             {"card_master_id", card["card_master_id"]["card_master_id"]},
                                             {"card_level", card["board_level"]}});
    }
    // Without this, two empty lists would compare equal and prove nothing.
    EXPECT_FALSE(team.empty());
    EXPECT_EQ(history["battle_attack_result_list"][0]["target_user"]["team_data"], JsonValue(team));
    EXPECT_EQ(history["battle_attack_result_list"][0]["target_user"]["matching_base_combat_power"].AsInt(), 4000)
        << "the power that the start told, as the offer showed it";

    const JsonValue ranking = client.Call("GET", "api/v1/pvp/ranking?is_now=1").json["pvp_ranking"];
    EXPECT_EQ(ranking["status"].AsInt(), 1);
    EXPECT_EQ(ranking["my_rank"].AsInt(), result["after_rank"].AsInt());
    // The player is looked for by id, so the check holds wherever in the list the row stands.
    bool listed = false;
    for (const JsonValue& row : ranking["my_list"].Items())
        listed = listed || row["user_id"].AsInt64() == client.PlayerId();
    EXPECT_TRUE(listed);
    EXPECT_EQ(ranking["top_list"][0]["ranking"].AsInt(), 1);
}

// A number was cut to an `int`, so one 2^32 beyond an offer's fought that rival.
TEST_F(PvPLeagueTest, AnOfferNumberBeyondAnIntNamesNoRival)
{
    const int target = Top()["target_no1"].AsInt();
    // Cut to 32 bits, 2^32 + 7 becomes 7, which would match an offer numbered 7. The plain number
    // is then accepted, which shows that the refused start did not use up the offer.
    EXPECT_EQ(StartBattle((std::int64_t{1} << 32) + target).ReturnStatus(), 422);
    EXPECT_EQ(StartBattle(target).ReturnStatus(), 0);
}

TEST_F(PvPLeagueTest, ThePreviousSeasonRanksTheRivalsAndThePlayerUnlessThereWasNone)
{
    const DateTime start = DateTime::ParseOrMin(Top()["start_date"].AsText());
    // Asked before the test stores any previous season, so the reply is the sample one, dated a
    // day before the current season's start with minutes and seconds at zero.
    const JsonValue sample = client.Call("GET", "api/v1/pvp/ranking?is_now=0").json["pvp_ranking"];
    EXPECT_EQ(sample["status"].AsInt(), 1);
    EXPECT_EQ(sample["update_date"].AsText(), start.AddDays(-1).ToString("yyyy-MM-dd HH:00:00"));
    ASSERT_FALSE(sample["top_list"].Items().empty());
    EXPECT_GT(sample["my_rank"].AsInt(), 1) << "the sample player finished mid-table";
    EXPECT_FALSE(sample["my_list"].Items().empty());
    EXPECT_NE(sample["top_list"][0]["user_id"].AsInt64(), Rivals::FirstUserId) << "not this season's order";

    // With a stored result, the league and the rank follow from its 8500 points, and its date is
    // returned as it stands.
    SetLeague({{"previous", JsonValue::Object{{"point", 8500}, {"date", "2026-01-01 04:00:00"}}}});
    const JsonValue previous = client.Call("GET", "api/v1/pvp/ranking?is_now=0").json["pvp_ranking"];
    EXPECT_EQ(previous["status"].AsInt(), 1);
    EXPECT_EQ(previous["my_rank"].AsInt(), 1);
    EXPECT_EQ(previous["league"].AsText(), "Champion");
    EXPECT_EQ(previous["update_date"].AsText(), "2026-01-01 04:00:00");

    // A false in place of the object means there was no previous season, which gives status 2 and
    // not the sample.
    SetLeague({{"previous", false}});
    EXPECT_EQ(client.Call("GET", "api/v1/pvp/ranking?is_now=0").json["pvp_ranking"]["status"].AsInt(), 2);
}

TEST_F(PvPLeagueTest, TheStageFollowsTheSeasonAndNothingIsPlayedOutsideIt)
{
    // The schedules below are offsets from the start that the server reports, not fixed calendar
    // dates.
    const DateTime start = DateTime::ParseOrMin(Top()["start_date"].AsText());
    // Five days after the schedule's origin the qualifying has ended.
    SetLeague({{"schedule_from", start.AddDays(2).ToString()}});
    EXPECT_EQ(Top()["mode"].AsInt(), 2);
    SetLeague({{"schedule_from", start.AddDays(-30).ToString()}});
    // Called directly because Top() would hide the status. The refresh is refused with the same
    // code.
    EXPECT_EQ(client.Call("POST", "api/v1/pvp/top").ReturnStatus(), 160001);
    EXPECT_EQ(Refresh().ReturnStatus(), 160001);
}

} // namespace
} // namespace VQX::Testing
