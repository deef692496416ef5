/*
 * Takes a driven game from its start to an open menu screen. LogIn brings up the hub, the master
 * data, the player, the bundles, the sounds and the tips, and the steps that open menus run it
 * first if the resident resources are not loaded. OpenMenu then enters the menu root, or asks the
 * one that is there for another screen. OpenMenu and OpenBlankMenu call each other, which ends
 * because the blank screen is opened without arguments and so takes the direct way in. Rows added
 * by ListMenu go into one held table and stay there for later calls.
 */
#include "tests/driver/Menus.h"

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/base/PerRun.h"
#include "game/core/save/UserTempSave.h"
#include "game/data/master/MasterLookups.h"
#include "game/data/player/DataStore.h"
#include "game/data/player/PlayerFile.h"
#include "game/resources/bundles/BundleLoads.h"
#include "game/resources/resident/ResidentResources.h"
#include "game/resources/sound/SoundSets.h"
#include "game/ui/overlays/Fade.h"
#include "game/ui/overlays/ProgressOverlays.h"
#include "game/ui/scenes/RootSwitches.h"
#include "tests/driver/Roots.h"

namespace Journey {
namespace {

using namespace VQX;
using Menu::MenuSceneCtrl;
using MenuDefine::EMenuType;

// Held, so that the rows added to it stay.
PerRun<Asset<Menu::MenuSceneRootTableAsset>> menuTable;

std::string BuiltInText(std::string_view path)
{
    const Asset<TextAsset> asset = Resources::Load<TextAsset>(path);
    if (!asset)
        throw Failure(fmt::format("the content has no \"{}\"", path));
    return asset->Text();
}

// Any result but Success counts as having no player, and the sample player is then created. It is
// read back through the same call as a saved one, so that both reach the login by one path.
PrefsData::DATA_USER LoadOrCreatePlayer()
{
    PrefsData::DATA_USER player;
    if (PrefsData::LoadUserData(player) == PrefsData::EResult::Success)
        return player;

    GameDefine::InitLocalUserDataByJsonText();
    if (PrefsData::LoadUserData(player) != PrefsData::EResult::Success)
        throw Failure("the sample player cannot be created");
    // Set for a player just created; one that was loaded has returned above and keeps its own
    // state.
    GameDefine::beginCheck() = false;
    GameManager::SaveUserTempData_IsTutorialLinkEnd(true);
    return player;
}

// The resident resources are the sign of a login, since LogIn loads them through OpenBundles.
// Another step that has loaded them counts as a login too.
void LogInOnce(Driver& driver)
{
    if (!GameManager::IsLoadResidentResourceAssetBandle())
        LogIn(driver);
}

} // namespace

EMenuType MenuTypeOf(const std::string& name)
{
    if (const auto type = Engine::ParseEnum<EMenuType>(name))
        return *type;
    throw Failure(fmt::format("there is no menu type \"{}\"", name));
}

void LogIn(Driver& driver)
{
    StartHub(driver);
    GameManager::CallbackMasterData(BuiltInText("System/LocalMasterData"), EMasterClassGroup::OffLine);
    GameManager::UserDataSet(LoadOrCreatePlayer());
    OpenBundles(driver);
    Run(driver, "the sound set", GameManager::ChangeSoundReference(false));
    // The login reads the tips that the loading before a battle shows.
    Run(driver, "the tips", GameManager::InitTips());
}

void OpenMenu(Driver& driver, EMenuType type, SceneArgs arguments)
{
    LogInOnce(driver);
    // Outside the menus, Home without arguments is entered directly. Home with arguments first
    // opens the blank screen and then changes from it, since a request can carry arguments.
    if (!MenuSceneCtrl::Instance() && arguments.empty()) {
        GameManager::GotoMenuPart({.startMenuType = type}, 0);
    } else {
        // The root's own start takes no arguments for its first screen.
        if (!MenuSceneCtrl::Instance())
            OpenBlankMenu(driver);
        // Waiting for the type that is already current leaves the busy and fade checks, so the
        // request goes out once the root is free.
        WaitForMenu(driver, MenuSceneCtrl::Instance()->NowMenuType());
        MenuSceneCtrl::Instance()->RequestChangeMenu(type, true, std::move(arguments), true);
    }
    // A screen that this edition has cut leaves for the title as it starts; the journey goes on from there.
    driver.WaitUntil(fmt::format("the menu {}", NameOf(type)), [type] {
        // Fetched anew for each check, because there may be no menu root yet while the scenes
        // switch.
        const Ref<MenuSceneCtrl> root = MenuSceneCtrl::Instance();
        const bool isOpen = root && root->NowMenuType() == type && !root->IsBusy() && !GameManager::IsFadeRunning();
        return isOpen || (root && root->IsRequestReturnTitle());
    });
    driver.Step();
}

void WaitForMenu(Driver& driver, EMenuType type)
{
    driver.WaitUntil(fmt::format("the menu {}", NameOf(type)), [type] {
        const Ref<MenuSceneCtrl> root = MenuSceneCtrl::Instance();
        return root && root->NowMenuType() == type && !root->IsBusy() && !GameManager::IsFadeRunning();
    });
    // The status bar's buttons show their new state a frame late.
    driver.Step();
}

void ListMenu(Driver& driver, Menu::MenuSceneInfo row)
{
    if (!*menuTable) {
        const auto load = GameManager::LoadAssetBundleAssetWithUI(MenuDefine::CMN_RESOURCE_BUNDLE, "MenuSceneRootTable",
                                                                  AssetType::Of<Menu::MenuSceneRootTableAsset>());
        driver.WaitUntil("the menu table", [&load] { return load->IsDone(); });
        *menuTable = load->GetAsset<Menu::MenuSceneRootTableAsset>();
    }
    // A row without a bundle names a built-in scene, which must be in the scene table as well.
    if (row.bundleName.empty())
        ListScene(row.sceneName);
    std::vector<Menu::MenuSceneInfo>& rows = (*menuTable)->infoList;
    // In front, so that a search from the start meets this row before another of its type, as the
    // blank Home needs.
    rows.insert(rows.begin(), std::move(row));
}

void OpenBlankMenu(Driver& driver)
{
    LogInOnce(driver);
    ListMenu(driver, {.menuType = EMenuType::Home, .sceneName = "BlankScreen", .codeTypeString = "MenuScene"});
    OpenMenu(driver, EMenuType::Home);
}

} // namespace Journey
