#pragma once

#include "game/Prelude.h"

// What the rest of the game asks of the battle that is on the screen.
namespace VQX::Battle {

class BattleSkillParam;
struct RaidLocalData;

// True on its result screen too.
bool IsBattleRunning();
// These are null outside a battle.
RaidLocalData* RunningRaidLocalData();
// The rules' effect classes ask for it through `InstallSkillParamSource`.
const BattleSkillParam* SkillParamOfRunningBattle();

} // namespace VQX::Battle
