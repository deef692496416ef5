#include "game/menus/party/PartySettings.h"

#include "engine/base/PerRun.h"
#include "game/data/records/tower/UserTowerSack.h"
#include "game/ui/menu/MenuHooks.h"
#include "game/ui/menu/MenuSceneCtrl.h"

namespace VQX::Menu {
namespace {

bool IsPreparingSortie()
{
    const std::optional<SMenuPartySettings>& party = OpenPartySettings();
    return party && party->mode != EMenuPartyMode::Default;
}

[[maybe_unused]] const bool answersJumpMenu = (InstalledMenuHooks().isPreparingSortie = IsPreparingSortie, true);

} // namespace

int SMenuPartySettings::GetTowerUseCount(const std::string& cardMasterID) const
{
    return towerEventData ? towerEventData->GetUnitUseCountLeft(cardMasterID) : -1;
}

void MenuSceneCtrl::RequestChangeMenu_Party(const SMenuPartySettings& settings)
{
    if (menuType != MenuDefine::EMenuType::Party)
        AcceptChange({MenuDefine::EMenuType::Party, true, {settings}});
}

std::optional<SMenuPartySettings>& OpenPartySettings()
{
    static PerRun<std::optional<SMenuPartySettings>> settings;
    return *settings;
}

} // namespace VQX::Menu
