/*
 * Serves assets by path from the built-in stores, at once or as a request, and hands the freeing
 * of memory to a later frame.
 */
#include "engine/assets/Resources.h"

#include "engine/assets/AssetStore.h"
#include "engine/assets/ContentFolder.h"
#include "engine/base/Log.h"
#include "engine/device/SystemInfo.h"

namespace Engine::Resources {

std::shared_ptr<Resource> Load(std::string_view path, AssetType type)
{
    // The stores are asked in their order and the first that has the asset wins, so a later one
    // cannot replace it.
    for (const std::shared_ptr<AssetStore>& store : AssetStore::BuiltIn()) {
        if (std::shared_ptr<Resource> asset = store->Load(path, type))
            return asset;
    }
    return nullptr;
}

std::shared_ptr<AssetRequest> LoadAsync(std::string path, AssetType type)
{
    // The closure owns the path, so it does not depend on the caller's string.
    return AssetRequest::Start([path = std::move(path), type] { return AssetRequest::Assets{Load(path, type)}; });
}

void Unload(const Asset<Resource>& asset)
{
    if (asset)
        asset->Unload();
}

std::shared_ptr<Operation> ReleaseUnused()
{
    return Operation::Start([] {
        AssetStore::ReleaseUnusedEverywhere();
        // A change of screen is where most memory is freed at once, and the resident size should show it.
        SystemInfo::ReturnFreedMemory();
    });
}

bool AddFolder(const std::string& packedFolder)
{
    try {
        AssetStore::AddBuiltIn(std::filesystem::path(packedFolder) / ContentFolder::ResourcesName);
        return true;
    } catch (const ContentError& damage) {
        // Only damaged content becomes a logged error and false; other exceptions pass through to
        // the caller.
        Log::Error("{}", damage.what());
        return false;
    }
}

} // namespace Engine::Resources
