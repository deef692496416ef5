#pragma once

#include <array>
#include <string_view>

namespace VQX::Battle::BattleDefine {

// The engine's hash of an animator state's name.
int StringToHash(std::string_view s);

// Animator states of units and cameras.
extern const int HashIdle, HashAtk00, HashAtk01, HashStepBack, HashStepFoward, HashDeath, HashDamage, HashDodge;
extern const int HashBad, HashChain, HashEnter, HashVic, HashLose, HashOhg;
extern const int HashBase01, HashBase02, HashBase03, HashBase04, HashLose01, HashLose02;
extern const std::array<int, 15> HashSysAtk; // "satk_01" to "satk_15"
extern const std::array<int, 5> HashSysChn;  // "schn_01" to "schn_05"
extern const int HashAtk00_00, HashAtk00_01, HashAtk01_00, HashAtk01_01, HashChn00, HashChn01;
extern const int HashFix, HashEmpty, HashFreeze;

} // namespace VQX::Battle::BattleDefine
