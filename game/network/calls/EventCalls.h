#pragma once

#include "engine/scene/Task.h"
#include "game/core/run/ContactResult.h"
#include "game/data/wire/raid/RaidQuestRecords.h"
#include "game/data/wire/raid/RaidRewardRecords.h"

namespace VQX {
class UserMultiRaidEvent;
} // namespace VQX

// The point events, the tower and the raid lobby. The caller reads the reply, unless it gives a store.
namespace VQX::GameManager {

Task GetEventQuest(DelegateContactEnd callback = {});
Task GetEventQuestDetail(std::string masterID, DelegateContactEnd callback = {});
// Claims the rewards that the player's points have earned.
Task GetEventQuestReward(std::string masterID, DelegateContactEnd callback = {});
Task GetEventQuestRanking(std::string masterID, DelegateContactEnd callback = {});
Task GetEventQuestRewardInfo(std::string masterID, DelegateContactEnd callback = {});
Task GetEventQuestRankingReward(std::string masterID, DelegateContactEnd callback = {});

Task GetTowerQuest(DelegateContactEnd callback = {});

// Without a store it sends nothing and never calls back.
Task GetRaidEventData(std::shared_ptr<UserMultiRaidEvent> outData, DelegateContactEnd callback = {});
Task PostRaidEventRelief(RequestRaidRelief request, DelegateContactEnd callback = {});
Task PutRaidEventReward(ResponseRecieveRaidQuestReward request, DelegateContactEnd callback = {});

} // namespace VQX::GameManager
