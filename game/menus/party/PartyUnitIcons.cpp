/*
 * Joins the floor's cost per use with the unit's uses left, and gives a default record when there
 * is no tower event or the event does not know the floor.
 */
#include "game/menus/party/PartyUnitIcons.h"

#include "game/data/records/tower/UserTowerSack.h"
#include "game/menus/party/PartySettings.h"

namespace VQX::Menu {

IconTowerUses TowerUsesOnPartyFloor(const SMenuPartySettings& settings, const std::string& cardMasterID)
{
    const auto& event = settings.towerEventData;
    const auto floor = event ? event->GetFloorDataForMasterID(settings.towerFloorMasterID) : nullptr;
    if (!floor)
        return {};
    return {.useCount = floor->UseUnitCount(), .countLeft = settings.GetTowerUseCount(cardMasterID)};
}

} // namespace VQX::Menu
