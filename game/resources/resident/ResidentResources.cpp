/*
 * Loads, hands out and releases the two resident sets, with their state in one record per run. The
 * bundle set is loaded first, then its data assets are taken out of the loader and the battle's
 * own step runs; unloading starts with the battle's cleanup and ends with the flag. The getters
 * read that record at each call, so they follow a load or unload at once.
 */
#include "game/resources/resident/ResidentResources.h"

#include "engine/assets/Template.h"
#include "engine/base/Outcome.h"
#include "engine/base/PerRun.h"
#include "game/core/HubConstants.h"
#include "game/resources/ResourceLoader.h"
#include "game/resources/bundles/AssetBundleManager.h"
#include "game/resources/resident/SkillEffectDetail.h"

namespace VQX::GameManager {
namespace {

// Installed once as the library loads, so it is no state of a run.
constinit BattleResidentSteps battleSteps;

using EElemType = ResourceLoader::EElemType;

// By UIDefine::EIconType. Accessories and poses share the costume's template.
constexpr std::string_view ICON_TEMPLATE_NAME_DIC[] = {
    "Asset_mainIcon2", "Asset_supportIcon2", "ItemIcon_Item2",     "Asset_Gofu2",
    "Asset_Katana2",   "Prefab_Icon_Money",  "ItemIcon_Formation", "ItemIcon_Costume",
    "ItemIcon_Title",  "ItemIcon_Costume",   "ItemIcon_Point",     "ItemIcon_Costume",
};

struct Resident {
    ResourceLoader localResourceLoader;
    ResourceLoader assetBundleResourceLoader;
    bool isLoadLocalResidentResource = false;
    // True only once the set is loaded and its data assets are handed out.
    bool isLoadResidentResourceAssetBandle = false;
    Asset<Battle::SkillEffectDetailData> skillEffectDetailData;
    Asset<JumpMenuParam> jumpMenuParam;
    Ref<GameObject> materialManager;
};

PerRun<Resident> resident;

// After a failure nothing of the set is left, so the next login starts afresh.
Task LoadBundleSet(Outcome<ContactResult> failure)
{
    ResourceLoader& loader = resident->assetBundleResourceLoader;
    const std::string setName(CMN_RESOURCE_SET_NAME);
    loader.RequestLoadElem(EElemType::ResourceSet, setName, std::string(CMN_RESOURCE_ASSET_BANDLE), setName);
    co_await loader.PrefetchAndLoadAssetBundle(failure.Setter());
    // The load can report no failure and still not bring the set. That becomes an error of its
    // own, which sends the player back to the title.
    if (!failure && !loader.ExistsResourceSet(setName)) {
        failure.Set({.errorCode = GameDefine::VQXErrorCode::Error_AssetBundle_Asset,
                     .errorAction = GameDefine::VQXErrorAction::ReturnTitle});
    }
    if (failure)
        co_await loader.UnLoadAll();
}

Task HandOutDataAssets()
{
    const ResourceLoader& loader = resident->assetBundleResourceLoader;
    resident->skillEffectDetailData = loader.GetDataAsset<Battle::SkillEffectDetailData>(SKILL_DETAIL_DATA_ASSET_NAME);
    resident->jumpMenuParam = loader.GetDataAsset<JumpMenuParam>(JUMP_MENU_PARAM_ASSET_NAME);
    // The battle gets the function, not the data, so each lookup goes through the record's current
    // asset.
    Battle::SetResidentSkillEffectDetails(GetSkillEffectDetail);
    // Last, so the battle's step already finds the set loaded and the skill details in place.
    if (battleSteps.load)
        co_await battleSteps.load();
}

} // namespace

Task LoadLocalResidentResource()
{
    if (resident->isLoadLocalResidentResource)
        co_return;
    const std::string path(CMN_RESOURCE_LOCAL_SET_PATH);
    resident->localResourceLoader.RequestLoadElem(EElemType::ResourceSet, path, "", path);
    co_await resident->localResourceLoader.LoadResource();
    resident->isLoadLocalResidentResource = true;
}

Task LoadAssetBundleResidentResource(DelegateContactEnd endCallback)
{
    // LoadBundleSet takes this by value, yet what it sets is seen here: the copies share one
    // result.
    const Outcome<ContactResult> failure;
    // With the set already loaded, this goes straight to the callback, which then gets a success.
    if (!resident->isLoadResidentResourceAssetBandle) {
        co_await LoadBundleSet(failure);
        if (!failure)
            co_await HandOutDataAssets();
        resident->isLoadResidentResourceAssetBandle = !failure;
    }
    // An unset failure gives a default ContactResult, which stands for success.
    if (endCallback)
        endCallback(failure.ValueOr({}));
}

Task UnloadAssetBundleResidentResource()
{
    if (!resident->isLoadResidentResourceAssetBandle)
        co_return;
    // The battle lets go of its assets while the bundle set is still loaded; after UnLoadAll they
    // could no longer be relied on.
    if (battleSteps.cleanup)
        battleSteps.cleanup();
    co_await resident->assetBundleResourceLoader.UnLoadAll();
    Battle::SetResidentSkillEffectDetails({});
    resident->skillEffectDetailData = nullptr;
    resident->jumpMenuParam = nullptr;
    resident->isLoadResidentResourceAssetBandle = false;
}

// A later call replaces both steps. Either may be null, as each is tested before it is called.
void InstallBattleResidentSteps(BattleResidentSteps steps)
{
    battleSteps = steps;
}

bool IsLoadResidentResourceAssetBandle()
{
    return resident->isLoadResidentResourceAssetBandle;
}

const ResourceLoader& LocalResourceLoader()
{
    return resident->localResourceLoader;
}

const ResourceLoader& AssetBundleResourceLoader()
{
    return resident->assetBundleResourceLoader;
}

const Battle::SEDParam* GetSkillEffectDetail(Battle::EBtlEffectType inEffectType)
{
    return resident->skillEffectDetailData ? resident->skillEffectDetailData->Find(inEffectType) : nullptr;
}

Asset<Template> GetIconTemplate(UIDefine::EIconType inIconType)
{
    // A negative value turns into a huge index, so the one comparison covers both ends. With
    // twelve names, 9 gives "ItemIcon_Costume" and 12 gives null.
    const auto index = static_cast<std::size_t>(inIconType);
    if (index >= std::size(ICON_TEMPLATE_NAME_DIC))
        return nullptr;
    return AssetBundleResourceLoader().GetTemplate(ICON_TEMPLATE_NAME_DIC[index]);
}

int GetJumpMenuOrderNum()
{
    return resident->jumpMenuParam ? static_cast<int>(resident->jumpMenuParam->jumpMenuOrderList.size()) : 0;
}

JumpMenuParam::JumpMenu GetJumpMenuOrder(int index)
{
    // The count is 0 while the asset is missing, so this check also keeps the line below from a
    // null jumpMenuParam.
    if (index < 0 || index >= GetJumpMenuOrderNum())
        return JumpMenuParam::JumpMenu::None;
    return resident->jumpMenuParam->jumpMenuOrderList[index];
}

// Does nothing if the manager is already there. Without the bundle set there is no template, so
// nothing is made and a later call can try again.
void EnableImageAssetMaterialManager()
{
    if (resident->materialManager)
        return;
    // The bundle manager sits on the hub's object, and no template is loaded without it.
    if (const Asset<Template> manager = AssetBundleResourceLoader().GetTemplate("ImageAssetMaterialManager"))
        resident->materialManager = manager->Instantiate(AssetBundleManager::Instance()->GetGameObject());
}

void DisableImageAssetMaterialManager()
{
    // The reference is emptied before the object goes, so a second call does nothing and Enable
    // can make a new manager.
    if (const Ref<GameObject> manager = std::exchange(resident->materialManager, nullptr))
        manager->DestroyNow();
}

} // namespace VQX::GameManager
