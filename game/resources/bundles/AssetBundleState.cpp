/*
 * Gives the load states their printable names, which `BundleContentOperation::ErrorMessage`
 * returns for the state a load is in.
 */
#include "game/resources/bundles/AssetBundleState.h"

namespace VQX::AssetBundles {

// Lists the same enumerators in the same order as the enum, so a state added there needs its entry
// here.
ENUM_NAMES(EAssetBundleState, Idle, AssetBundleLoad_LoadStart, AssetBundleLoad_DependenciesLoadedWait,
           AssetBundleLoad_WebLoadWait, AssetBundleLoad_WebLoading, AssetBundleAssetLoad_AssetBundleWait,
           AssetBundleAssetLoad_AssetLoadWait, AssetBundleLevelLoad_AssetBundleWait, AssetBundleLevelLoad_LevelLoadWait,
           AssetBundleManifestLoad_AssetBundleWait, AssetBundleManifestLoad_ManifestLoadWait, Done,
           Error_AssetBundleLoad_Other, Error_AssetBundleLoad_Timeout, Error_AssetBundleLoad_NotFound,
           Error_AssetBundleLoad_Decrypt, Error_AssetBundleAssetLoad_NotFound, Error_AssetBundleLevelLoad_NotFound,
           Error_AssetBundleManifestLoad_NotFound)

} // namespace VQX::AssetBundles
