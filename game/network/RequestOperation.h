#pragma once

#include "engine/scene/Task.h"
#include "game/network/RequestOptions.h"

namespace VQX::Network {

using RequestResultCallback = std::function<void(const RequestOperation&)>;

// One request in flight, and the caller's handle to it. A task can await it. Failures are never raised: ask `isError`.
struct RequestOperation {
    explicit RequestOperation(RequestOptions options, RequestResultCallback callback = {})
        : mOption(std::move(options)), mResultCallback(std::move(callback))
    {}

    RequestOptions mOption;
    // Called once, when the request ends.
    RequestResultCallback mResultCallback;
    bool mbDone = false;
    bool mbTimeout = false;
    // Why no usable reply came; empty when one did.
    std::string mSystemErrorStr;
    // The HTTP status: -1 until the exchange has ended, and after a time-out.
    std::int64_t mResponceCode = -1;
    // Seconds spent running.
    float mExecElapsedTime = 0;
    // The reply, decoded.
    std::string mResultStr;
    // The task of the exchange, from when a slot is free for it.
    TaskHandle runner;

    ERequestType requestType() const { return mOption.mRequestType; }
    const RequestOptions& reqOption() const { return mOption; }
    const RequestResultCallback& resultCallback() const { return mResultCallback; }
    bool IsDone() const { return mbDone; }
    bool isTimeout() const { return mbTimeout; }
    const std::string& systemErrorStr() const { return mSystemErrorStr; }
    std::int64_t ResponceCode() const { return mResponceCode; }
    float execElapsedTime() const { return mExecElapsedTime; }
    const std::string& resultStr() const { return mResultStr; }

    bool isServerError() const { return mResponceCode >= 400; }
    bool isSystemError() const { return !mSystemErrorStr.empty() || mResponceCode < 0; }
    bool isError() const { return isServerError() || isSystemError(); }

    // Takes the outcome of a finished web request, with its body as the text.
    void SetResult(const WebRequest& inRequest);
    // The same, with a text that the caller has decoded.
    void SetResult(const WebRequest& inRequest, std::string text);
    // Ends it as a transport failure.
    void Fail(std::string reason);
};

} // namespace VQX::Network
