#include "game/core/run/ContactResult.h"
#include "game/resources/bundles/LoadOperations.h"

// A load shown with the contact overlay ends in the same result as a server call. Its half lies here, beside the
// loads, so that the network knows nothing of bundles.
namespace VQX::GameManager {
namespace {

int StateNumberOf(const AssetBundles::LoadOperation* load)
{
    return load ? static_cast<int>(load->State()) : 0;
}

} // namespace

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

void ContactResult::SetResultFromAssetBundleLoadLevelOperation(std::shared_ptr<AssetBundleLoadLevelOperation> inOp,
                                                               GameDefine::VQXErrorAction inErrorAction)
{
    *this = {.resultLoadLevelOperation = inOp,
             .errorCode = GameDefine::ConvVQXErrorCodeFromAssetBundleLoadLevelOperation(inOp),
             .errorAction = inErrorAction,
             .uniqueErrorCode = StateNumberOf(inOp.get())};
}

} // namespace VQX::GameManager
