#include "tests/server/GameServer.h"

#include "engine/assets/BundleFile.h"
#include "engine/assets/ContentFolder.h"
#include "engine/base/Crypto.h"
#include "engine/base/Files.h"
#include "engine/base/Gzip.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/base/WallClock.h"
#include "game/resources/bundles/Utility.h"
#include "tests/server/features/Movies.h"
#include "tests/server/features/ServerCall.h"
#include "tests/server/state/AnsweredCalls.h"
#include "tests/server/state/GameStore.h"
#include "tests/server/state/Player.h"
#include "tests/server/store/Database.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <unordered_set>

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

bool IsReading(const ServerCall& call)
{
    return call.method == "GET";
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

bool IsOneOf(const ServerCall& call, const std::vector<std::string>& endpoints)
{
    return std::ranges::find(endpoints, call.endpoint) != endpoints.end() && !call.wasEncrypted;
}

// The calls that begin a login, before even a forced login has given the client its key.
bool BeginsLogin(const ServerCall& call)
{
    static const std::vector<std::string> endpoints = {"api/v1/client_data", "api/v1/nativetoken", "native/session"};
    return IsOneOf(call, endpoints);
}

// The calls of a login before the client holds the session's key: it reads their replies as they are.
bool IsBeforeKey(const ServerCall& call)
{
    static const std::vector<std::string> endpoints = {"api/v1/checkFirstLogin", "api/v1/preLoginCheck",
                                                       "api/v1/local/user_data"};
    return BeginsLogin(call) || IsOneOf(call, endpoints);
}

constexpr std::string_view LoginEndpoint = "api/v1/login2";

std::optional<std::string> Decrypt(std::string_view text, std::string_view key)
{
    const std::optional<std::string> bytes = Crypto::FromBase64(text);
    if (!bytes || bytes->size() < Crypto::AesBlockSize)
        return std::nullopt;
    return Crypto::AesDecrypt(bytes->substr(Crypto::AesBlockSize), key, bytes->substr(0, Crypto::AesBlockSize));
}

// A reply shorter than this goes in one stored block: it takes one packet either way, and deflating it (counting its
// symbols and building its codes) costs more than sealing and sending the whole of it.
constexpr std::size_t ShortestDeflatedReply = 256;

std::string Gzipped(std::string_view json)
{
    if (json.size() >= ShortestDeflatedReply)
        return Gzip::Compress(json);
    const Gzip::Piece whole = Gzip::Stored(json);
    return Gzip::Joined(std::array{&whole});
}

// An encrypted reply holds its JSON gzipped.
std::string Seal(std::string_view gzipped, std::string_view key)
{
    const std::string iv = Crypto::RandomBytes(Crypto::AesBlockSize);
    return Crypto::ToBase64(iv + Crypto::AesEncrypt(gzipped, key, iv).value());
}

std::string Encrypt(std::string_view json, std::string_view key)
{
    return Seal(Gzipped(json), key);
}

ServerCall Understand(const HttpRequest& request, std::string_view key)
{
    ServerCall call{request, EndpointOf(request.target), false, {}, false, std::nullopt, {}};
    const std::string payload = MasterDataQuery(request).value_or(request.body);
    if (payload.empty())
        return call;
    const std::optional<std::string> decrypted = Decrypt(payload, key);
    call.wasEncrypted = decrypted.has_value();
    JsonValue::ParseBudget budget{.bytes = GameServer::BodyValuesBytes};
    call.json = JsonValue::Parse(decrypted.value_or(payload), budget).value_or(JsonValue());
    call.holdsTooMuch = budget.isSpent;
    return call;
}

bool HasHeadersInOrder(const HttpRequest& request)
{
    auto next = request.headers.begin();
    for (const std::string& name : RequiredHeaders)
        next = std::ranges::find(next, request.headers.end(), name, &HttpHeader::name);
    return next != request.headers.end();
}

// A text of the client's as a log line shows it: a call's method and path, and a refusal's or a failure's reason,
// which may name what the client sent (an id from its body), are of any bytes, and a path may be as long as a head.
std::string ForLog(std::string_view text)
{
    constexpr std::size_t LoggedBytes = 256;
    return Strings::ForLog(text, LoggedBytes);
}

std::string ForLog(const ServerCall& call)
{
    return ForLog(call.method) + " " + ForLog(call.endpoint);
}

HttpReply Failure(int status, std::string reason)
{
    Log::Warning("Answering {}: {}", status, ForLog(reason));
    return {.status = status, .body = JsonValue(JsonValue::Object{{"error", std::move(reason)}}).ToString()};
}

// Looks below `folder` for the file of the path's segments, preferring a name to the wildcard at each step.
std::optional<std::string> FindFileBelow(const std::string& folder, std::span<const std::string> segments,
                                         const std::string& method)
{
    for (const std::string& name : {segments.front(), std::string(Wildcard)}) {
        const std::string path = folder + "/" + name;
        if (segments.size() > 1) {
            if (auto found =
                    Files::FolderExists(path) ? FindFileBelow(path, segments.subspan(1), method) : std::nullopt)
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

// The pages and pictures among the replies, by their paths below the folder. The folder holds the build's fixtures,
// which no run changes: it is listed once rather than looked into for every call.
const std::unordered_set<std::string>& ServedFiles()
{
    static const std::unordered_set<std::string> files = [] {
        std::unordered_set<std::string> found;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(REPLIES_FOLDER)) {
            const std::string name = std::filesystem::relative(entry.path(), REPLIES_FOLDER).generic_string();
            if (entry.is_regular_file() && !name.ends_with(".json"))
                found.insert(name);
        }
        return found;
    }();
    return files;
}

// Pages and pictures are served as they are, to anyone.
std::optional<HttpReply> StaticFile(const std::string& endpoint)
{
    for (const std::string& name : {endpoint, endpoint + ".html"}) {
        const std::string path = REPLIES_FOLDER "/" + name;
        if (!ServedFiles().contains(name) || !Files::IsContainedPath(name))
            continue;
        const char* type = name.ends_with(".html") ? "text/html; charset=utf-8" : "application/octet-stream";
        return HttpReply{.headers = {{"Content-Type", type}}, .body = Files::Read(path).value_or("")};
    }
    return std::nullopt;
}

// The banners of the sample's groups: the packed pictures of that name, which the master's URL rows point at.
constexpr std::string_view BannersPath = "banners/";
constexpr std::string_view BannersBundle = "web/banners";

std::optional<HttpReply> BannerPicture(const std::string& endpoint, const std::string& contentFolder)
{
    if (!endpoint.starts_with(BannersPath) || !endpoint.ends_with(".png"))
        return std::nullopt;
    const std::string name = endpoint.substr(BannersPath.size(), endpoint.size() - BannersPath.size() - 4);
    const std::string platform = AssetBundles::Utility::GetPlatformForAssetBundles();
    const std::filesystem::path file = std::filesystem::path(contentFolder) / ContentFolder::StreamingAssetsName /
                                       "AssetBundles" / platform / BannersBundle;
    if (Files::Exists(file.string())) {
        const BundleFile bundle(file);
        for (const BundleFile::Entry* entry : bundle.Find(name)) {
            if (entry->kind == "picture")
                return HttpReply{.headers = {{"Content-Type", "image/png"}}, .body = bundle.Read(*entry)};
        }
    }
    return HttpReply{.status = 404, .body = "no such banner"};
}

// What a mishap sends in the place of a reply's body, and whether that goes as a sealed body does, without gzip for the
// way; none for the mishaps that spoil only the reply's way.
struct SpoiledBody {
    std::string body;
    bool isSealed = false;
};

std::optional<SpoiledBody> Spoiled(const std::string& json, const std::string& key, Mishap::Kind mishap)
{
    const bool isSealed = !key.empty();
    switch (mishap) {
    case Mishap::Kind::Garbage:
        return SpoiledBody{.body = "<html>\xFF\xFE not a reply"};
    case Mishap::Kind::Empty:
        return SpoiledBody{};
    case Mishap::Kind::WrongKey:
        return SpoiledBody{.body = Encrypt(json, std::string(Crypto::AesKeySize, '?')), .isSealed = isSealed};
    case Mishap::Kind::HalfJson: {
        std::string half = json.substr(0, json.size() / 2);
        return SpoiledBody{.body = isSealed ? Encrypt(half, key) : std::move(half), .isSealed = isSealed};
    }
    default:
        return std::nullopt;
    }
}

// The head counts as its target, path and headers, and a body as itself and as the JSON read from it.
std::size_t RecordedSize(const ServerCall& call)
{
    std::size_t head = call.target.size() + call.endpoint.size();
    for (const auto& [name, value] : call.headers)
        head += sizeof(HttpHeader) + name.size() + value.size();
    // A body of small values ("[0,0,0,…]") parses to some twenty times its text, so the text alone would let a few such
    // calls hold hundreds of MB within the bound.
    return head + call.body.size() + call.json.HeldBytes();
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

namespace {

std::string NewDataFolder()
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("test-server-" + Crypto::NewGuid());
    std::filesystem::create_directories(folder);
    return folder;
}

// The game's own packed content when it runs in this process, else the build's.
std::string DefaultContentFolder()
{
    const std::string game = ContentFolder::Path();
    return Files::Exists(game + "/" + std::string(ContentFolder::ResourcesName)) ? game : PACKED_CONTENT_FOLDER;
}

JsonValue ApiErrorReply(const ApiError& error, DateTime now)
{
    return JsonValue::Object{
        {"return_status", error.code},
        {"error_data",
         JsonValue::Object{{"title", "エラー"}, {"body", error.what()}, {"buttonBitFlag", error.buttons}}},
        {"date", now.ToString()},
    };
}

constexpr std::string_view StatusKey = "return_status";
constexpr std::string_view DateKey = "date";

// Whether the handler's members can be written after the root's own as they stand: none of them takes the place of a
// root's member or of another of them, as each would when set on the root one by one.
bool FollowsTheRootAsItStands(const JsonValue& members)
{
    const JsonValue::Object& written = members.Members();
    for (auto member = written.begin(); member != written.end(); ++member) {
        if (member->first == StatusKey || member->first == DateKey ||
            std::any_of(written.begin(), member, [&](const auto& before) { return before.first == member->first; }))
            return false;
    }
    return true;
}

// What every reply root begins with, and its text: made before a change takes the writers' turn, since it needs
// nothing of the game.
struct ReplyRoot {
    JsonValue value;
    std::string text;

    explicit ReplyRoot(DateTime now)
        : value(JsonValue::Object{{std::string(StatusKey), 0}, {std::string(DateKey), now.ToString()}}),
          text(value.ToString())
    {}
};

// The root's text with the handler's members after its own. They are written where they stand, since a league
// battle's members, a party with its master rows nested, would take as long again to copy into the root, and into
// the root's text, its closing brace dropped and their opening one made the comma between.
std::string ReplyWithMembers(const ReplyRoot& root, const JsonValue& members)
{
    if (!FollowsTheRootAsItStands(members)) {
        JsonValue reply = root.value;
        for (const auto& [key, value] : members.Members())
            reply.Set(key, value);
        return reply.ToString();
    }
    std::string text = root.text;
    if (members.Members().empty())
        return text;
    text.pop_back();
    const std::size_t between = text.size();
    members.AppendTo(text);
    text[between] = ',';
    return text;
}

// The handler's members after those that every reply root begins with.
ReplyText SuccessReply(const CallRoute& route, CallContext& context, const ReplyRoot& root)
{
    if (route.handler)
        return {.json = ReplyWithMembers(root, route.handler(context))};
    const WrittenMembers members = route.writtenHandler(context);
    std::string text = root.text;
    if (members.IsEmpty())
        return {.json = std::move(text)};
    text.back() = ',';
    return {.json = members.Text(text, "}"), .gzipped = members.Gzipped(text, "}")};
}

} // namespace

GameServer::GameServer(int port) : GameServer(GameServerOptions{.port = port}) {}

GameServer::GameServer(GameServerOptions options)
    : dataFolder{options.dataFolder.empty() ? NewDataFolder() : options.dataFolder, options.dataFolder.empty()},
      store(std::make_unique<GameStore>(GameStoreOptions{
          .databaseFile = dataFolder.path + "/" + std::string(DatabaseName),
          .contentFolder = options.contentFolder.empty() ? DefaultContentFolder() : options.contentFolder,
          .clock = options.clock ? options.clock : [] { return WallClock::Now(); },
      })),
      contentFolder(options.contentFolder.empty() ? DefaultContentFolder() : options.contentFolder),
      hasFixedAccount(options.hasFixedAccount), takesPlainBodies(options.takesPlainBodies),
      https([this](const HttpRequest& request) { return Answer(request); }, options.port, {},
            {.workers = options.workers},
            [this](HttpRequest& head, std::size_t bodySize) { return RefusalOfHead(head, bodySize); })
{}

GameServer::~GameServer()
{
    const std::scoped_lock lock(mutex);
    isStopping = true;
    stateChanged.notify_all();
}

GameServer::DataFolderHolder::~DataFolderHolder()
{
    if (isOwned)
        Files::Remove(path);
}

void GameServer::Change(const std::function<void(GameStore&)>& change)
{
    Transaction transaction(store->GetDatabase());
    change(*store);
    transaction.Commit();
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
    std::vector<ServerCall> kept;
    kept.reserve(calls.size());
    for (const RecordedCall& recorded : calls)
        kept.push_back(*recorded.call);
    return kept;
}

std::vector<ServerCall> GameServer::CallsTo(std::string_view endpoint) const
{
    std::vector<ServerCall> found = Calls();
    std::erase_if(found, [wanted = EndpointOf(endpoint)](const ServerCall& call) { return call.endpoint != wanted; });
    return found;
}

// The calls are freed after the lock, as those that Record pushes out are.
void GameServer::ForgetCalls()
{
    std::deque<RecordedCall> forgotten;
    const std::scoped_lock lock(mutex);
    forgotten.swap(calls);
    recordedBytes = 0;
}

// Every call takes the lock, so nothing that grows with a body is done under it: the call is kept by a pointer, its
// size reckoned before, and the calls that it pushes out are freed after.
HttpReply GameServer::Answer(const HttpRequest& request)
{
    // A long body holds its share until it has been answered, so that its values cannot pile up beside others'.
    BoundShare longBodyShare;
    if (request.body.size() > AnonymousBodyBytes) {
        std::optional<BoundShare> taken = BoundShare::Take(longBodiesHeld, BodyValuesBytes, LongBodiesValuesBytes);
        if (!taken)
            return Failure(503, "too many long bodies are being read");
        longBodyShare = std::move(*taken);
    }
    const auto shared = std::make_shared<const ServerCall>(Understood(request));
    const ServerCall& call = *shared;
    const std::size_t bytes = RecordedSize(call);
    Log::Info("{}", ForLog(call));
    // Declared before the lock, so freed after it.
    std::vector<RecordedCall> forgotten;
    std::unique_lock lock(mutex);
    forgotten = Record({shared, bytes});
    const Mishap mishap = TakeMishap(call.endpoint);

    stateChanged.wait_for(lock, mishap.delay, [this] { return isStopping; });
    stateChanged.wait(lock, [this] { return isStopping || !isHolding; });

    if (!mishap.location.empty())
        return {.status = mishap.status, .headers = {{"Location", mishap.location}}, .body = "moved"};
    if (mishap.status != 200 && !mishap.body.empty())
        return {.status = mishap.status, .body = mishap.body};
    if (mishap.status != 200)
        return Failure(mishap.status, "told to fail");
    const auto given = replies.find(call.endpoint);
    std::optional<std::string> givenReply = given != replies.end() ? std::optional(given->second) : std::nullopt;
    lock.unlock();

    std::optional<HttpReply> reply = givenReply ? std::nullopt : MovieFile(call.endpoint, call, settings.movie_origin);
    if (!reply && !givenReply)
        reply = BannerPicture(call.endpoint, contentFolder);
    if (!reply && !givenReply)
        reply = StaticFile(call.endpoint);
    if (!reply)
        reply = AnswerApi(call, mishap, std::move(givenReply));
    reply->delivery = DeliveryFor(mishap.kind);
    return *reply;
}

// Before the body is read: a call that needs a login and names none is refused as it would be after, and a caller with
// no login sends no longer body than a login's, so that no one can make the server read and parse 4 MiB unasked.
std::optional<HttpReply> GameServer::RefusalOfHead(HttpRequest& head, std::size_t bodySize) const
{
    const std::optional<Account> account = AccountOf(head.Header("X-APIToken").value_or(""));
    head.headsFinding = account;
    const bool isAnonymous = !CallerOf(head, account ? std::optional(account->playerId) : std::nullopt);
    if (!isAnonymous)
        return std::nullopt;
    const std::string endpoint = EndpointOf(head.target);
    std::vector<std::string> pathIds;
    const CallRoute* route = FindRoute(head.method, endpoint, pathIds);
    if (endpoint.starts_with("api/") && route && route->access == CallAccess::Player && !IsAnsweredAsTold(endpoint))
        return Failure(401, "no player has this access token");
    if (bodySize > AnonymousBodyBytes)
        return Failure(413, "a body longer than a login's needs a login");
    return std::nullopt;
}

bool GameServer::IsAnsweredAsTold(const std::string& endpoint) const
{
    const std::scoped_lock lock(mutex);
    return replies.contains(endpoint) || mishaps.contains(endpoint);
}

std::vector<GameServer::RecordedCall> GameServer::Record(RecordedCall recorded)
{
    recordedBytes += recorded.bytes;
    calls.push_back(std::move(recorded));
    std::vector<RecordedCall> forgotten;
    while (calls.size() > RecordedCalls || (calls.size() > 1 && recordedBytes > RecordedBytes)) {
        recordedBytes -= calls.front().bytes;
        forgotten.push_back(std::move(calls.front()));
        calls.pop_front();
    }
    return forgotten;
}

// A reply that a test gave comes first, then the game's handlers, then the fixed reply files. Only a call that changes
// the game waits for the others; replies are built and packed beside them.
HttpReply GameServer::AnswerApi(const ServerCall& call, Mishap mishap, std::optional<std::string> givenReply)
{
    if (const std::optional<HttpReply> refusal = RefusalOfHeaders(call))
        return *refusal;
    std::vector<std::string> pathIds;
    const CallRoute* route = givenReply ? nullptr : FindRoute(call.method, call.endpoint, pathIds);
    if (route && route->access == CallAccess::Player) {
        if (const std::optional<HttpReply> refusal = RefusalOfPlayer(call))
            return *refusal;
    }
    if (const std::optional<HttpReply> refusal = RefusalOfBody(call))
        return *refusal;
    if (route) {
        Unpacked answer = AnswerCall(*route, std::move(pathIds), call);
        return answer.failure ? *answer.failure : Packed(std::move(answer.text), answer.key, mishap);
    }

    const std::optional<std::string> json = givenReply ? givenReply : FindReplyFile(call);
    if (!json)
        return Failure(404, "no reply for " + ForLog(call));
    const std::string filled = Strings::Replace(Strings::Replace(*json, "{{server}}", Url()), "{{nativeSessionId}}",
                                                call.json["nativeSessionId"].AsText());
    return Packed({.json = filled}, ReplyKey(call), mishap);
}

GameServer::Unpacked GameServer::AnswerCall(const CallRoute& route, std::vector<std::string> pathIds,
                                            const ServerCall& call)
{
    const std::string replyKey = ReplyKey(call);
    const DateTime now = store->Now();
    std::optional<Player> player;
    if (route.access == CallAccess::Player)
        player.emplace(store->GetDatabase(), *CallerOf(call));

    CallContext context{call,  std::move(pathIds),         call.json, *store, store->GetDatabase(), now,
                        Url(), player ? &*player : nullptr};
    try {
        if (std::optional<ReplyText> reply = IsReading(call) ? AnswerReading(route, context) : std::nullopt)
            return {.text = std::move(*reply), .key = replyKey};
        return {.text = {.json = AnswerChanging(route, context)}, .key = replyKey};
    } catch (const ApiError& error) {
        Log::Warning("{} refused with {}: {}", ForLog(call), error.code, ForLog(error.what()));
        return {.text = {.json = ApiErrorReply(error, now).ToString()}, .key = replyKey};
    } catch (const DatabaseError& error) {
        return {.failure = Failure(500, error.what())};
    } catch (const std::exception& error) {
        // A handler's own fault: the call is rolled back and answered, and the server goes on with the next.
        Log::Error("{} failed: {}", ForLog(call), ForLog(error.what()));
        return {.failure = Failure(500, error.what())};
    }
}

// A fetch runs on a snapshot of its own, beside every other call. The few that keep something as they answer (a
// new day's state, say) are refused their first write, and run again as a change.
std::optional<ReplyText> GameServer::AnswerReading(const CallRoute& route, CallContext& context)
{
    try {
        const ReplyRoot root(context.now);
        const Snapshot snapshot(store->GetDatabase());
        return SuccessReply(route, context, root);
    } catch (const WriteInSnapshot&) {
        return std::nullopt;
    }
}

// One call at a time changes the game, each in a transaction of its own that keeps the reply with what the call did.
std::string GameServer::AnswerChanging(const CallRoute& route, CallContext& context)
{
    const std::optional<std::string> repeatKey = context.player ? AnsweredCalls::KeyOf(context.call) : std::nullopt;
    const ReplyRoot root(context.now);
    Transaction transaction(context.database);
    if (repeatKey) {
        if (std::optional<std::string> given = AnsweredCalls::Find(context.database, context.player->Id(), *repeatKey))
            return std::move(*given);
    }
    std::string reply = SuccessReply(route, context, root).json;
    if (repeatKey)
        AnsweredCalls::Keep(context.database, context.player->Id(), *repeatKey, reply);
    transaction.Commit();
    return reply;
}

// An encrypted body is gzipped inside its encryption, so it goes as it is; any other is gzipped for the way. A reply
// that comes gzipped already goes so, unless a mishap spoils its text.
HttpReply GameServer::Packed(ReplyText text, const std::string& key, Mishap mishap) const
{
    const auto sealed = [](std::string body) {
        return HttpReply{.headers = {{"Content-Type", "application/json"}}, .body = std::move(body)};
    };
    const auto gzipped = [](std::string body) {
        return HttpReply{.headers = {{"Content-Type", "application/json"}, {"Content-Encoding", "gzip"}},
                         .body = std::move(body)};
    };
    if (std::optional<SpoiledBody> spoiled = Spoiled(text.json, key, mishap.kind))
        return spoiled->isSealed ? sealed(std::move(spoiled->body)) : gzipped(Gzipped(spoiled->body));
    if (text.gzipped)
        return key.empty() ? gzipped(std::move(*text.gzipped)) : sealed(Seal(*text.gzipped, key));
    return key.empty() ? gzipped(Gzipped(text.json)) : sealed(Encrypt(text.json, key));
}

std::optional<HttpReply> GameServer::RefusalOfHeaders(const ServerCall& call) const
{
    if (!IsGameApi(call))
        return std::nullopt;
    if (call.Header("AUTHORIZATION") !=
        "Basic " + Crypto::ToBase64(settings.basic_user + ":" + settings.basic_password))
        return Failure(401, "wrong Basic login");
    if (call.Header("post-crypt").value_or(settings.post_crypt_token) != settings.post_crypt_token)
        return Failure(401, "wrong post-crypt token");
    if (call.Header("zelvo-stab-userid") && !IsForcedLoginAllowed(call))
        return Failure(401, "wrong forced-login token");
    if (!HasHeadersInOrder(call))
        return Failure(400, "headers are missing or out of order");
    return std::nullopt;
}

// A forced login names any player, so it takes a token that is set and matches; a build without one (a release) has
// none to give.
bool GameServer::IsForcedLoginAllowed(const HttpRequest& request) const
{
    return !settings.force_login_token.empty() && request.Header("zelvo-stab") == settings.force_login_token;
}

// Plain bodies and replies only where the server is told to take them: the "post-crypt" header's value is in every
// build of the client, so it proves nothing.
bool GameServer::IsPlain(const HttpRequest& request) const
{
    return takesPlainBodies && request.Header("post-crypt").has_value();
}

// A player's call needs the token of a login, and a body sealed with that login's key: the token alone, taken from
// another client, does not do.
std::optional<HttpReply> GameServer::RefusalOfPlayer(const ServerCall& call) const
{
    if (!CallerOf(call))
        return Failure(401, "no player has this access token");
    if (!call.body.empty() && !call.wasEncrypted && !IsPlain(call))
        return Failure(401, "the body is not sealed with this player's key");
    return std::nullopt;
}

std::optional<HttpReply> GameServer::RefusalOfBody(const ServerCall& call) const
{
    if (call.holdsTooMuch)
        return Failure(413, "the body holds more values than a request does");
    if ((call.method == "POST" || call.method == "PUT") && !call.json.Contains("send_timestamp"))
        return Failure(400, "the body is not a request record");
    if (IsGameApi(call) && call.Header("X-APIToken") && !IsPlain(call) && !call.body.empty() && !call.wasEncrypted &&
        !call.endpoint.starts_with("api/v1/login"))
        return Failure(400, "a logged-in player's body must be encrypted");
    return std::nullopt;
}

// The access token is looked up once, as the head came, for the key of the body, the caller and the key of the reply:
// a login that comes before the body does ends the token for the calls after this one, as it would had the body come
// with its head.
ServerCall GameServer::Understood(const HttpRequest& request) const
{
    const auto* found = std::any_cast<std::optional<Account>>(&request.headsFinding);
    const std::optional<Account> account = found ? *found : AccountOf(request.Header("X-APIToken").value_or(""));
    ServerCall call = Understand(request, RequestKey(request, account ? std::optional(account->key) : std::nullopt));
    if (account) {
        call.tokensPlayer = account->playerId;
        call.tokensKey = account->key;
    }
    return call;
}

std::optional<std::int64_t> GameServer::CallerOf(const ServerCall& call) const
{
    return CallerOf(call, call.tokensPlayer);
}

std::optional<std::int64_t> GameServer::CallerOf(const HttpRequest& request,
                                                 std::optional<std::int64_t> tokensPlayer) const
{
    if (const std::optional<std::string> forcedUser = request.Header("zelvo-stab-userid")) {
        if (!IsForcedLoginAllowed(request))
            return std::nullopt;
        const std::optional<int> id = Strings::ParseInt(*forcedUser);
        return id && store->PlayerExists(*id) ? std::optional<std::int64_t>(*id) : std::nullopt;
    }
    return tokensPlayer;
}

std::string GameServer::RequestKey(const HttpRequest& request, const std::optional<std::string>& loginKey) const
{
    if (MasterDataQuery(request))
        return settings.master_data_key;
    if (const std::optional<std::string> forcedUser = request.Header("zelvo-stab-userid");
        forcedUser && IsForcedLoginAllowed(request))
        return Strings::ToHex(Crypto::Md5(*forcedUser));
    return loginKey.value_or(std::string(SessionKey));
}

// Nothing in a request says whether its sender will decrypt the reply, so the server follows the steps of the login:
// a client holds the key from the login on. Gives the key for this reply: empty for a plain one.
std::string GameServer::ReplyKey(const ServerCall& call)
{
    if (IsPlain(call) || BeginsLogin(call))
        return "";
    // A forced login gives the client its key before the first call.
    if (const std::optional<std::string> forcedUser = call.Header("zelvo-stab-userid");
        forcedUser && IsForcedLoginAllowed(call))
        return Strings::ToHex(Crypto::Md5(*forcedUser));
    if (IsBeforeKey(call))
        return "";
    if (MasterDataQuery(call))
        return settings.master_data_key;
    if (call.endpoint == LoginEndpoint) {
        const std::optional<LoginSession> session = store->FindSession(call.json["nativeSessionId"].AsText());
        return session ? session->key : std::string(SessionKey);
    }
    if (call.tokensPlayer)
        return call.tokensKey;
    return call.wasEncrypted ? std::string(SessionKey) : "";
}

// The fixed token is a player's besides the token of the player's own login, and makes the player at its first use.
std::optional<Account> GameServer::AccountOf(std::string_view accessToken) const
{
    if (hasFixedAccount && accessToken == AccessToken) {
        if (!store->PlayerExists(FixedPlayerId)) {
            Transaction transaction(store->GetDatabase());
            store->EnsurePlayer(FixedPlayerId);
            transaction.Commit();
        }
        return Account{FixedPlayerId, std::string(SessionKey)};
    }
    return store->FindAccount(accessToken);
}

// Looked up, never added: every path that anyone asks for would otherwise stay in the map.
Mishap GameServer::TakeMishap(const std::string& endpoint)
{
    const auto waiting = mishaps.find(endpoint);
    if (waiting == mishaps.end())
        return {};
    const Mishap next = waiting->second.front();
    waiting->second.pop_front();
    if (waiting->second.empty())
        mishaps.erase(waiting);
    return next;
}

std::optional<std::string> GameServer::FindReplyFile(const ServerCall& call) const
{
    if (!Files::IsContainedPath(call.endpoint) || Strings::Contains(call.method, "/"))
        return std::nullopt;
    const std::optional<std::string> file =
        FindFileBelow(REPLIES_FOLDER, Strings::Split(call.endpoint, '/'), call.method);
    return file ? Files::Read(*file) : std::nullopt;
}

} // namespace VQX::Testing
