/*
 * Loads the battle's resident resource from its asset bundle and answers lookups into it. The
 * bundle handle and the resource are kept as a pair: the load drops the old pair before it takes a
 * new one, and the getters read through the resource and give null while it is absent.
 * AvatarResidentOfBattle wraps the same calls as hooks, so avatar code can use them without naming
 * the battle data.
 */
#include "game/battle/flow/setup/BattleResident.h"

#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "game/avatar/AvatarResident.h"
#include "game/avatar/OstrelAvatarParam.h"
#include "game/battle/flow/data/BattleData.h"
#include "game/battle/presentation/BattleResidentResource.h"
#include "game/core/HubConstants.h"
#include "game/data/master/MasterRecord.h"
#include "game/resources/bundles/AssetBundleManager.h"

namespace VQX::Battle {
namespace {

template <class T>
Asset<T> FindByName(const std::vector<Asset<T>>& assets, std::string_view name)
{
    // Empty entries in the list are skipped before their name is read; of two assets with the same
    // name the first wins.
    const auto found =
        std::ranges::find_if(assets, [&](const Asset<T>& asset) { return asset && asset->Name() == name; });
    return found == assets.end() ? nullptr : *found;
}

} // namespace

AvatarResidentHooks AvatarResidentOfBattle()
{
    // Each hook asks for the battle data when it is called, so nothing is captured that could go
    // stale.
    return {
        .isLoaded = [] { return GameManager::GetBattleData().IsLoadedResidentResource(); },
        .load = [] { return GameManager::GetBattleData().LoadResidentResource(false); },
        .baseModel = [] { return GameManager::GetBattleData().GetAvatarBaseModel(); },
        .shadowModel = [] { return GameManager::GetBattleData().GetAvatarShadowModel(); },
        .unitParam = [](std::string_view id) { return GameManager::GetBattleData().GetAvatarUnitParam(id); },
        .equipParam = [](std::string_view id) { return GameManager::GetBattleData().GetAvatarEquipParam(id); },
    };
}

// It holds one reference to the bundle, however often it is called.
Task BattleData::LoadResidentResource(bool isReload)
{
    if (!isReload && residentResource)
        co_return;
    // Also releases a bundle left over from an earlier load that got no resource, which keeps the
    // count at one reference.
    CleanupResidentResource();

    const AssetBundleManager::BundleLoad bundle =
        AssetBundleManager::LoadAssetBundle(GameManager::CMN_RESOURCE_ASSET_BANDLE);
    if (!bundle)
        co_return;
    // Stored before the first wait, so that cleanup can release the bundle even if the asset load
    // below fails.
    residentBundle = bundle;
    Log::Info("{}", GameManager::CMN_RESOURCE_ASSET_BANDLE);
    co_await bundle;

    const auto load = AssetBundleManager::LoadAssetAsync(bundle, BattleDefine::ASSETNAME_RESIDENT,
                                                         AssetType::Of<BattleResidentResource>());
    if (!load)
        co_return;
    co_await load;
    Log::Info("{}", BattleDefine::ASSETNAME_RESIDENT);
    residentResource = load->GetAsset<BattleResidentResource>();
}

void BattleData::CleanupResidentResource()
{
    residentResource = nullptr;
    // The exchange empties the member as it hands the bundle over, so a second cleanup finds
    // nothing to unload.
    if (residentBundle)
        AssetBundleManager::UnloadAssetBundle(std::exchange(residentBundle, nullptr));
}

bool BattleData::IsLoadedResidentResource() const
{
    // A resource that lacks either of the two parameter sets does not count as loaded.
    return ResidentAvatarParam() && ResidentSoundParam();
}

Asset<BattleSoundParam> BattleData::ResidentSoundParam() const
{
    return residentResource ? residentResource->soundParam : nullptr;
}

Asset<OstrelAvatarParam> BattleData::ResidentAvatarParam() const
{
    return residentResource ? residentResource->avatarParam : nullptr;
}

Asset<Template> BattleData::GetAvatarBaseModel() const
{
    const Asset<OstrelAvatarParam> avatars = ResidentAvatarParam();
    // Only the first model of the list is used.
    return avatars ? ElementOrEmpty(avatars->avatarBaseModelList, 0) : nullptr;
}

Asset<Template> BattleData::GetAvatarShadowModel() const
{
    const Asset<OstrelAvatarParam> avatars = ResidentAvatarParam();
    return avatars ? avatars->avatarShadowPrefab : nullptr;
}

Asset<OstrelAvatarUnitParam> BattleData::GetAvatarUnitParam(std::string_view id) const
{
    const Asset<OstrelAvatarParam> avatars = ResidentAvatarParam();
    return avatars ? FindByName(avatars->avatarUnitParamList, id) : nullptr;
}

Asset<OstrelAvatarEquipParam> BattleData::GetAvatarEquipParam(std::string_view id) const
{
    const Asset<OstrelAvatarParam> avatars = ResidentAvatarParam();
    return avatars ? FindByName(avatars->avatarEquipParamList, id) : nullptr;
}

} // namespace VQX::Battle
