/*
 * Turns a load from a bundle into a `ContactResult`, so that callers handle it like the result of
 * a server call. Each function stores the load in the field for its kind and adds the converted
 * error code and the plain number of its state.
 */
#include "game/resources/bundles/BundleContactResults.h"

#include "game/resources/bundles/LoadOperations.h"

namespace VQX::AssetBundles {
namespace {

// A load that timed out gives -101. Null gives 0, the same number as `Idle`, so only the error
// code tells the two apart.
int StateNumberOf(const LoadOperation* load)
{
    return load ? static_cast<int>(load->State()) : 0;
}

} // namespace

ContactResult BundleLoadContactResult(std::shared_ptr<AssetBundleLoadOperation> load)
{
    return {.resultLoadBundleOperation = load,
            .errorCode = GameDefine::ConvVQXErrorCodeFromAssetBundleLoadOperation(load),
            .uniqueErrorCode = StateNumberOf(load.get())};
}

ContactResult ManifestLoadContactResult(std::shared_ptr<AssetBundleLoadManifestOperation> load)
{
    return {.resultLoadManifestOperation = load,
            .errorCode = GameDefine::ConvVQXErrorCodeFromAssetBundleLoadManifestOperation(load),
            .uniqueErrorCode = StateNumberOf(load.get())};
}

ContactResult AssetLoadContactResult(std::shared_ptr<AssetBundleLoadAssetOperation> load)
{
    return {.resultLoadAssetOperation = load,
            .errorCode = GameDefine::ConvVQXErrorCodeFromAssetBundleLoadAssetOperation(load),
            .uniqueErrorCode = StateNumberOf(load.get())};
}

ContactResult LevelLoadContactResult(std::shared_ptr<AssetBundleLoadLevelOperation> load,
                                     GameDefine::VQXErrorAction action)
{
    // Designated initializers must follow the order of the fields, so `errorAction` has to stay
    // between the two codes.
    return {.resultLoadLevelOperation = load,
            .errorCode = GameDefine::ConvVQXErrorCodeFromAssetBundleLoadLevelOperation(load),
            .errorAction = action,
            .uniqueErrorCode = StateNumberOf(load.get())};
}

} // namespace VQX::AssetBundles
