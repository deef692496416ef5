// The help request, from the lobby's row or from a lost raid's result: whom to call, the request, the cool-down that
// the server sets, and a word that the call has gone out.
#include "engine/base/Json.h"
#include "game/core/run/Hosting.h"
#include "game/menus/raid/MenuMultiRaidMain.h"
#include "game/menus/raid/dialogs/SysCmnMultiRaidReliefWindow.h"
#include "game/network/calls/EventCalls.h"
#include "game/resources/resident/ResidentTexts.h"
#include "game/ui/menu/dialogs/SysCmnDecideDialogWindow.h"

namespace VQX::Menu {
namespace {

using Target = RequestRaidRelief::Target;
using NextTime = UserMultiRaidQuestData::UserRaidQuestData::UserRaidRequestTargetNextTimeData;

constexpr int ReliefFull = 160007;

// The reply's cool-down on the quest: on each entry of that target, or, for a quest that had none, on two new
// entries of which the target's takes it. An unreadable time is no cool-down.
void KeepCoolDown(UserMultiRaidQuestData& quest, const ResponseMultiRaidReliefData& reply)
{
    const auto& next = *reply.raid_request_target_next_time_data;
    const auto target = static_cast<Target>(next.raid_request_target_type);
    const DateTime time = DateTime::ParseOrMin(next.raid_request_next_time);
    auto& raid = quest.MutableRaidQuestUserData();
    // With user data and a time in the reply, only entries already present for that target change.
    // If none matches, the quest stays as it was, because this branch returns without adding any.
    if (quest.HasUserQuestData() && !next.raid_request_next_time.empty()) {
        for (NextTime& entry : raid.requestTargetNextTimeList)
            if (entry.raidRequestTargetType == target)
                entry.raidRequestNextTime = time;
        return;
    }
    if (raid.requestTargetNextTimeList.empty()) {
        // Only an id of 0 is replaced, and only when the entries are first made; an id already set
        // is kept.
        if (raid.userId == 0)
            raid.userId = 1;
        // Both targets start at the minimum time, meaning no cool-down, so a call to friends does
        // not also block the call to all.
        raid.requestTargetNextTimeList = {{Target::All, DateTime::MinValue()}, {Target::Friend, DateTime::MinValue()}};
    }
    // An existing list also comes here when the reply has no time; its first entry for the target
    // then takes the minimum time, which ends the wait. A list without that target is left
    // unchanged.
    const auto found = std::ranges::find(raid.requestTargetNextTimeList, target, &NextTime::raidRequestTargetType);
    if (found != raid.requestTargetNextTimeList.end())
        found->raidRequestNextTime = time;
}

} // namespace

Task MenuMultiRaidMain::CoroutineFuncRaidRelief(std::shared_ptr<UserMultiRaidQuestData> quest, int entryNum,
                                                int entryNumMax, DelegateContactEnd contactEnd,
                                                std::function<void(bool)> selectCallback)
{
    // Each path through the coroutine calls this once, so a caller gets exactly one answer. The
    // contact callback comes before the selection callback, and either may be empty.
    const auto finish = [contactEnd, selectCallback](const ContactResult& result, bool isSent) {
        if (contactEnd)
            contactEnd(result);
        if (selectCallback)
            selectCallback(isSent);
    };
    const Outcome<int> chosen;
    co_await GameManager::CreateMultiRaidReliefWindow(
        {.endCallback = chosen.Setter(), .entryNum = entryNum, .entryNumMax = entryNumMax, .raidQuestData = quest});
    // The window answers with the target's number, cast to Target below; -1 stands for a window
    // closed without a choice.
    const int target = chosen.ValueOr(-1);
    if (target < 0 || !quest) {
        // Giving up is no error: the result is a default one, and only the false says that no call
        // went out.
        finish(ContactResult{}, false);
        co_return;
    }
    RequestRaidRelief request;
    request.user_raid_quest_id = quest->UserQuestID();
    request.raid_request_target_type = static_cast<Target>(target);
    const Outcome<ContactResult> sent;
    co_await GameManager::PostRaidEventRelief(request, sent.Setter());
    const ContactResult result = sent.ValueOr({});
    if (result.IsError()) {
        // The server has just refused because the raid is full, so the local count is raised to
        // match: 3 of 4 becomes 4 of 4 without fetching the quest again. The caller still receives
        // the error.
        if (result.uniqueErrorCode == ReliefFull) {
            auto& raid = quest->MutableRaidQuestUserData();
            raid.raidParticipantNum = raid.raidParticipantMax;
        }
        finish(result, false);
        co_return;
    }
    // A reply that can't be parsed costs only the cool-down. The request itself succeeded, so the
    // message and the positive answer follow all the same.
    if (const auto reply = Json::Parse<ResponseMultiRaidReliefData>(result.resultStr))
        KeepCoolDown(*quest, *reply);
    co_await GameManager::CreateDecideWindow(
        {.title = GameManager::GetResidentText("MULTIRAID_DLG_CONF_TITLE"),
         .text = GameManager::GetResidentText("MULTIRAID_DLG_RELIFE_REQUEST_DONE")});
    // Comes after the message window has been awaited, so whatever the caller does next does not
    // compete with it.
    finish(result, true);
}

// Starts the coroutine and hands back its handle, while the outcome travels through the two
// callbacks. Everything is passed by value, since the coroutine runs on after this call has
// returned.
TaskHandle MenuMultiRaidMain::ConnectRaidFelief(std::shared_ptr<UserMultiRaidQuestData> quest, int entryNum,
                                                int entryNumMax, DelegateContactEnd contactEnd,
                                                std::function<void(bool)> selectCallback)
{
    return GameManager::StartTask(CoroutineFuncRaidRelief(std::move(quest), entryNum, entryNumMax,
                                                          std::move(contactEnd), std::move(selectCallback)));
}

} // namespace VQX::Menu
