#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Ref.h"
#include "game/battle/presentation/BattleSeq_Base.h"

namespace VQX::Battle {

class BattleObject;
class BattleUnit;

// Where steps place units: formation places, attack positions, and the places of a chain of up to four around the
// enemy they hit together.
namespace BattleSequencePlayer {

// Without `targetUnit`, toward the source's performance's main target when that is a unit.
void GetFCMDPos(BattleObject& source, BattleSeq_Base::ELocation t, Ref<BattleUnit> targetUnit, Vector3& outPos,
                Quaternion& outRot, int chainUnitIndex = -1, int chainUnitNum = -1);
// A chain member's place beside the target; zero for a count or slot outside the table.
Vector3 GetChainBaseOfs(int chainUnitSlot, int chainUnitNum);
// Where it strikes from: on the line from its place toward the target, three units nearer.
Vector3 GetChianAttackOfs(int chainUnitIndex, int chainUnitNum);

} // namespace BattleSequencePlayer
} // namespace VQX::Battle
