/*
 * Sorts the end of a call in three stages: a transport or HTTP error, a reply that does not parse
 * as the common envelope, and a status inside the envelope that is not a success. The first stage
 * that applies decides the error code.
 */
#include "game/network/WebApiContactResults.h"

#include "engine/base/Json.h"
#include "game/network/OstrelWebApiError.h"
#include "game/network/RequestOperation.h"

#include <algorithm>

namespace VQX::Network {

using GameDefine::VQXErrorCode;
using OstrelWebApiError::ErrorCode;

ContactResult WebApiContactResult(const RequestOperation& call, std::span<const ErrorCode> ignored)
{
    // The text is stored before any check, so failed results carry it too.
    ContactResult result{.resultStr = call.resultStr(), .errorCode = GameDefine::ConvVQXErrorCodeFromWebRequest(call)};
    if (result.IsError())
        return result;

    const auto reply = Json::Parse<HttpDefine::ResponseRootData>(result.resultStr);
    if (!reply) {
        result.errorCode = VQXErrorCode::Error_WebRequest_SystemError;
        return result;
    }
    if (reply->IsSuccess() || std::ranges::count(ignored, static_cast<ErrorCode>(reply->return_status)) > 0)
        return result;

    result.errorCode = VQXErrorCode::Error_WebApi;
    result.uniqueErrorCode = reply->return_status;
    result.uniqueErrorMessage = reply->error_data->body;
    result.uniqueErrorTitle = reply->error_data->title;
    result.uniqueErrorButtonBitFlag = reply->error_data->buttonBitFlag;
    return result;
}

} // namespace VQX::Network
