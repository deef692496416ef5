#pragma once

#include "game/Prelude.h"

namespace VQX::Battle {

class BattlePresenter;
struct RaidLocalData;

// Plays a raid's pending break: a break that this battle made shows the presenter's banner as the boss breaks; one
// that the others' gauge made before this battle (`init`) shows none.
void PlayPendingBreak(RaidLocalData& raid, bool init, BattlePresenter& presenter);

} // namespace VQX::Battle
