/*
 * Drives a test server through a client to check expeditions from sending a team out to its
 * report, early return or withdrawal, and the buying of team slots. The fixture logs a new player
 * in, gives her 100 of free virtual money and remembers her first team. The tests then assert on
 * return statuses, on the replies and on the player's stored data. SendOut fills the team before
 * it departs, because an empty team is refused. Waiting is done by advancing the server's clock,
 * so no test sleeps.
 */
#include "engine/base/WallClock.h"
#include "tests/server/GameServer.h"
#include "tests/server/state/GameStore.h"
#include "tests/server/state/Player.h"
#include "tests/support/game/ServerClient.h"
#include "tests/support/game/ServerTest.h"

namespace VQX::Testing {
namespace {

// The new player owns support cards 2001 onwards. Area EXP_0001 takes a minute, EXP_0003 an hour at a price of 10.
constexpr const char* OneMinute = "EXP_0001";
constexpr const char* OneHour = "EXP_0003";
constexpr int OneHourPrice = 10;

// A team's list has four places and 0 leaves a place empty, so {2001, 2002, 0, 0} is a team of
// two.
JsonValue Members(int teamId, JsonValue::Array cards)
{
    return JsonValue::Object{{"user_expedition_id", teamId}, {"user_support_chara_ids", std::move(cards)}};
}

JsonValue Departure(int teamId, const char* area)
{
    return JsonValue::Object{{"user_expedition_id", teamId}, {"expedition_master_id", area}};
}

JsonValue TeamCall(int teamId)
{
    return JsonValue::Object{{"user_expedition_id", teamId}};
}

class ExpeditionsTest : public ServerTest {
protected:
    ExpeditionsTest()
    {
        // The login has to come first: the player id that the next statement captures belongs to
        // the logged-in player.
        client.LogIn();
        server.Change(
            [id = client.PlayerId()](GameStore& store) { Player(store.GetDatabase(), id).AddFreeVirtualMoney(100); });
        firstTeam = FirstTeam()["user_expedition_id"].AsInt();
    }

    // Asks the server anew on every use, so an expectation sees the team as it stands after the
    // preceding call.
    JsonValue FirstTeam() { return client.Call("GET", "api/v1/my/expedition").json["user_expedition_data"][0]; }
    // Reads the balance from the server's store and not from a reply, so it shows what was really
    // kept.
    int Money() { return Player(server.Store().GetDatabase(), client.PlayerId()).VirtualMoney(); }
    int Status(const std::string& method, const std::string& endpoint, JsonValue body)
    {
        return client.Call(method, endpoint, std::move(body)).ReturnStatus();
    }
    // ASSERT_EQ returns from this helper alone. After a failure here the calling test runs on, and
    // its later expectations may fail as a consequence.
    void SendOut(const char* area)
    {
        ASSERT_EQ(Status("PUT", "api/v1/my/expedition", Members(firstTeam, {2001, 2002, 0, 0})), 0);
        ASSERT_EQ(Status("PUT", "api/v1/expedition/recv", Departure(firstTeam, area)), 0);
    }

    // Takes its settings from the server, a member of the base class, which is therefore
    // constructed before it.
    ServerClient client{server.ClientSettings(), "device-a"};
    int firstTeam = 0;
};

TEST_F(ExpeditionsTest, ATeamComesHomeOnTheServersClockWithExperienceAndItems)
{
    EXPECT_EQ(FirstTeam()["user_support_chara_id01"].AsInt(), 0) << "a new player's one team is empty";
    SendOut(OneMinute);
    EXPECT_EQ(FirstTeam()["status"].AsInt(), 1);
    EXPECT_EQ(Status("PUT", "api/v1/expedition/report", TeamCall(firstTeam)), 710) << "not due yet";
    EXPECT_EQ(FirstTeam()["status"].AsInt(), 1) << "a refused report keeps the team away";

    // Sixty seconds is just what this area takes, so the report refused above is now due.
    Engine::WallClock::Advance(TimeSpan::FromSeconds(60));
    const ServerReply report = client.Call("PUT", "api/v1/expedition/report", TeamCall(firstTeam));

    ASSERT_EQ(report.ReturnStatus(), 0);
    const JsonValue& data = report.json["expedition_report_data"];
    const JsonValue& card = data["user_support_chara_list"][0];
    // Two cards come back because SendOut filled two of the four places.
    EXPECT_EQ(data["user_support_chara_list"].Items().size(), 2U);
    EXPECT_GT(card["new_base_user_support_data"]["exp"].AsInt(), card["old_base_user_support_data"]["exp"].AsInt());
    ASSERT_FALSE(data["drop_item_list"].Items().empty()) << "the first drop is certain";
    const JsonValue& item = data["drop_item_list"][0];
    EXPECT_EQ(Player(server.Store().GetDatabase(), client.PlayerId()).ItemCount(item["item_master_id"].AsText()) > 0,
              true);
    EXPECT_EQ(FirstTeam()["status"].AsInt(), 0);
    EXPECT_EQ(FirstTeam()["expedition_master_id"].AsText(), "");
    EXPECT_EQ(Status("PUT", "api/v1/expedition/report", TeamCall(firstTeam)), 50002) << "reported once only";
}

TEST_F(ExpeditionsTest, ComingHomeAtOnceCostsTheAreasPriceAndWithdrawingGivesNothing)
{
    SendOut(OneHour);
    // One below the price is refused. The balance checked further down, 100 - 10 = 90, also shows
    // that this attempt took nothing.
    EXPECT_EQ(Status("PUT", "api/v1/expedition/time-saving",
                     JsonValue::Object{{"user_expedition_id", firstTeam}, {"virtual_money", OneHourPrice - 1}}),
              50004);
    ASSERT_EQ(Status("PUT", "api/v1/expedition/time-saving",
                     JsonValue::Object{{"user_expedition_id", firstTeam}, {"virtual_money", OneHourPrice}}),
              0);
    EXPECT_EQ(Money(), 100 - OneHourPrice);
    EXPECT_EQ(Status("PUT", "api/v1/expedition/report", TeamCall(firstTeam)), 0) << "due at once";

    // Departs again without naming members: the team still holds its cards after the report.
    ASSERT_EQ(Status("PUT", "api/v1/expedition/recv", Departure(firstTeam, OneHour)), 0);
    // Read after the first report has paid its experience, so the comparison below covers the
    // withdrawal alone.
    const int expBefore = client.Call("GET", "api/v1/my/support_chara").json["support_chara_list"][0]["exp"].AsInt();
    ASSERT_EQ(Status("PUT", "api/v1/expedition/cancel", TeamCall(firstTeam)), 0);
    EXPECT_EQ(FirstTeam()["status"].AsInt(), 0);
    EXPECT_EQ(client.Call("GET", "api/v1/my/support_chara").json["support_chara_list"][0]["exp"].AsInt(), expBefore);
}

TEST_F(ExpeditionsTest, SlotsAreBoughtAtTheirPricesAndRulesRefuseBadTeams)
{
    // The second slot costs 30, so the 50 that the third one costs is refused here and accepted
    // below.
    EXPECT_EQ(Status("POST", "api/v1/expedition/add-frame", JsonValue::Object{{"virtual_money", 50}}), 50005);
    const ServerReply second =
        client.Call("POST", "api/v1/expedition/add-frame", JsonValue::Object{{"virtual_money", 30}});
    ASSERT_EQ(second.ReturnStatus(), 0);
    const int secondTeam = second.json["expedition_add_frame"]["user_expedition_id"].AsInt();
    ASSERT_EQ(Status("POST", "api/v1/expedition/add-frame", JsonValue::Object{{"virtual_money", 50}}), 0);
    EXPECT_EQ(Status("POST", "api/v1/expedition/add-frame", JsonValue::Object{{"virtual_money", 50}}), 422)
        << "three slots at most";
    EXPECT_EQ(Money(), 100 - 30 - 50);

    // The cases below need the first team, with card 2001 in it, to be away.
    SendOut(OneMinute);
    struct Case {
        const char* what;
        std::string endpoint;
        JsonValue body;
        int returnStatus;
    };
    // Each of these is refused, so no case changes the state for the next one, and the second team
    // is still empty when its departure is tried.
    const Case cases[] = {
        {"a card not owned", "api/v1/my/expedition", Members(secondTeam, {1999, 0, 0, 0}), 901},
        {"one card twice", "api/v1/my/expedition", Members(secondTeam, {2003, 2003, 0, 0}), 50009},
        {"a card of another team, away", "api/v1/my/expedition", Members(secondTeam, {2001, 0, 0, 0}), 50007},
        {"a team that is away", "api/v1/my/expedition", Members(firstTeam, {2005, 0, 0, 0}), 50000},
        {"an empty team", "api/v1/expedition/recv", Departure(secondTeam, OneHour), 50001},
        {"a team that is away again", "api/v1/expedition/recv", Departure(firstTeam, OneHour), 50000},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Status("PUT", c.endpoint, c.body), c.returnStatus) << c.what;

    // Gives the second team a valid card, so that the departure below can fail on nothing but the
    // area, which the first team occupies.
    ASSERT_EQ(Status("PUT", "api/v1/my/expedition", Members(secondTeam, {2003, 0, 0, 0})), 0);
    EXPECT_EQ(Status("PUT", "api/v1/expedition/recv", Departure(secondTeam, OneMinute)), 50010)
        << "one team to an area";
}

} // namespace
} // namespace VQX::Testing
