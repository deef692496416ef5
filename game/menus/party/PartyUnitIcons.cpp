#include "game/data/player/cards/UserUnitCardData.h"
#include "game/data/records/tower/UserTowerSack.h"
#include "game/menus/party/PartySettings.h"
#include "game/ui/icons/units/UIUnitIcon2.h"

// The unit icon's tower counts come from the party screen's settings; this half of the icon lies beside them.
namespace VQX {

bool UIUnitIcon2::SetTowerUseCount(const Menu::SMenuPartySettings& settings)
{
    Awake();
    const auto& event = settings.towerEventData;
    const auto floor = unitData && event ? event->GetFloorDataForMasterID(settings.towerFloorMasterID) : nullptr;
    towerUseCount = floor ? floor->UseUnitCount() : -1;
    towerCountLeft = floor ? settings.GetTowerUseCount(unitData->MasterCardID()) : -1;
    ShowUseCount(towerCountLeft);
    return IsTowerView() && IsTowerNotUse();
}

} // namespace VQX
