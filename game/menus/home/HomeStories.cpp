/*
 * Sends the server the ID of a home story or a forced story that the player data still holds, then
 * clears it there. The tasks keep no state of their own: the records in the player data are both
 * their input and what they reset.
 */
#include "game/menus/home/HomeStories.h"

#include "game/data/player/UserData.h"
#include "game/data/player/home/UserHomeAdventure.h"
#include "game/network/calls/HomeCalls.h"
#include "game/network/records/menus/StoryRecords.h"

namespace VQX::Menu::HomeStories {

Task _checkHomeAdventureEnd(DelegateContactEnd callback)
{
    UserData& player = GameManager::GetUserData();
    if (!player.PlayHomeAdv)
        co_return;

    RequestHomeAdventure request;
    request.user_home_adventure_ids = {player.PlayHomeAdv->userHomeAdventureId};
    co_await GameManager::PutHomeAdventure(request, std::move(callback));
    // Until the call has ended, the player data still shows the story as unreported.
    GameManager::GetUserData().PlayHomeAdv.reset();
}

Task _checkForcedAdventureEnd(DelegateContactEnd callback)
{
    UserData& player = GameManager::GetUserData();
    if (!player.PlayForcedAdv)
        co_return;

    RequestForcedAdventure request;
    request.adventure_scrpit_master_ids = {player.PlayForcedAdv->adventure_script_master_id};
    co_await GameManager::PutForcedAdventure(request, std::move(callback));
    GameManager::GetUserData().PlayForcedAdv.reset();
    // A forced story has two records, which are dropped together so that neither outlives the
    // other.
    GameManager::GetUserData().PlayForcedAdvData.reset();
}

} // namespace VQX::Menu::HomeStories
