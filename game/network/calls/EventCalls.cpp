/*
 * Describes the calls for events, the tower and raids, each as one `ApiCall` chain whose task the
 * caller has to run. Only the raid data call applies its reply to a store; the others add no reply
 * step and leave the reading to the callback.
 */
#include "game/network/calls/EventCalls.h"

#include "engine/base/Log.h"
#include "game/data/records/raid/UserMultiRaidEvent.h"
#include "game/data/wire/raid/RaidEventRecords.h"
#include "game/network/calls/ApiCall.h"

namespace VQX::GameManager {

using namespace HttpDefine;

Task GetEventQuest(DelegateContactEnd callback)
{
    return ApiCall::Get(OSTREL_API_CMD_GET_EVENT_QUEST).Send(callback);
}

Task GetEventQuestDetail(std::string masterID, DelegateContactEnd callback)
{
    // Shares its endpoint with `GetEventQuest`; the id alone narrows the request, so "12" adds
    // "/12" to the path.
    return ApiCall::Get(OSTREL_API_CMD_GET_EVENT_QUEST).Id(masterID).Send(callback);
}

// Sent as a PUT in spite of its name, since it changes state on the server.
Task GetEventQuestReward(std::string masterID, DelegateContactEnd callback)
{
    return ApiCall::Put(OSTREL_API_CMD_PUT_EVENT_QUEST_REWARD).Id(masterID).Send(callback);
}

// A plain read: the method comes from `ApiCall::Get`, whatever the name of the endpoint constant
// says.
Task GetEventQuestRanking(std::string masterID, DelegateContactEnd callback)
{
    return ApiCall::Get(OSTREL_API_CMD_PUT_EVENT_QUEST_RANKING).Id(masterID).Send(callback);
}

Task GetEventQuestRewardInfo(std::string masterID, DelegateContactEnd callback)
{
    return ApiCall::Get(OSTREL_API_CMD_PUT_EVENT_QUEST_REWARDINFO).Id(masterID).Send(callback);
}

Task GetEventQuestRankingReward(std::string masterID, DelegateContactEnd callback)
{
    return ApiCall::Get(OSTREL_API_CMD_PUT_EVENT_QUEST_RANKING_REWARD).Id(masterID).Send(callback);
}

Task GetTowerQuest(DelegateContactEnd callback)
{
    return ApiCall::Get(OSTREL_API_CMD_GET_TOWER_QUEST).Send(callback);
}

Task GetRaidEventData(std::shared_ptr<UserMultiRaidEvent> outData, DelegateContactEnd callback)
{
    // This wrapper is itself a callback that is always set, so it has to test the caller's, which
    // may be empty. It captures a copy because the task runs after this function has returned.
    const auto logAndCallBack = [callback](const ContactResult& result) {
        Log::Info("{}", result.resultStr);
        if (callback)
            callback(result);
    };
    // `Into` keeps a share of the store, so it stays alive until the reply is applied. The store
    // is already filled when the wrapper passes on a successful result.
    return ApiCall::Get(OSTREL_API_CMD_GET_RAID).Into<ResponseMultiRaidEvent>(outData).Send(logAndCallBack);
}

Task PostRaidEventRelief(RequestRaidRelief request, DelegateContactEnd callback)
{
    return ApiCall::Post(OSTREL_API_CMD_POST_RAID_RELIEF).Body(request).Send(callback);
}

Task PutRaidEventReward(ResponseRecieveRaidQuestReward request, DelegateContactEnd callback)
{
    // `Body` accepts only records derived from `RequestData`, so this type is one that can be
    // sent, in spite of its name.
    return ApiCall::Put(OSTREL_API_CMD_PUT_RAID_REWARD).Body(request).Send(callback);
}

} // namespace VQX::GameManager
