#pragma once

#include "engine/base/JsonValue.h"
#include "engine/net/WebRequest.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace VQX::Testing {

using namespace Engine;

struct ServerReply {
    int status = 0;
    // The reply's root, opened with the client's key; null when it could not be read.
    JsonValue json;

    int ReturnStatus() const { return json["return_status"].AsInt(-1); }
    // How many of the item the reply's `item_list` holds: 0 when it holds none.
    int ItemCount(std::string_view itemMasterId) const;
};

// A client of the game server that speaks its protocol by itself, without the game: for tests and benchmarks that
// need several players at once, or a server in another process. Its requests need the engine's frame loop or
// `Wait`.
class ServerClient {
public:
    // The settings of the client (`GameServer::ClientSettings`) give the address and the certificate to trust.
    ServerClient(const std::string& clientSettings, std::string deviceId);

    // Talks to a server that has started again elsewhere, keeping the login.
    void MoveTo(const std::string& clientSettings);

    // Logs in as the device's player, as the game does: a native session, then the login with its key.
    void LogIn();
    // The same in its steps, for a caller that keeps many logins on their way: the session's request; the login's,
    // once the session's reply has come (throws for a session that failed); the login's reply taken (throws for a
    // login that failed). Either throw is a `std::runtime_error`.
    WebRequest::Message SessionMessage() const;
    WebRequest::Message LoginMessage(const WebRequest& session);
    void TakeLogin(const WebRequest& login);

    // Sends at once. The body is a request record: `send_timestamp` is added unless it is there (a retry keeps the
    // first's), and it is sealed once logged in.
    std::unique_ptr<WebRequest> Send(const std::string& method, const std::string& endpoint, JsonValue body = {}) const;
    // The request that `Send` sends, sealed and stamped, for a client that sends the same one again and again.
    WebRequest::Message Message(const std::string& method, const std::string& endpoint, JsonValue body = {}) const;
    ServerReply Read(const WebRequest& request) const;
    // The master data's request as the game sends it, with no login: the tables named in its query, sealed with the
    // master data's own key, as its reply is.
    WebRequest::Message MasterDataMessage(const std::vector<std::string>& tables) const;
    static ServerReply ReadMasterData(const WebRequest& request);
    // Sends, waits and reads.
    ServerReply Call(const std::string& method, const std::string& endpoint, JsonValue body = {}) const;

    static void Wait(const WebRequest& request);

    std::int64_t PlayerId() const { return playerId; }
    const std::string& Token() const { return token; }
    // Sends another's token from now on, as a client that has got hold of it would.
    void UseToken(std::string otherToken) { token = std::move(otherToken); }
    // Speaks as a login made elsewhere, its token, the key that seals its bodies and its player: the server's fixed
    // account, say, beside a game that has taken it.
    void UseAccount(std::string accessToken, std::string sessionKey, std::int64_t player)
    {
        token = std::move(accessToken);
        key = std::move(sessionKey);
        playerId = player;
    }
    // Sends this header too from now on, after the usual ones, as a modified client would.
    void AddHeader(std::string name, std::string value) { extraHeaders.push_back({std::move(name), std::move(value)}); }
    // Sends its bodies plain from now on, as the debug build's switch does.
    void SendPlain() { isPlain = true; }

private:
    std::int64_t NextStamp() const;
    static ServerReply ReadSealed(const WebRequest& request, const std::string& key);

    std::string basicLogin;
    std::string url;
    std::string deviceId;
    std::string token;
    std::string key;
    std::int64_t playerId = 0;
    std::vector<std::pair<std::string, std::string>> extraHeaders;
    bool isPlain = false;
    mutable std::int64_t lastStamp = 0;
};

} // namespace VQX::Testing
