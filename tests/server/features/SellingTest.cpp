/*
 * Exercises the sale call of the item shop from end to end: a logged-in client sells items,
 * amulets and support cards, and the tests compare money and belongings before and after. The
 * fixture reaches the player in two ways, through API calls as a client would and straight through
 * the store's database, which sets up money and takes snapshots. Each test reads what is owned,
 * works out the price from the master tables, sells, then reads again. Refused sales must leave
 * the snapshot equal.
 */
#include "tests/server/GameServer.h"
#include "tests/server/features/ServerCall.h"
#include "tests/server/state/GameStore.h"
#include "tests/server/state/MasterData.h"
#include "tests/server/state/Player.h"
#include "tests/support/game/ServerClient.h"
#include "tests/support/game/ServerTest.h"

#include <cstdint>

namespace VQX::Testing {
namespace {

// An ApiError with its default buttons carries 8 | 32 = 40, so a refused sale has to name its own
// buttons to match this.
constexpr int Stay = 8; // the error window's close button alone
// The cap is inclusive: a sale that ends on exactly this sum is paid, one that ends a single coin
// above it is refused.
constexpr std::int64_t GameMoneyLimit = 2'000'000'000;

class SellingTest : public ServerTest {
protected:
    // The base's server and then the client are built before this body runs, so the login has
    // both. It must come first, as the helpers ask the client for its player id.
    SellingTest() { client.LogIn(); }

    Player Caller() { return Player(server.Store().GetDatabase(), client.PlayerId()); }
    JsonValue WholePlayer() { return Caller().Record(server.Store().NewPlayer()); }

    std::int64_t Money() { return Caller().Part("user_mixed_data").value_or(JsonValue())["game_money"].AsInt64(); }
    // Reads the whole part, replaces one member and writes it back, so that the part's other
    // members, such as the rank, survive.
    void SetMoney(std::int64_t money)
    {
        JsonValue mixed = Caller().Part("user_mixed_data").value_or(JsonValue::Object{});
        mixed.Set("game_money", money);
        Caller().SetPart("user_mixed_data", mixed);
    }

    // The price of a single unit. The key serves twice: it names the id's member in the owned
    // record and the key column of the master table.
    std::int64_t Price(std::string_view table, std::string_view key, const JsonValue& owned)
    {
        return server.Store().Master().Row(table, key, owned[key].AsText()).value()["sell_price"].AsInt64();
    }

    JsonValue Amulets() { return client.Call("GET", "api/v1/my/amulet").json["user_amulet_list"]; }
    JsonValue Items() { return client.Call("GET", "api/v1/my/item").json["item_list"]; }

    JsonValue Supports() { return client.Call("GET", "api/v1/my/support_chara").json["support_chara_list"]; }

    // The price is the total that the client claims, passed as given so that a test can claim a
    // wrong one. Weapons are always sent as an empty list.
    ServerReply Sell(JsonValue::Array items, JsonValue::Array amulets, std::int64_t price,
                     JsonValue::Array supports = {})
    {
        return client.Call("PUT", "api/v1/itemshop/sell",
                           JsonValue::Object{{"send_timestamp", 0},
                                             {"sell_user_item_list", JsonValue(std::move(items))},
                                             {"sell_user_support_chara_ids", JsonValue(std::move(supports))},
                                             {"sell_user_weapon_ids", JsonValue::Array{}},
                                             {"sell_user_amulet_ids", JsonValue(std::move(amulets))},
                                             {"sell_price", price}});
    }

    // The count is independent of the record's own number, which lets a test ask for 0 or for more
    // than is owned.
    static JsonValue ItemEntry(const JsonValue& item, std::int64_t count)
    {
        return JsonValue::Object{{"send_timestamp", 0}, {"user_item_id", item["user_item_id"]}, {"num", count}};
    }

    ServerClient client{server.ClientSettings(), "device-selling"};
};

TEST_F(SellingTest, SoldAmuletsAndItemsLeaveThePlayerAndTheirSumIsPaid)
{
    const JsonValue amulets = Amulets();
    ASSERT_GE(amulets.Items().size(), 3u);
    // A copy, since the list it is taken from is a temporary that ends with this statement.
    const JsonValue item = Items().Items().front();
    const std::int64_t have = item["num"].AsInt64();
    ASSERT_GE(have, 2);

    JsonValue::Array sold;
    std::int64_t price = Price("MASTER_DATA_OUTGAME_ITEM", "item_master_id", item);
    // Places 0 and 2 leave an unsold amulet between them, hence the three asked for above.
    for (std::size_t place : {0u, 2u}) {
        sold.push_back(amulets.Items()[place]["user_amulet_id"]);
        price += Price("MASTER_DATA_AMULET", "amulet_master_id", amulets.Items()[place]);
    }
    // Starting above zero shows that the price is added to the money and does not replace it.
    SetMoney(500);

    ASSERT_EQ(Sell({ItemEntry(item, 1)}, sold, price).ReturnStatus(), 0);
    EXPECT_EQ(Money(), 500 + price);
    const JsonValue left = Amulets();
    EXPECT_EQ(left.Items().size(), amulets.Items().size() - 2);
    for (const JsonValue& amulet : left.Items()) {
        for (const JsonValue& id : sold)
            EXPECT_NE(amulet["user_amulet_id"], id);
    }
    // The count is looked up by master id, while the sale named the item by its user_item_id.
    EXPECT_EQ(Caller().ItemCount(item["item_master_id"].AsText()), have - 1);
}

// The game offers no card of an expedition team, at home or away, for sale: the team's report would find it gone.
TEST_F(SellingTest, SupportCardsAreSoldAtTheirPriceUnlessAnExpeditionTeamHoldsThem)
{
    const JsonValue supports = Supports();
    ASSERT_GE(supports.Items().size(), 2u);
    const JsonValue& sold = supports.Items()[0];
    const JsonValue& member = supports.Items()[1];
    const JsonValue team = client.Call("GET", "api/v1/my/expedition").json["user_expedition_data"][0];
    // Puts the second card in the team's first place and leaves the other three at 0; the first
    // card stays free to be sold.
    ASSERT_EQ(client
                  .Call("PUT", "api/v1/my/expedition",
                        JsonValue::Object{
                            {"user_expedition_id", team["user_expedition_id"]},
                            {"user_support_chara_ids", JsonValue::Array{member["user_support_chara_id"], 0, 0, 0}}})
                  .ReturnStatus(),
              0);
    SetMoney(0);

    const std::int64_t price = Price("MASTER_DATA_SUPPORT_CHARA", "support_chara_master_id", sold);
    ASSERT_EQ(Sell({}, {}, price, {sold["user_support_chara_id"]}).ReturnStatus(), 0);
    EXPECT_EQ(Money(), price);
    EXPECT_EQ(Supports().Items().size(), supports.Items().size() - 1);

    // Taken after the successful sale, so that the comparison below covers the refused one alone.
    const JsonValue before = WholePlayer();
    const std::int64_t memberPrice = Price("MASTER_DATA_SUPPORT_CHARA", "support_chara_master_id", member);
    // The price claimed is the right one, so the team is what the refusal is about.
    const ServerReply refused = Sell({}, {}, memberPrice, {member["user_support_chara_id"]});
    EXPECT_EQ(refused.ReturnStatus(), ErrorCode::SupportCharaNotFree);
    EXPECT_EQ(refused.json["error_data"]["buttonBitFlag"].AsInt(), Stay);
    EXPECT_EQ(WholePlayer(), before);
}

TEST_F(SellingTest, ARefusedSaleStaysOnTheScreenAndChangesNothing)
{
    const JsonValue amulet = Amulets().Items().front();
    const JsonValue item = Items().Items().front();
    const std::int64_t amuletPrice = Price("MASTER_DATA_AMULET", "amulet_master_id", amulet);
    const std::int64_t itemPrice = Price("MASTER_DATA_OUTGAME_ITEM", "item_master_id", item);
    const std::int64_t have = item["num"].AsInt64();
    const JsonValue amuletId = amulet["user_amulet_id"];

    struct Case {
        const char* what;
        JsonValue::Array items;
        JsonValue::Array amulets;
        std::int64_t price;
        std::int64_t money = 0;
    };
    // Each row breaks one rule and claims the price that fits the rest: with 5 owned at 10 each,
    // the fourth asks for 6 at 60. The last starts at the cap less the price plus 1, and would end
    // at 2,000,000,001.
    const Case cases[] = {
        {"a price that is not the master's", {}, {amuletId}, amuletPrice + 1},
        {"an amulet that is not the player's", {}, {JsonValue(987654)}, 0},
        {"one amulet named twice", {}, {amuletId, amuletId}, 2 * amuletPrice},
        {"more items than owned", {ItemEntry(item, have + 1)}, {}, (have + 1) * itemPrice},
        {"no items", {ItemEntry(item, 0)}, {}, 0},
        {"money beyond the cap", {}, {amuletId}, amuletPrice, GameMoneyLimit - amuletPrice + 1},
    };
    for (const Case& refused : cases) {
        SetMoney(refused.money);
        // The snapshot follows SetMoney, or the money set for the case would itself count as a
        // change.
        const JsonValue before = WholePlayer();
        const ServerReply reply = Sell(refused.items, refused.amulets, refused.price);
        EXPECT_NE(reply.ReturnStatus(), 0) << refused.what;
        EXPECT_EQ(reply.json["error_data"]["buttonBitFlag"].AsInt(), Stay) << refused.what;
        EXPECT_EQ(WholePlayer(), before) << refused.what;
    }

    // Comes last because it really sells the amulet that the cases above name. Its success also
    // shows that their refusals left it with the player.
    SetMoney(GameMoneyLimit - amuletPrice);
    EXPECT_EQ(Sell({}, {amuletId}, amuletPrice).ReturnStatus(), 0) << "money equal to the cap passes";
    EXPECT_EQ(Money(), GameMoneyLimit);
}

} // namespace
} // namespace VQX::Testing
