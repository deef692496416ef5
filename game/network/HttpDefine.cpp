/*
 * Builds the requests and addresses of the web API, and holds the contact switch and the title's
 * fetch status for the run. The builders stack: a master data request is a game server request
 * with a key of its own, and that is a plain API request with more headers, so the reply hook set
 * at the bottom goes with all three. The base address is read when a request is built, so it has
 * to be set in HttpManager before that. The address helpers only join text and send nothing.
 */
#include "game/network/HttpDefine.h"

#include "engine/base/Crypto.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/base/Strings.h"
#include "engine/base/WallClock.h"
#include "engine/net/Url.h"
#include "game/core/Settings.h"
#include "game/core/define/Paths.h"
#include "game/core/run/Session.h"
#include "game/core/save/UserTempSave.h"
#include "game/data/player/PlayerFile.h"
#include "game/network/HttpManager.h"
#include "game/network/Payload.h"

namespace VQX::Network::HttpDefine {
namespace {

struct State {
    // True means that contact is off.
    bool executionCommunication = false;
    EStatus status = EStatus::None;
};

PerRun<State> state;

std::string GameServerUrl(Endpoint path)
{
    // Puts in the slash itself, as SetBaseUrlsFromSettings trims the one at the end of the base.
    return HttpManager::GameServerApiBaseUrl() + "/" + path;
}

std::string DeviceUrl(Endpoint path, std::string_view uuid)
{
    // Encoded, since a `&` in the identifier would otherwise begin a new parameter.
    return fmt::format("{}?uuid={}&type_id={}", GameServerUrl(path), Strings::PercentEncode(uuid),
                       KAVO_ZELVO_DEVICE_TYPE);
}

void AddVersionHeaders(RequestOptions& options)
{
    // Read anew for each request: a version saved during the run goes out with the next request
    // that is built.
    options.AddHeader(OSTREL_HTTP_API_HEADER_NAME_APPLICATION_VERSION, std::to_string(GameManager::GetBuildNumber()));
    options.AddHeader(OSTREL_HTTP_API_HEADER_NAME_ASSET_VERSION, GameManager::UserTempSave_AssetVersion());
    options.AddHeader(OSTREL_HTTP_API_HEADER_NAME_DATABASE_VERSION, GameManager::UserTempSave_DataBaseVersion());
    options.AddHeader(OSTREL_HTTP_API_HEADER_NAME_TOS_VERSION, GameManager::UserTempSave_TOSVersion());
}

} // namespace

RequestOptions CreateOstrelApiRequestOption(ERequestType inReqType, std::string_view inApiEndPoint,
                                            std::string_view inToken)
{
    // The order of the headers is part of the protocol.
    RequestOptions options = CreateApiRequestOption(inReqType, HttpManager::GameServerApiBaseUrl(), inApiEndPoint);
    // An endpoint may be a whole address that a reply named (the master data's): the credentials and the debug
    // build's tokens are for the configured server alone.
    const bool isOwnServer = Url::IsSameOrigin(options.URL(), HttpManager::GameServerApiBaseUrl());
    if (isOwnServer && HttpManager::IsNoEncryption())
        options.AddHeader(OSTREL_HTTP_API_HEADER_NAME_POST_CRYPT, Settings().post_crypt_token);
    // Not tied to the own server, so a caller with a whole address from a reply passes an empty
    // token, as CreateMasterDataRequestOption does.
    if (!inToken.empty())
        options.AddHeader(OSTREL_HTTP_API_HEADER_NAME_API_TOKEN, inToken);
    if (isOwnServer) {
        options.AddHeader(OSTREL_HTTP_API_HEADER_NAME_BASIC_AUTHENTICATE,
                          CreateBasicAuthenticate(Settings().basic_user, Settings().basic_password));
    }
    AddVersionHeaders(options);
    options.AddHeader(OSTREL_HTTP_API_HEADER_NAME_CLIENT_DEVICE_TYPE, std::to_string(KAVO_ZELVO_DEVICE_TYPE));
    // An id of 0 or less means no forced user. An id of 7 adds both headers, the second with the
    // value `7`.
    if (const int forcedUserId = GameManager::forceLoginUserId(); isOwnServer && forcedUserId > 0) {
        options.AddHeader(OSTREL_HTTP_API_HEADER_NAME_ZELVO_STAB, Settings().force_login_token);
        options.AddHeader(OSTREL_HTTP_API_HEADER_NAME_ZELVO_STAB_USER_ID, std::to_string(forcedUserId));
    }
    return options;
}

RequestOptions CreateApiRequestOption(ERequestType inReqType, std::string_view inBaseURL,
                                      std::string_view inApiEndPoint)
{
    // HttpManager calls this hook with the finished request in place of the operation's own
    // SetResult.
    RequestOptions options{.mRequestType = inReqType,
                           .mBaseURL = std::string(inBaseURL),
                           .mEndPoint = std::string(inApiEndPoint),
                           .mOverrideSetResultCallback = _ostrelWebApiOverrideSetResult};
    options.AddHeader(OSTREL_HTTP_API_HEADER_NAME_CONTENT_TYPE, OSTREL_HTTP_API_CONTENT_TYPE);
    return options;
}

RequestOptions CreateMasterDataRequestOption(std::string_view masterDataUrl, RequestData& query)
{
    const std::string payload = query.ToEncString(Settings().master_data_key, Settings().master_data_iv);
    // Joined with `&` because the address already has a query, and encoded so that the payload
    // stays one parameter.
    const std::string address = fmt::format("{}&i={}", masterDataUrl, Strings::PercentEncode(payload));
    RequestOptions options = CreateOstrelApiRequestOption(ERequestType::Get, address, "");
    // Has to be the key that encrypted the payload above, hence the same setting.
    options.mOverrideSecurityKey = Settings().master_data_key;
    return options;
}

std::string CreateBasicAuthenticate(std::string_view username, std::string_view password)
{
    // `user:pass` becomes `Basic dXNlcjpwYXNz`. The first colon divides the two, so a user name
    // must not contain one.
    return "Basic " + Crypto::ToBase64(Strings::ToLatin1(fmt::format("{}:{}", username, password)));
}

std::string OSTREL_OFFLINE_REFUND_URL()
{
    return GameServerUrl(OSTREL_WEBVIEW_API_CMD_OFFLINE_REFUND);
}

std::string OSTREL_OFFLINE_INQUIRY_URL()
{
    return Settings().inquiry_url;
}

std::string CreateInheritingUpdateURL(std::string_view inUUID)
{
    return DeviceUrl(OSTREL_API_CMD_GET_INHERITING_UPDATE, inUUID);
}

std::string CreateLinkRegistURL(std::string_view inUUID)
{
    return fmt::format("{}&user_id={}", DeviceUrl(OSTREL_API_CMD_GET_LINK_REGIST, inUUID),
                       GameManager::UserTempSave_UserID());
}

DateTime FINISH_TIME()
{
    return Settings().ServiceEnd();
}

void SetDontCommunication()
{
    // HttpManager calls this after a reply that ended in an error, so it must change nothing
    // before the end. The very moment of the end still counts as before.
    if (WallClock::Now() <= FINISH_TIME()) {
        Log::Info("The service has not ended: contact stays on");
        return;
    }
    state->executionCommunication = true;
    Log::Info("The service has ended: contact is off");
    // Only a file known to be absent is created. On any other answer it is left alone, so an
    // existing player is not replaced by a new one.
    if (Files::PresenceOf(GameDefine::USER_DATA_PATH()) == Files::Presence::Absent)
        GameDefine::InitLocalUserDataByJsonText();
}

bool GetDontCommunication()
{
    Log::Info("executionCommunication: {}", state->executionCommunication);
    return state->executionCommunication;
}

EStatus Status()
{
    return state->status;
}

void SetStatus(EStatus status)
{
    state->status = status;
}

} // namespace VQX::Network::HttpDefine
