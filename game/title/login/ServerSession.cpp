/*
 * Carries out the server's side of a login, one request at a time. Each reply lands in one shared
 * result, and once that is a failure, Send does nothing, so later steps fall through and the first
 * error stays for the caller to read. A normal login goes through Open, PreLoginCheck and LogIn in
 * that order, each using the session ID or key that an earlier one obtained; a forced login
 * replaces the first two with OpenForced.
 */
#include "game/title/login/ServerSession.h"

#include "engine/base/Crypto.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/Outcome.h"
#include "engine/base/Strings.h"
#include "game/core/run/DeviceInfo.h"
#include "game/core/run/Session.h"
#include "game/core/save/PrefsData.h"
#include "game/data/player/DataStore.h"
#include "game/data/player/PlayerFile.h"
#include "game/data/player/PlayerFiles.h"
#include "game/data/player/UserData.h"
#include "game/data/wire/player/PlayerRecords.h"
#include "game/data/wire/session/SessionRecords.h"
#include "game/network/Contact.h"
#include "game/network/Endpoints.h"
#include "game/network/HttpDefine.h"
#include "game/network/HttpManager.h"
#include "game/network/calls/ApiCall.h"

namespace VQX::Flow {
namespace {

using namespace HttpDefine;

// What the server expects in place of a session in a forced login.
constexpr const char* ForcedSessionId = "test";

ApiCall NativeSessionRequest(const std::string& deviceId, const std::string& nativeToken)
{
    RequestCreateNativeSession request;
    request.UUID = deviceId;
    request.deviceType = KAVO_ZELVO_DEVICE_TYPE;
    request.nativeToken = nativeToken;
    return std::move(ApiCall::Post(KAVO_ZELVO_API_CMD_CREATE_NATIVE_SESSION)
                         .At(Network::HttpManager::ZelvoServerApiBaseUrl())
                         .Body(std::move(request)));
}

// The working copy is replaced only after the player file has been written. If that second write
// fails, the answer is false although the player file is already new.
bool SavePlayer(const PrefsData::DATA_USER& player)
{
    const bool isSaved = PrefsData::SaveUserData(player) == PrefsData::EResult::Success &&
                         PlayerFiles::ReplaceWorkingCopy(player) == SaveFailure::None;
    if (!isSaved)
        Log::Error("Error:SaveUserData");
    return isSaved;
}

} // namespace

std::string StoredAccessToken()
{
    PrefsData::DATA_ACCESS_TOKEN record;
    PrefsData::LoadAccessTokenData(record);
    return record.AccessToken();
}

void ForgetLogin()
{
    GameManager::ClearSharedSecurityKey();
    GameManager::GetUserData().ClearUserID();
    GameManager::ClearAdvertisingIdentifier();
}

Task ServerSession::Send(ApiCall call)
{
    if (HasFailed())
        co_return;
    const Outcome<ContactResult> reply;
    co_await call.SendInPlace(reply.Setter());
    // A call that ends without giving a reply leaves a default result.
    result = reply.ValueOr({});
}

// Does not look at whether the call failed, so callers test HasFailed first; otherwise a contact
// error would be overwritten here by the system error for unreadable text.
template <class Reply>
std::optional<Reply> ServerSession::ReadReply()
{
    std::optional<Reply> reply = Json::Parse<Reply>(result.resultStr);
    if (!reply) {
        // Its text is not logged: the login's steps answer with the session's key and the player's token.
        Log::Error("The reply to a login step does not read ({} bytes)", result.resultStr.size());
        result = {.errorCode = GameDefine::VQXErrorCode::Error_WebRequest_SystemError};
    }
    return reply;
}

// Not a coroutine itself: the request is moved into the call, which Send holds by value while it
// waits.
template <class Request>
Task ServerSession::Post(std::string endpoint, Request request)
{
    return Send(std::move(ApiCall::Post(std::move(endpoint)).WithoutToken().Body(std::move(request))));
}

void ServerSession::ReadDeviceId()
{
    PrefsData::EResult fileResult = PrefsData::EResult::Success;
    deviceId = PrefsData::SafeGetUUIDStr(fileResult);
    // LogInOnServer recognises this code and shows the dialog itself.
    if (fileResult != PrefsData::EResult::Success)
        result = {.errorCode = GameDefine::VQXErrorCode::Error_UUID, .uniqueErrorCode = static_cast<int>(fileResult)};
}

Task ServerSession::Open()
{
    co_await Send(std::move(ApiCall::Get(OSTREL_API_CMD_GET_NATIVE_TOKEN).WithoutToken()));
    const auto token = HasFailed() ? std::nullopt : ReadReply<ResponseNativeToken>();
    if (!token)
        co_return;

    ReadDeviceId();
    // If the device ID could not be read, Send returns at once and Error_UUID stays in the result.
    co_await Send(NativeSessionRequest(deviceId, token->nativeToken));
    const auto session = HasFailed() ? std::nullopt : ReadReply<ResponseCreateNativeSession>();
    if (!session)
        co_return;
    // The session ID is put in place now because the next requests send it. The key waits in this
    // object until LogIn.
    GameManager::CallbackCreateNativeSession(session->nativeSessionId);
    sharedSecurityKey = session->sharedSecurityKey;
}

// The ID's decimal text is hashed, so user 12 gives the digest of the two characters "12". That
// digest serves as both session ID and key, and isForced keeps LogIn from replacing them with
// values that only Open and PreLoginCheck fill in.
void ServerSession::OpenForced(int userId)
{
    isForced = true;
    const std::string digest = Strings::ToHex(Crypto::Md5(std::to_string(userId)));
    GameManager::CallbackCreateNativeSession(digest);
    GameManager::CallbackSharedSecurityKey(digest);
}

Task ServerSession::CheckFirstLogin()
{
    RequestCheckFirstLogin request;
    request.nativeSessionId = GameManager::NativeSessionID();
    co_await Post(OSTREL_API_CMD_POST_CHECK_FIRST_LOGIN, std::move(request));
    const auto reply = HasFailed() ? std::nullopt : ReadReply<ResponseCheckFirstLogin>();
    // A failed or unreadable reply counts as not being a first login.
    isFirstLogin = reply && reply->isFirstLogin;
}

Task ServerSession::GetServerPlayer()
{
    RequestLogin2 request;
    request.nativeSessionId = GameManager::NativeSessionID();
    co_await Post(OSTREL_API_CMD_POST_OFFLINE_USERDATA, std::move(request));
    // Cleared before the reply is read, so after a failure the callers find null and not a player
    // from an earlier call.
    serverPlayer.reset();
    auto reply = HasFailed() ? std::nullopt : ReadReply<ResponseUserDataPost>();
    if (!reply)
        co_return;
    serverPlayer = std::make_shared<const ResponseUserDataPost>(std::move(*reply));
    // The reply brings a session ID of its own, which the following requests send.
    GameManager::CallbackCreateNativeSession(serverPlayer->nativeSessionId);
}

Task ServerSession::FetchPlayer()
{
    co_await GetServerPlayer();
    if (!serverPlayer)
        co_return;
    PrefsData::DATA_USER player;
    // The result still holds the raw reply here, as ReadReply replaces it only when it does not
    // parse.
    player.SetUserData(result.resultStr);
    player.SetData(*serverPlayer);
    isPlayerSaved = SavePlayer(player);
    // If the save fails, the holdings calls stay unsettled.
    if (isPlayerSaved)
        GameManager::SettleHoldingsCalls();
}

Task ServerSession::RefreshHoldings()
{
    co_await GetServerPlayer();
    if (!serverPlayer)
        co_return;
    // Only the holdings are taken over; the rest of the player stays as the files have it. A
    // failed write is logged but does not fail the session, so the login goes on.
    const SaveFailure failure = PlayerFiles::UpdateBothFiles(
        [holdings = serverPlayer](PrefsData::DATA_USER& player) { player.TakeHoldings(*holdings); });
    if (failure == SaveFailure::None)
        GameManager::SettleHoldingsCalls();
    else
        Log::Error("Error:SaveUserData");
}

Task ServerSession::PreLoginCheck()
{
    RequestPreLoginCheck request;
    request.nativeSessionId = GameManager::NativeSessionID();
    request.accessToken = StoredAccessToken();
    co_await Post(OSTREL_API_CMD_POST_PRE_LOGIN_CHECK, std::move(request));
    const auto reply = HasFailed() ? std::nullopt : ReadReply<ResponsePreLoginCheck>();
    if (!reply)
        co_return;
    // Held back until LogIn, because the player may still refuse to take over from the other
    // device.
    checkedSessionId = reply->nativeSessionId;
    hasOtherDevicePlayData = reply->hasOtherDevicePlayData;
}

Task ServerSession::LogIn()
{
    // Post would send nothing after a failure anyway, but without this return the lines below
    // would still put in place a session ID and key that may never have been obtained.
    if (HasFailed())
        co_return;
    if (!isForced) {
        GameManager::CallbackCreateNativeSession(checkedSessionId);
        GameManager::CallbackSharedSecurityKey(sharedSecurityKey);
    }

    RequestLogin request;
    // A forced login sends the fixed text, while GameManager keeps the digest as its session ID.
    request.nativeSessionId = isForced ? ForcedSessionId : GameManager::NativeSessionID();
    request.uuid = deviceId;
    request.advertisingId = GameManager::AdvertisingId();
    request.isTrackingEnabled = GameManager::TrackingEnabled() ? 1 : 0;
    request.deviceInfo = GameManager::GetDeviceInfo();
    Log::Info("DeviceInfo: OS={0}, DeviceModel={1}", request.deviceInfo.OS(), request.deviceInfo.Device());

    co_await Post(OSTREL_API_CMD_POST_LOGIN, std::move(request));
    // The parsed reply serves only as a test that the text reads; CallbackLogin receives the text
    // itself. If it does not read, the result becomes an error, which ends the run in
    // LogInOnServer.
    if (!HasFailed() && ReadReply<ResponseLogin>())
        GameManager::CallbackLogin(result.resultStr);
}

} // namespace VQX::Flow
