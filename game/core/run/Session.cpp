/*
 * Holds the values of the current login for the run, behind getters and setters. The token, the
 * key and the session id are stored as EncString and turned into ordinary strings when they are
 * asked for. The player's id is not stored here: SessionUserID calls the installed source each
 * time, so it follows the owner's data.
 */
#include "game/core/run/Session.h"

#include "engine/base/PerRun.h"
#include "engine/device/SystemInfo.h"
#include "game/core/Obscured.h"

namespace VQX::GameManager {
namespace {

struct Session {
    EncString restfulAPIToken;
    EncString sharedSecurityKey;
    EncString nativeSessionID;
    std::function<int()> userIdSource;
    int forceLoginUserId = 0;
};

PerRun<Session> session;

} // namespace

std::string RestfulAPIToken()
{
    return session->restfulAPIToken;
}

void SetRestfulAPIToken(std::string_view token)
{
    session->restfulAPIToken = token;
}

void ClearRestfulAPIToken()
{
    session->restfulAPIToken = {};
}

// There is no separate login flag. Clearing the token, or setting an empty one, ends the login as
// far as callers can see.
bool IsLogined()
{
    return !RestfulAPIToken().empty();
}

std::string SharedSecurityKey()
{
    return session->sharedSecurityKey;
}

void CallbackSharedSecurityKey(std::string_view key)
{
    session->sharedSecurityKey = key;
}

void ClearSharedSecurityKey()
{
    session->sharedSecurityKey = {};
}

std::string NativeSessionID()
{
    return session->nativeSessionID;
}

void CallbackCreateNativeSession(std::string_view sessionId)
{
    session->nativeSessionID = sessionId;
}

int SessionUserID()
{
    // An empty std::function throws when called, so it is tested first.
    return session->userIdSource ? session->userIdSource() : 0;
}

void SetSessionUserIDSource(std::function<int()> source)
{
    session->userIdSource = std::move(source);
}

int forceLoginUserId()
{
    return session->forceLoginUserId;
}

void SetForceLoginUserId(int id)
{
    session->forceLoginUserId = id;
}

int GetBuildNumber()
{
    return SystemInfo::BuildNumber();
}

} // namespace VQX::GameManager
