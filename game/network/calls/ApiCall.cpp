/*
 * Gathers the description of a call through chained setters, then hands it to the contact layer as
 * options plus a reader for the reply. The four ways of sending share `Options` and `ReplyReader`,
 * and each checks `isWanted` first, so an unwanted call reaches neither.
 */
#include "game/network/calls/ApiCall.h"

#include "game/core/run/Session.h"
#include "game/network/Contact.h"
#include "game/network/HttpDefine.h"

#include <algorithm>

namespace VQX::Network {

ApiCall::ApiCall(ERequestType method, std::string endpoint)
{
    request.mRequestType = method;
    request.mEndPoint = std::move(endpoint);
}

ApiCall& ApiCall::Id(std::string_view id)
{
    request.AppendPathId(id);
    return *this;
}

ApiCall& ApiCall::Param(std::string_view name, int value)
{
    request.AddParam(name, value);
    return *this;
}

ApiCall& ApiCall::OnText(std::function<void(const std::string&)> apply)
{
    // Reports success whatever the text is, so a step of this kind cannot fail the call.
    replySteps.push_back([apply = std::move(apply)](const std::string& replyText) {
        apply(replyText);
        return true;
    });
    return *this;
}

ApiCall& ApiCall::Needs(bool isMet)
{
    // Once unmet, it stays unmet: `Needs(false)` followed by `Needs(true)` still sends nothing.
    isWanted = isWanted && isMet;
    return *this;
}

ApiCall& ApiCall::WithoutToken()
{
    isWithoutToken = true;
    return *this;
}

ApiCall& ApiCall::At(std::string address)
{
    baseUrl = std::move(address);
    return *this;
}

ApiCall& ApiCall::SecuredWith(std::string key)
{
    securityKey = std::move(key);
    return *this;
}

Task ApiCall::Send(DelegateContactEnd callback) const
{
    return Run(*this, std::move(callback));
}

// Static, with the call taken by value, so that the task owns its copy. The `ApiCall` it came from
// is usually a temporary, gone before the task runs.
Task ApiCall::Run(ApiCall call, DelegateContactEnd callback)
{
    // `Start` gives null for an unwanted call, which would leave nothing to await.
    if (call.isWanted)
        co_await call.Start(std::move(callback));
}

Task ApiCall::SendInPlace(DelegateContactEnd callback) const
{
    return RunInPlace(*this, std::move(callback));
}

Task ApiCall::RunInPlace(ApiCall call, DelegateContactEnd callback)
{
    if (call.isWanted)
        co_await GameManager::ContactWebApiInPlace(call.Options(), std::move(callback), call.ReplyReader());
}

RequestOptions ApiCall::Options() const
{
    const ERequestType method = request.mRequestType;
    // Token and headers are asked for at this point, not when the call was described. With an
    // address of its own, a call is never handed the access token, whatever `isWithoutToken` says.
    RequestOptions options =
        baseUrl.empty() ? HttpDefine::CreateOstrelApiRequestOption(method, request.mEndPoint,
                                                                   isWithoutToken ? "" : GameManager::RestfulAPIToken())
                        : HttpDefine::CreateApiRequestOption(method, baseUrl, request.mEndPoint);
    options.mParamList = request.mParamList;
    options.mRequestData = request.mRequestData;
    if (!securityKey.empty())
        options.mOverrideSecurityKey = securityKey;
    return options;
}

std::function<bool(const std::string&)> ApiCall::ReplyReader() const
{
    // Holds a copy of the steps, so the reader does not depend on this object. `all_of` stops at
    // the first step that returns false, but what earlier steps applied stays applied. With no
    // steps, it accepts every reply.
    return [steps = replySteps](const std::string& replyText) {
        return std::ranges::all_of(steps, [&replyText](const auto& read) { return read(replyText); });
    };
}

std::shared_ptr<GameManager::ContactWebApiOperation> ApiCall::Start(DelegateContactEnd callback) const
{
    if (!isWanted)
        return nullptr;
    return GameManager::ContactWebApiWithUI(Options(), std::move(callback), {}, 0, ReplyReader());
}

std::shared_ptr<GameManager::ContactWebApiOperation> ApiCall::StartQuietly() const
{
    if (!isWanted)
        return nullptr;
    return GameManager::ContactWebApiQuietly(Options(), ReplyReader());
}

} // namespace VQX::Network
