#include "tests/driver/Roots.h"

#include "engine/base/Json.h"
#include "game/core/hub/Hub.h"
#include "game/core/scenes/SceneRootBridge.h"
#include "game/core/scenes/SceneTable.h"
#include "game/resources/bundles/BundleLoads.h"
#include "game/resources/resident/ResidentResources.h"

namespace Journey {

using namespace VQX;

void Run(Driver& driver, std::string_view what, Task task)
{
    const TaskHandle running = GameManager::StartTask(std::move(task));
    driver.WaitUntil(what, [&running] { return !running; });
}

void StartHub(Driver& driver)
{
    driver.StartGame();
    GameManager::SetFirstRootTag("");
    driver.WaitUntil("the hub's start-up", [] { return GameManager::Instance()->IsStartedUp(); });
}

void OpenBundles(Driver& driver)
{
    Run(driver, "the manifest", GameManager::InitializeAssetBundle(GameManager::EInitializeAsestBundle::Local));
    Run(driver, "the resident resources", GameManager::LoadAssetBundleResidentResource());
}

void ListScene(const std::string& sceneName, const std::string& rootTag, const std::string& bundleName)
{
    GameManager::SceneTable table = GameManager::GetSceneTable();
    const auto hasTag = [&rootTag](const auto& row) { return !rootTag.empty() && row.rootTag == rootTag; };
    std::erase_if(table.assetBundleScenes, hasTag);
    std::erase_if(table.buildInScenes, hasTag);
    if (bundleName.empty())
        table.buildInScenes.push_back({.rootTag = rootTag, .filePath = sceneName});
    else
        table.assetBundleScenes.push_back({.rootTag = rootTag, .bundleName = bundleName, .sceneName = sceneName});
    GameManager::InitSceneTable(Json::Write(table));
}

void ChangeRoot(Driver& driver, const std::string& rootTag)
{
    SceneRootBridge::Instance()->ChangeRoot({.rootTag = rootTag, .fadeInTime = 0});
    WaitForRoot(driver, rootTag);
}

void WaitForRoot(Driver& driver, const std::string& rootTag)
{
    driver.WaitUntil(fmt::format("the root \"{}\"", rootTag), [&rootTag] {
        const Ref<SceneRootBridge> bridge = SceneRootBridge::Instance();
        return bridge && !bridge->IsBuildingRoot() && bridge->NowRootTag() == rootTag;
    });
}

} // namespace Journey
