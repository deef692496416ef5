/*
 * Wraps the event requests of GameManager in tasks that answer through a callback. Each single
 * call waits for its contact result, then goes through resultProcess when the reply carries a
 * record, or through Succeeded when only the outcome matters. Both run `error` before the
 * callback, so a caller that hears false can already see whether a return to the title was
 * requested. The two list tasks are built on the single calls and gather their records into a map
 * by event id. Callbacks are called without a test, so they must hold a function.
 */
#include "game/menus/events/QuestEventConnection.h"

#include "engine/base/Json.h"
#include "engine/base/Outcome.h"
#include "game/network/calls/EventCalls.h"
#include "game/network/calls/StoreCalls.h"
#include "game/ui/menu/MenuSceneCtrl.h"

namespace VQX::Menu::questEventConnection {
namespace {

// The reply step: a success is read into its record; a failure runs the error routine.
template <class Reply>
std::optional<Reply> resultProcess(const Ref<MenuSceneCtrl>& root, const ContactResult& result)
{
    if (result.IsError()) {
        error(root, result);
        return std::nullopt;
    }
    Reply reply;
    Json::Read(result.resultStr, reply);
    return reply;
}

bool Succeeded(const Ref<MenuSceneCtrl>& root, const Outcome<ContactResult>& result)
{
    // An outcome that was never set is judged as a default ContactResult.
    const ContactResult contact = result.ValueOr({});
    if (contact.IsError())
        error(root, contact);
    // The error routine follows IsError but the answer follows IsSuccess, so a contact that is
    // neither answers false without running the routine.
    return contact.IsSuccess();
}

} // namespace

void error(const Ref<MenuSceneCtrl>& root, const ContactResult& result)
{
    // An empty `root` makes this a no-op, and the caller's callback still hears of the failure.
    if (result.errorAction != GameDefine::VQXErrorAction::Stay && root)
        root->RequestReturnTitle();
}

Task getEvent(Ref<MenuSceneCtrl> root, Answer<responceEventList> callback)
{
    Outcome<ContactResult> result;
    co_await GameManager::GetEventQuest(result.Setter());
    const auto reply = resultProcess<responceEventList>(root, result.ValueOr({}));
    callback(reply.has_value(), reply);
}

Task getEventDetail(Ref<MenuSceneCtrl> root, std::string eventId, Answer<responceEventDetail> callback)
{
    Outcome<ContactResult> result;
    co_await GameManager::GetEventQuestDetail(eventId, result.Setter());
    const auto reply = resultProcess<responceEventDetailList>(root, result.ValueOr({}));
    // The reply is a wrapper around the record; callers get only the inner part. The wrapper is
    // opened only after a success, since `reply` is empty otherwise.
    callback(reply.has_value(), reply ? std::optional(*reply->event_detail) : std::nullopt);
}

Task getReward(Ref<MenuSceneCtrl> root, std::string eventId, Done callback)
{
    Outcome<ContactResult> result;
    co_await GameManager::GetEventQuestReward(eventId, result.Setter());
    callback(Succeeded(root, result));
}

Task rewardInfo(Ref<MenuSceneCtrl> root, std::string eventId, Answer<std::vector<eventReward>> callback)
{
    Outcome<ContactResult> result;
    co_await GameManager::GetEventQuestRewardInfo(eventId, result.Setter());
    const auto reply = resultProcess<eventRewardList>(root, result.ValueOr({}));
    callback(reply.has_value(), reply ? std::optional(reply->event_accum_reward_list) : std::nullopt);
}

Task ranking(Ref<MenuSceneCtrl> root, std::string eventId, Answer<ResponseUserRanking> callback)
{
    Outcome<ContactResult> result;
    co_await GameManager::GetEventQuestRanking(eventId, result.Setter());
    const auto reply = resultProcess<rankingList>(root, result.ValueOr({}));
    callback(reply.has_value(), reply ? std::optional(*reply->event_ranking_list) : std::nullopt);
}

Task rankingReward(Ref<MenuSceneCtrl> root, std::string eventId, Answer<std::vector<eventRankingReward>> callback)
{
    Outcome<ContactResult> result;
    co_await GameManager::GetEventQuestRankingReward(eventId, result.Setter());
    const auto reply = resultProcess<eventRankingRewardList>(root, result.ValueOr({}));
    callback(reply.has_value(), reply ? std::optional(reply->event_ranking_reward_list) : std::nullopt);
}

// Only what has changed is asked for; nothing is when the URL master is up to date.
Task checkAndUpdateURLMaster(Ref<MenuSceneCtrl> root, Done callback)
{
    Outcome<ContactResult> result;
    co_await GameManager::UpdateURLMasterDataWithNeedUpdateCheck(false, result.Setter());
    callback(Succeeded(root, result));
}

Task updateItemSack(Ref<MenuSceneCtrl> root, Done callback)
{
    Outcome<ContactResult> result;
    co_await GameManager::UpdateItemSack(result.Setter());
    callback(Succeeded(root, result));
}

// The events are held by value, so the loop's references stay valid while the task is suspended.
// An empty list sends nothing and answers true with an empty map.
Task getEventDetailList(Ref<MenuSceneCtrl> root, std::vector<responceEvent> events, Answer<EventDetailMap> callback)
{
    EventDetailMap details;
    for (const responceEvent& event : events) {
        // Fresh outcomes for each event keep an earlier event's result from being taken for this
        // one's. The callback's copies share their state with these, which is how the values get
        // back here.
        Outcome<bool> succeeded;
        Outcome<std::optional<responceEventDetail>> detail;
        co_await getEventDetail(root, event.event_master_id,
                                [succeeded, detail](bool success, std::optional<responceEventDetail> record) {
                                    succeeded.Set(success);
                                    detail.Set(std::move(record));
                                });
        // The entry is stored before the success test, but a failure drops the whole map: if the
        // second of three events fails, the first one's detail is not delivered and the third is
        // not requested.
        details[event.event_master_id] = detail.ValueOr(std::nullopt);
        if (!succeeded.ValueOr(false)) {
            callback(false, std::nullopt);
            co_return;
        }
    }
    callback(true, std::move(details));
}

Task rewardInfoList(Ref<MenuSceneCtrl> root, std::vector<responceEvent> events, Answer<RewardMap> callback)
{
    RewardMap rewards;
    for (const responceEvent& event : events) {
        Outcome<std::vector<eventReward>> steps;
        co_await rewardInfo(root, event.event_master_id,
                            [steps](bool success, std::optional<std::vector<eventReward>> record) {
                                // `steps` is set only on success, so an unset outcome is the sign
                                // of failure below. An event with an empty reward list still sets
                                // it and does not stop the loop.
                                if (success)
                                    steps.Set(std::move(*record));
                            });
        if (!steps) {
            callback(false, std::nullopt);
            co_return;
        }
        rewards[event.event_master_id] = *steps;
    }
    callback(true, std::move(rewards));
}

} // namespace VQX::Menu::questEventConnection
