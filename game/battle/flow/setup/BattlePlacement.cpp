#include "game/battle/flow/BattleCtrlNx.h"

#include <algorithm>

namespace VQX::Battle {
namespace {

constexpr int SlotCount = 4;
constexpr int SlotBench = 4;
constexpr int LineInvalid = -1;
constexpr int LineBack = 1;
constexpr int SidePlaces = 8;
constexpr Vector3 OutOfSight{999, 0, 0};
constexpr float ClientFacing = -90;
constexpr float EnemyFacing = 90;

bool HasPlace(int slot, int line)
{
    return slot >= 0 && slot < SlotCount && line != LineInvalid;
}

} // namespace

int BattleCtrlNx::GetCharacterPlacementIndex(int team, int slot, int line)
{
    if (slot == SlotBench || line == LineInvalid)
        return -1;
    return slot + SlotCount * (line == LineBack ? 1 : 0) + SidePlaces * team;
}

bool BattleCtrlNx::GetCharacterPlacementSlotLine(int inIndex, int& team, int& slot, int& line)
{
    if (inIndex < 0 || inIndex >= PlacementCount) {
        team = -1;
        line = -1;
        slot = 0;
        return false;
    }
    team = inIndex / SidePlaces;
    line = inIndex / SlotCount % 2;
    slot = inIndex % SlotCount;
    return true;
}

Vector3 BattleCtrlNx::GetCharacterPlacement(int inTeam, int inSlot, int line) const
{
    return _GetCharacterPlacement(inTeam, inSlot, line, false);
}

Vector3 BattleCtrlNx::GetCharacterPlacementOfs(int inTeam, int inSlot, int line) const
{
    return _GetCharacterPlacement(inTeam, inSlot, line, true);
}

Vector3 BattleCtrlNx::_GetCharacterPlacement(int inTeam, int inSlot, int line, bool isOfs) const
{
    if (!HasPlace(inSlot, line))
        return OutOfSight;
    const int index = inSlot + (inTeam != ClientTeam ? SidePlaces : 0) + (line == LineBack ? SlotCount : 0);
    return isOfs ? CharacterPlacementPositionOfs[index] : CharacterPlacementPositions[index];
}

float BattleCtrlNx::GetBaseRotY(int team) const
{
    return team == ClientTeam ? ClientFacing : EnemyFacing;
}

Vector3 BattleCtrlNx::GetCenterPlacement(int team) const
{
    return CenterPlacementPositions[team == ClientTeam ? 0 : 1];
}

void BattleCtrlNx::SetCenterPlacement(Vector3 inPos, bool isClientSide)
{
    CenterPlacementPositions[isClientSide ? 0 : 1] = inPos;
}

void BattleCtrlNx::SetCharacterPlacement(const std::array<Vector3, 8>& patternPositions, bool isClientSide)
{
    const int first = isClientSide ? 0 : SidePlaces;
    Vector3 low = patternPositions[0];
    Vector3 high = patternPositions[0];
    for (const Vector3& position : patternPositions) {
        low = glm::min(low, position);
        high = glm::max(high, position);
    }
    const Vector3 centre = (low + high) / 2.0f;
    for (int i = 0; i < SidePlaces; ++i) {
        CharacterPlacementPositions[first + i] = patternPositions[i];
        CharacterPlacementPositionOfs[first + i] = patternPositions[i] - centre;
    }
}

} // namespace VQX::Battle
