// What a tutorial may change in the battle below it. Team 0 is the player's and 1 the enemy's; unit -1 is all of them.

#include "engine/scene/GameObject.h"
#include "game/battle/flow/BattleCtrlNx.h"
#include "game/core/util/SceneUtil.h"
#include "game/story/script/CommandTable.h"
#include "game/ui/scenes/SceneLoading.h"

namespace VQX::Adv::CScriptCommand {
namespace {

// The controller on the battle scene's object "BattleCtrl"; none while no battle is loaded.
Ref<Battle::BattleCtrlNx> RunningBattle()
{
    const Ref<Scene> scene = GameManager::GetLoadedScene_ByName("battlenx");
    const Ref<GameObject> object = scene ? Util::FindDeepInScene(scene, "BattleCtrl") : nullptr;
    return object ? object->GetComponent<Battle::BattleCtrlNx>() : nullptr;
}

void BATTLE_IMMORTALITY_ON(Interpreter&, int team, int unit)
{
    if (const auto battle = RunningBattle())
        battle->AdvImmortalityOn(team, unit);
}
STORY_COMMAND(BATTLE_IMMORTALITY_ON);

void BATTLE_IMMORTALITY_OFF(Interpreter&, int team, int unit)
{
    if (const auto battle = RunningBattle())
        battle->AdvImmortalityOff(team, unit);
}
STORY_COMMAND(BATTLE_IMMORTALITY_OFF);

void BATTLE_TURNPOINT_ADD(Interpreter&, int team, int unit, int points)
{
    if (const auto battle = RunningBattle())
        battle->AdvTurnPointAdd(team, unit, points);
}
STORY_COMMAND(BATTLE_TURNPOINT_ADD);

void BATTLE_SUPPORTPOINT_ADD(Interpreter&, int points)
{
    if (const auto battle = RunningBattle())
        battle->AdvSupportPointAdd(points);
}
STORY_COMMAND(BATTLE_SUPPORTPOINT_ADD);

} // namespace
} // namespace VQX::Adv::CScriptCommand
