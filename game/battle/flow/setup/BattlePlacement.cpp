/*
 * Packs team, line and slot into one placement number and unpacks it again, so both methods must
 * keep the same layout.
 */
#include "game/battle/flow/BattleCtrlNx.h"

namespace VQX::Battle {
namespace {

constexpr int SlotCount = 4;
constexpr int SlotBench = 4;
constexpr int LineInvalid = -1;
constexpr int LineBack = 1;
constexpr int SidePlaces = 8;

} // namespace

int BattleCtrlNx::GetCharacterPlacementIndex(int team, int slot, int line)
{
    // The bench would otherwise collide with slot 0 of the back line.
    if (slot == SlotBench || line == LineInvalid)
        return -1;
    // Team 1, back line, slot 2 gives 2 + 4 + 8 = 14.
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

} // namespace VQX::Battle
