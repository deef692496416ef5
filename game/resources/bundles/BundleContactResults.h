#pragma once

#include "game/core/run/ContactResult.h"

// A load shown with the contact overlay ends in the same result as a server call. A load that never started has
// failed.
namespace VQX::AssetBundles {

ContactResult BundleLoadContactResult(std::shared_ptr<AssetBundleLoadOperation> load);
ContactResult ManifestLoadContactResult(std::shared_ptr<AssetBundleLoadManifestOperation> load);
ContactResult AssetLoadContactResult(std::shared_ptr<AssetBundleLoadAssetOperation> load);
ContactResult LevelLoadContactResult(std::shared_ptr<AssetBundleLoadLevelOperation> load,
                                     GameDefine::VQXErrorAction action);

} // namespace VQX::AssetBundles
