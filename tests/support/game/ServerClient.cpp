/*
 * Builds the game server's requests by hand and opens its replies. A login takes two round trips:
 * the session's reply gives the key, and the login's reply, read with that key, gives the token
 * and the player id. From then on `Message` adds the token and seals the bodies, and `Read` opens
 * replies with the same key. Requests move forward only while `Wait` or the engine's frame loop
 * polls the network.
 */
#include "tests/support/game/ServerClient.h"

#include "engine/base/Crypto.h"
#include "engine/base/Gzip.h"
#include "engine/base/Strings.h"
#include "engine/base/WallClock.h"
#include "engine/net/WebRequest.h"
#include "game/core/Settings.h"
#include "game/data/wire/session/VersionRecords.h"

#include <algorithm>
#include <stdexcept>

namespace VQX::Testing {
namespace {

// Puts a fresh random IV in front of the ciphertext and encodes both as Base64, so the reader
// needs nothing but the key, and the same JSON gives a different text each time.
std::string Seal(const std::string& json, const std::string& key)
{
    const std::string iv = Crypto::RandomBytes(Crypto::AesBlockSize);
    return Crypto::ToBase64(iv + Crypto::AesEncrypt(json, key, iv).value());
}

// Takes the first block as the IV and decrypts the rest, then unpacks it, a step `Seal` has no
// counterpart for: replies are gzipped inside the seal, request bodies are not. Text that is no
// Base64 or is shorter than the IV gives nullopt, as does a failed decryption.
std::optional<std::string> Open(const std::string& text, const std::string& key)
{
    const std::optional<std::string> bytes = Crypto::FromBase64(text);
    if (!bytes || bytes->size() < Crypto::AesBlockSize)
        return std::nullopt;
    const std::optional<std::string> compressed =
        Crypto::AesDecrypt(bytes->substr(Crypto::AesBlockSize), key, bytes->substr(0, Crypto::AesBlockSize));
    return compressed ? Gzip::Decompress(*compressed) : std::nullopt;
}

// What a failed call left: its status, the transfer's error if it had one, and the reply.
std::string Failure(const WebRequest& request, const ServerReply& reply)
{
    const std::string error = request.Error().empty() ? "" : " (" + request.Error() + ")";
    return "HTTP " + std::to_string(reply.status) + error + " " + reply.json.ToString();
}

} // namespace

// The game's settings are made first, since making them sets the roots to trust.
ServerClient::ServerClient(const std::string& clientSettings, std::string deviceId)
    : basicLogin(Crypto::ToBase64(Settings().basic_user + ":" + Settings().basic_password)),
      deviceId(std::move(deviceId))
{
    MoveTo(clientSettings);
}

void ServerClient::MoveTo(const std::string& clientSettings)
{
    const JsonValue settings = JsonValue::Parse(clientSettings).value_or(JsonValue());
    url = settings["game_server_url"].AsText();
    Net::SetExtraRoots(settings["ca_file"].AsText());
}

void ServerClient::LogIn()
{
    // Constructing a `WebRequest` sends it, so the login can be built only after the wait, when
    // the session's reply is there to give its id and key.
    const WebRequest session(SessionMessage());
    Wait(session);
    const WebRequest login(LoginMessage(session));
    Wait(login);
    TakeLogin(login);
}

WebRequest::Message ServerClient::SessionMessage() const
{
    return Message("POST", "native/session", JsonValue::Object{{"UUID", deviceId}});
}

WebRequest::Message ServerClient::LoginMessage(const WebRequest& session)
{
    const ServerReply opened = Read(session);
    const std::string sessionId = opened.json["nativeSessionId"].AsText();
    const std::string sessionKey = opened.json["sharedSecurityKey"].AsText();
    if (sessionId.empty() || sessionKey.empty())
        throw std::runtime_error("The session failed: " + Failure(session, opened));
    // The key is needed to read the login's reply. On a first login the login's own body still
    // goes out plain, because `Message` seals only once there is a token.
    key = sessionKey;
    return Message("POST", "api/v1/login2", JsonValue::Object{{"nativeSessionId", sessionId}, {"uuid", deviceId}});
}

void ServerClient::TakeLogin(const WebRequest& login)
{
    const ServerReply reply = Read(login);
    token = reply.json["access_token"].AsText();
    playerId = reply.json["user_id"].AsInt64();
    if (token.empty() || playerId == 0)
        throw std::runtime_error("The login failed: " + Failure(login, reply));
}

std::unique_ptr<WebRequest> ServerClient::Send(const std::string& method, const std::string& endpoint,
                                               JsonValue body) const
{
    return std::make_unique<WebRequest>(Message(method, endpoint, std::move(body)));
}

WebRequest::Message ServerClient::Message(const std::string& method, const std::string& endpoint, JsonValue body) const
{
    WebRequest::Message message{.method = method, .url = url + "/" + endpoint};
    message.headers.push_back({"Content-Type", "application/json"});
    if (!token.empty())
        message.headers.push_back({"X-APIToken", token});
    message.headers.push_back({"AUTHORIZATION", "Basic " + basicLogin});
    for (const char* name : {"application-version", "asset-version", "database-version", "tos-version"})
        message.headers.push_back({name, "1.0.0"});
    message.headers.push_back({"client-device-type", "2"});
    for (const auto& [name, value] : extraHeaders)
        message.headers.push_back({name, value});
    // A GET has no body: what the caller passed is ignored, and no stamp is used up.
    if (method != "GET") {
        JsonValue record = JsonValue::Object{{"send_timestamp", NextStamp()}};
        // The caller's members are set after the new stamp, so a `send_timestamp` among them
        // replaces it.
        for (const auto& [name, value] : body.Members())
            record.Set(name, value);
        message.body = token.empty() || isPlain ? record.ToString() : Seal(record.ToString(), key);
    }
    return message;
}

// The clock of a test stands still, but each call is sent at a moment of its own, as the game's are.
std::int64_t ServerClient::NextStamp() const
{
    // With the clock fixed at 1000 ticks, three calls get 1000, 1001 and 1002; if the clock then
    // moves to 5000, the next gets 5000. Stamps from one client therefore always rise, even if the
    // clock is set back.
    lastStamp = std::max(WallClock::Now().Ticks(), lastStamp + 1);
    return lastStamp;
}

int ServerReply::ItemCount(std::string_view itemMasterId) const
{
    // The first entry with this id gives the count; later ones are not added to it.
    for (const JsonValue& item : json["item_list"].Items()) {
        if (item["item_master_id"].AsText() == itemMasterId)
            return item["num"].AsInt();
    }
    return 0;
}

ServerReply ServerClient::Read(const WebRequest& request) const
{
    return ReadSealed(request, key);
}

WebRequest::Message ServerClient::MasterDataMessage(const std::vector<std::string>& tables) const
{
    Network::HttpDefine::RequestGetMasterData request;
    request.AddRequestTables(tables);
    const std::string query = request.ToEncString(Settings().master_data_key, Settings().master_data_iv);
    WebRequest::Message message = Message("GET", "api/v1/masterdata/all?version=1&i=" + Strings::PercentEncode(query));
    // `Message` adds the token for a client that is logged in, but this request goes out without a
    // login, so the header is taken off again.
    std::erase_if(message.headers, [](const HttpHeader& header) { return header.name == "X-APIToken"; });
    return message;
}

ServerReply ServerClient::ReadMasterData(const WebRequest& request)
{
    return ReadSealed(request, Settings().master_data_key);
}

ServerReply ServerClient::ReadSealed(const WebRequest& request, const std::string& key)
{
    ServerReply reply{.status = request.StatusCode()};
    // A body that does not unpack as gzip is taken as it came.
    const std::string text = Gzip::Decompress(request.Body()).value_or(request.Body());
    // Only a successful reply that is not JSON already is opened with the key. An error's reply,
    // or a plain one, is parsed directly, so its text still reaches the caller. If opening fails,
    // the empty text does not parse and `json` stays null, while `status` is still set.
    const bool isSealed = !key.empty() && request.IsSuccess() && !JsonValue::Parse(text);
    reply.json = JsonValue::Parse(isSealed ? Open(text, key).value_or("") : text).value_or(JsonValue());
    return reply;
}

ServerReply ServerClient::Call(const std::string& method, const std::string& endpoint, JsonValue body) const
{
    const std::unique_ptr<WebRequest> request = Send(method, endpoint, std::move(body));
    Wait(*request);
    return Read(*request);
}

void ServerClient::Wait(const WebRequest& request)
{
    while (!request.IsDone()) {
        // Polling here lets a caller without a frame loop finish a request; the pause of at most
        // 20 ms keeps the loop from spinning.
        Net::Poll();
        Net::WaitForActivity(std::chrono::milliseconds(20));
    }
}

} // namespace VQX::Testing
