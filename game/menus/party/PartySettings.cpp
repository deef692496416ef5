#include "game/menus/party/PartySettings.h"

#include "engine/base/PerRun.h"
#include "game/data/records/tower/UserTowerSack.h"

namespace VQX::Menu {

int SMenuPartySettings::GetTowerUseCount(const std::string& cardMasterID) const
{
    return towerEventData ? towerEventData->GetUnitUseCountLeft(cardMasterID) : -1;
}

std::optional<SMenuPartySettings>& OpenPartySettings()
{
    static PerRun<std::optional<SMenuPartySettings>> settings;
    return *settings;
}

} // namespace VQX::Menu
