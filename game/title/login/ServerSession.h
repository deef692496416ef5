#pragma once

#include "engine/scene/Task.h"
#include "game/core/run/ContactResult.h"
#include "game/network/calls/ApiCall.h"

#include <memory>

namespace VQX::Network::HttpDefine {
struct ResponseUserDataPost;
}

namespace VQX::Flow {

// The calls that lead up to a login, which the login flow and the title menu each chain in their own order. Once a step
// has failed the later ones do nothing, so a chain needs one check at its end. The task that awaits the steps owns
// this.
class ServerSession {
public:
    bool HasFailed() const { return result.IsError(); }
    // Of the step that failed, or else of the last call.
    const ContactResult& Result() const { return result; }

    // Gets a session from the payment service, for this device's id.
    Task Open();
    // For debugging: makes the session up, without a call.
    void OpenForced(int userId);

    Task CheckFirstLogin();
    bool IsFirstLogin() const { return isFirstLogin; }

    // Replaces the player file and its working copy with the server's player.
    Task FetchPlayer();
    bool IsPlayerSaved() const { return isPlayerSaved; }
    // Takes what the player holds from the server's player into both files, for a player file that may have missed
    // a reply (the program ended with a call under way); the rest of them stays.
    Task RefreshHoldings();

    Task PreLoginCheck();
    bool HasOtherDevicePlayData() const { return hasOtherDevicePlayData; }

    // Replies are encrypted from here on.
    Task LogIn();

private:
    template <class Request>
    Task Post(std::string endpoint, Request request);
    Task Send(Network::ApiCall call);
    // The last call's reply. One that does not read whole (a number out of range, say) fails the step, and nothing
    // of it is used.
    template <class Reply>
    std::optional<Reply> ReadReply();
    void ReadDeviceId();
    // The server's player, for this device's session, which takes the reply's session id.
    Task GetServerPlayer();

    ContactResult result;
    std::string deviceId;
    // Neither comes into force before the login.
    std::string sharedSecurityKey;
    std::string checkedSessionId;
    bool isForced = false;
    bool isFirstLogin = false;
    std::shared_ptr<const Network::HttpDefine::ResponseUserDataPost> serverPlayer;
    bool isPlayerSaved = false;
    bool hasOtherDevicePlayData = false;
};

// The access token of this device's last login; empty when there has been none.
std::string StoredAccessToken();

// Drops the session key, the player's id and the advertising identifier. The session's id stays.
void ForgetLogin();

} // namespace VQX::Flow
