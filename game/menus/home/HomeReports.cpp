/*
 * Sends the server what the home screen has to report about finished stories and the review
 * prompt. Each story task leaves at once if the player data holds no such story; otherwise it
 * sends the ID, waits for the call to end and clears the record.
 */
#include "game/menus/home/HomeReports.h"

#include "game/data/player/UserData.h"
#include "game/data/player/home/UserHomeAdventure.h"
#include "game/data/wire/menus/StoryRecords.h"
#include "game/network/calls/HomeCalls.h"
#include "game/ui/menu/dialogs/SysCmnSelectDialogWindow.h"

namespace VQX::Menu::HomeReports {

Task _checkHomeAdventureEnd(DelegateContactEnd callback)
{
    UserData& player = GameManager::GetUserData();
    if (!player.PlayHomeAdv)
        co_return;

    RequestHomeAdventure request;
    request.user_home_adventure_ids = {player.PlayHomeAdv->userHomeAdventureId};
    co_await GameManager::PutHomeAdventure(request, std::move(callback));
    // Fetched again after the wait, so that the reset does not lean on a reference taken before
    // the suspension.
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
    // MenuHome::StartForcedStory starts a story whenever this is set, so leaving it would play the
    // same one again.
    GameManager::GetUserData().PlayForcedAdvData.reset();
}

Task AskForReview(DelegateContactEnd callback)
{
    // The reply is needed twice, by the caller and by the test below, so it is caught here first.
    const Outcome<ContactResult> result;
    co_await GameManager::ReviewInduction(static_cast<int>(ReviewInduction::Done), result.Setter());
    callback(*result);
    if (result->IsSuccess())
        co_await GameManager::CreateAppReview();
}

} // namespace VQX::Menu::HomeReports
