#pragma once

#include "game/battle/hud/QuestDetailHooks.h"

namespace VQX::Menu {

// How the battle opens the quest detail window over itself (`Battle::InstalledQuestDetailHooks`).
Battle::QuestDetailHooks QuestDetailOverBattle();

} // namespace VQX::Menu
