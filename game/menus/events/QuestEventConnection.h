#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/Task.h"
#include "game/Prelude.h"
#include "game/core/run/ContactResult.h"
#include "game/data/wire/quests/EventRecords.h"

#include <functional>
#include <map>
#include <optional>

namespace VQX::Menu {
class MenuSceneCtrl;
} // namespace VQX::Menu

// The event screens' calls. Each sends its request, and calls back once at its end: on a failure with false and no
// record, after the contact layer's dialogs and a return to the title unless the player chose to stay.
namespace VQX::Menu::questEventConnection {

template <class T>
using Answer = std::function<void(bool success, std::optional<T> record)>;
using Done = std::function<void(bool success)>;

using EventDetailMap = std::map<std::string, std::optional<responceEventDetail>>;
using RewardMap = std::map<std::string, std::vector<eventReward>>;

Task getEvent(Ref<MenuSceneCtrl> root, Answer<responceEventList> callback);
Task getEventDetail(Ref<MenuSceneCtrl> root, std::string eventId, Answer<responceEventDetail> callback);
// Claims the rewards that the points have reached; the reply is not read.
Task getReward(Ref<MenuSceneCtrl> root, std::string eventId, Done callback);
Task rewardInfo(Ref<MenuSceneCtrl> root, std::string eventId, Answer<std::vector<eventReward>> callback);
Task ranking(Ref<MenuSceneCtrl> root, std::string eventId, Answer<ResponseUserRanking> callback);
// The rewards of the ranking's bands of places.
Task rankingReward(Ref<MenuSceneCtrl> root, std::string eventId, Answer<std::vector<eventRankingReward>> callback);
Task checkAndUpdateURLMaster(Ref<MenuSceneCtrl> root, Done callback);
Task updateItemSack(Ref<MenuSceneCtrl> root, Done callback);

// One event after another, stopping at the first failure.
Task getEventDetailList(Ref<MenuSceneCtrl> root, std::vector<responceEvent> events, Answer<EventDetailMap> callback);
Task rewardInfoList(Ref<MenuSceneCtrl> root, std::vector<responceEvent> events, Answer<RewardMap> callback);

// After the contact layer's dialogs: back to the title unless the player chose to stay.
void error(const Ref<MenuSceneCtrl>& root, const ContactResult& result);

} // namespace VQX::Menu::questEventConnection
