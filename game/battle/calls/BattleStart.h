#pragma once

#include "engine/base/Outcome.h"
#include "game/battle/handover/BattleData.h"
#include "game/network/calls/ApiCall.h"

// The steps that the calls which start a battle share.
namespace VQX::GameManager {

// The hand-over record, emptied for a battle of that mode.
BattleData& BeginHandOver(BattleData::EMode mode, bool isRetry = false);

// Fetches what the battle that has been set up needs, behind the tips overlay, which the battle closes. If it cannot be
// played, the hand-over is reset and `result` becomes an error that leads to the title.
Task PrepareBattle(Outcome<ContactResult> result);

// Sends a call whose reply fills the hand-over, and prepares that battle.
Task StartLeagueBattle(ApiCall call, DelegateContactEnd callback);

} // namespace VQX::GameManager
