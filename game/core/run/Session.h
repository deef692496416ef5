#pragma once

#include "game/Prelude.h"

#include <functional>
#include <string>
#include <string_view>

// What the web API needs to know of the current login. The secrets are kept obscured.
namespace VQX::GameManager {

// The access token that the login reply gave.
std::string RestfulAPIToken();
void SetRestfulAPIToken(std::string_view token);
void ClearRestfulAPIToken();
// Whether there is an access token.
bool IsLogined();

// The key that encrypts bodies and replies, given by the payment service.
std::string SharedSecurityKey();
void CallbackSharedSecurityKey(std::string_view key);
void ClearSharedSecurityKey();

// The payment service's session id.
std::string NativeSessionID();
void CallbackCreateNativeSession(std::string_view sessionId);

// Bodies are only encrypted once the player has an id. The owner of the player data says where to ask for it; until
// then it is 0.
int SessionUserID();
void SetSessionUserIDSource(std::function<int()> source);

// For debugging: above 0, every request acts as that player.
int forceLoginUserId();
void SetForceLoginUserId(int id);

int GetBuildNumber();

} // namespace VQX::GameManager
