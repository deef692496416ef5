#pragma once

#include "engine/scene/Task.h"
#include "game/core/run/ContactResult.h"
#include "game/ui/scenes/RootChange.h"

namespace VQX::Menu {
struct MenuSceneCtrlSettings;
}

// The ways into the five roots. None waits for its switch, and each new root fades itself in.
namespace VQX::GameManager {

// Back to the title from inside the game: without the logos, the title menu at once.
void ReturnTitle(float inFadeOutTime = 0);
// The same through the menu root where one runs, so that it takes no further request on the way.
void ReturnTitleThroughMenus();
void GotoMenuPart(const Menu::MenuSceneCtrlSettings& inSettings, float inFadeOutTime);
void GotoHome(const Menu::MenuSceneCtrlSettings& inSettings, float inFadeOutTime);
void GotoAdventurePart(SceneArgs inStartArg, float inFadeOutTime);
void GotoNestInvationPart(float inFadeOutTime);
void GotoBattlePart(float inFadeOutTime);

// Whether the running root is one of those after the login.
bool IsLoginGameScene();

// Forgets the login and releases what it has loaded. The title runs this at each of its start-ups. The callback comes
// however the task ends.
Task OnReturnTitle(DelegateContactEnd inCallback = {});

} // namespace VQX::GameManager
