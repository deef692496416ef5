// The login: the device's player, the payment service's session with its key, and the access token.
#include "engine/base/Crypto.h"
#include "engine/base/Strings.h"
#include "tests/server/GameServer.h"
#include "tests/server/features/Movies.h"
#include "tests/server/features/ServerCall.h"
#include "tests/server/state/GameStore.h"
#include "tests/server/state/Player.h"

namespace VQX::Testing {
namespace {

// Refused as an expired login, which sends the player back to the title.
constexpr int ExpiredLogin = 431;
constexpr int ToTitle = 1;
// A device id is a GUID; anyone may open a session, which the file keeps, so a longer one is refused.
constexpr std::size_t MaxDeviceIdBytes = 256;

// A forced login, which the debug build makes with the forced-login token, names its player and seals with a key made
// from the player's id.
std::optional<std::int64_t> ForcedPlayer(const CallContext& context)
{
    const std::optional<int> id = Strings::ParseInt(context.call.Header("zelvo-stab-userid").value_or(""));
    return id && *id > 0 ? std::optional<std::int64_t>(*id) : std::nullopt;
}

LoginSession SessionOf(const CallContext& context)
{
    if (const std::optional<std::int64_t> forced = ForcedPlayer(context)) {
        context.store.EnsurePlayer(*forced);
        return {context.body["nativeSessionId"].AsText(), "", Strings::ToHex(Crypto::Md5(std::to_string(*forced)))};
    }
    const std::optional<LoginSession> session = context.store.FindSession(context.RequiredText("nativeSessionId"));
    if (!session)
        throw ApiError(ExpiredLogin, "セッションの有効期限が切れました。タイトルからやり直してください。", ToTitle);
    return *session;
}

JsonValue NativeToken(CallContext&)
{
    return JsonValue::Object{{"nativeToken", Crypto::NewGuid()}};
}
SERVER_CALL("GET", "api/v1/nativetoken", Anyone, NativeToken);

JsonValue CreateNativeSession(CallContext& context)
{
    const std::string device = context.RequiredText("UUID");
    if (device.size() > MaxDeviceIdBytes)
        throw ApiError(ErrorCode::ValidationCheckError, "端末の指定が正しくありません。", ToTitle);
    const LoginSession session = context.store.OpenSession(device);
    return JsonValue::Object{{"nativeSessionId", session.id}, {"sharedSecurityKey", session.key}};
}
SERVER_CALL("POST", "native/session", Anyone, CreateNativeSession);

JsonValue CheckFirstLogin(CallContext& context)
{
    const LoginSession session = SessionOf(context);
    return JsonValue::Object{{"isFirstLogin", !context.store.PlayerOfDevice(session.deviceId).has_value()},
                             {"nativeSessionId", session.id}};
}
SERVER_CALL("POST", "api/v1/checkFirstLogin", Anyone, CheckFirstLogin);

std::int64_t PlayerOf(CallContext& context, const LoginSession& session)
{
    const std::optional<std::int64_t> forced = ForcedPlayer(context);
    return forced ? *forced : context.store.EnsurePlayerOfDevice(session.deviceId);
}

// The device's whole player, made now if it has none, for a client that has no player file.
JsonValue FetchPlayer(CallContext& context)
{
    const LoginSession session = SessionOf(context);
    const Player player(context.database, PlayerOf(context, session));
    JsonValue reply = JsonValue::Object{{"nativeSessionId", session.id}};
    const JsonValue record = player.Record(context.store.NewPlayer());
    for (const auto& [key, value] : record.Members())
        reply.Set(key, value);
    reply.Set("virtual_money", player.VirtualMoneyRecord());
    reply.Set("user_currency_list", player.CurrencyList());
    return reply;
}
SERVER_CALL("POST", "api/v1/local/user_data", Anyone, FetchPlayer);

// Another device holds the play data when the player's last login gave a token other than the one this client keeps.
JsonValue PreLoginCheck(CallContext& context)
{
    const LoginSession session = SessionOf(context);
    const std::optional<std::int64_t> playerId = context.store.PlayerOfDevice(session.deviceId);
    const std::string given = context.body["accessToken"].AsText();
    const std::string issued = playerId ? context.store.TokenDigestOf(*playerId).value_or("") : "";
    const bool isAnotherDevices = !given.empty() && !issued.empty() && GameStore::TokenDigest(given) != issued;
    return JsonValue::Object{{"hasOtherDevicePlayData", isAnotherDevices}, {"nativeSessionId", session.id}};
}
SERVER_CALL("POST", "api/v1/preLoginCheck", Anyone, PreLoginCheck);

JsonValue LogIn(CallContext& context)
{
    const LoginSession session = SessionOf(context);
    if (!ForcedPlayer(context) && context.RequiredText("uuid") != session.deviceId)
        throw ApiError(ExpiredLogin, "この端末のセッションではありません。", ToTitle);
    const std::int64_t playerId = PlayerOf(context, session);
    const std::string token = context.store.LogIn(playerId, session.key);
    // The game takes its balances from here, so the prices checked from now on are checked against what it shows.
    const Player player(context.database, playerId);
    return JsonValue::Object{
        {"user_id", playerId},
        {"access_token", token},
        {"master_data_url", context.serverUrl + "/api/v1/masterdata/all?version=1"},
        {"master_data_url_time", ThumbnailLinksTime()},
        {"virtual_money", player.VirtualMoneyRecord()},
        {"user_currency_list", player.CurrencyList()},
    };
}
SERVER_CALL("POST", "api/v1/login2", Anyone, LogIn);

} // namespace
} // namespace VQX::Testing
