/*
 * Reads sound files from asset bundles as raw bytes, and gives the hash that tells whether an
 * extracted copy is current. A load goes with or without the error dialog, and both ways end in
 * the same hand-over of bytes.
 */
#include "game/resources/sound/SoundBundles.h"

#include "engine/assets/TextAsset.h"
#include "game/core/run/Hosting.h"
#include "game/resources/bundles/AssetBundleManager.h"
#include "game/resources/bundles/AssetBundleManifestEx.h"
#include "game/resources/bundles/BundleLoads.h"

namespace VQX::SoundBundles {

Task LoadFile(std::string bundleName, std::string fileName, bool withUI, Outcome<std::string> bytes,
              Outcome<ContactResult> result)
{
    Asset<TextAsset> file;
    if (withUI) {
        const auto load = GameManager::LoadAssetBundleAssetWithUI(bundleName, fileName, AssetType::Of<TextAsset>());
        co_await GameManager::AwaitAsItEnds(load);
        // Set after a success as well, so callers have to judge by `bytes`.
        result.Set(load->Result());
        file = load->GetAsset<TextAsset>();
    } else if (const auto load = AssetBundleManager::LoadAssetAsync<TextAsset>(bundleName, fileName)) {
        co_await GameManager::AwaitAsItEnds(load);
        file = load->GetAsset<TextAsset>();
    }
    // A load that could not start or found nothing leaves `file` null, and `bytes` unset with it.
    if (file)
        bytes.Set(file->Bytes());
}

std::optional<std::string> HashOf(const std::string& bundleName)
{
    const auto manifest = AssetBundleManager::AssetBundleManifest();
    if (!manifest)
        return {};
    return manifest->GetAssetBundleHash(bundleName).ToString();
}

} // namespace VQX::SoundBundles
