#pragma once

#include "engine/net/WebRequest.h"
#include "engine/scene/Component.h"
#include "game/network/RequestOperation.h"

#include <deque>

namespace VQX::Network {

// The one place where the game talks HTTP: it runs a few requests at a time, queues the rest and times them out. It
// knows nothing of screens or of the API's envelope; calls to the game server go through the contact layer.
class HttpManager : public Component {
public:
    using ERequestType = Network::ERequestType;
    using RequestOptions = Network::RequestOptions;
    using RequestOperation = Network::RequestOperation;

    static constexpr std::size_t REQUEST_RUNNING_MAX = 5;
    // Of running time, summed from the frames; the time in the queue does not count.
    static constexpr float REQUEST_TIME_OUT_SECONDS_DEFAULT = 30;

    static Ref<HttpManager> instance();

    // Starts the request if a slot is free, else queues it. Gives null when the options name no method.
    static std::shared_ptr<RequestOperation> Request(RequestOptions inOpt, RequestResultCallback inCallback = {});

    static std::string GameServerApiBaseUrl();
    static void SetGameServerApiBaseUrl(std::string_view url);
    static std::string ZelvoServerApiBaseUrl();
    static void SetZelvoServerApiBaseUrl(std::string_view url);
    // Takes both addresses from the settings.
    static void SetBaseUrlsFromSettings();

    // The local time in ticks for a body's `send_timestamp`, later than every one before it in this run, so that no
    // two calls share one even while the clock stands still.
    static std::int64_t NextSendTimestamp();

    // A debug switch: while it is on, bodies go out and come back as plain JSON.
    static bool IsNoEncryption();
    static void SetNoEncryption(bool isOn);

    // The label of the servers that the debug menu chose, for the title's version line; empty until it chooses.
    static std::string DebugKey();
    static void SetDebugKey(std::string key);

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    bool HasFreeSlot() const { return mRunningRequestOparationList.size() < REQUEST_RUNNING_MAX; }
    Task _executeRequest(std::shared_ptr<RequestOperation> operation);

    std::deque<std::shared_ptr<RequestOperation>> mStackRequestOparationList;
    std::vector<std::shared_ptr<RequestOperation>> mRunningRequestOparationList;
};

} // namespace VQX::Network

namespace VQX {
using Network::HttpManager;
}
