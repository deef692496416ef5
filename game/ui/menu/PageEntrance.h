#pragma once

#include "engine/scene/Task.h"
#include "game/ui/menu/MenuScene.h"

// A page that a sub-screen host loads stands bare and then fills itself while it starts up, and its opening fades its
// main layer in from nothing. The host keeps it out of sight from its loading until that layer leaves its rest, so
// that the player sees it come in once, filled.
namespace VQX::Menu::PageEntrance {

// Hides the page, and shows it as its opening begins; the host starts it as the page is loaded.
Task ShowFromOpening(Ref<MenuScene> page);

// Shows the page whatever its opening did; the host calls it once it has run the opening.
void Show(const Ref<MenuScene>& page);

} // namespace VQX::Menu::PageEntrance
