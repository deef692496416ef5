#pragma once

#include "engine/assets/Asset.h"
#include "engine/assets/AssetRequest.h"
#include "engine/scene/Task.h"
#include "game/battle/presentation/BattleResidentResource.h"

#include <memory>
#include <string>

namespace VQX::AssetBundles {
class AssetBundleLoadOperation;
class IAssetBundleLoad;
} // namespace VQX::AssetBundles

namespace Engine {
class Operation;
}

namespace VQX::Battle {

class BattleResourceLoader;

// One asset that the battle needs, entered once in the registry with the waves that need it.
class BattleLoadElem {
public:
    using Kind = BattleLoadKind;
    enum class Result { None, Loading, Done, Error };

    bool IsSequence() const { return kind == Kind::Sequence; }
    bool IsResourceImage() const { return kind >= Kind::UIOvraIcon && kind <= Kind::UISupCut; }
    bool IsScene() const { return kind == Kind::SceneFromBundle || kind == Kind::SceneFromBuiltIn; }
    bool IsSound() const { return kind == Kind::Sound; }

    // Begins the load, from the bundle's prefetched operation when one is given, else from the registry's prefetch.
    void LoadAsset(BattleResourceLoader& loader, std::shared_ptr<AssetBundles::AssetBundleLoadOperation> inOpBundle);
    // Takes what it loaded out of the registry, and unloads a scene.
    Task UnloadAssetCoroutine(BattleResourceLoader* loader);

    Kind kind = Kind::Invalid;
    std::string code;
    std::string assetBundleName; // empty for a scene of the build
    std::string assetName;
    AssetType assetType;
    std::string assetExtension;
    int waveBits = 0; // bit i: wave i; -1 every wave; 0 only on demand
    bool isNoUnloadWave = false;
    std::shared_ptr<AssetBundles::IAssetBundleLoad> opLoadDefault;
    std::shared_ptr<Engine::Operation> opLoadBuiltInScene;
    Result result = Result::None;
};

} // namespace VQX::Battle
