/*
 * Finds parties by team, walks their units and objects for the rules, and keeps the places where
 * both sides stand. The walks go through the parties in holder order and pass each unit or object
 * to the caller's test or action. Places are held twice, as positions and as offsets from the
 * middle of a side's pattern. SetCharacterPlacement writes both for one side, and the two getters
 * read them through one shared index calculation. Before that call the positions are the built-in
 * ones and the offsets are zero.
 */
#include "game/battle/units/BattleState.h"

#include "game/battle/units/BattleOrder.h"
#include "game/battle/units/BattleParty.h"
#include "game/battle/units/BattleUnit.h"

#include <algorithm>
#include <limits>

namespace VQX::Battle {
namespace {

constexpr int SlotCount = 4;
constexpr int LineInvalid = -1;
constexpr int LineBack = 1;
constexpr int SidePlaces = 8;
constexpr Vector3 OutOfSight{999, 0, 0};
constexpr float ClientFacing = -90;
constexpr float EnemyFacing = 90;
constexpr int MinAliveForDeath = 2;

// Where the battle has been built: x and z of the sixteen places, y is 0.
constexpr std::array<Vector3, BattleState::PlacementCount> BuiltInPlacement = {{
    {2.05f, 0, -1.5f},
    {1.565f, 0, -1.5f},
    {2.12f, 0, -0.5f},
    {1.605f, 0, -0.5f},
    {2.05f, 0, 0.5f},
    {1.55f, 0, 0.5f},
    {2.115f, 0, 1.5f},
    {1.637f, 0, 1.5f},
    {-3.209f, 0, -1.5f},
    {-2.16f, 0, -1.92f},
    {-2.676f, 0, -0.676f},
    {-1.965f, 0, -0.5f},
    {-2.638f, 0, 0.1400001f},
    {-1.677f, 0, 0.5f},
    {-2.742f, 0, 1.587f},
    {-2.248f, 0, 2.02f},
}};

// Guards the index calculation: slots 0 to 3 with a line other than -1 stay within the sixteen
// places.
bool HasPlace(int slot, int line)
{
    return slot >= 0 && slot < SlotCount && line != LineInvalid;
}

} // namespace

BattleState::BattleState() : characterPlacementPositions(BuiltInPlacement) {}

BattleState::PartyPtr BattleState::GetPartyFromTeam(int team) const
{
    // The test dereferences each party it reaches, so partyHolder must hold no null entry. If two
    // parties had the same team, the first one would win.
    const auto found =
        std::ranges::find_if(partyHolder, [team](const PartyPtr& party) { return party->Team() == team; });
    return found == partyHolder.end() ? nullptr : *found;
}

void BattleState::GetUnitsBy(std::vector<Ref<BattleUnit>>& units, const UnitTest& condition) const
{
    units.clear();
    for (const PartyPtr& party : partyHolder)
        party->GetUnitsBy(units, [&condition](BattleUnit& unit) { return condition(Ref<BattleUnit>(&unit)); });
}

void BattleState::GetObjsBy(std::vector<Ref<BattleObject>>& objs, const ObjectTest& condition) const
{
    objs.clear();
    for (const PartyPtr& party : partyHolder)
        party->GetObjsBy(objs, [&condition](BattleObject& object) { return condition(Ref<BattleObject>(&object)); });
}

void BattleState::FuncUnitsBy(const std::function<void(const Ref<BattleUnit>&)>& action) const
{
    // The copied pointers also keep a removed party alive until the walk ends. A party added by
    // the action is not visited in this walk.
    const std::vector<PartyPtr> walked = partyHolder; // the action may remove a party
    for (const PartyPtr& party : walked)
        party->FuncUnitsBy([&action](BattleUnit& unit) { action(Ref<BattleUnit>(&unit)); });
}

// The count runs over all parties together: one unit alive on each side makes 2 and gives false,
// while one or none in the whole battle gives true.
bool BattleState::IsLastAliveUnit() const
{
    int alive = 0;
    for (const PartyPtr& party : partyHolder) {
        if (party->IsAnyBlessing())
            return false;
        alive += party->GetAliveUnitNum();
    }
    return alive < MinAliveForDeath;
}

int BattleState::NewCtrlNo()
{
    // Wraps from the largest int to 1 instead of overflowing, so the numbers stay positive; after
    // a wrap, earlier numbers come round again.
    ctrlNoGen = ctrlNoGen == std::numeric_limits<int>::max() ? 1 : ctrlNoGen + 1;
    return ctrlNoGen;
}

Vector3 BattleState::GetCharacterPlacement(int inTeam, int inSlot, int line) const
{
    return _GetCharacterPlacement(inTeam, inSlot, line, false);
}

Vector3 BattleState::GetCharacterPlacementOfs(int inTeam, int inSlot, int line) const
{
    return _GetCharacterPlacement(inTeam, inSlot, line, true);
}

Vector3 BattleState::_GetCharacterPlacement(int inTeam, int inSlot, int line, bool isOfs) const
{
    // The out-of-sight point is returned for offsets too, so a caller that adds an offset to a
    // position has to expect it.
    if (!HasPlace(inSlot, line))
        return OutOfSight;
    // The enemy's slot 2 in the back line gives 2 + 8 + 4 = 14. A line other than the back one
    // counts as the front row.
    const int index = inSlot + (inTeam != ClientTeam ? SidePlaces : 0) + (line == LineBack ? SlotCount : 0);
    return isOfs ? characterPlacementPositionOfs[index] : characterPlacementPositions[index];
}

float BattleState::GetBaseRotY(int team) const
{
    return team == ClientTeam ? ClientFacing : EnemyFacing;
}

// These centres come only from SetCenterPlacement; the centre worked out in SetCharacterPlacement
// is not stored here.
Vector3 BattleState::GetCenterPlacement(int team) const
{
    return centerPlacementPositions[team == ClientTeam ? 0 : 1];
}

void BattleState::SetCenterPlacement(Vector3 inPos, bool isClientSide)
{
    centerPlacementPositions[isClientSide ? 0 : 1] = inPos;
}

void BattleState::SetCharacterPlacement(const std::array<Vector3, 8>& patternPositions, bool isClientSide)
{
    const int first = isClientSide ? 0 : SidePlaces;
    Vector3 low = patternPositions[0];
    Vector3 high = patternPositions[0];
    for (const Vector3& position : patternPositions) {
        low = glm::min(low, position);
        high = glm::max(high, position);
    }
    // This is the middle of the bounding box, not the average of the places. If x runs from 1.5 to
    // 2.5 the centre is 2, and the outermost offsets are -0.5 and 0.5, however the other places
    // are spread.
    const Vector3 centre = (low + high) / 2.0f;
    for (int i = 0; i < SidePlaces; ++i) {
        characterPlacementPositions[first + i] = patternPositions[i];
        characterPlacementPositionOfs[first + i] = patternPositions[i] - centre;
    }
}

bool BattleState::IsSupportQueued(const Ref<BattleObject>& card) const
{
    return std::ranges::any_of(waitOrders, [&card](const std::shared_ptr<BattleOrder>& order) {
        return order && order->kind == BattleOrder::Kind::Support && order->source == card;
    });
}

} // namespace VQX::Battle
