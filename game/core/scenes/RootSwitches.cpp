/*
 * Turns requests for a part of the game into root changes by the shared SceneRootBridge, and tells
 * whether the present root belongs to play. Goto looks the tag up in the scene table before it
 * asks the bridge, while the home screen goes through GotoMenuPart.
 */
#include "game/core/scenes/RootSwitches.h"

#include "game/core/scenes/SceneRootBridge.h"
#include "game/core/scenes/SceneTable.h"
#include "game/title/RootSettings.h"

namespace VQX::GameManager {
namespace {

void Goto(const char* rootTag, float fadeOutTime, SceneArgs startUpArg = {})
{
    if (!GetSceneInfo_ByRootTag(rootTag))
        NotBuilt(fmt::format("the root \"{}\"", rootTag));
    SceneRootBridge::Instance()->ChangeRoot(
        {.rootTag = rootTag, .fadeOutTime = fadeOutTime, .startUpArg = std::move(startUpArg)});
}

} // namespace

void ReturnTitle()
{
    Goto(RootTag::Title, 0, {Title::RootSettings{.isSkipLogo = true}});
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
    // Lets callers ask before there is a bridge; the answer is then no.
    if (!bridge)
        return false;
    const std::string& tag = bridge->NowRootTag();
    // The title's root is not among these, so the answer turns to false once ReturnTitle has taken
    // effect.
    return tag == RootTag::Battle || tag == RootTag::Adventure || tag == RootTag::NestInvasion || tag == RootTag::Menu;
}

} // namespace VQX::GameManager
