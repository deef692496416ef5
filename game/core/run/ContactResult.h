#pragma once

#include "game/Prelude.h"
#include "game/core/define/Errors.h"

#include <functional>
#include <memory>
#include <span>
#include <string>

namespace VQX::AssetBundles {
class AssetBundleLoadAssetOperation;
class AssetBundleLoadLevelOperation;
class AssetBundleLoadManifestOperation;
class AssetBundleLoadOperation;
} // namespace VQX::AssetBundles

namespace VQX::Network {
struct RequestOperation;
namespace OstrelWebApiError {
enum class ErrorCode;
}
} // namespace VQX::Network

namespace VQX::GameManager {

// How a server call, or a load shown with the contact overlay, has ended.
struct ContactResult {
    // The reply, decoded.
    std::string resultStr;
    std::shared_ptr<AssetBundles::AssetBundleLoadOperation> resultLoadBundleOperation;
    std::shared_ptr<AssetBundles::AssetBundleLoadManifestOperation> resultLoadManifestOperation;
    std::shared_ptr<AssetBundles::AssetBundleLoadAssetOperation> resultLoadAssetOperation;
    std::shared_ptr<AssetBundles::AssetBundleLoadLevelOperation> resultLoadLevelOperation;
    GameDefine::VQXErrorCode errorCode = GameDefine::VQXErrorCode::Success;
    // What the player has chosen for the caller to do next.
    GameDefine::VQXErrorAction errorAction = GameDefine::VQXErrorAction::None;
    // The server's `return_status`, or the state of a load.
    int uniqueErrorCode = 0;
    std::string uniqueErrorMessage;
    std::string uniqueErrorTitle;
    int uniqueErrorButtonBitFlag = 0;

    void Clear() { *this = {}; }
    bool IsSuccess() const { return errorCode == GameDefine::VQXErrorCode::Success; }
    bool IsError() const { return !IsSuccess(); }
    // The server has answered, with an error of its own.
    bool IsWebApiError() const { return errorCode == GameDefine::VQXErrorCode::Error_WebApi && uniqueErrorCode != 0; }

    // A server error that is on the ignore list counts as success; the caller then finds it in `resultStr`.
    void
    SetResultFromWebApiOperation(const Network::RequestOperation& inHttpOp,
                                 std::span<const Network::OstrelWebApiError::ErrorCode> inIgnoreErrorCodeList = {});
    // A load that never started has failed.
    void SetResultFromAssetBundleLoadOperation(std::shared_ptr<AssetBundles::AssetBundleLoadOperation> inOp);
    void
    SetResultFromAssetBundleLoadManifestOperation(std::shared_ptr<AssetBundles::AssetBundleLoadManifestOperation> inOp);
    void SetResultFromAssetBundleLoadAssetOperation(std::shared_ptr<AssetBundles::AssetBundleLoadAssetOperation> inOp);
    void SetResultFromAssetBundleLoadLevelOperation(
        std::shared_ptr<AssetBundles::AssetBundleLoadLevelOperation> inOp,
        GameDefine::VQXErrorAction inErrorAction = GameDefine::VQXErrorAction::None);
    void SetResultErrorFromArguments(GameDefine::VQXErrorCode inErrorCode, GameDefine::VQXErrorAction inErrorAction);
    // Leaves the other fields as they are.
    void SetForcedSuccess() { errorCode = GameDefine::VQXErrorCode::Success; }
};

using DelegateContactEnd = std::function<void(const ContactResult&)>;
using DelegateGetErrorWindowAction = std::function<void(GameDefine::VQXErrorAction)>;

} // namespace VQX::GameManager

namespace VQX {
using GameManager::ContactResult;
using GameManager::DelegateContactEnd;
} // namespace VQX
