#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/JsonValue.h"
#include "game/core/Settings.h"
#include "tests/server/HttpsServer.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>

namespace VQX::Testing {

using namespace Engine::Testing;

// One call to the game server, as the server understood it.
struct ServerCall : HttpRequest {
    // The path without its query and its outer slashes: "api/v1/my/item".
    std::string endpoint;
    bool wasEncrypted = false;
    // The body, or the master-data query, once decrypted; null where it is no JSON or holds more than a body may.
    JsonValue json;
    bool holdsTooMuch = false;
    // The player whose login issued the call's access token, and that login's key; none without such a token.
    std::optional<std::int64_t> tokensPlayer;
    std::string tokensKey;
};

// What can go wrong with one reply.
struct Mishap {
    enum class Kind {
        // The reply is sound.
        None,
        // The body is noise: not Base64, not JSON.
        Garbage,
        // The body is encrypted with another key.
        WrongKey,
        // The body is well packed but is only the first half of the JSON.
        HalfJson,
        Empty,
        // The connection ends in the middle of the body.
        Truncated,
        // The connection ends with no answer.
        Disconnect,
    };

    Kind kind = Kind::None;
    // A status other than 200 is sent with `body`, or a plain error text, or with `location` as a redirect.
    int status = 200;
    std::string location;
    std::string body;
    // Real time.
    std::chrono::milliseconds delay{};
};

// A reply's text, and the same gzipped where it is made of shared texts that were compressed once.
struct ReplyText {
    std::string json;
    std::optional<std::string> gzipped;
};

struct GameServerOptions {
    // 0 is any free one.
    int port = 0;
    // Where the server keeps its game. Empty: a new folder of its own, removed with the server.
    std::string dataFolder;
    // The packed content that holds the master data and the new player's template. Empty: the game's.
    std::string contentFolder;
    // Local time. Empty: the engine's wall clock, which tests and journeys fix.
    std::function<Engine::DateTime()> clock;
    // Whether `AccessToken` with `SessionKey` is player `FixedPlayerId`'s without a login, for tests that skip it.
    bool hasFixedAccount = true;
    // Whether a call with the "post-crypt" header may come and go plain, as the debug build's switch sends it.
    bool takesPlainBodies = false;
    // The threads that serve the calls: many for a crowd of players, few for one game.
    int workers = HttpsServerLimits{}.workers;
};

class GameStore;
struct Account;
struct CallContext;
struct CallRoute;

// Stands in for the game server, the payment service and the information pages, and keeps a game in a database;
// README.md in this folder tells how. It is written apart from the client's own protocol code, so that each checks the
// other.
class GameServer {
public:
    // What a test that skips the login gives the client, for the player `FixedPlayerId`.
    static constexpr std::string_view SessionKey = "0123456789abcdefghijklmnopqrstuv";
    static constexpr std::string_view AccessToken = "test-access-token";
    static constexpr std::int64_t FixedPlayerId = 1;
    // The database's file in the data folder.
    static constexpr std::string_view DatabaseName = "game.sqlite3";

    // Where the stock replies lie.
    static std::string RepliesFolder();

    // Takes the credentials to expect from the settings.
    explicit GameServer(int port = 0);
    explicit GameServer(GameServerOptions options);
    ~GameServer();

    // The game it keeps, for tests that look into it while no call runs.
    GameStore& Store() { return *store; }
    // Changes the game between two calls, in a transaction of its own.
    void Change(const std::function<void(GameStore&)>& change);
    const std::string& DataFolder() const { return dataFolder.path; }

    const std::string& Url() const { return https.Url(); }
    // Settings that point the game here, trust the certificate and put the service end in the future.
    std::string ClientSettings() const;

    // Answers the endpoint with this JSON from now on, in place of its file.
    void SetReply(std::string_view endpoint, std::string json);
    // Spoils the endpoint's next reply. Several mishaps take their turns.
    void SpoilNext(std::string_view endpoint, Mishap mishap);
    // While replies are held, calls are recorded but not answered.
    void HoldReplies();
    void ReleaseReplies();

    // The calls kept for tests are the latest: a server that runs for long keeps no more, and a client that sends the
    // largest bodies over and over, before any check, holds no more of its memory than their bytes.
    static constexpr std::size_t RecordedCalls = 4096;
    static constexpr std::size_t RecordedBytes = 32 * 1024 * 1024;
    // The longest body of a caller with no login: a login's is a few hundred bytes.
    static constexpr std::size_t AnonymousBodyBytes = 64 * 1024;
    // What the JSON read from one body may hold, with the parser's own: the longest body of a player's records fits
    // within it (a battle's result holds some six times its text), where small values ("[0,0,…]") would take 100 MiB.
    static constexpr std::size_t BodyValuesBytes = 32 * 1024 * 1024;
    // What the bodies longer than `AnonymousBodyBytes` that are being read and answered may hold between them as
    // parsed, each counted as `BodyValuesBytes`: the players' own are a few KiB, so only such bodies wait their turn.
    static constexpr std::size_t LongBodiesValuesBytes = 4 * BodyValuesBytes;

    // Oldest first, of the latest `RecordedCalls` within `RecordedBytes`.
    std::vector<ServerCall> Calls() const;
    std::vector<ServerCall> CallsTo(std::string_view endpoint) const;
    // Lets go of the calls kept so far, as a benchmark of a long run does between its rounds: what the server recorded
    // for tests is no part of what the game holds.
    void ForgetCalls();

private:
    HttpReply Answer(const HttpRequest& request);
    // Leaves the account of the head's token on it, for the call.
    std::optional<HttpReply> RefusalOfHead(HttpRequest& head, std::size_t bodySize) const;
    // Whether the call's reply is the one that a test gave or spoiled, in place of its handler's.
    bool IsAnsweredAsTold(const std::string& endpoint) const;
    // A call kept for `Calls`, shared with the worker that answers it, and what it counts against `RecordedBytes`.
    struct RecordedCall {
        std::shared_ptr<const ServerCall> call;
        std::size_t bytes = 0;
    };
    // Keeps the call, and lets the oldest go: they are given back, so that their memory is freed after the lock.
    std::vector<RecordedCall> Record(RecordedCall recorded);
    ServerCall Understood(const HttpRequest& request) const;
    HttpReply AnswerApi(const ServerCall& call, Mishap mishap, std::optional<std::string> givenReply);
    // A reply before it is packed with its key, or a failure.
    struct Unpacked {
        ReplyText text;
        std::string key;
        std::optional<HttpReply> failure;
    };
    Unpacked AnswerCall(const CallRoute& route, std::vector<std::string> pathIds, const ServerCall& call);
    // None for a fetch that turns out to change the game.
    std::optional<ReplyText> AnswerReading(const CallRoute& route, CallContext& context);
    std::string AnswerChanging(const CallRoute& route, CallContext& context);
    HttpReply Packed(ReplyText text, const std::string& key, Mishap mishap) const;
    std::optional<HttpReply> RefusalOfHeaders(const ServerCall& call) const;
    std::optional<HttpReply> RefusalOfPlayer(const ServerCall& call) const;
    std::optional<HttpReply> RefusalOfBody(const ServerCall& call) const;
    bool IsForcedLoginAllowed(const HttpRequest& request) const;
    bool IsPlain(const HttpRequest& request) const;
    std::optional<std::int64_t> CallerOf(const ServerCall& call) const;
    // The player that a forced login names, or the one whose login issued the token.
    std::optional<std::int64_t> CallerOf(const HttpRequest& request, std::optional<std::int64_t> tokensPlayer) const;
    std::optional<Account> AccountOf(std::string_view accessToken) const;
    std::string RequestKey(const HttpRequest& request, const std::optional<std::string>& loginKey) const;
    std::string ReplyKey(const ServerCall& call);
    Mishap TakeMishap(const std::string& endpoint);
    std::optional<std::string> FindReplyFile(const ServerCall& call) const;

    const BuildSettings settings = Settings();
    // Removes a folder of the server's own once the database in it is closed.
    struct DataFolderHolder {
        std::string path;
        bool isOwned = false;
        ~DataFolderHolder();
    };
    DataFolderHolder dataFolder;

    // One call at a time changes the game, in a transaction of its own; fetches read beside it.
    std::unique_ptr<GameStore> store;
    // The packed content, whose banners this server serves.
    std::string contentFolder;
    bool hasFixedAccount = true;
    bool takesPlainBodies = false;

    mutable std::mutex mutex;
    std::condition_variable stateChanged;
    std::deque<RecordedCall> calls;
    std::size_t recordedBytes = 0;
    std::map<std::string, std::string> replies;
    std::map<std::string, std::deque<Mishap>> mishaps;
    bool isHolding = false;
    bool isStopping = false;
    // The shares of `LongBodiesValuesBytes` that the long bodies being answered hold.
    std::atomic<std::size_t> longBodiesHeld = 0;

    // Last, so that its threads start after the rest is made and end before it goes.
    HttpsServer https;
};

} // namespace VQX::Testing
