/*
 * Turns the outcome of a web call or of a bundle load into one record, so that callers can test
 * either in the same way. Each setter first drops what the record held, so nothing of an earlier
 * attempt survives into the next. For a web call the transport is judged first, and only an answer
 * that arrived whole is then read for the server's own error.
 */
#include "game/network/ContactResult.h"

#include "engine/base/Json.h"
#include "game/network/OstrelWebApiError.h"
#include "game/network/RequestOperation.h"
#include "game/resources/bundles/LoadOperations.h"

#include <algorithm>

namespace VQX::GameManager {
namespace {

int StateNumberOf(const AssetBundles::LoadOperation* load)
{
    // 0 stands for no load at all.
    return load ? static_cast<int>(load->State()) : 0;
}

} // namespace

using GameDefine::VQXErrorCode;
using Network::OstrelWebApiError::ErrorCode;

bool ContactResult::IsTransportFailure() const
{
    // Both ends count. A new transport code has to be numbered between the two markers, or this
    // test will not know it.
    return errorCode >= VQXErrorCode::Error_WebRequest_StartCode && errorCode <= VQXErrorCode::Error_WebRequest_EndCode;
}

void ContactResult::SetResultFromWebApiOperation(const Network::RequestOperation& inHttpOp,
                                                 std::span<const ErrorCode> inIgnoreErrorCodeList)
{
    Clear();
    errorCode = GameDefine::ConvVQXErrorCodeFromWebRequest(inHttpOp);
    // Kept before the error check, so a failed request still carries the text that came with it.
    resultStr = inHttpOp.resultStr();
    if (IsError())
        return;

    const auto reply = Json::Parse<HttpDefine::ResponseRootData>(resultStr);
    // An answer came, but not in the reply format: it counts as a failed request, not as an error
    // that the server reported.
    if (!reply) {
        errorCode = VQXErrorCode::Error_WebRequest_SystemError;
        return;
    }
    // An ignored code leaves errorCode as the transport set it. With 1203 on the list, a
    // return_status of 1203 ends here as a success without title or message.
    if (reply->IsSuccess() ||
        std::ranges::count(inIgnoreErrorCodeList, static_cast<ErrorCode>(reply->return_status)) > 0)
        return;

    errorCode = VQXErrorCode::Error_WebApi;
    uniqueErrorCode = reply->return_status;
    uniqueErrorMessage = reply->error_data->body;
    uniqueErrorTitle = reply->error_data->title;
    uniqueErrorButtonBitFlag = reply->error_data->buttonBitFlag;
}

void ContactResult::SetResultFromAssetBundleLoadOperation(std::shared_ptr<AssetBundleLoadOperation> inOp)
{
    *this = {.resultLoadBundleOperation = inOp,
             .errorCode = GameDefine::ConvVQXErrorCodeFromAssetBundleLoadOperation(inOp),
             .uniqueErrorCode = StateNumberOf(inOp.get())};
}

void ContactResult::SetResultFromAssetBundleLoadManifestOperation(
    std::shared_ptr<AssetBundleLoadManifestOperation> inOp)
{
    *this = {.resultLoadManifestOperation = inOp,
             .errorCode = GameDefine::ConvVQXErrorCodeFromAssetBundleLoadManifestOperation(inOp),
             .uniqueErrorCode = StateNumberOf(inOp.get())};
}

void ContactResult::SetResultFromAssetBundleLoadAssetOperation(std::shared_ptr<AssetBundleLoadAssetOperation> inOp)
{
    *this = {.resultLoadAssetOperation = inOp,
             .errorCode = GameDefine::ConvVQXErrorCodeFromAssetBundleLoadAssetOperation(inOp),
             .uniqueErrorCode = StateNumberOf(inOp.get())};
}

// Alone among the load setters, this one also stores the caller's error action.
void ContactResult::SetResultFromAssetBundleLoadLevelOperation(std::shared_ptr<AssetBundleLoadLevelOperation> inOp,
                                                               GameDefine::VQXErrorAction inErrorAction)
{
    *this = {.resultLoadLevelOperation = inOp,
             .errorCode = GameDefine::ConvVQXErrorCodeFromAssetBundleLoadLevelOperation(inOp),
             .errorAction = inErrorAction,
             .uniqueErrorCode = StateNumberOf(inOp.get())};
}

void ContactResult::SetResultErrorFromArguments(VQXErrorCode inErrorCode, GameDefine::VQXErrorAction inErrorAction)
{
    *this = {.errorCode = inErrorCode, .errorAction = inErrorAction};
}

} // namespace VQX::GameManager
