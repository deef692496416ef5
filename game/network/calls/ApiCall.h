#pragma once

#include "engine/base/Json.h"
#include "engine/scene/Task.h"
#include "game/core/run/ContactResult.h"
#include "game/network/Endpoints.h"
#include "game/network/RequestOptions.h"

namespace VQX::GameManager {
struct ContactWebApiOperation;
}

namespace VQX::Network {

// Every call to the game server or the payment service is one of these. The shape that every feature's call to the game
// server shares:
//
//     return ApiCall::Get(OSTREL_API_CMD_GET_RAID).Into<ResponseMultiRaidEvent>(store).Send(callback);
//
// Nothing is sent until the task runs. Retries and dialogs are the contact layer's. The reply is applied only after a
// success, and then the callback gets the result, once, before the task ends.
class ApiCall {
public:
    static ApiCall Get(std::string endpoint) { return {ERequestType::Get, std::move(endpoint)}; }
    static ApiCall Post(std::string endpoint) { return {ERequestType::Post, std::move(endpoint)}; }
    static ApiCall Put(std::string endpoint) { return {ERequestType::Put, std::move(endpoint)}; }

    // The path's last segment.
    ApiCall& Id(std::string_view id);
    ApiCall& Id(int id) { return Id(std::to_string(id)); }
    ApiCall& Param(std::string_view name, int value);

    template <std::derived_from<HttpDefine::RequestData> Record>
    ApiCall& Body(Record record)
    {
        request.SetRequestData(std::move(record));
        return *this;
    }

    // Adds a step that applies the reply. The steps run in the order in which they were added.
    ApiCall& OnText(std::function<void(const std::string& replyText)> apply);

    // A reply that cannot be read as the record fails the call, and the steps after this one do not run.
    template <class Reply>
    ApiCall& OnReply(std::function<void(const Reply&)> apply)
    {
        replySteps.push_back([apply = std::move(apply)](const std::string& replyText) {
            const std::optional<Reply> reply = Json::Parse<Reply>(replyText);
            if (reply)
                apply(*reply);
            return reply.has_value();
        });
        return *this;
    }

    // Fills a store with its `SetData`. Without a store the call is not made, and never calls back.
    template <class Reply, class Store>
    ApiCall& Into(std::shared_ptr<Store> store)
    {
        return Needs(store != nullptr).template OnReply<Reply>([store](const Reply& reply) { store->SetData(reply); });
    }

    // Unless this is met the call is not made, and never calls back.
    ApiCall& Needs(bool isMet);

    // Sent without the access token, as the calls before a login are.
    ApiCall& WithoutToken();
    // To the payment service rather than the game server: the service's base address.
    ApiCall& At(std::string baseUrl);
    // Encrypts the body and decrypts the reply with this key in place of the session's.
    ApiCall& SecuredWith(std::string key);

    std::string Path() const { return request.mEndPoint; }
    Task Send(DelegateContactEnd callback) const;
    // The same, made on the awaiting task itself, which goes on in the frame that the reply comes
    // (GameManager::ContactWebApiInPlace). The call ends with that task.
    Task SendInPlace(DelegateContactEnd callback) const;
    // Sends at once and gives the running call, which outlives its caller and can be awaited for its result. Null
    // when the call is not made.
    std::shared_ptr<GameManager::ContactWebApiOperation> Start(DelegateContactEnd callback = {}) const;
    // The same, with nothing shown and no retry (GameManager::ContactWebApiQuietly).
    std::shared_ptr<GameManager::ContactWebApiOperation> StartQuietly() const;

private:
    ApiCall(ERequestType method, std::string endpoint);

    static Task Run(ApiCall call, DelegateContactEnd callback);
    static Task RunInPlace(ApiCall call, DelegateContactEnd callback);
    // Built at the moment of sending, with that moment's address and headers.
    RequestOptions Options() const;
    // Reads a successful reply through every step; false when one cannot.
    std::function<bool(const std::string&)> ReplyReader() const;

    RequestOptions request; // without the address and the headers, which are those of the moment of sending
    // Each is false when it cannot read the reply.
    std::vector<std::function<bool(const std::string&)>> replySteps;
    bool isWanted = true;
    bool isWithoutToken = false;
    std::string baseUrl;     // empty for the game server
    std::string securityKey; // empty for the session's
};

} // namespace VQX::Network

namespace VQX {
using Network::ApiCall;
}
