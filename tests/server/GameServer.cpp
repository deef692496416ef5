#include "tests/server/GameServer.h"

#include "engine/base/Crypto.h"
#include "engine/base/Files.h"
#include "engine/base/Gzip.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"

#include <algorithm>

namespace VQX::Testing {

namespace {

// Stands for any one segment in the path of a reply file.
constexpr std::string_view Wildcard = "_";

const std::vector<std::string> RequiredHeaders = {"Content-Type",      "AUTHORIZATION",    "application-version",
                                                  "asset-version",     "database-version", "tos-version",
                                                  "client-device-type"};

std::string EndpointOf(std::string_view target)
{
    const std::string_view path = target.substr(0, target.find('?'));
    return Strings::Join(Strings::Split(path, '/', Strings::SplitMode::SkipEmpty), "/");
}

bool IsGameApi(const ServerCall& call)
{
    return call.endpoint.starts_with("api/");
}

// The master-data request travels in the query, under a key of its own.
std::optional<std::string> MasterDataQuery(const HttpRequest& request)
{
    constexpr std::string_view Marker = "&i=";
    const std::size_t start = request.target.find(Marker);
    if (start == std::string::npos)
        return std::nullopt;
    return Strings::PercentDecode(request.target.substr(start + Marker.size()));
}

std::string KeyFor(const HttpRequest& request, const BuildSettings& settings)
{
    if (MasterDataQuery(request))
        return settings.master_data_key;
    if (const std::optional<std::string> forcedUser = request.Header("zelvo-stab-userid"))
        return Strings::ToHex(Crypto::Md5(*forcedUser));
    return std::string(GameServer::SessionKey);
}

std::optional<std::string> Decrypt(std::string_view text, std::string_view key)
{
    const std::optional<std::string> bytes = Crypto::FromBase64(text);
    if (!bytes || bytes->size() < Crypto::AesBlockSize)
        return std::nullopt;
    return Crypto::AesDecrypt(bytes->substr(Crypto::AesBlockSize), key, bytes->substr(0, Crypto::AesBlockSize));
}

std::string Encrypt(std::string_view json, std::string_view key)
{
    const std::string iv = Crypto::RandomBytes(Crypto::AesBlockSize);
    return Crypto::ToBase64(iv + Crypto::AesEncrypt(Gzip::Compress(json), key, iv).value());
}

ServerCall Understand(const HttpRequest& request, std::string_view key)
{
    ServerCall call{request, EndpointOf(request.target), false, {}};
    const std::string payload = MasterDataQuery(request).value_or(request.body);
    if (payload.empty())
        return call;
    const std::optional<std::string> decrypted = Decrypt(payload, key);
    call.wasEncrypted = decrypted.has_value();
    call.json = JsonValue::Parse(decrypted.value_or(payload)).value_or(JsonValue());
    return call;
}

bool HasHeadersInOrder(const HttpRequest& request)
{
    auto next = request.headers.begin();
    for (const std::string& name : RequiredHeaders)
        next = std::ranges::find(next, request.headers.end(), name, &HttpHeader::name);
    return next != request.headers.end();
}

HttpReply Failure(int status, std::string reason)
{
    Log::Warning("Answering {}: {}", status, reason);
    return {.status = status, .body = JsonValue(JsonValue::Object{{"error", std::move(reason)}}).ToString()};
}

// Looks below `folder` for the file of the path's segments, preferring a name to the wildcard at each step.
std::optional<std::string> FindReplyFile(const std::string& folder, std::span<const std::string> segments,
                                         const std::string& method)
{
    for (const std::string& name : {segments.front(), std::string(Wildcard)}) {
        const std::string path = folder + "/" + name;
        if (segments.size() > 1) {
            if (auto found =
                    Files::FolderExists(path) ? FindReplyFile(path, segments.subspan(1), method) : std::nullopt)
                return found;
            continue;
        }
        for (const std::string& file : {path + "." + method + ".json", path + ".json"}) {
            if (Files::Exists(file))
                return file;
        }
    }
    return std::nullopt;
}

// Pages and pictures are served as they are, to anyone.
std::optional<HttpReply> StaticFile(const std::string& endpoint)
{
    for (const std::string& name : {endpoint, endpoint + ".html"}) {
        const std::string path = REPLIES_FOLDER "/" + name;
        if (!Files::IsContainedPath(name) || name.ends_with(".json") || !Files::Exists(path))
            continue;
        const char* type = name.ends_with(".html") ? "text/html; charset=utf-8" : "application/octet-stream";
        return HttpReply{.headers = {{"Content-Type", type}}, .body = Files::Read(path).value_or("")};
    }
    return std::nullopt;
}

std::string Pack(std::string json, const std::string& key, Mishap::Kind mishap)
{
    switch (mishap) {
    case Mishap::Kind::Garbage:
        return "<html>\xFF\xFE not a reply";
    case Mishap::Kind::Empty:
        return "";
    case Mishap::Kind::WrongKey:
        return Encrypt(json, std::string(Crypto::AesKeySize, '?'));
    case Mishap::Kind::HalfJson:
        json.resize(json.size() / 2);
        break;
    default:
        break;
    }
    return key.empty() ? json : Encrypt(json, key);
}

HttpReply::Delivery DeliveryFor(Mishap::Kind mishap)
{
    if (mishap == Mishap::Kind::Truncated)
        return HttpReply::Delivery::CutShort;
    return mishap == Mishap::Kind::Disconnect ? HttpReply::Delivery::Dropped : HttpReply::Delivery::Whole;
}

} // namespace

std::string GameServer::RepliesFolder()
{
    return REPLIES_FOLDER;
}

GameServer::GameServer(int port) : https([this](const HttpRequest& request) { return Answer(request); }, port) {}

GameServer::~GameServer()
{
    const std::scoped_lock lock(mutex);
    isStopping = true;
    stateChanged.notify_all();
}

std::string GameServer::ClientSettings() const
{
    return JsonValue(JsonValue::Object{{"game_server_url", Url()},
                                       {"payment_server_url", Url()},
                                       {"info_pages_url", Url() + "/"},
                                       {"official_url", Url() + "/html/official.html"},
                                       {"ca_file", https.CaFile()},
                                       {"service_end", "2099-12-31 00:00:00"}})
        .ToString();
}

void GameServer::SetReply(std::string_view endpoint, std::string json)
{
    const std::scoped_lock lock(mutex);
    replies[EndpointOf(endpoint)] = std::move(json);
}

void GameServer::SpoilNext(std::string_view endpoint, Mishap mishap)
{
    const std::scoped_lock lock(mutex);
    mishaps[EndpointOf(endpoint)].push_back(mishap);
}

void GameServer::HoldReplies()
{
    const std::scoped_lock lock(mutex);
    isHolding = true;
}

void GameServer::ReleaseReplies()
{
    const std::scoped_lock lock(mutex);
    isHolding = false;
    stateChanged.notify_all();
}

std::vector<ServerCall> GameServer::Calls() const
{
    const std::scoped_lock lock(mutex);
    return calls;
}

std::vector<ServerCall> GameServer::CallsTo(std::string_view endpoint) const
{
    std::vector<ServerCall> found = Calls();
    std::erase_if(found, [wanted = EndpointOf(endpoint)](const ServerCall& call) { return call.endpoint != wanted; });
    return found;
}

HttpReply GameServer::Answer(const HttpRequest& request)
{
    std::unique_lock lock(mutex);
    const ServerCall call = calls.emplace_back(Understand(request, KeyFor(request, settings)));
    Log::Info("{} {}", call.method, call.endpoint);
    const std::string replyKey = FollowSession(call);
    const Mishap mishap = TakeMishap(call.endpoint);

    stateChanged.wait_for(lock, mishap.delay, [this] { return isStopping; });
    stateChanged.wait(lock, [this] { return isStopping || !isHolding; });

    if (mishap.status != 200)
        return Failure(mishap.status, "told to fail");
    std::optional<HttpReply> reply = replies.contains(call.endpoint) ? std::nullopt : StaticFile(call.endpoint);
    if (!reply)
        reply = AnswerApi(call, replyKey, mishap);
    reply->delivery = DeliveryFor(mishap.kind);
    return *reply;
}

HttpReply GameServer::AnswerApi(const ServerCall& call, const std::string& replyKey, Mishap mishap) const
{
    if (const std::optional<HttpReply> refusal = Refusal(call))
        return *refusal;
    const std::optional<std::string> json = FindReply(call);
    if (!json)
        return Failure(404, "no reply for " + call.method + " " + call.endpoint);

    const std::string body = Pack(Strings::Replace(*json, "{{server}}", Url()), replyKey, mishap.kind);
    return {.headers = {{"Content-Type", "application/json"}, {"Content-Encoding", "gzip"}},
            .body = Gzip::Compress(body)};
}

std::optional<HttpReply> GameServer::Refusal(const ServerCall& call) const
{
    if ((call.method == "POST" || call.method == "PUT") && !call.json.Contains("send_timestamp"))
        return Failure(400, "the body is not a request record");
    if (!IsGameApi(call))
        return std::nullopt;

    if (call.Header("AUTHORIZATION") !=
        "Basic " + Crypto::ToBase64(settings.basic_user + ":" + settings.basic_password))
        return Failure(401, "wrong Basic login");
    if (call.Header("post-crypt").value_or(settings.post_crypt_token) != settings.post_crypt_token)
        return Failure(401, "wrong post-crypt token");
    if (call.Header("zelvo-stab-userid") && call.Header("zelvo-stab") != settings.force_login_token)
        return Failure(401, "wrong forced-login token");
    if (!HasHeadersInOrder(call))
        return Failure(400, "headers are missing or out of order");
    if (call.Header("X-APIToken") && !call.Header("post-crypt") && !call.body.empty() && !call.wasEncrypted &&
        !call.endpoint.starts_with("api/v1/login"))
        return Failure(400, "a logged-in player's body must be encrypted");
    return std::nullopt;
}

// Nothing in a request says whether its sender will decrypt the reply, so the server follows the steps of the login.
// Gives the key for this reply: empty for a plain one.
std::string GameServer::FollowSession(const ServerCall& call)
{
    const bool isLoggedIn = call.Header("X-APIToken") || call.wasEncrypted;
    const bool beginsLogin = call.endpoint == "api/v1/client_data" || call.endpoint == "api/v1/nativetoken" ||
                             call.endpoint == "native/session";
    if (beginsLogin && !isLoggedIn)
        clientHasKey = false;
    else if (isLoggedIn || call.endpoint.starts_with("api/v1/login") || call.Header("zelvo-stab-userid"))
        clientHasKey = true;

    const bool encrypts = clientHasKey && !call.Header("post-crypt");
    if (call.endpoint == "api/v1/preLoginCheck")
        clientHasKey = true;
    return encrypts ? KeyFor(call, settings) : "";
}

Mishap GameServer::TakeMishap(const std::string& endpoint)
{
    std::deque<Mishap>& waiting = mishaps[endpoint];
    if (waiting.empty())
        return {};
    const Mishap next = waiting.front();
    waiting.pop_front();
    return next;
}

std::optional<std::string> GameServer::FindReply(const ServerCall& call) const
{
    if (const auto given = replies.find(call.endpoint); given != replies.end())
        return given->second;
    if (!Files::IsContainedPath(call.endpoint) || Strings::Contains(call.method, "/"))
        return std::nullopt;
    const std::optional<std::string> file =
        FindReplyFile(REPLIES_FOLDER, Strings::Split(call.endpoint, '/'), call.method);
    return file ? Files::Read(*file) : std::nullopt;
}

} // namespace VQX::Testing
