/*
 * Records how a request ended, either by copying the outcome of the web request or by setting a
 * failure reason.
 */
#include "game/network/RequestOperation.h"

#include "engine/base/Strings.h"

namespace VQX::Network {

void RequestOperation::SetResult(const WebRequest& inRequest)
{
    SetResult(inRequest, Strings::ToValidUtf8(inRequest.Body()));
}

void RequestOperation::SetResult(const WebRequest& inRequest, std::string text)
{
    mResultStr = std::move(text);
    mbDone = inRequest.IsDone();
    mResponceCode = inRequest.StatusCode();
    mSystemErrorStr = inRequest.Error();
}

// Leaves the status code alone: after a 200, only a non-empty reason makes `isError` true.
void RequestOperation::Fail(std::string reason)
{
    mbDone = true;
    mSystemErrorStr = std::move(reason);
}

} // namespace VQX::Network
