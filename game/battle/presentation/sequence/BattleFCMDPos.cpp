/*
 * Works out where a unit or the camera stands, and which way it faces, at the named locations of
 * an attack sequence. Single attacks are measured from the placements of attacker and target.
 * Chain attacks are measured from the target alone, with fixed offsets chosen by the member's
 * index and the number of members. GetFCMDPos is the entry that picks between them; the offset
 * functions need no unit and return vectors relative to the target.
 */
#include "game/battle/presentation/sequence/BattleFCMDPos.h"

#include "engine/scene/Transform.h"
#include "game/battle/presentation/ShowLinks.h"
#include "game/battle/presentation/params/BattleSeqParam.h"
#include "game/battle/units/BattlePerformance.h"
#include "game/battle/units/BattleState.h"
#include "game/battle/units/BattleUnit.h"

#include <array>

namespace VQX::Battle::BattleSequencePlayer {
namespace {

using ELocation = BattleSeq_Base::ELocation;

// The chain stands beside the target, toward the player's side.
constexpr float ChainBaseX = 4;
// Each member strikes from this much nearer to the target.
constexpr float ChainStrikeReach = 3;
// Relative to the target, one unit past it on the side away from the chain. All members face this
// point, so their lines of attack converge.
constexpr Vector3 ChainLookBase{-1, 0, 0};
constexpr Vector3 ChainCameraOrigin{4, 0, 0};
constexpr Vector3 ChainCameraEulerAngles{0, -90, 0};

// z of each member's place, by the number of members.
constexpr std::array<std::array<float, 4>, 3> ChainBaseZ{{
    {0.75f, -0.75f, 0, 0},
    {1.5f, 0, -1.5f, 0},
    {2.25f, 0.75f, -0.75f, -2.25f},
}};

Vector3 PlacementOf(BattleUnit& unit, bool isApplyModelOfs)
{
    return unit.GetPlacementPos(unit.Team(), unit.Slot(), unit.Line(), isApplyModelOfs);
}

Quaternion BaseRotationOf(const BattleUnit& unit)
{
    return FromEulerAngles({0, unit.GetBaseRotY(unit.Team()), 0});
}

// Null when the source has no performance or that performance has no main target.
Ref<BattleUnit> MainTargetUnit(const BattleObject& source)
{
    const std::shared_ptr<BattlePerformance>& perf = source.PerfReq();
    if (!perf || perf->mainTargets.empty())
        return nullptr;
    return perf->mainTargets.front().As<BattleUnit>();
}

void AttackPosition(BattleUnit& unit, BattleUnit& target, Vector3& outPos, Quaternion& outRot)
{
    const Vector3 base = PlacementOf(unit, true);
    const Vector3 at = PlacementOf(target, false);
    // Placements are used rather than current transforms, so the result does not shift while the
    // units are moving.
    const Vector3 direction = Normalized(at - base);
    const BattleSeqParam::UnitParam* param = target.SeqUnitParam();
    // Stops short of the target by its own atk_ofs, or by 1 without parameters. With the attacker
    // at x 5, the target at x 0 and an offset of 1, the direction is -1 and the attacker stands at
    // x 1.
    outPos = at - direction * (param ? param->atk_ofs : 1.0f);
    // When both placements coincide there is no direction to look along, so the unit keeps its
    // team's base rotation.
    outRot = glm::dot(direction, direction) >= ShortestDirection ? LookRotation(direction) : BaseRotationOf(unit);
}

bool IsOfEnemyTeam(const BattleUnit& target)
{
    return ShowLinks::InBattle() && target.Team() == BattleState::EnemyTeam;
}

} // namespace

void GetFCMDPos(BattleObject& source, ELocation t, Ref<BattleUnit> targetUnit, Vector3& outPos, Quaternion& outRot,
                int chainUnitIndex, int chainUnitNum)
{
    // The outputs are set before anything can return, so a location that cannot be resolved gives
    // the origin and no rotation.
    outPos = Vector3(0);
    outRot = NoRotation;
    auto* unit = dynamic_cast<BattleUnit*>(&source);
    // A target passed in takes precedence over the source's first main target.
    const Ref<BattleUnit> target = targetUnit ? targetUnit : MainTargetUnit(source);
    switch (t) {
    case ELocation::SourceBase:
        if (unit) {
            outPos = PlacementOf(*unit, true);
            outRot = BaseRotationOf(*unit);
        }
        return;
    case ELocation::SourceAttack:
        if (unit && target)
            return AttackPosition(*unit, *target, outPos, outRot);
        // Without a target the unit stays at its base placement instead of going to the origin.
        return GetFCMDPos(source, ELocation::SourceBase, target, outPos, outRot);
    case ELocation::SourceNow:
        if (unit) {
            outPos = unit->GetTransform()->Position();
            outRot = unit->GetTransform()->Rotation();
        }
        return;
    case ELocation::Chain_SourceBase:
    case ELocation::Chain_SourceAttack:
    case ELocation::Chain_CameraOrigin:
        break;
    default:
        return;
    }
    // Chain locations exist only against the enemy team during a battle; otherwise the outputs
    // keep their defaults. The source need not be a unit here.
    if (!target || !IsOfEnemyTeam(*target))
        return;
    const Vector3 at = PlacementOf(*target, false);
    if (t == ELocation::Chain_CameraOrigin) {
        outPos = at + ChainCameraOrigin;
        outRot = FromEulerAngles(ChainCameraEulerAngles);
        return;
    }
    const Vector3 offset = t == ELocation::Chain_SourceBase ? GetChainBaseOfs(chainUnitIndex, chainUnitNum)
                                                            : GetChianAttackOfs(chainUnitIndex, chainUnitNum);
    outPos = at + offset;
    // Base and strike places lie on one line through the look point, so a member's rotation is the
    // same at both.
    outRot = LookRotation(ChainLookBase - offset);
}

Vector3 GetChainBaseOfs(int chainUnitSlot, int chainUnitNum)
{
    if (chainUnitNum < 2 || chainUnitNum > 4 || chainUnitSlot < 0 || chainUnitSlot >= chainUnitNum)
        return Vector3(0);
    // The rows start at two members, hence the subtraction: slot 2 of 3 reads row 1 and gives (4,
    // 0, -1.5).
    return {ChainBaseX, 0, ChainBaseZ[chainUnitNum - 2][chainUnitSlot]};
}

Vector3 GetChianAttackOfs(int chainUnitIndex, int chainUnitNum)
{
    const Vector3 base = GetChainBaseOfs(chainUnitIndex, chainUnitNum);
    const Vector3 toward = ChainLookBase - base;
    // Scales the way to the look point so that x shrinks by exactly 3. For slot 0 of 2, the base
    // (4, 0, 0.75) has the way (-5, 0, -0.75) and the factor 0.6, giving (1, 0, 0.3). The divisor
    // is never zero: it is -5, or -1 when an invalid slot made the base zero, and the result is
    // then (-3, 0, 0).
    return base + toward * (-ChainStrikeReach / toward.x);
}

} // namespace VQX::Battle::BattleSequencePlayer
