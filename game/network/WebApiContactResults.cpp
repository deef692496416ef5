#include "engine/base/Json.h"
#include "game/core/run/ContactResult.h"
#include "game/network/OstrelWebApiError.h"
#include "game/network/RequestOperation.h"

#include <algorithm>

// A server call's half of the result that loads and calls share: the result lies below the network, which fills it.
namespace VQX::GameManager {

using GameDefine::VQXErrorCode;
using Network::OstrelWebApiError::ErrorCode;

void ContactResult::SetResultFromWebApiOperation(const Network::RequestOperation& inHttpOp,
                                                 std::span<const ErrorCode> inIgnoreErrorCodeList)
{
    Clear();
    errorCode = GameDefine::ConvVQXErrorCodeFromWebRequest(inHttpOp);
    resultStr = inHttpOp.resultStr();
    if (IsError())
        return;

    const auto reply = Json::Parse<HttpDefine::ResponseRootData>(resultStr);
    if (!reply) {
        errorCode = VQXErrorCode::Error_WebRequest_SystemError;
        return;
    }
    if (reply->IsSuccess() ||
        std::ranges::count(inIgnoreErrorCodeList, static_cast<ErrorCode>(reply->return_status)) > 0)
        return;

    errorCode = VQXErrorCode::Error_WebApi;
    uniqueErrorCode = reply->return_status;
    uniqueErrorMessage = reply->error_data->body;
    uniqueErrorTitle = reply->error_data->title;
    uniqueErrorButtonBitFlag = reply->error_data->buttonBitFlag;
}

} // namespace VQX::GameManager
