// The lobby's calls to the game server. Each fills its store on success and hands the result to its caller, who
// decides what an error means.
#include "engine/base/Log.h"
#include "game/data/player/party/UserPartyData.h"
#include "game/menus/raid/MenuMultiRaidMain.h"
#include "game/network/calls/ApiCall.h"
#include "game/network/calls/EventCalls.h"

namespace VQX::Menu {
namespace {

using namespace HttpDefine;

// Logs the reply under a heading, as each of the lobby's calls does.
std::function<void(const std::string&)> LogReply(std::string heading)
{
    // The closure owns its heading, because the returned function runs when a reply arrives, long
    // after LogReply has returned.
    return [heading = std::move(heading)](const std::string& reply) { Log::Info("{}{}", heading, reply); };
}

} // namespace

Task MenuMultiRaidMain::ConnectUpdateRaidData(DelegateContactEnd callback)
{
    return GameManager::GetRaidEventData(raidData, std::move(callback));
}

Task MenuMultiRaidMain::ConnectGetQuestRankingData(DelegateContactEnd callback)
{
    // The frame wait comes before the event id is read, so the request names the event that is
    // current after the wait, not the one current at the call.
    co_await NextFrame();
    // Without a current event the id stays empty and the request still goes out. The event calls
    // further down have no such fallback and need a current event.
    const std::string eventId = raidData->CurrentEventData() ? raidData->CurrentEventData()->RaidEventMasterId() : "";
    co_await ApiCall::Get(OSTREL_API_CMD_GET_RAID_RANKING)
        .Id(eventId)
        .OnText(LogReply("* ranking:"))
        .OnReply<ResponseMultiRaidRanking>(
            Bind(this, [](MenuMultiRaidMain& lobby,
                          const ResponseMultiRaidRanking& reply) { lobby.rankingData.SetData(reply); }))
        .Send(std::move(callback));
}

// The claim names each quest by its host and its fight; it is made whole before it is sent.
ResponseRecieveRaidQuestReward
MenuMultiRaidMainClaim(const RecordList<UserMultiRaidQuestData>& quests,
                       std::vector<ResponseRecieveRaidQuestReward::RecieveRaidQuestRewardData>& scratch)
{
    // Both callers pass the same tmpReqRewardList, so the quests of an earlier claim would be sent
    // again if the list were not emptied first.
    scratch.clear();
    // Each entry is dereferenced as it stands, so the list must hold no null quests. An empty list
    // gives a claim without entries.
    for (const auto& quest : quests)
        scratch.push_back({.relief_user_id = quest->RaidQuestUserData().userId,
                           .user_raid_quest_id = quest->RaidQuestUserData().userRaidQuestId});
    ResponseRecieveRaidQuestReward claim;
    claim.raid_reward_receive_list = scratch;
    return claim;
}

// Not a coroutine: the claim is built during this call, not when the returned task is awaited, so
// tmpReqRewardList is read before another call can refill it.
Task MenuMultiRaidMain::ConnectRaidReward(RecordList<UserMultiRaidQuestData> quests, DelegateContactEnd callback)
{
    return GameManager::PutRaidEventReward(MenuMultiRaidMainClaim(quests, tmpReqRewardList), std::move(callback));
}

// Sends the same claim body as ConnectRaidReward, but to the mylist command, and the reply goes
// into the caller's outList instead of a member of the lobby.
Task MenuMultiRaidMain::ConnectGetQuestRewardMyList(RecordList<UserMultiRaidQuestData> quests,
                                                    std::shared_ptr<UserMultiRaidQuestRewardMyList> outList,
                                                    DelegateContactEnd callback)
{
    return ApiCall::Post(OSTREL_API_CMD_POST_RAID_QUEST_REWARD_MYLIST)
        .Body(MenuMultiRaidMainClaim(quests, tmpReqRewardList))
        .OnText(LogReply("* reward mylist:"))
        .Into<ResponseMultiRaidQuestRewardMyList>(std::move(outList))
        .Send(std::move(callback));
}

Task MenuMultiRaidMain::ConnectGetQuestDetailData(std::shared_ptr<UserMultiRaidQuestDetailData> outDetail,
                                                  RequestMultiRaidQuestDetail request, DelegateContactEnd callback)
{
    // The category is fixed here and captured by value, because the player may have moved to
    // another tab by the time the reply arrives. Reading nowTab in the handler could file the
    // detail under the wrong category.
    const EMultiRaidCategory category = static_cast<EMultiRaidCategory>(nowTab);
    // The handler holds its own share of outDetail, which keeps the target alive until the reply,
    // and dereferences it without a test; the Needs condition is where a null target is declared
    // unacceptable.
    return ApiCall::Post(OSTREL_API_CMD_POST_RAID_DETAIL)
        .Body(std::move(request))
        .OnText(LogReply("* str:"))
        .Needs(outDetail != nullptr)
        .OnReply<ResponseMultiRaidQuestDetail>(
            [outDetail, category](const ResponseMultiRaidQuestDetail& reply) { outDetail->SetData(reply, category); })
        .Send(std::move(callback));
}

// Keeps nothing from the reply. UseKey, which calls it after the player's confirmation, marks the
// quest and lowers the item count itself once the result is free of errors.
Task MenuMultiRaidMain::ContactQuestItemUse(std::string questMasterId, DelegateContactEnd callback)
{
    RequestMultiRaidQuestItemUse request;
    // Needs a current event, since the pointer is dereferenced at once.
    request.raid_event_master_id = raidData->CurrentEventData()->RaidEventMasterId();
    request.raid_quest_master_id = std::move(questMasterId);
    return ApiCall::Post(OSTREL_API_CMD_POST_RAID_ITEM_USE)
        .Body(std::move(request))
        .OnText(LogReply("* useItem:"))
        .Send(std::move(callback));
}

// Reads the event id during the call, so a current event must exist by then. The reply replaces
// nothing but the lobby's eventRewardData, through the bound handler.
Task MenuMultiRaidMain::ContactEventRewardLIst(DelegateContactEnd callback)
{
    return ApiCall::Get(OSTREL_API_CMD_GET_RAID_EVENT_POINT_REWARD)
        .Id(raidData->CurrentEventData()->RaidEventMasterId())
        .OnText(LogReply("* eventReward:"))
        .OnReply<ResponseMultiRaidEventReward>(
            Bind(this, [](MenuMultiRaidMain& lobby,
                          const ResponseMultiRaidEventReward& reply) { lobby.eventRewardData.SetData(reply); }))
        .Send(std::move(callback));
}

// Names only the event, with no list of rewards. No reply handler is attached, so the caller
// learns the outcome from the callback alone, and eventRewardData stays as it was until
// ContactEventRewardLIst runs again.
Task MenuMultiRaidMain::ContactEventRewardGet(DelegateContactEnd callback)
{
    RequestMultiRaidEventReward request;
    request.raid_event_master_id = raidData->CurrentEventData()->RaidEventMasterId();
    return ApiCall::Put(OSTREL_API_CMD_PUT_RAID_EVENT_POINT_REWARD).Body(std::move(request)).Send(std::move(callback));
}

// The party goes into the caller's object, not into the lobby. The handler captures the shared
// pointer by value, so the object outlives the caller's own reference while the request is under
// way.
Task MenuMultiRaidMain::ContactGetEventUserPartyInfo(RequestMultiRaidEventPartyData request,
                                                     std::shared_ptr<UserPartyData> outParty,
                                                     DelegateContactEnd callback)
{
    return ApiCall::Post(OSTREL_API_CMD_POST_RAID_EVENT_PARTY_DATA)
        .Body(std::move(request))
        .OnText(LogReply("* ev_party:"))
        .Needs(outParty != nullptr)
        .OnReply<ResponseMultiRaidEventRankingPartyData>(
            [outParty](const ResponseMultiRaidEventRankingPartyData& reply) {
                // Two pointers are followed here, the detail record and its battle data, so the
                // handler counts on a successful reply carrying both.
                outParty->SetData_Deep(*reply.raid_event_ranking_party_detail_data->user_battle_data);
            })
        .Send(std::move(callback));
}

// The quest ranking's counterpart to ContactGetEventUserPartyInfo, with the same rules for
// outParty. Command, request and reply types differ, so a change to how one fills the party
// usually belongs in both.
Task MenuMultiRaidMain::ContactGetQuestUserPartyInfo(RequestMultiRaidQuestPartyData request,
                                                     std::shared_ptr<UserPartyData> outParty,
                                                     DelegateContactEnd callback)
{
    return ApiCall::Post(OSTREL_API_CMD_POST_RAID_QUEST_PARTY_DATA)
        .Body(std::move(request))
        .OnText(LogReply("* qu_party:"))
        .Needs(outParty != nullptr)
        .OnReply<ResponseMultiRaidQuestRankingPartyData>(
            [outParty](const ResponseMultiRaidQuestRankingPartyData& reply) {
                // As with the event's party, the detail record and its battle data must both be
                // present in the reply.
                outParty->SetData_Deep(*reply.raid_quest_ranking_party_detail_data->user_battle_data);
            })
        .Send(std::move(callback));
}

} // namespace VQX::Menu
