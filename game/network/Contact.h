#pragma once

#include "engine/scene/Task.h"
#include "game/network/ContactResult.h"
#include "game/network/OstrelWebApiError.h"
#include "game/network/RequestOptions.h"

#include <vector>

// Every call of the game's web API runs through here: behind the contact overlay, with the retry dialog when no answer
// comes, and with the server's own error window when it answers with an error.
namespace VQX::GameManager {

using IgnoreErrorCodeList = std::vector<Network::OstrelWebApiError::ErrorCode>;

// The caller's handle to one call. A task can await it.
struct ContactWebApiOperation {
    bool isDone = false;
    ContactResult result;
    IgnoreErrorCodeList ignoreErrorCodeList;
    // So many attempts time out at once.
    int debugForceErrorCount = 0;

    bool IsDone() const { return isDone; }
    const ContactResult& Result() const { return result; }
    const std::string& ResultStr() const { return result.resultStr; }
    bool IsError() const { return result.IsError(); }
    void SetIgnoreErrorCodeList(IgnoreErrorCodeList list) { ignoreErrorCodeList = std::move(list); }
};

// The first attempt has begun when this returns. The callback comes once, however the call ends. A server error that
// is on the ignore list counts as success.
std::shared_ptr<ContactWebApiOperation> ContactWebApiWithUI(Network::RequestOptions inOption,
                                                            DelegateContactEnd inEndCallback = {},
                                                            IgnoreErrorCodeList ignoreErrorCodeList = {},
                                                            int inForceErrorCount = 0);

// Shows the buttons that the flags select, until the player presses one that decides what happens next.
Task CreateWebApiErrorWindow(int uniqueErrorCode, std::string inTitle, std::string inMsg, int inButtonBitFlag,
                             bool isInGame, DelegateGetErrorWindowAction inCallback);

} // namespace VQX::GameManager
