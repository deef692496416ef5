#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "game/core/Settings.h"
#include "tests/server/GameServer.h"
#include "tests/server/features/PlayersTest.h"
#include "tests/server/features/ServerCall.h"
#include "tests/server/state/GameStore.h"
#include "tests/server/state/Player.h"
#include "tests/server/store/Database.h"
#include "tests/support/HeapInUse.h"
#include "tests/support/RawTlsClient.h"
#include "tests/support/game/ServerClient.h"
#include "tests/support/game/ServerTest.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <algorithm>
#include <vector>

namespace VQX::Testing {
namespace {

constexpr const char* StaminaUse = "api/v1/my/stamina/use";
constexpr const char* RecoveryItem = "OITEM_ST_0000";

JsonValue Recovery()
{
    return JsonValue::Object{{"sutamina_recover_item_master_id", "RECOVER_01"}};
}

class AccessTest : public PlayersTest {};

// A forced login names its player: without the token of a build that has one, it is nobody's, and makes no player.
TEST_F(AccessTest, AForcedLoginNeedsTheTokenThatTheServerIsGivenAndAReleaseHasNone)
{
    const std::string token = Settings().force_login_token;
    for (const std::string& setting : {std::string(), token}) {
        ASSERT_FALSE(OverrideSettings(fmt::format(R"({{"force_login_token": "{}"}})", setting)));
        GameServer strict(GameServerOptions{.hasFixedAccount = false});
        for (const std::optional<std::string>& sent :
             {std::optional<std::string>(""), std::optional<std::string>(), std::optional<std::string>("not it")}) {
            SCOPED_TRACE(fmt::format("setting \"{}\", sent {}", setting, sent.value_or("nothing")));
            ServerClient client(strict.ClientSettings(), "device-forced");
            client.AddHeader("zelvo-stab-userid", "4242");
            if (sent)
                client.AddHeader("zelvo-stab", *sent);
            EXPECT_EQ(client.Call("POST", "api/v1/login2", JsonValue::Object{{"uuid", "device-forced"}}).status, 401);
            EXPECT_EQ(client.Call("GET", "api/v1/my/item").status, 401);
            EXPECT_FALSE(strict.Store().PlayerExists(4242));
        }
    }
}

// The "post-crypt" header's value is in every client: with a stolen token it neither sends a plain body through nor
// brings a plain reply back.
TEST_F(AccessTest, AStolenTokenWithThePlainBodyHeaderNeitherChangesNorReadsAnothersGame)
{
    ServerClient thief = LoggedIn("device-thief");
    const ServerClient owner = LoggedIn("device-owner");
    const JsonValue before = WholePlayer(owner.PlayerId());
    thief.UseToken(owner.Token());
    thief.AddHeader("post-crypt", Settings().post_crypt_token);
    thief.SendPlain();

    EXPECT_EQ(thief.Call("PUT", StaminaUse, Recovery()).status, 401);
    const ServerReply items = thief.Call("GET", "api/v1/my/item");
    EXPECT_TRUE(items.json.IsNull()) << "sealed with the owner's key";
    EXPECT_EQ(WholePlayer(owner.PlayerId()), before);
}

TEST_F(AccessTest, PlainBodiesComeAndGoOnlyWhereTheServerIsToldToTakeThem)
{
    GameServer debugging(GameServerOptions{.hasFixedAccount = false, .takesPlainBodies = true});
    ServerClient client(debugging.ClientSettings(), "device-debug");
    client.LogIn();
    client.AddHeader("post-crypt", Settings().post_crypt_token);
    client.SendPlain();
    EXPECT_EQ(client.Call("PUT", StaminaUse, Recovery()).ReturnStatus(), 0);
}

// Every call was kept for the tests with its whole body: a client that sent bodies of the largest size over and over
// took as much of the server's memory as it liked.
TEST_F(AccessTest, TheCallsKeptForTestsHoldABoundedPartOfWhatAnyoneSends)
{
    constexpr std::size_t BodyBytes = 2 * 1024 * 1024; // a third more once sealed
    constexpr int Sent = 40;
    const ServerClient player = LoggedIn("device-padding");
    for (int number = 0; number < Sent; ++number) {
        ASSERT_EQ(player.Call("PUT", StaminaUse, JsonValue::Object{{"padding", std::string(BodyBytes, 'x')}}).status,
                  200);
    }
    std::size_t kept = 0;
    for (const ServerCall& call : server.Calls())
        kept += call.body.size();
    EXPECT_LT(kept, Sent * BodyBytes / 2);
    EXPECT_EQ(server.Calls().back().endpoint, StaminaUse) << "the latest is kept";
}

// A body of small values parses to far more than its text: the bound holds for what the calls keep as parsed, so only
// the latest two of these are kept, where all four fitted within it by their text.
TEST_F(AccessTest, TheBoundOnTheCallsKeptCountsTheirBodiesAsParsed)
{
    constexpr std::size_t Values = 300'000; // a body of 600 KB, each value two bytes of it
    constexpr int Sent = 4;
    const ServerClient player = LoggedIn("device-zeros");
    const JsonValue zeros = JsonValue::Object{{"zeros", JsonValue(JsonValue::Array(Values, JsonValue(0)))}};
    for (int number = 0; number < Sent; ++number)
        ASSERT_EQ(player.Call("PUT", StaminaUse, zeros).status, 200);
    const std::vector<ServerCall> calls = server.CallsTo(StaminaUse);
    const auto isZeros = [](const ServerCall& call) { return call.json["zeros"].Items().size() == Values; };
    EXPECT_EQ(std::ranges::count_if(calls, isZeros), 2);
}

// Until the server has taken so many calls to the endpoint.
void StepUntilTaken(const GameServer& server, std::string_view endpoint, std::size_t count)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (server.CallsTo(endpoint).size() < count && std::chrono::steady_clock::now() < deadline) {
        Net::Poll();
        Net::WaitForActivity(std::chrono::milliseconds(10));
    }
    ASSERT_EQ(server.CallsTo(endpoint).size(), count);
}

// A logged-in player's longest body of small values parsed to some 100 MB (1.5 million values of 40 bytes each, and the
// parser's own), which its call held until it was answered, and the latest call kept for tests after: 16 workers could
// hold 1.6 GB. Such a body is refused once its values pass what a body may hold, with nothing changed, while a body as
// long of the player's own records is read.
TEST_F(AccessTest, ABodyThatWouldHoldMoreThanABodyMayIsRefusedBeforeItsValuesAreMade)
{
    constexpr std::size_t Values = 1'500'000; // 3 MB, within the longest body once sealed
    const ServerClient player = LoggedIn("device-small-values");
    const int items = Player(server.Store().GetDatabase(), player.PlayerId()).ItemCount(RecoveryItem);
    JsonValue zeros = Recovery();
    zeros.Set("zeros", JsonValue(JsonValue::Array(Values, JsonValue(0))));

    const std::int64_t heapBefore = HeapInUseBytes();
    EXPECT_EQ(player.Call("PUT", StaminaUse, zeros).status, 413);
    EXPECT_LT(HeapInUseBytes() - heapBefore, static_cast<std::int64_t>(GameServer::BodyValuesBytes))
        << "the call kept for tests holds its text alone";
    EXPECT_EQ(Player(server.Store().GetDatabase(), player.PlayerId()).ItemCount(RecoveryItem), items);

    JsonValue records = Recovery();
    JsonValue::Array cards;
    const JsonValue& card = server.Store().NewPlayer()["card_list"][0];
    while (cards.size() * card.ToString().size() < Values * 2)
        cards.push_back(card);
    records.Set("card_list", JsonValue(std::move(cards)));
    EXPECT_EQ(player.Call("PUT", StaminaUse, records).ReturnStatus(), 0) << "records as long are read";
}

// The long bodies that are being answered hold no more between them than their bound: those past it are answered 503
// (the game's retry), and the next is taken once those before have been answered.
TEST_F(AccessTest, LongBodiesBeingAnsweredTakeTheirTurnsWithinTheirBound)
{
    constexpr std::size_t Within = GameServer::LongBodiesValuesBytes / GameServer::BodyValuesBytes;
    const ServerClient player = LoggedIn("device-long-bodies");
    JsonValue padded = Recovery();
    padded.Set("padding", std::string(GameServer::AnonymousBodyBytes, 'x'));

    server.HoldReplies();
    std::vector<std::unique_ptr<WebRequest>> held;
    for (std::size_t number = 0; number < Within; ++number)
        held.push_back(player.Send("PUT", StaminaUse, padded));
    StepUntilTaken(server, StaminaUse, Within);
    EXPECT_EQ(player.Call("PUT", StaminaUse, padded).status, 503);
    server.ReleaseReplies();
    for (const auto& request : held) {
        ServerClient::Wait(*request);
        EXPECT_EQ(player.Read(*request).ReturnStatus(), 0);
    }
    EXPECT_EQ(player.Call("PUT", StaminaUse, padded).ReturnStatus(), 0);
}

// What the calls kept for tests may hold in all, and the most that one head may be.
constexpr std::size_t KeptCallsBytes = GameServer::RecordedBytes;
constexpr std::size_t LongHead = 60 * 1024;

// A head as long as the server takes counts against the bound as much as a body: 800 of them are 48 MB.
TEST_F(AccessTest, TheCallsKeptForTestsCountTheirHeads)
{
    constexpr int Sent = 800;
    ServerClient player = LoggedIn("device-filler");
    player.AddHeader("X-Filler", std::string(LongHead, 'x'));
    for (int number = 0; number < Sent; ++number)
        ASSERT_EQ(player.Call("GET", "api/v1/my/item").status, 200);
    std::size_t kept = 0;
    for (const ServerCall& call : server.Calls()) {
        for (const HttpHeader& header : call.headers)
            kept += header.value.size();
    }
    EXPECT_LE(kept, KeptCallsBytes);
}

// Every path that anyone asks for is new to the server: beyond the calls kept for tests, nothing may hold on to it.
TEST_F(AccessTest, PathsThatNoOneServesAreNotHeldBeyondTheKeptCalls)
{
    constexpr int Sent = 1500; // 90 MB of paths
    const ServerClient stranger(server.ClientSettings(), "device-stranger");
    const std::int64_t heapBefore = HeapInUseBytes();
    for (int number = 0; number < Sent; ++number) {
        const std::string path = fmt::format("api/v1/nothing/{}{}", number, std::string(LongHead, 'x'));
        ASSERT_EQ(stranger.Call("GET", path).status, 404);
    }
    EXPECT_LT(HeapInUseBytes() - heapBefore, static_cast<std::int64_t>(2 * KeptCallsBytes));
}

// A call was read whole, up to 4 MiB, and its body parsed, before the server looked at who sent it: anyone could make
// it hold and parse such bodies. A call that needs a login is refused from its head, and one with no login may send
// no more than a login's body.
TEST_F(AccessTest, ACallerWithNoLoginIsRefusedFromTheHeadBeforeTheBodyIsSent)
{
    static constexpr std::size_t LongBody = 4 * 1024 * 1024;
    const auto head = [](const char* endpoint, const char* token) {
        return fmt::format("PUT /{} HTTP/1.1\r\nHost: localhost\r\nX-APIToken: {}\r\nContent-Length: {}\r\n\r\n",
                           endpoint, token, LongBody);
    };
    struct Case {
        const char* what;
        std::string head;
        const char* status;
    };
    const Case cases[] = {
        {"a player's call with no token", head(StaminaUse, ""), "HTTP/1.1 401"},
        {"a player's call with a token of no one's", head(StaminaUse, "forged"), "HTTP/1.1 401"},
        {"a call of the login with no token", head("api/v1/login2", ""), "HTTP/1.1 413"},
    };
    for (const Case& sent : cases) {
        RawTlsClient client(PortOf(server.Url()), sent.head);
        ASSERT_TRUE(client.IsSent()) << sent.what;
        EXPECT_THAT(client.ReadAnswer(), testing::StartsWith(sent.status)) << sent.what;
    }
    const ServerClient player = LoggedIn("device-long-body");
    JsonValue padded = Recovery();
    padded.Set("padding", std::string(LongBody / 2, 'x'));
    EXPECT_EQ(player.Call("PUT", StaminaUse, padded).ReturnStatus(), 0)
        << "a logged-in player's body is read as before";
}

// Anyone may open a session of the payment service, which the file keeps: a device id must be no longer than one, and
// the file keeps only the latest sessions. 100 sessions for ids of 1 MB had added 106 MB to it.
TEST_F(AccessTest, SessionsThatAnyoneOpensKeepTheFileBounded)
{
    const ServerClient stranger(server.ClientSettings(), "device-stranger");
    const auto open = [&stranger](std::string device) {
        return stranger.Call("POST", "native/session", JsonValue::Object{{"UUID", std::move(device)}}).ReturnStatus();
    };
    EXPECT_EQ(open(std::string(32 * 1024, 'u')), 422) << "within the body that a caller with no login may send";
    for (std::int64_t number = 0; number <= GameStore::KeptSessions; ++number)
        ASSERT_EQ(open(fmt::format("device-{}", number)), 0);
    EXPECT_EQ(server.Store().GetDatabase().QueryInt("SELECT COUNT(*) FROM login_sessions"), GameStore::KeptSessions);
}

// The file holds every player's session key.
TEST_F(AccessTest, TheDatabaseAndItsFolderAreTheOwnersAlone)
{
    const std::string folder = server.DataFolder();
    for (const std::string& path : {folder + "/" + std::string(GameServer::DatabaseName), folder}) {
        struct stat status{};
        ASSERT_EQ(stat(path.c_str(), &status), 0) << path;
        EXPECT_EQ(status.st_mode & 077, 0U) << path;
    }
}

// Whoever reads the file, or a copy of it, finds no token that logs a player in: the server keeps their digests.
TEST_F(AccessTest, TheFileKeepsNoAccessTokenInClear)
{
    const ServerClient first = LoggedIn("device-first");
    const ServerClient second = LoggedIn("device-second");
    const std::string database = server.DataFolder() + "/" + std::string(GameServer::DatabaseName);
    std::string bytes;
    for (const char* suffix : {"", "-wal"})
        bytes += Files::Read(database + suffix).value_or("");
    ASSERT_FALSE(bytes.empty());
    for (const ServerClient* client : {&first, &second}) {
        EXPECT_FALSE(Strings::Contains(bytes, client->Token()));
        EXPECT_EQ(client->Call("PUT", StaminaUse, Recovery()).ReturnStatus(), 0)
            << "the token still logs its player in";
    }
}

// A refusal names what the client sent (here a product's id from the body), and the log line that tells of it keeps it
// on that line, its line breaks written out, so that a client cannot write lines that read as the server's.
TEST_F(AccessTest, ARefusalKeepsWhatTheClientSentOnItsOwnLogLine)
{
    using testing::HasSubstr;
    constexpr std::string_view Forged = "KEY\n[error] forged";
    const ServerClient client = LoggedIn("device-forger");
    Log::SetEnabled(true);
    testing::internal::CaptureStderr();
    const ServerReply refused = client.Call("PUT", "api/v1/quest_key_shop",
                                            JsonValue::Object{{"quest_key_shop_master_id", std::string(Forged)}});
    Log::SetEnabled(false);
    const std::string log = testing::internal::GetCapturedStderr();

    EXPECT_EQ(refused.ReturnStatus(), ErrorCode::MasterDataNotFound);
    EXPECT_THAT(log, HasSubstr(R"(KEY\n[error] forged)"));
    EXPECT_THAT(log, testing::Not(HasSubstr("\n[error] forged")));
}

// A call sent again with its first stamp, as the client's retry after a lost reply is, gets the reply it had and
// does not act again; a call of its own acts.
TEST_F(AccessTest, ACallSentAgainIsAnsweredAsBeforeAndActsOnce)
{
    const ServerClient client = LoggedIn("device-retry");
    Player(server.Store().GetDatabase(), client.PlayerId()).AddItems("OITEM_EV_0000", 600);
    struct Case {
        const char* endpoint;
        JsonValue body;
    };
    const JsonValue exchange = JsonValue::Object{
        {"user_item_exchange_list", JsonValue::Array{JsonValue::Object{{"user_item_exchange_id", 1}, {"num", 1}}}}};
    const Case cases[] = {{StaminaUse, Recovery()}, {"api/v1/exchange/buy", exchange}};
    std::int64_t stamp = 638'000'000'000'000'000;
    for (const Case& call : cases) {
        SCOPED_TRACE(call.endpoint);
        JsonValue body = call.body;
        body.Set("send_timestamp", ++stamp);
        const ServerReply first = client.Call("PUT", call.endpoint, body);
        ASSERT_EQ(first.ReturnStatus(), 0);
        const JsonValue after = WholePlayer(client.PlayerId());

        EXPECT_EQ(client.Call("PUT", call.endpoint, body).json, first.json);
        EXPECT_EQ(WholePlayer(client.PlayerId()), after);
        EXPECT_EQ(client.Call("PUT", call.endpoint, call.body).ReturnStatus(), 0);
        EXPECT_NE(WholePlayer(client.PlayerId()), after) << "a new call";
    }
    EXPECT_EQ(Player(server.Store().GetDatabase(), client.PlayerId()).ItemCount(RecoveryItem), 15 - 2);
}

} // namespace
} // namespace VQX::Testing
