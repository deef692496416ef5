#pragma once

namespace VQX {

struct ClientBattleResultData;

// The account of the battle that has just ended, which the battle above this floor gives (installed in
// game/app/Seams.cpp); ClientBattleResultData::SetData reads it.
using FinishedBattleAccount = ClientBattleResultData (*)(bool isBossDamage);

void InstallFinishedBattleAccount(FinishedBattleAccount account);

} // namespace VQX
