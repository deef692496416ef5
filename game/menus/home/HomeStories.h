#pragma once

#include "engine/scene/Task.h"
#include "game/network/ContactResult.h"

// Tell the server of a story from which the player has just come home. The story is forgotten even when its report
// fails, so that none is sent twice. With no story, the callback is not called.
namespace VQX::Menu::HomeStories {

Task _checkHomeAdventureEnd(DelegateContactEnd callback);
Task _checkForcedAdventureEnd(DelegateContactEnd callback);

} // namespace VQX::Menu::HomeStories
