/*
 * Sends requests in a limited number of slots and reports the end of each through its operation.
 * Request starts a task when a slot is free and otherwise queues the operation for OnUpdate, which
 * takes the oldest first. The task polls its web request once a frame until a reply or the
 * time-out, and two scope guards then make the callback and free the slot, whichever way it ends.
 * OnUpdate also counts the elapsed time, so no time-out comes unless the component is updated.
 */
#include "game/network/HttpManager.h"

#include "engine/base/Crypto.h"
#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/base/ScopeExit.h"
#include "engine/base/Strings.h"
#include "engine/base/WallClock.h"
#include "engine/scene/Time.h"
#include "game/core/Obscured.h"
#include "game/core/Settings.h"
#include "game/data/wire/Encryption.h"
#include "game/network/HttpDefine.h"

#include <algorithm>

namespace VQX::Network {
namespace {

struct State {
    Ref<HttpManager> sInstance;
    EncString gameServerApiBaseUrl;
    EncString zelvoServerApiBaseUrl;
    std::string debugKey;
    std::int64_t lastSendTimestamp = 0;
};

PerRun<State> state;

std::string StampedBody(const RequestOptions& options)
{
    // A POST or PUT without a record still sends one, so that its body carries a timestamp. A
    // record of the caller's is stamped in place and keeps the stamp afterwards.
    HttpDefine::RequestData empty;
    HttpDefine::RequestData& record = options.mRequestData ? *options.mRequestData : empty;
    // A stamp fixed in the options wins; 0 asks for a new one.
    record.send_timestamp = options.mSendTimestamp != 0 ? options.mSendTimestamp : HttpManager::NextSendTimestamp();
    return record.ToEncByte(options.SecurityKey());
}

WebRequest::Message MessageFor(const RequestOptions& options)
{
    WebRequest::Message message{.method = Strings::ToUpper(NameOf(options.mRequestType)), .url = options.URL()};
    if (options.mRequestType == ERequestType::Post || options.mRequestType == ERequestType::Put)
        message.body = StampedBody(options);
    for (const HttpHeader& header : options.mHeaderList) {
        // Only the name is logged, as the values include tokens and credentials.
        Log::Info("Header[{}] {}", message.headers.size(), header.name);
        message.headers.push_back(header);
    }
    return message;
}

// The key comes from a server, so one of the wrong length is a failed request and no fault of the program's.
bool HasUsableKey(const RequestOptions& options)
{
    const std::string key = options.SecurityKey();
    // An empty key passes, as does any key while encryption is off. Otherwise the length must
    // match exactly.
    return key.empty() || key.size() == Crypto::AesKeySize || HttpManager::IsNoEncryption();
}

// An error reply comes from outside and may be of any length.
constexpr std::size_t LoggedReplyBytes = 1024;

bool HasRunOutOfTime(const RequestOperation& operation)
{
    // Reaching the limit counts as exceeding it. The debug mode times out at the first poll that
    // finds the request unfinished.
    return operation.mExecElapsedTime >= HttpManager::REQUEST_TIME_OUT_SECONDS_DEFAULT ||
           operation.mOption.isDebugForceErrorMode;
}

void TimeOut(RequestOperation& operation)
{
    operation.Fail("Timeout");
    operation.mbTimeout = true;
    Log::Error("HttpManager:_executeRequest_{}(Error):Timeout", NameOf(operation.requestType()));
}

void TakeReply(const WebRequest& request, RequestOperation& operation)
{
    const RequestOptions& options = operation.mOption;
    if (options.mOverrideSetResultCallback)
        options.mOverrideSetResultCallback(request, operation);
    else
        operation.SetResult(request);

    const std::string_view method = NameOf(options.mRequestType);
    if (!operation.isError()) {
        Log::Info("HttpManager:_executeRequest_{} Url=[{}] Length={}", method, options.URL(),
                  operation.mResultStr.size());
        return;
    }
    // Runs on a failed reply, not on a time-out or an abort. It checks the date itself, so an
    // ordinary failure during the service leaves contact on.
    HttpDefine::SetDontCommunication();
    Log::Error("HttpManager:_executeRequest_{}(Error) Url=[{}] \nSystem=[{}] \nServerResCode=[{}] \nResultStr=[{}]",
               method, options.URL(), operation.mSystemErrorStr, operation.mResponceCode,
               Strings::ForLog(operation.mResultStr, LoggedReplyBytes));
}

void Finish(RequestOperation& operation)
{
    // Whoever waits must be let go, also when the task was stopped or the reply hook threw.
    if (!operation.mbDone)
        operation.Fail("Aborted");
    if (operation.mResultCallback)
        operation.mResultCallback(operation);
}

} // namespace

VQX_COMPONENT(HttpManager, "VQX.Network.HttpManager");

Ref<HttpManager> HttpManager::instance()
{
    return state->sInstance;
}

std::shared_ptr<RequestOperation> HttpManager::Request(RequestOptions inOpt, RequestResultCallback inCallback)
{
    // A type without a name gives no HTTP method. The caller gets null and no callback.
    if (NameOf(inOpt.mRequestType).empty()) {
        Log::Error("HttpManager:Request:Please Set Request Type");
        return nullptr;
    }

    const auto operation = std::make_shared<RequestOperation>(std::move(inOpt), std::move(inCallback));
    HttpManager& manager = *instance();
    // Needs a manager that OnCreate has registered. A slot that came free since the last update
    // goes to this request, even ahead of queued ones.
    if (manager.HasFreeSlot())
        operation->runner = manager.Start(manager._executeRequest(operation));
    else
        manager.mStackRequestOparationList.push_back(operation);
    return operation;
}

std::string HttpManager::GameServerApiBaseUrl()
{
    return state->gameServerApiBaseUrl;
}

void HttpManager::SetGameServerApiBaseUrl(std::string_view url)
{
    Log::Info("SetGameServerAPIBase:{0} to {1}", GameServerApiBaseUrl(), url);
    state->gameServerApiBaseUrl = url;
}

std::string HttpManager::ZelvoServerApiBaseUrl()
{
    return state->zelvoServerApiBaseUrl;
}

void HttpManager::SetZelvoServerApiBaseUrl(std::string_view url)
{
    Log::Info("SetZelvoServerAPIBase:{0} to {1}", ZelvoServerApiBaseUrl(), url);
    state->zelvoServerApiBaseUrl = url;
}

void HttpManager::SetBaseUrlsFromSettings()
{
    // A base address is stored without its trailing slash, because GameServerUrl adds one.
    SetGameServerApiBaseUrl(Strings::TrimEnd(Settings().game_server_url, "/"));
    SetZelvoServerApiBaseUrl(Strings::TrimEnd(Settings().payment_server_url, "/"));
}

std::int64_t HttpManager::NextSendTimestamp()
{
    // Rises strictly, even when the clock stands still or is set back: after 500, a clock at 480
    // gives 501 and a clock at 900 gives 900.
    state->lastSendTimestamp = std::max(WallClock::Now().Ticks(), state->lastSendTimestamp + 1);
    return state->lastSendTimestamp;
}

bool HttpManager::IsNoEncryption()
{
    return HttpDefine::IsNoEncryption();
}

void HttpManager::SetNoEncryption(bool isOn)
{
    HttpDefine::SetNoEncryption(isOn);
}

std::string HttpManager::DebugKey()
{
    return state->debugKey;
}

void HttpManager::SetDebugKey(std::string key)
{
    state->debugKey = std::move(key);
}

void HttpManager::OnCreate()
{
    // The first component stays the instance; a later one removes itself, so there is one queue
    // and one set of slots.
    if (instance())
        DestroyComponent();
    else
        state->sInstance = this;
}

void HttpManager::OnUpdate()
{
    while (HasFreeSlot() && !mStackRequestOparationList.empty()) {
        // A copy, not a reference, since pop_front destroys the queue's own element.
        const std::shared_ptr<RequestOperation> oldest = mStackRequestOparationList.front();
        mStackRequestOparationList.pop_front();
        oldest->runner = Start(_executeRequest(oldest));
    }
    // Unscaled, so a slowed or paused game does not stretch the time-out. Queued operations are
    // not in this list, so waiting for a slot costs them nothing.
    for (const auto& operation : mRunningRequestOparationList)
        operation->mExecElapsedTime += Time::UnscaledDelta();
}

// Takes the pointer by value, so the coroutine keeps the operation alive across frames even when
// the caller lets go of it.
Task HttpManager::_executeRequest(std::shared_ptr<RequestOperation> operation)
{
    mRunningRequestOparationList.push_back(operation);
    // Guards run in reverse order: the callback comes first, while the operation is still listed
    // as running, and the slot is freed after it. A request made in the callback cannot count on
    // this slot and may be queued.
    const ScopeExit freeSlot([&] { std::erase(mRunningRequestOparationList, operation); });
    const ScopeExit callBack([&] { Finish(*operation); });

    // Has to come before MessageFor, which encrypts the body with this key.
    if (!HasUsableKey(operation->mOption)) {
        operation->Fail("The session key has the wrong length");
        co_return;
    }

    const WebRequest request(MessageFor(operation->mOption));
    while (!request.IsDone()) {
        // Tested only while the request is unfinished, so a reply that arrives in the same frame
        // as the time limit is still taken.
        if (HasRunOutOfTime(*operation)) {
            TimeOut(*operation);
            co_return;
        }
        co_await NextFrame();
    }
    TakeReply(request, *operation);
}

} // namespace VQX::Network
