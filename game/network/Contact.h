#pragma once

#include "engine/scene/Task.h"
#include "game/core/run/ContactResult.h"
#include "game/network/OstrelWebApiError.h"
#include "game/network/RequestOptions.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

// Every call of the game's web API runs through here: behind the contact overlay, with the retry dialog when no answer
// comes, and with the server's own error window when it answers with an error.
namespace VQX::GameManager {

using IgnoreErrorCodeList = std::vector<Network::OstrelWebApiError::ErrorCode>;
// Takes a successful reply's text into the game; false when its records cannot be read from it.
using ReplyReader = std::function<bool(const std::string& replyText)>;

// The caller's handle to one call. A task can await it.
struct ContactWebApiOperation {
    bool isDone = false;
    ContactResult result;
    IgnoreErrorCodeList ignoreErrorCodeList;
    // So many attempts time out at once.
    int debugForceErrorCount = 0;
    ReplyReader readReply;

    bool IsDone() const { return isDone; }
    const ContactResult& Result() const { return result; }
    const std::string& ResultStr() const { return result.resultStr; }
    bool IsError() const { return result.IsError(); }
    void SetIgnoreErrorCodeList(IgnoreErrorCodeList list) { ignoreErrorCodeList = std::move(list); }
};

// The first attempt has begun when this returns. The callback comes once, however the call ends. A server error that
// is on the ignore list counts as success. A successful reply is read before the callback; one that cannot be read is a
// failure, as an answer that is no reply is.
std::shared_ptr<ContactWebApiOperation> ContactWebApiWithUI(Network::RequestOptions inOption,
                                                            DelegateContactEnd inEndCallback = {},
                                                            IgnoreErrorCodeList ignoreErrorCodeList = {},
                                                            int inForceErrorCount = 0, ReplyReader readReply = {});

// The same call, made on the awaiting task itself, which goes on in the frame that the reply comes; a call awaited
// through its handle goes on two frames later. It ends with that task. For a chain of calls that the player waits
// through, as at the login.
Task ContactWebApiInPlace(Network::RequestOptions inOption, DelegateContactEnd inEndCallback,
                          ReplyReader readReply = {});

// Sends the call once and shows nothing of it: no overlay, and no dialog when it fails. For a call made ahead of the
// screen that wants its answer, which, finding none, makes the call itself as before.
std::shared_ptr<ContactWebApiOperation> ContactWebApiQuietly(Network::RequestOptions inOption, ReplyReader readReply);

// The player file has taken what she holds from the server: the calls whose replies were lost are settled.
void SettleHoldingsCalls();

// What a call shows of itself. The overlay and the dialogs lie on the ui's floor, above the network, so the ui installs
// these as the library loads. Without them a call shows nothing, and a failure gives up at once.
struct ContactScreens {
    // The contact overlay, shown for as long as the returned hold lives.
    std::shared_ptr<void> (*holdOverlay)() = nullptr;
    // Asks what to do about a call that got no usable answer: `status` is the HTTP status, 0 when none came.
    Task (*askToRetry)(std::int64_t status, DelegateGetErrorWindowAction callback) = nullptr;
    // The server's own error window, for a call that it answered with an error.
    Task (*showServerError)(ContactResult result, DelegateGetErrorWindowAction callback) = nullptr;
};
void InstallContactScreens(ContactScreens screens);

} // namespace VQX::GameManager
