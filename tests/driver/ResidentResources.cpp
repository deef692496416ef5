/*
 * Loads the bundles and the resident sets in an application that has no hub. The managers go onto
 * a persistent object, then a single task does the loading while the caller's step runs the
 * frames, until the task ends or the frame limit is reached.
 */
#include "tests/driver/ResidentResources.h"

#include "game/core/run/Hosting.h"
#include "game/resources/bundles/AssetBundleManager.h"
#include "game/resources/bundles/BundleLoads.h"
#include "game/resources/cache/CacheManager.h"
#include "game/resources/resident/ResidentResources.h"

#include "engine/scene/Scene.h"
#include "tests/driver/Driver.h"

namespace Journey {
namespace {

using namespace VQX;

constexpr int FrameLimit = 100;

Task LoadAll()
{
    co_await GameManager::LoadLocalResidentResource();
    co_await GameManager::InitializeAssetBundle(GameManager::EInitializeAsestBundle::Local);
    co_await GameManager::LoadAssetBundleResidentResource();
}

} // namespace

void AddBundleManagers()
{
    // A second call, or one where the managers are there already, must not add another pair.
    if (AssetBundleManager::Instance())
        return;
    const Ref<GameObject> object = GameObject::CreateIn(*Scenes::Persistent(), "BundleManagers");
    object->AddComponent<AssetBundleManager>();
    object->AddComponent<Cache::CacheManager>();
    GameManager::RegisterAssetBundleManagerFunc();
    AssetBundleManager::SetActiveVariants({"high"});
}

void LoadResidentResources(const std::function<void()>& step)
{
    AddBundleManagers();
    const TaskHandle loading = GameManager::StartTask(LoadAll());
    for (int frame = 0; loading && frame < FrameLimit; ++frame)
        step();
    // The loaded state decides, not the task's end, so a task that ran out of frames and one that
    // ended without loading both fail here.
    if (!GameManager::IsLoadResidentResourceAssetBandle())
        throw Failure("the resident resources did not load");
}

} // namespace Journey
