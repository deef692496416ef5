/*
 * Starts the hub and moves the game between its root scenes. Game tasks are started and then
 * waited for through the driver, which runs the frames that they need. The words of a journey
 * become a root's start-up argument in StartArgumentsOf, which refuses wrong ones before a switch
 * begins; ChangeRoot then waits for an earlier switch, asks the bridge for the new root and waits
 * until it stands. ListScene changes the scene table that the tags are looked up in, so a test's
 * own scene must be listed before it can be a root.
 */
#include "tests/driver/Roots.h"

#include "engine/base/Json.h"
#include "engine/base/Strings.h"
#include "game/app/Hub.h"
#include "game/resources/bundles/BundleLoads.h"
#include "game/resources/resident/ResidentResources.h"
#include "game/ui/scenes/SceneRootBridge.h"
#include "game/ui/scenes/SceneTable.h"
#include "game/ui/scenes/TitleRootSettings.h"
#include "tests/driver/Menus.h"

namespace Journey {

using namespace VQX;

namespace {

constexpr std::string_view SkipLogosWord = "skip-logos";

[[noreturn]] void RefuseWords(const std::string& rootTag, Arguments words, std::string_view wordsTaken)
{
    throw Failure(
        fmt::format("the root \"{}\" takes {}, not \"{}\"", rootTag, wordsTaken, Engine::Strings::Join(words, " ")));
}

void CheckRootTag(const std::string& rootTag)
{
    if (!GameManager::GetSceneInfo_ByRootTag(rootTag))
        throw Failure(fmt::format("there is no root \"{}\"", rootTag));
}

SceneArgs TitleArguments(Arguments words)
{
    if (words.empty())
        return {};
    // More than one word is refused even when the first is the right one.
    if (words.size() > 1 || words[0] != SkipLogosWord)
        RefuseWords(RootTag::Title, words, fmt::format("nothing or \"{}\"", SkipLogosWord));
    return {Title::RootSettings{.isSkipLogo = true}};
}

SceneArgs MenuArguments(Arguments words)
{
    if (words.size() > 1)
        RefuseWords(RootTag::Menu, words, "a menu type at most");
    const MenuDefine::EMenuType type = words.empty() ? MenuDefine::EMenuType::None : MenuTypeOf(words[0]);
    return {Menu::MenuSceneCtrlSettings{.startMenuType = type}};
}

SceneArgs AdventureArguments(Arguments words)
{
    if (words.empty() || words.size() > 2)
        RefuseWords(RootTag::Adventure, words, "a story and the root that it ends in");
    // A story alone, such as "adventure ADV_MAIN_00_01", ends in the menu. The root is checked
    // now, as a wrong one would otherwise come out only when the story ends; the story's own name
    // is passed on unchecked.
    const std::string nextRoot = words.size() > 1 ? words[1] : RootTag::Menu;
    CheckRootTag(nextRoot);
    return {words[0], nextRoot};
}

} // namespace

void Run(Driver& driver, std::string_view what, Task task)
{
    const TaskHandle running = GameManager::StartTask(std::move(task));
    // The handle turns false once the task has ended. It is captured by reference, which holds
    // because the wait is over before this function returns.
    driver.WaitUntil(what, [&running] { return !running; });
}

void StartHub(Driver& driver)
{
    driver.StartGame();
    // Emptied before the wait below runs the start-up, so that the hub has no root to enter at its
    // end.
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
    // A copy is changed and then handed back whole as JSON, the form in which InitSceneTable takes
    // a table.
    GameManager::SceneTable table = GameManager::GetSceneTable();
    // An empty tag matches no row; without that check, listing a scene that has no tag would throw
    // out the others without one. The old rows go before the new one is added, or it would be
    // erased with them.
    const auto hasTag = [&rootTag](const auto& row) { return !rootTag.empty() && row.rootTag == rootTag; };
    std::erase_if(table.assetBundleScenes, hasTag);
    std::erase_if(table.buildInScenes, hasTag);
    if (bundleName.empty())
        table.buildInScenes.push_back({.rootTag = rootTag, .filePath = sceneName});
    else
        table.assetBundleScenes.push_back({.rootTag = rootTag, .bundleName = bundleName, .sceneName = sceneName});
    GameManager::InitSceneTable(Json::Write(table));
}

SceneArgs StartArgumentsOf(const std::string& rootTag, Arguments words)
{
    if (rootTag == RootTag::Title)
        return TitleArguments(words);
    if (rootTag == RootTag::Menu)
        return MenuArguments(words);
    if (rootTag == RootTag::Adventure)
        return AdventureArguments(words);
    // An unknown tag without words passes here and is refused by ChangeRoot.
    if (!words.empty())
        RefuseWords(rootTag, words, "no words");
    return {};
}

void ChangeRoot(Driver& driver, const std::string& rootTag, SceneArgs startUpArg)
{
    // Checked first, so that a misspelt tag fails at once and not after a wait.
    CheckRootTag(rootTag);
    // The bridge is used without a check, so the hub must be up by now. WaitForRoot, in contrast,
    // also waits for the bridge to appear.
    driver.WaitUntil("the root's switch under way to end",
                     [] { return !SceneRootBridge::Instance()->IsBuildingRoot(); });
    SceneRootBridge::Instance()->ChangeRoot({.rootTag = rootTag, .fadeInTime = 0, .startUpArg = std::move(startUpArg)});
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
