#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/JsonValue.h"
#include "tests/server/state/SharedText.h"

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace VQX::Testing {

using namespace Engine;

class Database;
class GameStore;
class MasterData;
class Player;
struct ServerCall;

// A refusal by the game's rules: the reply carries `code` as its `return_status` (the server's error codes) with the
// texts of the error window, and the call changes nothing.
struct ApiError : std::runtime_error {
    // The error window's buttons: close, and back to the home screen.
    static constexpr int CloseAndHome = 8 | 32;

    ApiError(int code, std::string message, int buttons = CloseAndHome)
        : std::runtime_error(message), code(code), buttons(buttons)
    {}

    int code;
    int buttons;
};

// An object of one member, moved in: an initializer list's members are copied, and a party with its master rows
// nested, copied twice over, was the most of a league battle's start.
inline Engine::JsonValue ObjectOf(std::string_view key, Engine::JsonValue member)
{
    Engine::JsonValue object;
    object.Set(key, std::move(member));
    return object;
}

// Some of the server's error codes, by the names the client gives them.
namespace ErrorCode {
inline constexpr int ValidationCheckError = 422;
inline constexpr int MasterDataNotFound = 900;
inline constexpr int UserDataNotFound = 901;
inline constexpr int ShortageMoney = 2000;
inline constexpr int ShortageVirtual = 2001;
inline constexpr int ItemNotSub = 3001;
inline constexpr int ItemLimitOver = 3002;
inline constexpr int SupportCharaNotFree = 4000;
inline constexpr int StaminaUseItemIsNotAllow = 5000;
inline constexpr int TitleSetNotHave = 11001;
inline constexpr int TitlePresetNotFound = 11002;
} // namespace ErrorCode

// What a handler has to work with. Everything it changes in the database is one transaction, which is committed only
// when the handler returns, and rolled back when it throws.
struct CallContext {
    const ServerCall& call;
    // The path's segments that the route leaves open, in order: "api/v1/pve/match/{}" gives one.
    std::vector<std::string> pathIds;
    // The request record, decrypted; null for a call without a body.
    const JsonValue& body;
    GameStore& store;
    Database& database;
    // The server's clock at the start of the call.
    DateTime now;
    // "https://localhost:port"
    const std::string& serverUrl;
    // The caller, for a route that needs one; null otherwise.
    Player* player;

    Player& Caller() const;
    // The rules' tables.
    const MasterData& Master() const;
    // A parameter of the query, percent-decoded.
    std::optional<std::string> QueryValue(std::string_view name) const;
    // The body's member, which must be there and be of the kind asked for; otherwise the call is refused as invalid.
    std::string RequiredText(std::string_view key) const;
    std::int64_t RequiredInt(std::string_view key) const;
    // The same of a member kept as an `int`: a number beyond one is refused as invalid, not taken for what it wraps to.
    int RequiredInt32(std::string_view key) const;
    const JsonValue::Array& RequiredArray(std::string_view key) const;
};

// A handler answers with the members of its reply; the server adds `return_status`, the time and the date.
using CallHandler = std::function<JsonValue(CallContext&)>;
// The members of a reply as the JSON text that goes between an object's braces (`"A":[…],"B":[…]`), in parts: texts
// of the call's own, and shared ones, which the reply takes as they were written and compressed once.
class WrittenMembers {
public:
    void Add(std::string_view text);
    void AddShared(const SharedText& shared);
    bool IsEmpty() const { return parts.empty(); }
    // The members between `before` and `after`, and the same gzipped.
    std::string Text(std::string_view before, std::string_view after) const;
    std::string Gzipped(std::string_view before, std::string_view after) const;

private:
    std::vector<std::variant<std::string, const SharedText*>> parts;
};

// The same, with the members written: for a reply that passes on text that is written once and shared, rather than
// copy it into a value to write it anew.
using WrittenCallHandler = std::function<WrittenMembers(CallContext&)>;

enum class CallAccess {
    // Before the login: no access token.
    Anyone,
    // A logged-in player, known by the access token; a call without a valid token is refused (401).
    Player,
};

struct CallRoute {
    std::string method;
    // Without outer slashes. A segment "{}" stands for any one id.
    std::string path;
    CallAccess access = CallAccess::Player;
    // One of the two.
    CallHandler handler;
    WrittenCallHandler writtenHandler;
};

// The schema steps of one family of calls. Steps are only ever appended, never changed.
struct SchemaPart {
    std::string name;
    std::vector<std::string> steps;
};

bool RegisterCall(CallRoute route);
bool RegisterSchema(SchemaPart part);
const std::vector<SchemaPart>& RegisteredSchemas();
// The route for this method and path, with the ids that its wildcards took; null when none matches.
const CallRoute* FindRoute(std::string_view method, std::string_view endpoint, std::vector<std::string>& pathIds);

} // namespace VQX::Testing

// Adds a call to the server. Use it beside the handler, in the family's file in tests/server/features/.
#define SERVER_CALL(method, path, access, handler)                                                                     \
    [[maybe_unused]] static const bool handler##Registered =                                                           \
        ::VQX::Testing::RegisterCall({method, path, ::VQX::Testing::CallAccess::access, handler, {}})

// The same, for a `WrittenCallHandler`.
#define SERVER_CALL_WRITTEN(method, path, access, handler)                                                             \
    [[maybe_unused]] static const bool handler##Registered =                                                           \
        ::VQX::Testing::RegisterCall({method, path, ::VQX::Testing::CallAccess::access, {}, handler})

// Adds a family's tables to the schema: SERVER_SCHEMA(towers, {"CREATE TABLE ..."}).
#define SERVER_SCHEMA(name, ...)                                                                                       \
    [[maybe_unused]] static const bool name##SchemaRegistered = ::VQX::Testing::RegisterSchema({#name, __VA_ARGS__})
