#pragma once

#include "game/Prelude.h"

// What the rest of the game asks of the battle that is on the screen.
namespace VQX::Battle {

struct RaidLocalData;
namespace BattleDefine {
enum class EVoiceType;
}

// True on its result screen too.
bool IsBattleRunning();
// These are null outside a battle.
RaidLocalData* RunningRaidLocalData();

// The battle's voice of that kind, as the battle plays it; nothing outside a battle.
void PlayRunningBattleVoice(BattleDefine::EVoiceType type);

// What a story played over the battle changes in it: team 0 is the player's side and 1 the enemy's, a unit its number
// from 1 or -1 for all of the team. Nothing outside a battle.
void SetRunningBattleImmortality(bool isOn, int team, int unit);
void AddRunningBattleTurnPoints(int team, int unit, int points);
void AddRunningBattleSupportPoints(int points);

// The player calls an automatic re-battle off (a tap on the result screen): the next battle is fought in automatic
// battle, and the HUD's auto button, while it stands, shows so. Outside a battle only the choice changes.
void CancelAutoRetry();

} // namespace VQX::Battle
