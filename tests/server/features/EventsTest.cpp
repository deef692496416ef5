/*
 * Runs the event calls of a test server through one logged-in client: the list, an event's detail,
 * the claim of point rewards and the ranking. Where a test needs progress, it writes the player's
 * "events" part straight into the store, then sends the call under test and reads the outcome back
 * through further calls. The expected numbers are therefore those a client would see, and they
 * depend on the reward steps and rivals that the server holds.
 */
#include "engine/base/WallClock.h"
#include "tests/server/GameServer.h"
#include "tests/server/state/GameStore.h"
#include "tests/server/state/Player.h"
#include "tests/support/game/ServerClient.h"
#include "tests/support/game/ServerTest.h"

namespace VQX::Testing {
namespace {

constexpr const char* Festival = "api/v1/event/EVT_0001";
constexpr const char* Ended = "api/v1/event/EVT_0002";
constexpr const char* Lantern = "OITEM_EV_0000";

class EventsTest : public ServerTest {
protected:
    EventsTest() : client(server.ClientSettings(), "device-a") { client.LogIn(); }

    JsonValue PointsOf(const char* detail) const
    {
        return client.Call("GET", detail).json["event_detail"]["user_event_point_data"];
    }

    int Held(const char* item) const { return client.Call("GET", "api/v1/my/item").ItemCount(item); }

    // Writes an "events" part that names EVT_0001 alone, so points for another event are not set
    // up by it.
    void SetPoints(int earned, int received)
    {
        server.Change([this, earned, received](GameStore& store) {
            Player(store.GetDatabase(), client.PlayerId())
                .SetPart("events", JsonValue::Object{{"EVT_0001", JsonValue::Object{{"event_point", earned},
                                                                                    {"recv_event_point", received}}}});
        });
    }

    ServerClient client;
};

TEST_F(EventsTest, TheListLeavesOutOnlyEventsWhoseRewardsHaveEnded)
{
    const JsonValue list = client.Call("GET", "api/v1/event").json["event_list"];
    ASSERT_EQ(list.Items().size(), 2u);
    // The server's own date is the yardstick, so the comparisons hold whatever clock the server
    // runs on.
    const DateTime now = DateTime::ParseOrMin(client.Call("GET", "api/v1/event").json["date"].AsText());
    EXPECT_LT(DateTime::ParseOrMin(list[1]["end_date"].AsText()), now) << "played out";
    EXPECT_GT(DateTime::ParseOrMin(list[1]["reward_end_date"].AsText()), now) << "still paying";
    EXPECT_TRUE(list[0]["quest_group_list"].IsNull()) << "the quests are the detail's";

    const JsonValue detail = client.Call("GET", Festival).json["event_detail"];
    EXPECT_EQ(detail["quest_group_list"].Items().size(), 3u);
    EXPECT_EQ(detail["item_exchange_list"].Items().size(), 6u);
    EXPECT_FALSE(detail["quest_group_list"][1]["quest_detail_list"][0]["user_quest_sudden_data"]["close_datetime"]
                     .AsText()
                     .empty());
}

TEST_F(EventsTest, AClaimPaysTheStepsReachedAndKeepsTheMark)
{
    // Of 730 points, the claim marks 600 as received: the mark moves to the highest step reached,
    // not to the points earned.
    SetPoints(730, 200);
    const int lanterns = Held(Lantern);
    ASSERT_EQ(client.Call("PUT", Festival).ReturnStatus(), 0);
    EXPECT_EQ(PointsOf(Festival)["recv_event_point"].AsInt(), 600);
    EXPECT_EQ(Held("OITEM_EV_0001"), 2) << "the step of 600";
    EXPECT_EQ(Held(Lantern), lanterns) << "the step of 50 had been received";

    // A repeated claim with nothing new to pay still succeeds, so the item count is what shows
    // that it paid nothing.
    ASSERT_EQ(client.Call("PUT", Festival).ReturnStatus(), 0);
    EXPECT_EQ(Held("OITEM_EV_0001"), 2) << "nothing twice";

    SetPoints(100, 0);
    ASSERT_EQ(client.Call("PUT", Ended).ReturnStatus(), 0) << "the reward period runs on";
}

TEST_F(EventsTest, AClaimAfterTheRewardPeriodChangesNothing)
{
    // The part has points but no received mark, and its schedule starts three days back, which
    // puts the reward period of EVT_0002 behind the server's clock. The missing mark must still
    // read as 0 after the refusal.
    server.Change([this](GameStore& store) {
        Player(store.GetDatabase(), client.PlayerId())
            .SetPart("events", JsonValue::Object{{"EVT_0002", JsonValue::Object{{"event_point", 260}}},
                                                 {"schedule_from", WallClock::Now().AddDays(-3).ToString()}});
    });
    EXPECT_EQ(client.Call("PUT", Ended).ReturnStatus(), 716);
    EXPECT_EQ(PointsOf(Ended)["recv_event_point"].AsInt(), 0);
}

TEST_F(EventsTest, TheRankingPlacesThePlayerAmongTheRivals)
{
    SetPoints(6000, 0);
    const JsonValue ranking = client.Call("GET", "api/v1/event/ranking/EVT_0001").json["event_ranking_list"];
    EXPECT_EQ(ranking["top_list"].Items().size(), 20u);
    const JsonValue mine = ranking["my_list"];
    // Eleven rows with the player at index 5 leave five rivals on either side of her.
    ASSERT_EQ(mine.Items().size(), 11u);
    EXPECT_EQ(mine[5]["user_id"].AsInt64(), client.PlayerId());
    EXPECT_EQ(mine[5]["event_ranking"].AsInt(), 12);
    EXPECT_EQ(client.Call("GET", Festival).json["event_detail"]["event_point_ranking_data"]["event_ranking"].AsInt(),
              12);
}

} // namespace
} // namespace VQX::Testing
