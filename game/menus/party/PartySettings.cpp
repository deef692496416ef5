/*
 * Holds the one settings record that the party screen shares with its callers, resets it, and
 * passes a new one to the menu controller as the start argument of a menu change.
 */
#include "game/menus/party/PartySettings.h"

#include "engine/base/PerRun.h"
#include "game/data/records/tower/UserTowerSack.h"
#include "game/ui/menu/MenuSceneCtrl.h"

namespace VQX::Menu {

bool IsPreparingSortie()
{
    const std::optional<SMenuPartySettings>& party = OpenPartySettings();
    // Both a closed party screen, which has no settings, and the Default mode give false.
    return party && party->mode != EMenuPartyMode::Default;
}

SMenuPartySettings SMenuPartySettings::Initial()
{
    SMenuPartySettings settings;
    settings.Init();
    return settings;
}

void SMenuPartySettings::Init()
{
    mode = EMenuPartyMode::Default;
    PvEEventMasterID = "";
    boostEffectMasterID = "";
    UserPvEOpponentID = 0;
    nestInvasionData.reset();
    towerEventData.reset();
    multiRaidData.reset();
    towerFloorMasterID.clear();
    multiRaidSelDivisionId.clear();
    multiRaidSelCategory = EMultiRaidCategory::None;
    friendData.reset();
    ovraBonusData = {};
    effectOvra.clear();
    ovraBonusInfo.reset();
}

int SMenuPartySettings::GetTowerUseCount(const std::string& cardMasterID) const
{
    // The tower event alone decides; the mode is not looked at.
    return towerEventData ? towerEventData->GetUnitUseCountLeft(cardMasterID) : -1;
}

void MenuSceneCtrl::RequestChangeMenu_Party(const SMenuPartySettings& settings)
{
    // While the party menu is already the current one the request is dropped, and its settings
    // with it.
    if (menuType != MenuDefine::EMenuType::Party)
        AcceptChange({MenuDefine::EMenuType::Party, true, {settings}});
}

std::optional<SMenuPartySettings>& OpenPartySettings()
{
    // Returned by reference, so a caller can fill or empty the shared record in place.
    static PerRun<std::optional<SMenuPartySettings>> settings;
    return *settings;
}

} // namespace VQX::Menu
