#pragma once

#include "game/Prelude.h"
#include "game/ui/scenes/SceneNode.h"

#include <functional>

// The quest detail screen belongs to the menus, above the battle: they install how the battle opens it over itself.
namespace VQX::Battle {

struct QuestDetailRequest {
    Ref<SceneNode> battle;                 // the battle's scene node, under which the window is loaded and kept
    bool isTower = false;                  // the selected tower floor's detail, else the quest's
    std::function<void()> onBattleButton;  // the window's battle button, which asks to retire
    std::function<void(bool)> endCallback; // once the window has closed, or could not open
};

struct QuestDetailHooks {
    std::function<bool()> applies; // the battle has a detail to show
    std::function<bool()> isOpen;
    std::function<void(QuestDetailRequest)> open;
    std::function<void()> close;
};

// Set once as the library loads; empty until then.
QuestDetailHooks& InstalledQuestDetailHooks();

} // namespace VQX::Battle
