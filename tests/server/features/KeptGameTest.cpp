/*
 * Checks that the server keeps each player's game apart and whole: through logins, bad requests, a
 * handler that throws, changes under way, a second server and a restart. Most tests act as a
 * client and then compare replies or the stored player with the state before. Using a stamina
 * recovery is the usual change, because it takes one item from a known stock, so the count tells
 * whether, for whom and how often a change took hold. Two calls are registered here for the tests
 * alone, one that echoes its path and query and one that throws after a change.
 */
#include "engine/base/Files.h"
#include "engine/base/ScopeExit.h"
#include "engine/net/WebRequest.h"
#include "tests/server/GameServer.h"
#include "tests/server/features/PlayersTest.h"
#include "tests/server/features/ServerCall.h"
#include "tests/server/state/GameStore.h"
#include "tests/server/state/Player.h"
#include "tests/server/store/Database.h"
#include "tests/support/game/ServerClient.h"
#include "tests/support/game/ServerTest.h"

#include <chrono>
#include <set>

namespace VQX::Testing {
namespace {

constexpr const char* StaminaUse = "api/v1/my/stamina/use";
// A quest stamina recovery that costs one OITEM_ST_0000, of which a new player has 15.
constexpr const char* ItemRecovery = "RECOVER_01";
constexpr const char* RecoveryItem = "OITEM_ST_0000";
// The base of the item counts below. It must match the stock that the new player's template gives,
// which the invented players start with too.
constexpr int NewPlayersRecoveryItems = 15;

// The body of a stamina use. The member's spelling is the API's own: under another name the id
// counts as missing and the request is refused with 422.
JsonValue Recovery(const char* id)
{
    return JsonValue::Object{{"sutamina_recover_item_master_id", id}};
}

// What the template's record is as one player's own: every "user_id" in it names that player.
JsonValue OwnedBy(const JsonValue& value, std::int64_t playerId)
{
    // Lists are rebuilt entry by entry, since each entry may be a record with a user_id of its
    // own.
    if (value.IsArray()) {
        JsonValue::Array items;
        for (const JsonValue& item : value.Items())
            items.push_back(OwnedBy(item, playerId));
        return items;
    }
    // Numbers, texts, booleans and null end the recursion unchanged.
    if (!value.IsObject())
        return value;
    // The copy is changed while the loop walks the original, so setting a member cannot disturb
    // the iteration.
    JsonValue owned = value;
    // A user_id is replaced at whatever depth it stands. For player 7, {"user_id": 1, "list":
    // [{"user_id": 1}]} gets a 7 in both places.
    for (const auto& [key, member] : value.Members())
        owned.Set(key, key == "user_id" ? JsonValue(playerId) : OwnedBy(member, playerId));
    return owned;
}

// Gives back what a handler is handed, the path's ids as text and the query's q, or "none" if the
// query has no q.
JsonValue Echo(CallContext& context)
{
    return JsonValue::Object{{"ids", JsonValue::Array(context.pathIds.begin(), context.pathIds.end())},
                             {"q", context.QueryValue("q").value_or("none")}};
}
// Open to Anyone, because its test calls it with a client that has not logged in. Each {} stands
// for one segment of the path.
SERVER_CALL("GET", "api/v1/echo/{}/{}", Anyone, Echo);

// A handler that slips after it has changed the game, as one that indexes past what a request gave would.
JsonValue SlipAfterAChange(CallContext& context)
{
    // The change has to come before the throw: without it there would be nothing to undo, and the
    // test would pass even if changes were kept.
    context.Caller().AddItems(RecoveryItem, -1);
    throw std::out_of_range("a slip in the handler");
}
// Needs a logged-in player, whose items the handler takes from.
SERVER_CALL("PUT", "api/v1/slip", Player, SlipAfterAChange);

class KeptGameTest : public PlayersTest {};

TEST_F(KeptGameTest, ADeviceKeepsItsPlayerAndAPlayerStartsAsTheClientsNewPlayer)
{
    const ServerClient first = LoggedIn("device-a");
    // The same device logs in a second time, which gives the same player a new token and ends the
    // first one; the 401 below depends on this order.
    const ServerClient again = LoggedIn("device-a");
    const ServerClient other = LoggedIn("device-b");

    EXPECT_EQ(first.PlayerId(), again.PlayerId());
    EXPECT_NE(first.PlayerId(), other.PlayerId());
    EXPECT_NE(first.Token(), again.Token());
    const ServerReply items = again.Call("GET", "api/v1/my/item");
    EXPECT_EQ(items.ReturnStatus(), 0);
    EXPECT_EQ(items.ItemCount(RecoveryItem), NewPlayersRecoveryItems);
    EXPECT_EQ(first.Call("GET", "api/v1/my/item").status, 401) << "a new login ends the one before";
    // The id inside the player's data must be the player's own and not the one that the template
    // carries.
    EXPECT_EQ(WholePlayer(other.PlayerId())["user_mixed_data"]["user_id"].AsInt64(), other.PlayerId());
}

TEST_F(KeptGameTest, EachNewPlayerOwnsACopyOfTheWholeTemplate)
{
    // What a new player is made from. Two devices are checked, so that a copy right for the first
    // player but wrong for the next would show.
    const JsonValue& newPlayer = server.Store().NewPlayer();
    for (const char* device : {"device-a", "device-b"}) {
        const Player player(server.Store().GetDatabase(), LoggedIn(device).PlayerId());
        SCOPED_TRACE(player.Id());
        const JsonValue whole = WholePlayer(player.Id());
        for (const auto& [key, value] : newPlayer.Members()) {
            // Members of the reply, not of the player.
            if (whole[key].IsNull())
                continue;
            // Empty unless the template's member holds a list of possessions. Those are kept
            // record by record and read with Possessions; the other members are compared as parts.
            const JsonValue::Array& listed = Player::ListIn(newPlayer, key);
            if (!listed.empty()) {
                const JsonValue possessions(JsonValue::Array(player.Possessions(key)));
                // Compared as values here and as text in the next check, where the order of
                // entries and members counts as well.
                EXPECT_EQ(possessions, OwnedBy(JsonValue(listed), player.Id())) << key;
                EXPECT_EQ(player.WrittenPossessions(key).ToString(), possessions.ToString()) << "as a reply writes it";
            } else if (value.IsObject() && !value[key].IsArray() && key != "user_mixed_data")
                EXPECT_EQ(player.Part(key), OwnedBy(value, player.Id())) << key;
        }
    }
}

// The money is the player's over logins, as the game keeps it in its player file; the login gives the game its
// balances, by the game's currency kinds.
TEST_F(KeptGameTest, TheGameMoneyIsKeptOverLoginsAndListedWithThePremiumBalance)
{
    const std::int64_t playerId = LoggedIn("device-a").PlayerId();
    Player player(server.Store().GetDatabase(), playerId);
    // A new player starts with no game money, so the balance is 880 from here on.
    ASSERT_TRUE(player.AddGameMoney(880));
    player.SetPart("virtual_money", JsonValue::Object{{"free_virtual_money", 300}, {"paid_virtual_money", 20}});
    // Remembered before the second login, which must change neither the name nor the money.
    const std::string name = WholePlayer(playerId)["user_mixed_data"]["user_name"].AsText();

    const ServerClient again = LoggedIn("device-a");

    EXPECT_EQ(player.GameMoney(), 880);
    // Kind 0 is the game money, 880; kind 1 is all premium currency, 300 free + 20 paid = 320;
    // kind 2 is the paid share alone, 20. Comparing the text fixes the order of the entries too.
    EXPECT_EQ(player.CurrencyList().ToString(),
              R"([{"currency_kind":0,"value":880},{"currency_kind":1,"value":320},{"currency_kind":2,"value":20}])");
    const JsonValue mixed = WholePlayer(playerId)["user_mixed_data"];
    EXPECT_EQ(mixed["user_id"].AsInt64(), playerId);
    EXPECT_EQ(mixed["user_name"].AsText(), name);
    EXPECT_EQ(again.Call("GET", "api/v1/my/item").ReturnStatus(), 0);
}

TEST_F(KeptGameTest, TheInventedPlayersHaveNamesAndPartiesOfTheirOwn)
{
    const std::vector<std::int64_t> others = server.Store().OtherPlayerIds();
    ASSERT_GE(others.size(), 8U);
    // A set keeps equal entries once, so two players with the same name or party would leave it
    // smaller than the list of ids.
    std::set<std::string> names;
    std::set<std::string> parties;
    for (const std::int64_t id : others) {
        const Player player(server.Store().GetDatabase(), id);
        names.insert(player.Part("user_mixed_data")->operator[]("user_name").AsText());
        const JsonValue party = *player.Part("party_preset");
        EXPECT_EQ(party["members"].Items().size(), 4U);
        // The party is compared as text, so its members and their order both count.
        parties.insert(party.ToString());
    }
    EXPECT_EQ(names.size(), others.size());
    EXPECT_EQ(parties.size(), others.size());
}

TEST_F(KeptGameTest, ARouteTakesTheIdsOfItsPathAndTheQueryDecoded)
{
    const ServerClient client(server.ClientSettings(), "device-a");
    // Checks that the query is split before it is decoded: %26 stands for &, and decoding first
    // would cut q short at "c". In the path, %20 becomes a space within one segment.
    const ServerReply reply = client.Call("GET", "api/v1/echo/a%20b/7?x=1&q=c%26d");

    EXPECT_EQ(reply.json["ids"], JsonValue(JsonValue::Array{"a b", "7"}));
    EXPECT_EQ(reply.json["q"].AsText(), "c&d");
    EXPECT_EQ(client.Call("GET", "api/v1/echo/a").status, 404) << "too few segments, and no file";
}

TEST_F(KeptGameTest, TwoPlayersSeeOnlyTheirOwnAndAnotherTokenChangesNothing)
{
    ServerClient a = LoggedIn("device-a");
    const ServerClient b = LoggedIn("device-b");
    // Only b uses an item, so b must have 14 left while a still has 15.
    ASSERT_EQ(b.Call("PUT", StaminaUse, Recovery(ItemRecovery)).ReturnStatus(), 0);

    EXPECT_EQ(a.Call("GET", "api/v1/my/item").ItemCount(RecoveryItem), NewPlayersRecoveryItems);
    EXPECT_EQ(b.Call("GET", "api/v1/my/item").ItemCount(RecoveryItem), NewPlayersRecoveryItems - 1);

    const JsonValue before = WholePlayer(b.PlayerId());
    // From here a sends b's token but still seals with its own key. The token alone must neither
    // change b's game nor let a read b's items.
    a.UseToken(b.Token());
    EXPECT_EQ(a.Call("PUT", StaminaUse, Recovery(ItemRecovery)).status, 401) << "sealed with a's key";
    EXPECT_TRUE(a.Call("GET", "api/v1/my/item").json.IsNull()) << "b's items come sealed with b's key";
    EXPECT_EQ(WholePlayer(b.PlayerId()), before);
}

TEST_F(KeptGameTest, ABadRequestIsAnApiErrorAndChangesNothing)
{
    const ServerClient client = LoggedIn("device-a");
    // The returnStatus is the code in the reply's JSON, not the HTTP status.
    struct Case {
        const char* what;
        JsonValue body;
        int returnStatus;
    };
    // The codes tell the reasons apart: 422 for a body of the wrong form, 900 for a recovery that
    // does not exist, 2001 for a price that the player cannot pay.
    const Case cases[] = {
        {"a body without the item", JsonValue::Object{{"item", ItemRecovery}}, 422},
        {"an id of the wrong kind", JsonValue::Object{{"sutamina_recover_item_master_id", 7}}, 422},
        {"an unknown recovery", Recovery("RECOVER_99"), 900},
        {"premium currency that the player lacks", Recovery("RECOVER_03"), 2001},
    };
    for (const Case& bad : cases) {
        SCOPED_TRACE(bad.what);
        const JsonValue before = WholePlayer(client.PlayerId());
        const ServerReply reply = client.Call("PUT", StaminaUse, bad.body);
        // An API error still comes as HTTP 200 with its code and a text in the body, unlike the
        // 401 for a token that is not valid and the 500 for a handler that throws.
        EXPECT_EQ(reply.status, 200);
        EXPECT_EQ(reply.ReturnStatus(), bad.returnStatus);
        EXPECT_FALSE(reply.json["error_data"]["body"].AsText().empty());
        EXPECT_EQ(WholePlayer(client.PlayerId()), before);
    }
}

TEST_F(KeptGameTest, AHandlersSlipIsAServerErrorThatChangesNothingAndTheServerGoesOn)
{
    const ServerClient client = LoggedIn("device-a");
    const JsonValue before = WholePlayer(client.PlayerId());

    EXPECT_EQ(client.Call("PUT", "api/v1/slip", JsonValue::Object{}).status, 500);
    // The handler had already taken one item when it threw, so equality means that its change was
    // undone.
    EXPECT_EQ(WholePlayer(client.PlayerId()), before);
    // A further request on the same login shows that the server still answers, with 15 items and
    // not 14.
    EXPECT_EQ(client.Call("GET", "api/v1/my/item").ItemCount(RecoveryItem), NewPlayersRecoveryItems);
}

TEST_F(KeptGameTest, TheLastItemCanBeUsedAndThenNoMore)
{
    const ServerClient client = LoggedIn("device-a");
    // Uses up the whole stock. The stamina climbs past its maximum on the way, so a full meter
    // must not stop a recovery.
    for (int use = 0; use < NewPlayersRecoveryItems; ++use)
        ASSERT_EQ(client.Call("PUT", StaminaUse, Recovery(ItemRecovery)).ReturnStatus(), 0);
    const ServerReply stamina = client.Call("PUT", StaminaUse, Recovery(ItemRecovery));

    EXPECT_EQ(stamina.ReturnStatus(), 3001);
    // The refused use must leave the count at 0 and not take it to -1.
    EXPECT_EQ(client.Call("GET", "api/v1/my/item").ItemCount(RecoveryItem), 0);
}

TEST_F(KeptGameTest, StaminaFillsWithTimeUpToTheMaximumAndARecoveryGoesBeyondIt)
{
    const ServerClient client = LoggedIn("device-a");
    // The first use serves to learn the maximum from the reply; the stamina it leaves is
    // overwritten below.
    const int maximum = client.Call("PUT", StaminaUse, Recovery(ItemRecovery)).json["max_stamina"].AsInt();
    EXPECT_EQ(maximum, 41) << "the rank table's, for the new player's rank 12";
    Player player(server.Store().GetDatabase(), client.PlayerId());
    // A point comes back every 180 seconds.
    player.SetPart("stamina",
                   JsonValue::Object{{"1", JsonValue::Object{{"stamina", 0}, {"modified", "2021-06-01 11:50:00"}}}});

    const ServerReply reply = client.Call("PUT", StaminaUse, Recovery(ItemRecovery));

    // From 11:50 to the server's 12:00 are 600 seconds, which give 3 whole points at 180 each. The
    // recovery adds half the maximum, 41 / 2 = 20 in whole numbers, so 23 is expected.
    EXPECT_EQ(reply.json["stamina"].AsInt(), 3 + maximum / 2);
    EXPECT_EQ(reply.json["modified"].AsText(), "2021-06-01 12:00:00");
    player.SetPart("stamina",
                   JsonValue::Object{{"1", JsonValue::Object{{"stamina", 0}, {"modified", "2021-05-01 00:00:00"}}}});
    // A month would give thousands of points, but time fills the meter only to 41. The recovery is
    // added after that limit, which makes 41 + 20 = 61.
    EXPECT_EQ(client.Call("PUT", StaminaUse, Recovery(ItemRecovery)).json["stamina"].AsInt(), maximum + maximum / 2);
}

// The rank that sets a meter's maximum is read from the stored part without the rest of it, and must read as the whole
// part gives it, whatever the member holds.
TEST_F(KeptGameTest, APartsNumberReadsAsTheWholePartGivesIt)
{
    const ServerClient client = LoggedIn("device-a");
    Player player(server.Store().GetDatabase(), client.PlayerId());
    // One of each kind of JSON value, with a fraction, a number too large for an int, a number
    // written as text, and an object that has a rank of its own inside.
    const JsonValue members[] = {
        12, -7, 12.75, 1e30, "12", true, false, JsonValue(), JsonValue::Array{1}, JsonValue::Object{{"rank", 3}}};
    for (const JsonValue& member : members) {
        player.SetPart("probe", JsonValue::Object{{"before", "x"}, {"rank", member}});
        const JsonValue whole = player.Part("probe").value()["rank"];
        const JsonValue number = player.PartNumber("probe", "rank");
        // Compared through the conversions and not as values, because the two readings need only
        // agree as numbers, also where the member is no number at all.
        EXPECT_EQ(number.AsInt(1), whole.AsInt(1)) << member.ToString();
        EXPECT_EQ(number.AsDouble(-1), whole.AsDouble(-1)) << member.ToString();
    }
    // SetPart replaces the whole part, so the rank left by the loop is gone.
    player.SetPart("probe", JsonValue::Object{{"other", 4}});
    EXPECT_TRUE(player.PartNumber("probe", "rank").IsNull()) << "a missing member";
    EXPECT_TRUE(player.PartNumber("absent", "rank").IsNull()) << "a missing part";
}

// A fetch is answered while a change of the game is under way, and sees none of it before its commit.
TEST_F(KeptGameTest, AFetchIsAnsweredBesideAChangeAndSeesItOnlyOnceCommitted)
{
    const ServerClient client = LoggedIn("device-a");
    constexpr int Given = 5;
    // Stays empty if the fetch does not finish in time, and the comparison below then fails.
    std::optional<int> seenMeanwhile;
    server.Change([&](GameStore& store) {
        // Made before the fetch is sent, so the items are already changed but not yet committed
        // when the server answers.
        Player(store.GetDatabase(), client.PlayerId()).AddItems(RecoveryItem, Given);
        // Send returns without waiting for the reply; a Call would block here, inside the change.
        const std::unique_ptr<WebRequest> fetch = client.Send("GET", "api/v1/my/item");
        // The change cannot commit before this function returns, so a server that made the fetch
        // wait for it would hang the loop for good. The limit turns that into a failed test.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!fetch->IsDone() && std::chrono::steady_clock::now() < end) {
            // The request only moves on when the network is polled, which falls to this thread;
            // the short wait keeps the loop from spinning.
            Net::Poll();
            Net::WaitForActivity(std::chrono::milliseconds(20));
        }
        if (fetch->IsDone())
            seenMeanwhile = client.Read(*fetch).ItemCount(RecoveryItem);
    });

    EXPECT_EQ(seenMeanwhile, NewPlayersRecoveryItems) << "answered at once, from the game before the change";
    // The change is committed once Change has returned, so the same fetch now gives 15 + 5 = 20.
    EXPECT_EQ(client.Call("GET", "api/v1/my/item").ItemCount(RecoveryItem), NewPlayersRecoveryItems + Given);
}

// A new game starts as a copy of the process's first: a file of its own, which no other server's changes reach.
TEST_F(KeptGameTest, EveryNewGameIsAFileOfItsOwn)
{
    GameServer other(GameServerOptions{.hasFixedAccount = false});
    // An invented player is in each new game without a login, so the same id can be looked up in
    // both servers.
    const std::int64_t invented = GameStore::FirstOtherPlayerId;
    server.Change([&](GameStore& store) { Player(store.GetDatabase(), invented).AddItems(RecoveryItem, 7); });

    EXPECT_EQ(Player(other.Store().GetDatabase(), invented).ItemCount(RecoveryItem), NewPlayersRecoveryItems);
    // Equal ids show that both games come from the same start, and so that the 15 above is not
    // just a player missing there.
    EXPECT_EQ(other.Store().OtherPlayerIds(), server.Store().OtherPlayerIds());
    EXPECT_EQ(other.Store().GetDatabase().IntegrityCheck(), "ok");
}

// A file that a server from before left, whose index of items held every possession, takes the item list's own as it
// opens, and its players' items count as before.
TEST_F(KeptGameTest, AFileOfTheServerBeforeTakesTheItemsIndex)
{
    const std::string folder = server.DataFolder() + "-before";
    // Declared before the server and the client, so it runs after both are destroyed, when the
    // server no longer has its file open in the folder.
    const ScopeExit removeFolder([&] { Files::Remove(folder); });
    auto kept = std::make_unique<GameServer>(GameServerOptions{.dataFolder = folder});
    ServerClient client(kept->ClientSettings(), "device-a");
    client.LogIn();
    // Puts the file back into the older form: the index over every list under the same name, which
    // the old one must give up first, and no version recorded for core_later, so that the next
    // opening brings it up to date.
    kept->Change([](GameStore& store) {
        store.GetDatabase().Execute("DROP INDEX possessions_by_item;"
                                    "CREATE INDEX possessions_by_item ON possessions (player_id, list, "
                                    "json_extract(record, '$.item_master_id'));"
                                    "DELETE FROM schema_versions WHERE part = 'core_later';");
    });

    // The new server is built on the same folder before the assignment destroys the old one, so
    // both have the file open for a moment.
    kept = std::make_unique<GameServer>(GameServerOptions{.dataFolder = folder});
    client.MoveTo(kept->ClientSettings());

    // The version is recorded again, so the step that renews the index has run. The use and the
    // count below then go through items that were stored before it.
    EXPECT_EQ(kept->Store().GetDatabase().SchemaVersion("core_later"), 2);
    ASSERT_EQ(client.Call("PUT", StaminaUse, Recovery(ItemRecovery)).ReturnStatus(), 0);
    EXPECT_EQ(client.Call("GET", "api/v1/my/item").ItemCount(RecoveryItem), NewPlayersRecoveryItems - 1);
}

TEST_F(KeptGameTest, TheGameOutlivesTheServer)
{
    const std::string folder = server.DataFolder() + "-kept";
    const ScopeExit removeFolder([&] { Files::Remove(folder); });
    auto kept = std::make_unique<GameServer>(GameServerOptions{.dataFolder = folder});
    ServerClient client(kept->ClientSettings(), "device-a");
    client.LogIn();
    // The change that has to outlast the server: one item used, 14 left.
    ASSERT_EQ(client.Call("PUT", StaminaUse, Recovery(ItemRecovery)).ReturnStatus(), 0);

    kept = std::make_unique<GameServer>(GameServerOptions{.dataFolder = folder});
    // The client is pointed at the new server without logging in again, so its login must have
    // been kept in the folder along with the items.
    client.MoveTo(kept->ClientSettings());

    EXPECT_EQ(client.Call("GET", "api/v1/my/item").ItemCount(RecoveryItem), NewPlayersRecoveryItems - 1);
    EXPECT_EQ(kept->Store().GetDatabase().IntegrityCheck(), "ok");
}

} // namespace
} // namespace VQX::Testing
