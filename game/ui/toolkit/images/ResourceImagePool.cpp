/*
 * Loads icon pictures out of bundles into a map keyed by asset name, and hands them to callbacks.
 * A rent call turns the picture id into a bundle name and an asset name, loads the picture if the
 * map lacks it, waits a frame and then looks it up. A set of requested names keeps overlapping
 * calls from loading one picture twice, and a counter limits how many loads run at once.
 */
#include "game/ui/toolkit/images/ResourceImagePool.h"

#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "game/resources/bundles/AssetBundleManager.h"
#include "game/ui/toolkit/UIDefine.h"

namespace VQX {

VQX_COMPONENT(ResourceImagePool, "VQX.ResourceImagePool");

namespace {

PerRun<Ref<ResourceImagePool>> instance;

// Of the bundle, and of the picture in it.
std::pair<std::string, std::string> IconNames(ResourceImagePool::ImgType type, std::string_view pictureId)
{
    using namespace UIDefine;
    if (type == ResourceImagePool::ImgType::Sup) {
        return {CreateSupportCardBundleName(ESupportCardImageType::Icon, pictureId),
                CreateSupportCardImageID(ESupportCardImageType::Icon, pictureId)};
    }
    return {CreateUnitCardBundleName(EUnitCardImageType::Icon, pictureId),
            CreateUnitCardImageID(EUnitCardImageType::Icon, pictureId)};
}

} // namespace

Ref<ResourceImagePool> ResourceImagePool::Instance()
{
    return *instance;
}

Task ResourceImagePool::RentRegistryUnit(std::string pictureId, Callback callback)
{
    co_await Start(RentRegistryImage(ImgType::Unit, pictureId, callback));
}

Task ResourceImagePool::RentRegistrySup(std::string pictureId, Callback callback)
{
    co_await Start(RentRegistryImage(ImgType::Sup, pictureId, callback));
}

Task ResourceImagePool::RentRegistryImage(ImgType type, std::string pictureId, Callback callback)
{
    const auto [bundleName, assetName] = IconNames(type, pictureId);
    if (!ExistsResourceImage(assetName))
        co_await Start(_registerLoadImageFromAssetBundle(bundleName, assetName));
    co_await NextFrame();

    if (!callback)
        co_return;
    // Looked up anew, since the load may have failed or the pool may have been cleared during the
    // waits.
    if (const Asset<ResourceImage> image = RentResourceImage(assetName))
        callback(image);
}

bool ResourceImagePool::ExistsResourceImage(const std::string& code) const
{
    const auto entry = imageAssetList.find(code);
    return entry != imageAssetList.end() && entry->second;
}

Asset<ResourceImage> ResourceImagePool::RentResourceImage(const std::string& code) const
{
    if (ExistsResourceImage(code))
        return imageAssetList.at(code);
    Log::Info("No Register ResourceImage:{}", code);
    return {};
}

void ResourceImagePool::UnRegisterResourceImageAll()
{
    for (const auto& [code, image] : std::exchange(imageAssetList, {})) {
        if (image)
            Resources::Unload(image);
    }
}

void ResourceImagePool::OnCreate()
{
    // A second pool removes itself, so the one created first stays in use with its pictures.
    if (*instance)
        DestroyComponent();
    else
        *instance = this;
}

Task ResourceImagePool::_registerLoadImageFromAssetBundle(std::string bundleName, std::string assetName)
{
    // The first caller for a name loads it, and later ones wait until the name leaves the set.
    // They get no result of their own: whether the load worked shows only in the map.
    const bool isFirstToAsk = nowDownloadRequestList.insert(assetName).second;
    if (!isFirstToAsk) {
        co_await WaitWhile([&] { return nowDownloadRequestList.contains(assetName); });
        co_return;
    }
    // Set up before the next wait, so that the name is freed on the failing way out too. Otherwise
    // the callers waiting for it would never go on.
    const ScopeExit endRequest([&] { nowDownloadRequestList.erase(assetName); });
    // No co_await stands between this check and the increment below, so the task does not give way
    // after it has seen a free slot.
    co_await WaitUntil([this] { return nowDownloadCount < DOWNLOAD_LIMIT_NUM; });

    const auto load = AssetBundleManager::LoadAssetAsync<ResourceImage>(bundleName, assetName, "asset");
    if (!load) {
        Log::Error("Not Load AssetBundle:{}/{}", bundleName, assetName);
        co_return;
    }
    ++nowDownloadCount;
    const ScopeExit freeSlot([this] { --nowDownloadCount; });
    co_await load;
    _registrerResourceImage(assetName, load->GetAsset<ResourceImage>());
    AssetBundleManager::UnloadAssetBundle(bundleName);
}

void ResourceImagePool::_registrerResourceImage(const std::string& code, Asset<ResourceImage> image)
{
    // A null picture is not stored, so a failed load is tried again at the next request.
    if (code.empty() || !image || ExistsResourceImage(code))
        return;
    if (imageAssetList.contains(code))
        Log::Info("***************imageAssetList is null.regist Again..[{}]", code);
    imageAssetList[code] = std::move(image);
}

} // namespace VQX
