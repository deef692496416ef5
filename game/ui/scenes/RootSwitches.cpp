/*
 * Moves the game between its root scenes. The public functions choose a tag, a fade and a start-up
 * argument, and Goto hands them to the scene bridge as one request. OnReturnTitle does the
 * clearing up that goes with a return to the title, from sign-in and player data to sounds and
 * asset bundles.
 */
#include "game/ui/scenes/RootSwitches.h"

#include "engine/base/Outcome.h"
#include "game/data/player/DataStore.h"
#include "game/network/AutoSignIn.h"
#include "game/resources/bundles/AssetBundleManager.h"
#include "game/resources/resident/ResidentResources.h"
#include "game/resources/sound/SoundSets.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/overlays/ProgressOverlays.h"
#include "game/ui/scenes/SceneRootBridge.h"
#include "game/ui/scenes/SceneTable.h"
#include "game/ui/scenes/TitleRootSettings.h"

namespace VQX::GameManager {
namespace {

void Goto(const char* rootTag, float fadeOutTime, SceneArgs startUpArg = {})
{
    // The tag is looked up first, so that a root without an entry in the scene table is reported
    // by name.
    if (!GetSceneInfo_ByRootTag(rootTag))
        NotBuilt(fmt::format("the root \"{}\"", rootTag));
    SceneRootBridge::Instance()->ChangeRoot(
        {.rootTag = rootTag, .fadeOutTime = fadeOutTime, .startUpArg = std::move(startUpArg)});
}

} // namespace

void ReturnTitle(float inFadeOutTime)
{
    Goto(RootTag::Title, inFadeOutTime, {Title::RootSettings{.isSkipLogo = true}});
}

void ReturnTitleThroughMenus()
{
    // A running menu root takes the request itself. From any other root the title is requested
    // directly.
    if (const Ref<Menu::MenuSceneCtrl> root = Menu::MenuSceneCtrl::Instance())
        root->RequestReturnTitle();
    else
        ReturnTitle();
}

void GotoMenuPart(const Menu::MenuSceneCtrlSettings& inSettings, float inFadeOutTime)
{
    Goto(RootTag::Menu, inFadeOutTime, {inSettings});
}

void GotoHome(const Menu::MenuSceneCtrlSettings& inSettings, float inFadeOutTime)
{
    GotoMenuPart(inSettings, inFadeOutTime);
}

void GotoAdventurePart(SceneArgs inStartArg, float inFadeOutTime)
{
    Goto(RootTag::Adventure, inFadeOutTime, std::move(inStartArg));
}

void GotoNestInvationPart(float inFadeOutTime)
{
    Goto(RootTag::NestInvasion, inFadeOutTime);
}

void GotoBattlePart(float inFadeOutTime)
{
    Goto(RootTag::Battle, inFadeOutTime);
}

bool IsLoginGameScene()
{
    const Ref<SceneRootBridge> bridge = SceneRootBridge::Instance();
    if (!bridge)
        return false;
    const std::string& tag = bridge->NowRootTag();
    // The tag is a std::string, so these compare text and not pointers. The title root gives
    // false, as does a missing bridge.
    return tag == RootTag::Battle || tag == RootTag::Adventure || tag == RootTag::NestInvasion || tag == RootTag::Menu;
}

Task OnReturnTitle(DelegateContactEnd inCallback)
{
    Outcome<ContactResult> result;
    // Reports on every way out, also when the task is destroyed during a wait. The result is
    // declared first so that it outlives this guard, and if it was never set the callback gets a
    // default one.
    const ScopeExit report([&] {
        if (inCallback)
            inCallback(result.ValueOr({}));
    });

    StopAutoSignInUnlessSignedIn();
    CloseTipsLoadingUI();
    ClearDataStore();
    co_await UnloadAssetBundleResidentResource();
    co_await ChangeSoundReference(true, result.Setter());
    // Comes last, after the waits for the resident resources and the sounds.
    AssetBundleManager::UnloadAssetBundleAll(true);
}

} // namespace VQX::GameManager
