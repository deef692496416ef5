#include "game/network/calls/ApiCall.h"

#include "game/core/run/Session.h"
#include "game/network/Contact.h"
#include "game/network/HttpDefine.h"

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
    replySteps.push_back(std::move(apply));
    return *this;
}

ApiCall& ApiCall::Needs(bool isMet)
{
    isWanted = isWanted && isMet;
    return *this;
}

Task ApiCall::Send(DelegateContactEnd callback) const
{
    return Run(*this, std::move(callback));
}

Task ApiCall::Run(ApiCall call, DelegateContactEnd callback)
{
    if (!call.isWanted)
        co_return;

    RequestOptions options = HttpDefine::CreateOstrelApiRequestOption(call.request.mRequestType, call.request.mEndPoint,
                                                                      GameManager::RestfulAPIToken());
    options.mParamList = std::move(call.request.mParamList);
    options.mRequestData = std::move(call.request.mRequestData);

    const auto onEnd = [steps = std::move(call.replySteps), callback](const ContactResult& result) {
        if (result.IsSuccess()) {
            for (const auto& apply : steps)
                apply(result.resultStr);
        }
        if (callback)
            callback(result);
    };
    co_await GameManager::ContactWebApiWithUI(std::move(options), onEnd);
}

} // namespace VQX::Network
