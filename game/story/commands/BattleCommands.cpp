// What a tutorial may change in the battle below it. Team 0 is the player's and 1 the enemy's; unit -1 is all of them.

#include "game/battle/flow/RunningBattle.h"
#include "game/story/script/CommandTable.h"

namespace VQX::Adv::CScriptCommand {
namespace {

void BATTLE_IMMORTALITY_ON(Interpreter&, int team, int unit)
{
    Battle::SetRunningBattleImmortality(true, team, unit);
}
STORY_COMMAND(BATTLE_IMMORTALITY_ON);

void BATTLE_IMMORTALITY_OFF(Interpreter&, int team, int unit)
{
    Battle::SetRunningBattleImmortality(false, team, unit);
}
STORY_COMMAND(BATTLE_IMMORTALITY_OFF);

void BATTLE_TURNPOINT_ADD(Interpreter&, int team, int unit, int points)
{
    Battle::AddRunningBattleTurnPoints(team, unit, points);
}
STORY_COMMAND(BATTLE_TURNPOINT_ADD);

void BATTLE_SUPPORTPOINT_ADD(Interpreter&, int points)
{
    Battle::AddRunningBattleSupportPoints(points);
}
STORY_COMMAND(BATTLE_SUPPORTPOINT_ADD);

} // namespace
} // namespace VQX::Adv::CScriptCommand
