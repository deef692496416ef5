#pragma once

#include "game/core/define/BattleDefine.h"
#include "game/data/master/MasterFwd.h"
#include "game/data/player/PlayerFwd.h"

#include <string>

namespace VQX::Battle::BattleDefine {

// Whether the id is that of the character with this number: 3 is "OVRA_0003".
bool IsEqOvraNo(const std::string& characterMasterID, int no);

// Whether one effect of the leader's leader skill `no` reaches a unit of the target card. False for none of either.
bool IsEnableLeaderSkill(const std::shared_ptr<UserPartyUnitData>& leader, int effectIndex,
                         const std::shared_ptr<MASTER_DATA_UNIT_CARD>& target, int no);

} // namespace VQX::Battle::BattleDefine
