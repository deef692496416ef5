/*
 * Joins the battle's resource registry and the resident asset behind the HandOverAssets interface.
 * Registration calls go straight to the registry and leave the resident asset alone. LoadResident
 * waits first for the bundle and then for the asset in it, and CleanupResident lets both go; until
 * a load has succeeded, the resident getters give null or an empty string.
 */
#include "game/battle/presentation/loading/LoadedHandOverAssets.h"

#include "engine/base/Log.h"
#include "game/battle/presentation/BattleResidentResource.h"
#include "game/battle/presentation/loading/BattleResourceLoader.h"
#include "game/core/HubConstants.h"
#include "game/core/run/Hosting.h"
#include "game/resources/bundles/AssetBundleManager.h"

namespace VQX::Battle {
namespace {

class LoadedHandOverAssets final : public HandOverAssets {
public:
    void ForgetRegistrations() override { resourceLoader.Clear(); }
    void RegisterFrom(const BattleData& battle) override { resourceLoader.RegisterFromBattleData(battle); }

    Task LoadResident(bool isReload) override;
    void CleanupResident() override;
    const Asset<BattleResidentResource>& Resident() const override { return residentResource; }
    Asset<BattleSoundParam> ResidentSoundParam() const override
    {
        return residentResource ? residentResource->soundParam : nullptr;
    }
    Asset<OstrelAvatarParam> ResidentAvatarParam() const override
    {
        return residentResource ? residentResource->avatarParam : nullptr;
    }
    std::string SeasonEventOn(const std::string& date) const override
    {
        const Asset<BattleSoundParam> sounds = ResidentSoundParam();
        return sounds ? sounds->GetEventVoice(date) : std::string();
    }

private:
    AssetBundleManager::BundleLoad residentBundle;
    BattleResourceLoader resourceLoader;
    Asset<BattleResidentResource> residentResource;
};

// It holds one reference to the bundle, however often it is called.
Task LoadedHandOverAssets::LoadResident(bool isReload)
{
    // A plain call does nothing once the asset is there. A reload, or a call after a failed load,
    // drops what is held and starts again.
    if (!isReload && residentResource)
        co_return;
    CleanupResident();

    const AssetBundleManager::BundleLoad bundle =
        AssetBundleManager::LoadAssetBundle(GameManager::CMN_RESOURCE_ASSET_BANDLE);
    if (!bundle)
        co_return;
    // Stored before the first wait, so that CleanupResident can release the bundle even if the
    // asset never arrives.
    residentBundle = bundle;
    Log::Info("{}", GameManager::CMN_RESOURCE_ASSET_BANDLE);
    co_await GameManager::AwaitAsItEnds(bundle);

    const auto load = AssetBundleManager::LoadAssetAsync(bundle, BattleDefine::ASSETNAME_RESIDENT,
                                                         AssetType::Of<BattleResidentResource>());
    // The bundle stays held here while the resident asset stays null; the next call releases it
    // before loading again.
    if (!load)
        co_return;
    co_await GameManager::AwaitAsItEnds(load);
    Log::Info("{}", BattleDefine::ASSETNAME_RESIDENT);
    residentResource = load->GetAsset<BattleResidentResource>();
}

void LoadedHandOverAssets::CleanupResident()
{
    // The asset goes before the bundle it came from.
    residentResource = nullptr;
    // The exchange empties the member, so a repeated cleanup does not unload the bundle twice.
    if (residentBundle)
        AssetBundleManager::UnloadAssetBundle(std::exchange(residentBundle, nullptr));
}

} // namespace

std::unique_ptr<HandOverAssets> MakeLoadedHandOverAssets()
{
    return std::make_unique<LoadedHandOverAssets>();
}

} // namespace VQX::Battle
