#pragma once

#include "engine/base/DateTime.h"
#include "game/network/Endpoints.h"
#include "game/network/RequestOptions.h"

// The game's web API: its headers, the builders of its requests, and the switch that ends contact with the service.
namespace VQX::Network::HttpDefine {

inline constexpr int KAVO_ZELVO_DEVICE_TYPE = 2;
// The payment service's status for a failed login.
inline constexpr int KAVO_ZELVO_PEOPLE_LOGIN_ERROR = 404;
// What the title screen says when its own contact fails.
inline constexpr const char* COMMUNICATION_ERROR =
    "サーバーとの通信が行えませんでした。\nご利用端末の通信回線の状態を確認して再度ログインを行ってください。";

inline constexpr std::string_view OSTREL_HTTP_API_CONTENT_TYPE = "application/json; charset=utf-8";
inline constexpr std::string_view OSTREL_HTTP_API_HEADER_NAME_CONTENT_TYPE = "Content-Type";
inline constexpr std::string_view OSTREL_HTTP_API_HEADER_NAME_POST_CRYPT = "post-crypt";
inline constexpr std::string_view OSTREL_HTTP_API_HEADER_NAME_API_TOKEN = "X-APIToken";
inline constexpr std::string_view OSTREL_HTTP_API_HEADER_NAME_BASIC_AUTHENTICATE = "AUTHORIZATION";
inline constexpr std::string_view OSTREL_HTTP_API_HEADER_NAME_APPLICATION_VERSION = "application-version";
inline constexpr std::string_view OSTREL_HTTP_API_HEADER_NAME_ASSET_VERSION = "asset-version";
inline constexpr std::string_view OSTREL_HTTP_API_HEADER_NAME_DATABASE_VERSION = "database-version";
inline constexpr std::string_view OSTREL_HTTP_API_HEADER_NAME_TOS_VERSION = "tos-version";
inline constexpr std::string_view OSTREL_HTTP_API_HEADER_NAME_CLIENT_DEVICE_TYPE = "client-device-type";
inline constexpr std::string_view OSTREL_HTTP_API_HEADER_NAME_ZELVO_STAB = "zelvo-stab";
inline constexpr std::string_view OSTREL_HTTP_API_HEADER_NAME_ZELVO_STAB_USER_ID = "zelvo-stab-userid";

// A call to the game server. An empty token sends no token header.
RequestOptions CreateOstrelApiRequestOption(ERequestType inReqType, std::string_view inApiEndPoint,
                                            std::string_view inToken);
// A call to the payment service.
RequestOptions CreateApiRequestOption(ERequestType inReqType, std::string_view inBaseURL,
                                      std::string_view inApiEndPoint);
// The one call that carries its record in the query, under a key of its own. `masterDataUrl` is the whole address
// that the login gave, which already has a query.
RequestOptions CreateMasterDataRequestOption(std::string_view masterDataUrl, RequestData& query);

// The value of an HTTP Basic header.
std::string CreateBasicAuthenticate(std::string_view username, std::string_view password);

// Whole addresses, for pages and links.
std::string OSTREL_OFFLINE_REFUND_URL();
std::string OSTREL_OFFLINE_INQUIRY_URL();
std::string CreateInheritingUpdateURL(std::string_view inUUID);
std::string CreateLinkRegistURL(std::string_view inUUID);

// When the service ended, in local time.
DateTime FINISH_TIME();
// Once the service end has passed, turns contact off for the rest of the run and sees to it that there is a local
// player. The switch blocks no request: its readers choose their own offline behaviour.
void SetDontCommunication();
// True when contact is off.
bool GetDontCommunication();

// How the title's one-time fetch of the player's server data went.
enum class EStatus { None, Success, Error };

EStatus Status();
void SetStatus(EStatus status);

} // namespace VQX::Network::HttpDefine
