#pragma once

#include "game/core/run/ContactResult.h"

namespace VQX::GameManager {

// How the end of a server call or of a load reads as a ContactResult. The calls and the loads lie on floors above
// this one, so they give these readers, installed with the other upward seams (game/app/Seams.cpp).
struct ContactReaders {
    ContactResult (*webApi)(const Network::RequestOperation& call,
                            std::span<const Network::OstrelWebApiError::ErrorCode> ignored) = nullptr;
    ContactResult (*bundleLoad)(std::shared_ptr<AssetBundles::AssetBundleLoadOperation> load) = nullptr;
    ContactResult (*manifestLoad)(std::shared_ptr<AssetBundles::AssetBundleLoadManifestOperation> load) = nullptr;
    ContactResult (*assetLoad)(std::shared_ptr<AssetBundles::AssetBundleLoadAssetOperation> load) = nullptr;
    ContactResult (*levelLoad)(std::shared_ptr<AssetBundles::AssetBundleLoadLevelOperation> load,
                               GameDefine::VQXErrorAction action) = nullptr;
};

void InstallContactReaders(const ContactReaders& readers);

} // namespace VQX::GameManager
