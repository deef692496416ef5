// The quest detail window over a running battle: the battle's HUD opens it from its option button, and its battle
// button asks whether to retire.
#include "game/menus/quests/BattleQuestDetail.h"

#include "engine/base/Outcome.h"
#include "engine/base/PerRun.h"
#include "engine/base/ScopeExit.h"
#include "engine/canvas/Canvas.h"
#include "game/battle/handover/BattleData.h"
#include "game/battle/handover/BtlPartyDesc.h"
#include "game/battle/hud/QuestDetailHooks.h"
#include "game/battle/presentation/BattleNames.h"
#include "game/core/define/Display.h"
#include "game/core/run/Cameras.h"
#include "game/core/run/Hosting.h"
#include "game/data/player/UserData.h"
#include "game/data/records/tower/UserTowerFloorData.h"
#include "game/menus/quests/MenuQuestDetailWindow.h"
#include "game/ui/scenes/RootSwitches.h"

namespace VQX::Menu {
namespace {

using Battle::BattleData;
using Battle::QuestDetailRequest;

// The window outlives a single opening, so later openings in the same battle skip the load. It is
// empty before the first one and after a failed load.
struct Held {
    Ref<MenuQuestDetailWindow> window;
};
PerRun<Held> held;

bool IsTower()
{
    return GameManager::GetBattleData().Mode() == BattleData::EMode::Tower;
}

// A tower battle looks only at the selected floor and other modes only at the battle's quest
// description. In both cases the record and its detail data must exist, otherwise there is nothing
// to show.
bool Applies()
{
    if (IsTower()) {
        const auto floor = GameManager::GetUserData().SelectTowerFloor();
        return floor && floor->QuestDetailData();
    }
    const auto& quest = GameManager::GetBattleData().QuestDesc();
    return quest && quest->questDetailData;
}

// The window is loaded once under the battle's scene node and kept, hidden, for the rest of the battle.
Task LoadWindow(Ref<SceneNode> battle)
{
    if (!battle)
        co_return;
    // The outcome is filled through its setter while the load runs, so it means something only
    // after the co_await.
    const Outcome<ContactResult> failed;
    co_await battle->LoadChildScene<MenuQuestDetailWindow>(
        {.assetName = Battle::BattleDefine::SCENENAME_UI_QUESTDETAIL_WINDOW}, true, failed.Setter());
    // An error leaves the held window empty. OpenOverBattle then stops, and its request is still
    // answered.
    if (failed && failed->IsError()) {
        GameManager::ReturnTitle();
        co_return;
    }
    const Ref<SceneNode> child = battle->FindChildScene(Battle::BattleDefine::SCENENAME_UI_QUESTDETAIL_WINDOW);
    held->window = child.As<MenuQuestDetailWindow>();
    if (!held->window)
        co_return;
    held->window->SetRenderMode(RenderMode::ScreenSpaceCamera);
    // One step under the system windows, so that those are drawn over the detail window.
    held->window->SetSortOrder(GameDefine::RENDER_SORT_ORDER_SYSTEM_WINDOW - 1);
    held->window->SetTargetCamera(GameManager::UICamera());
    held->window->SetMenuActive(false);
}

// Fills either the floor or the quest, never both. The group's name goes in as direct wording
// because no group record is passed here. If the battle has no quest description, the settings
// stay empty.
MenuQuestDetailWindow::Settings SettingsOf(bool isTower)
{
    MenuQuestDetailWindow::Settings settings;
    settings.Clear();
    if (isTower) {
        settings.towerFloorData = GameManager::GetUserData().SelectTowerFloor();
    } else if (const auto& quest = GameManager::GetBattleData().QuestDesc()) {
        settings.detailData = quest->questDetailData;
        settings.directDiffcultText = quest->questGroupName;
    }
    return settings;
}

Task OpenOverBattle(QuestDetailRequest request)
{
    // Runs on each way out of the coroutine: no battle node, a failed load, or the window closing.
    // The callback is copied because the request is still used further down.
    const ScopeExit answer([callback = request.endCallback] {
        if (callback)
            callback(true);
    });
    if (!held->window)
        co_await LoadWindow(request.battle);
    const Ref<MenuQuestDetailWindow> window = held->window;
    if (!window)
        co_return;
    // Must come before Open, because the tower part of Open reads whether the battle button is
    // active.
    window->SetActiveBattleButon(true, request.onBattleButton);
    window->Open(SettingsOf(request.isTower));
    co_await WaitWhile([window] { return window && window->IsOpen(); });
}

} // namespace

// The open hook only starts a task and returns at once, so the caller learns of the end through
// the request's end callback.
Battle::QuestDetailHooks QuestDetailOverBattle()
{
    return {
        .applies = Applies,
        .isOpen = [] { return held->window && held->window->IsOpen(); },
        .open = [](QuestDetailRequest request) { GameManager::StartTask(OpenOverBattle(std::move(request))); },
        .close =
            [] {
                // Closing ends the wait in OpenOverBattle, which then answers the request.
                if (held->window && held->window->IsOpen())
                    held->window->Close();
            },
    };
}
} // namespace VQX::Menu
