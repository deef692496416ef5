#pragma once

#include "engine/base/JsonValue.h"
#include "game/core/Settings.h"
#include "tests/server/HttpsServer.h"

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>

namespace VQX::Testing {

using namespace Engine::Testing;

// One call to the game server, as the server understood it.
struct ServerCall : HttpRequest {
    // The path without its query and its outer slashes: "api/v1/my/item".
    std::string endpoint;
    bool wasEncrypted = false;
    // The body, or the master-data query, once decrypted.
    JsonValue json;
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
    // A status other than 200 is sent with a plain error text.
    int status = 200;
    // Real time.
    std::chrono::milliseconds delay{};
};

// Stands in for the game server, the payment service and the information pages; README.md in this folder tells how it
// finds its replies. It is written apart from the client's own protocol code, so that each checks the other.
class GameServer {
public:
    // What the stock replies hand out.
    static constexpr std::string_view SessionKey = "0123456789abcdefghijklmnopqrstuv";
    static constexpr std::string_view AccessToken = "test-access-token";

    // Where the stock replies lie.
    static std::string RepliesFolder();

    // Takes the credentials to expect from the settings. Port 0 is any free one.
    explicit GameServer(int port = 0);
    ~GameServer();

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

    // Oldest first.
    std::vector<ServerCall> Calls() const;
    std::vector<ServerCall> CallsTo(std::string_view endpoint) const;

private:
    HttpReply Answer(const HttpRequest& request);
    HttpReply AnswerApi(const ServerCall& call, const std::string& replyKey, Mishap mishap) const;
    std::optional<HttpReply> Refusal(const ServerCall& call) const;
    std::string FollowSession(const ServerCall& call);
    Mishap TakeMishap(const std::string& endpoint);
    std::optional<std::string> FindReply(const ServerCall& call) const;

    const BuildSettings settings = Settings();

    mutable std::mutex mutex;
    std::condition_variable stateChanged;
    std::vector<ServerCall> calls;
    std::map<std::string, std::string> replies;
    std::map<std::string, std::deque<Mishap>> mishaps;
    bool isHolding = false;
    bool isStopping = false;
    bool clientHasKey = false;

    // Last, so that its threads start after the rest is made and end before it goes.
    HttpsServer https;
};

} // namespace VQX::Testing
