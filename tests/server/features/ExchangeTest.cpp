/*
 * Tests the exchange lists and purchases from both sides: calls go through a logged-in client,
 * while holdings are set up and checked directly in the server's store. Tests bring the player to
 * a known number of lanterns or coins, buy, and compare counts. The refusal tests compare the
 * player's whole record before and after, so that a change in any part of it shows. Ids, prices
 * and limits are repeated here from the server's tables, and a change there must be followed here.
 */
#include "tests/server/GameServer.h"
#include "tests/server/state/GameStore.h"
#include "tests/server/state/Player.h"
#include "tests/support/game/ServerClient.h"
#include "tests/support/game/ServerTest.h"

#include <fmt/format.h>

namespace VQX::Testing {
namespace {

constexpr const char* Lantern = "OITEM_EV_0000";
constexpr int LanternEntry = 1;  // 6 lanterns each, 10 times
constexpr int PremiumEntry = 21; // 50 stones each
constexpr int EndedEntry = 11;
constexpr int SetEntry = 4;       // 30 lanterns: a material, with 100 coins and five jewels
constexpr int FormationEntry = 5; // 2 festival coins: FRM_0006
constexpr int CardEntry = 6;      // 3 festival coins: CARD_0001_01, or a card piece for one held
constexpr const char* Material = "OITEM_WM_0001";
constexpr const char* SetJewel = "OITEM_SB_0000";
constexpr const char* CardPiece = "OITEM_LB_0000";
constexpr const char* FestivalCoin = "OITEM_EV_0001";

class ExchangeTest : public ServerTest {
protected:
    ExchangeTest() { client.LogIn(); }

    // Makes a new Player over the server's database for each use, so a check after a call does not
    // read from an object built before it.
    Player Caller() { return Player(server.Store().GetDatabase(), client.PlayerId()); }
    JsonValue WholePlayer() { return Caller().Record(server.Store().NewPlayer()); }

    // Asks the server as a client does, so it sees the dates and counts of the reply. An id that
    // the group does not have gives an empty value.
    JsonValue Entry(const char* groupId, int entryId)
    {
        const JsonValue reply = client.Call("GET", fmt::format("api/v1/exchange/group/{}", groupId)).json;
        // The call for a single group answers with a list too, of one group, hence the index 0.
        for (const JsonValue& entry : reply["item_exchange_list"][0]["user_item_exchange_list"].Items()) {
            if (entry["user_item_exchange_id"].AsInt() == entryId)
                return entry;
        }
        return {};
    }

    // The id is 64 bits wide so that a test can send one that no int can hold.
    ServerReply Buy(std::int64_t entryId, int count)
    {
        return client.Call(
            "PUT", "api/v1/exchange/buy",
            JsonValue::Object{{"user_item_exchange_list", JsonValue::Array{JsonValue::Object{
                                                              {"user_item_exchange_id", entryId}, {"num", count}}}}});
    }

    // Adds the difference, which may be negative, so the player ends with exactly this count
    // whatever she held before.
    void HoldLanterns(int count) { Caller().AddItems(Lantern, count - Caller().ItemCount(Lantern)); }

    ServerClient client{server.ClientSettings(), "device-exchange"};
};

TEST_F(ExchangeTest, EachKindListsItsOwnGroupsWithTheEndedOnesAmongThem)
{
    const JsonValue exchanges = client.Call("GET", "api/v1/exchange?item_exchange_group_type=0").json;
    const JsonValue shops = client.Call("GET", "api/v1/exchange?item_exchange_group_type=2").json;
    ASSERT_EQ(exchanges["item_exchange_list"].Items().size(), 2u);
    ASSERT_EQ(shops["item_exchange_list"].Items().size(), 2u);
    for (const JsonValue& group : shops["item_exchange_list"].Items())
        EXPECT_EQ(group["item_exchange_group_type"].AsInt(), 2);
    const std::string now = exchanges["date"].AsText();
    // Compares the dates as text. The ended group is the second because the reply keeps the order
    // of the server's table.
    EXPECT_LT(exchanges["item_exchange_list"][1]["end_date"].AsText(), now) << "the second has ended";
    EXPECT_EQ(Entry("EXC_0001", 2)["item_exchange_data"]["limit_num"].AsInt(), 0) << "unlimited";
}

TEST_F(ExchangeTest, AKindThatIsNoNumberIsRefusedAsInvalid)
{
    // Three ways to be no usable number: no digits, digits with a letter after them, and digits
    // beyond the range of an int.
    for (const char* kind : {"shop", "2x", "99999999999"}) {
        SCOPED_TRACE(kind);
        const ServerReply reply = client.Call("GET", fmt::format("api/v1/exchange?item_exchange_group_type={}", kind));
        EXPECT_EQ(reply.ReturnStatus(), 422);
    }
    EXPECT_EQ(client.Call("GET", "api/v1/exchange?item_exchange_group_type=2").ReturnStatus(), 0);
}

// This edition's present box receives nothing, so the reward is the player's at once.
TEST_F(ExchangeTest, ABuyTakesTheCostLowersWhatIsLeftAndGivesTheReward)
{
    const int materials = Caller().ItemCount(Material);
    HoldLanterns(47);
    ASSERT_EQ(Buy(LanternEntry, 1).ReturnStatus(), 0);
    // The first purchase left 41 lanterns, so this restores 47. Seven more at 6 each take 42 and
    // leave the 5 expected below; the entry's limit goes from 10 to 9 and then to 2, and 1 + 7
    // materials make the 8.
    HoldLanterns(47);
    EXPECT_EQ(Entry("EXC_0001", LanternEntry)["limit_num"].AsInt(), 9);

    const ServerReply bought = Buy(LanternEntry, 7);
    ASSERT_EQ(bought.ReturnStatus(), 0);
    EXPECT_EQ(bought.json["mail_attachment_list"][0]["mail_attachment_num"].AsInt(), 7);
    EXPECT_EQ(Caller().ItemCount(Lantern), 5);
    EXPECT_EQ(Entry("EXC_0001", LanternEntry)["limit_num"].AsInt(), 2);
    EXPECT_EQ(Caller().ItemCount(Material), materials + 8);
    EXPECT_FALSE(Caller().Part("mail_attachment_list").has_value()) << "nothing waits in the present box";
}

// A set comes whole with its reward; a unit card held already comes as its conversion, and a formation is kept.
TEST_F(ExchangeTest, ASetAUnitCardAndAFormationAreGivenAsTheyCome)
{
    HoldLanterns(30);
    const int materials = Caller().ItemCount(Material);
    const int jewels = Caller().ItemCount(SetJewel);
    const int pieces = Caller().ItemCount(CardPiece);
    const std::size_t cards = Caller().Possessions("card_list").size();
    // Exactly enough for both purchases below: 3 coins for the card and 2 for the formation.
    Caller().AddItems(FestivalCoin, 5 - Caller().ItemCount(FestivalCoin));

    ASSERT_EQ(Buy(SetEntry, 1).ReturnStatus(), 0);
    EXPECT_EQ(Caller().ItemCount(Material), materials + 1);
    EXPECT_EQ(Caller().ItemCount(SetJewel), jewels + 5);
    // A total rather than a difference: the test counts on a new player who starts without coins.
    EXPECT_EQ(Caller().GameMoney(), 100);

    ASSERT_EQ(Buy(CardEntry, 1).ReturnStatus(), 0);
    // The new player already holds this card, so a piece comes in its place and the number of
    // cards stays the same.
    EXPECT_EQ(Caller().ItemCount(CardPiece), pieces + 1);
    EXPECT_EQ(Caller().Possessions("card_list").size(), cards);

    ASSERT_EQ(Buy(FormationEntry, 1).ReturnStatus(), 0);
    bool kept = false;
    for (const JsonValue& formation : Caller().Possessions("formation_list"))
        kept |= formation["formation_master_id"].AsText() == "FRM_0006";
    EXPECT_TRUE(kept);
}

TEST_F(ExchangeTest, ABuyBeyondWhatIsLeftOrHeldOrOutsideItsPeriodChangesNothing)
{
    // Far more than the 48 lanterns that the purchase costs, so the refusal of 3 more can come
    // from the 2 that are left and not from a lack of lanterns.
    HoldLanterns(600);
    ASSERT_EQ(Buy(LanternEntry, 8).ReturnStatus(), 0);
    struct Case {
        const char* what;
        std::int64_t entry;
        int count;
    };
    // The last id would become 1 if cut down to 32 bits. That entry still has 2 to take and
    // lanterns to pay for them, so the purchase would succeed; its refusal shows that the whole id
    // is compared.
    const Case cases[] = {
        {"more than are left", LanternEntry, 3},
        {"no count", LanternEntry, 0},
        {"an ended group", EndedEntry, 1},
        {"premium stones that the player lacks", PremiumEntry, 1},
        {"an entry that is not there", 9999, 1},
        {"an id that an int would cut down to a real one", (std::int64_t{1} << 32) + LanternEntry, 1},
    };
    for (const Case& refused : cases) {
        const JsonValue before = WholePlayer();
        EXPECT_NE(Buy(refused.entry, refused.count).ReturnStatus(), 0) << refused.what;
        EXPECT_EQ(WholePlayer(), before) << refused.what;
    }
    // One lantern short of the price of 6, with 2 purchases still left, so the cost is the reason
    // for the refusal.
    HoldLanterns(5);
    const JsonValue before = WholePlayer();
    EXPECT_EQ(Buy(LanternEntry, 1).ReturnStatus(), 3001) << "too few lanterns";
    EXPECT_EQ(WholePlayer(), before);
}

} // namespace
} // namespace VQX::Testing
