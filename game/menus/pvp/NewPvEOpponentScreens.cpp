/*
 * Turns a challenge on the opponent's detail into a request to the parent controller for the party
 * screen, and registers the three opponent screens as components.
 */
#include "game/menus/pvp/NewPvEOpponentScreens.h"

#include "game/data/player/party/UserPartyData.h"
#include "game/data/records/league/UserPartyPvESack.h"
#include "game/menus/pvp/NewPvEMenuController.h"

namespace VQX::Menu {

VQX_COMPONENT(NewPvEEnemyPlayer, "VQX.Menu.NewPvEEnemyPlayer");
VQX_COMPONENT(NewPvESupport, "VQX.Menu.NewPvESupport");
VQX_COMPONENT(NewPvETairetu, "VQX.Menu.NewPvETairetu");

void NewPvEEnemyPlayer::OnChallenge()
{
    BlockInput(true);
    NewPvEMenuController::SMovePartySettings settings;
    settings.Clear();
    settings.userPvEOpponentID = pveParty->PvE_OpponentID();
    settings.userPvETargetID = pveParty->PvE_EnemyTargetNo();
    // The power is worked out at the push, from the party as it stands then.
    settings.userPvEOpponentPower = pveParty->PartyData()->CalcCombatPower();
    ParentNode().As<NewPvEMenuController>()->RequestMovePartyMenu(settings);
}

} // namespace VQX::Menu
