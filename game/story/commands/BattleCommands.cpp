// What a tutorial may change in the battle below it. Team 0 is the player's and 1 the enemy's; unit -1 is all of them.

#include "engine/base/Fault.h"
#include "game/core/util/SceneUtil.h"
#include "game/story/script/CommandTable.h"
#include "game/ui/scenes/SceneLoading.h"

namespace VQX::Adv::CScriptCommand {
namespace {

bool IsBattleRunning()
{
    const Ref<Scene> scene = GameManager::GetLoadedScene_ByName("battlenx");
    return scene && Util::FindDeepInScene(scene, "BattleCtrl");
}

void BATTLE_IMMORTALITY_ON(Interpreter&, int /*team*/, int /*unit*/)
{
    if (IsBattleRunning())
        NotBuilt("BattleCtrlNx::AdvImmortalityOn");
}
STORY_COMMAND(BATTLE_IMMORTALITY_ON);

void BATTLE_IMMORTALITY_OFF(Interpreter&, int /*team*/, int /*unit*/)
{
    if (IsBattleRunning())
        NotBuilt("BattleCtrlNx::AdvImmortalityOff");
}
STORY_COMMAND(BATTLE_IMMORTALITY_OFF);

void BATTLE_TURNPOINT_ADD(Interpreter&, int /*team*/, int /*unit*/, int /*points*/)
{
    if (IsBattleRunning())
        NotBuilt("BattleCtrlNx::AdvTurnPointAdd");
}
STORY_COMMAND(BATTLE_TURNPOINT_ADD);

void BATTLE_SUPPORTPOINT_ADD(Interpreter&, int /*points*/)
{
    if (IsBattleRunning())
        NotBuilt("BattleCtrlNx::AdvSupportPointAdd");
}
STORY_COMMAND(BATTLE_SUPPORTPOINT_ADD);

} // namespace
} // namespace VQX::Adv::CScriptCommand
