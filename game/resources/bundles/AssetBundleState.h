#pragma once

#include "engine/base/EnumNames.h"
#include "engine/scene/Task.h"
#include "game/Prelude.h"

#include <memory>

namespace VQX::AssetBundles {

// Every negative value is an error; all others but `Done` mean that the load still runs.
enum class EAssetBundleState {
    Idle = 0,
    AssetBundleLoad_LoadStart = 100,
    AssetBundleLoad_DependenciesLoadedWait = 101,
    AssetBundleLoad_WebLoadWait = 102,
    AssetBundleLoad_WebLoading = 103,
    AssetBundleAssetLoad_AssetBundleWait = 500,
    AssetBundleAssetLoad_AssetLoadWait = 501,
    AssetBundleLevelLoad_AssetBundleWait = 1000,
    AssetBundleLevelLoad_LevelLoadWait = 1001,
    AssetBundleManifestLoad_AssetBundleWait = 1500,
    AssetBundleManifestLoad_ManifestLoadWait = 1501,
    Done = 10000,
    Error_AssetBundleLoad_Other = -100,
    Error_AssetBundleLoad_Timeout = -101,
    Error_AssetBundleLoad_NotFound = -102,
    Error_AssetBundleLoad_Decrypt = -103,
    Error_AssetBundleAssetLoad_NotFound = -500,
    Error_AssetBundleLevelLoad_NotFound = -1000,
    Error_AssetBundleManifestLoad_NotFound = -1500,
};

EnumNames NamesOf(EAssetBundleState);

// What all loads from bundles share. Awaiting one waits until it has succeeded or failed.
class LoadOperation : public std::enable_shared_from_this<LoadOperation> {
public:
    EAssetBundleState State() const { return state; }
    bool IsDone() const { return state == EAssetBundleState::Done; }
    bool IsError() const { return state < EAssetBundleState::Idle; }
    bool IsFinished() const { return IsDone() || IsError(); }

    // The task of the load, which ends as the load does.
    TaskHandle runner;

protected:
    EAssetBundleState state = EAssetBundleState::Idle;
};

} // namespace VQX::AssetBundles

namespace VQX {
using AssetBundles::EAssetBundleState;
}
