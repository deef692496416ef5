#pragma once

#include "game/resources/bundles/BundleLoads.h"

namespace VQX::GameManager {

// What `AssetBundleErrorWindow` shows: the load error dialog with a retry and a way out.
Task ShowBundleErrorDialog(DelegateGetErrorWindowAction callback, EAssetBundleState failedState);

} // namespace VQX::GameManager
