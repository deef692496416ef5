#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/Task.h"
#include "game/Prelude.h"

// Moves the title plate that a screen carries at "anchor_main/Asset_SceneTitle". A screen without one is passed over.
namespace VQX::Menu::MenuTitleAnimation {

// Fades the screen in, then brings the plate in.
Task inAnim(Ref<GameObject> screen);

// Does nothing while any screen's inAnim still waits for its fade.
void outAnim(Ref<GameObject> screen);

} // namespace VQX::Menu::MenuTitleAnimation
