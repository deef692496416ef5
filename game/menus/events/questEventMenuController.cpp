/*
 * Runs the event menu: it loads the events with their details and then moves between sub-screens,
 * one switch at a time. questEventScene does the switching; change is the gate that turns away a
 * request while another switch runs, and a table row tells it what to load and whether that is a
 * page or a window. The controller owns this switcher and the caches of details, rewards and
 * rankings, which the getters read at once and the kousin methods refresh through
 * questEventConnection. The events must be loaded before anything is selected, because the
 * selection is looked up in those caches.
 */
#include "game/menus/events/questEventMenuController.h"

#include "engine/base/Log.h"
#include "engine/base/Outcome.h"
#include "game/core/define/Display.h"
#include "game/core/run/Hosting.h"
#include "game/data/master/MasterLookups.h"
#include "game/data/player/UserData.h"
#include "game/data/records/quest/UserQuestDetailData.h"
#include "game/menus/events/questEvent.h"
#include "game/menus/events/questEventRankingData.h"
#include "game/menus/events/questEventRankingReward.h"
#include "game/menus/events/questEventTop.h"
#include "game/menus/quests/MenuQuestDetailWindow.h"
#include "game/resources/sound/SoundManager.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/scenes/SceneArgs.h"

#include <algorithm>

namespace VQX::Menu {

VQX_COMPONENT(questEventMenuController, "VQX.Menu.questEventMenuController");

namespace {

using name = questEventScene::name;
using ESECommonUI = SoundDefine::ESECommonUI;
using MenuDefine::EMenuType;
namespace Connection = questEventConnection;

constexpr const char* EventBundle = "menu/quest_event/scene-ui-quest_event";
constexpr const char* EventTopBundle = "menu/quest_event/scene-ui-quest_event_top";
constexpr const char* BackgroundUrlId = "EVENT_LIST_BG_BACK";

// Stopping the channel first keeps the sound of a quick open and close from running over the
// previous one.
void PlayWindowSound(ESECommonUI sound)
{
    SoundManager::StopSound(SoundManager::CH_SE);
    SoundManager::PlaySECmnUI(sound, SoundManager::CH_SE);
}

} // namespace

// One row of the switch table.
struct questEventScene::Row {
    name kind = name::Inv;
    std::string sceneName;
    // Empty for the quest detail, which openQuestDetail loads without a bundle name.
    std::string bundleName;
    SceneNodeType screenClass;
    int sortOrder = GameDefine::RENDER_SORT_ORDER_MENU_MAIN;
    // A page replaces what is shown, while a window lies over it and leaves it loaded; LeaveShown
    // and sceneChange both decide by this.
    bool isWindow = false;
    const char* previousScene = nullptr; // recorded for the menu root's return after a quest; none keeps it

    static std::optional<Row> Of(name kind);
};

// Two kinds can load the same scene and differ only in their class, their previous scene or their
// back button. Having no default label lets a compiler warn when a new kind lacks a row; Inv and
// stray values end in nullopt, which change logs and ignores.
std::optional<questEventScene::Row> questEventScene::Row::Of(name kind)
{
    constexpr int Page = GameDefine::RENDER_SORT_ORDER_MENU_MAIN;
    constexpr int Window = GameDefine::RENDER_SORT_ORDER_MENU_SUB_WINDOW_START;
    switch (kind) {
    case name::Quest_Event_Top:
        return Row{kind, "Quest_Event_Top", EventTopBundle, SceneNodeType::Of<questEventTop>(), Page, false, "Menu"};
    case name::Quest_Event:
        return Row{kind, "Quest_Event", EventBundle, SceneNodeType::Of<questEvent>(), Page, false, "Menu"};
    case name::Quest_Event_RankingData:
        return Row{kind, "Quest_Event_RankingData", EventBundle, SceneNodeType::Of<questEventRankingData>(), Window,
                   true};
    case name::Quest_Event_Detail:
        return Row{kind, "Quest_Detail", "", SceneNodeType::Of<MenuQuestDetailWindow>(), Window, true};
    case name::TransitionFromHome_QuestEvent:
        return Row{kind,  "Quest_Event_Top", EventTopBundle, SceneNodeType::Of<questEventTop_FromHome>(), Page, false,
                   "Home"};
    // Loads the same screen as Quest_Event. Only the recorded previous scene and, through the
    // kind, the back button differ.
    case name::TransitionFromHome_Home:
        return Row{kind, "Quest_Event", EventBundle, SceneNodeType::Of<questEvent>(), Page, false, "Home"};
    case name::Floating_RankingReward:
        return Row{kind, "Floating_RankingReward", EventBundle, SceneNodeType::Of<questEventRankingReward>(), Window,
                   true};
    case name::Inv:
        break;
    }
    return std::nullopt;
}

// The pages give the status bar's back button a new meaning; the windows leave it.
void questEventScene::SetBackButton(const Ref<questEventMenuController>& parent, name kind)
{
    const Ref<MenuSceneCtrl> root = parent->Ctrl();
    switch (kind) {
    case name::Quest_Event_Top:
    case name::TransitionFromHome_QuestEvent:
        // The lambda holds its own copy of the root, because it runs long after this function has
        // returned.
        root->SetCallbackPushLeftButton([root] { root->BackMenu(); });
        break;
    case name::Quest_Event:
        // Goes through the controller's sceneChange and so through the gate in change: a press
        // during a running switch has no effect.
        root->SetCallbackPushLeftButton(
            Bind(parent.Get(), &questEventMenuController::sceneChange, name::Quest_Event_Top));
        break;
    case name::TransitionFromHome_Home:
        root->SetCallbackPushLeftButton([root] { root->RequestChangeMenu(EMenuType::Home, false); });
        break;
    default:
        break;
    }
}

Task questEventScene::change(name kind, Ref<questEventMenuController> parent, bool closeSound)
{
    const std::optional<Row> row = Row::Of(kind);
    // Such requests are dropped, not queued. A caller whose switch has to wait for the running one
    // uses sceneChangeAfterCurrent.
    if (kind == nowSceneName || nowSceneChange)
        co_return;
    if (!row) {
        Log::Warning("no sub-screen {} on the event screen", static_cast<int>(kind));
        co_return;
    }
    // Both are set before the first wait, so a request that arrives while this one is suspended
    // already meets the closed gate.
    nowSceneChange = true;
    nowSceneName = kind;
    SetBackButton(parent, kind);
    if (row->previousScene)
        MenuSceneCtrl::Set_PreviousScene(row->previousScene);
    if (kind == name::Quest_Event_Detail)
        co_await openQuestDetail(parent, *row);
    else
        co_await sceneChange(parent, *row, closeSound);
}

Task questEventScene::sceneChange(Ref<questEventMenuController> parent, Row row, bool closeSound)
{
    // LoadAndOpen waits for this flag, so it must be cleared before the load; a true left over
    // from the last switch would end that wait at once.
    sceneChangeComp = false;
    parent->SetRaycastEnable(false, true, true);
    co_await LeaveShown(parent, row.isWindow);
    if (row.isWindow)
        PlayWindowSound(ESECommonUI::OpenWindow);

    // When a window gives way to its page, that page is still loaded underneath and only becomes
    // current again. The flag is set by hand because no new screen starts up to report it. The
    // return from the quest detail passes closeSound as false and stays silent.
    if (nowWindow) {
        nowScene = oldScene;
        sceneChangeComp = true;
        if (closeSound)
            PlayWindowSound(ESECommonUI::CloseWindow);
    } else {
        Outcome<bool> shown;
        co_await LoadAndOpen(parent, row, shown);
        // An unset result counts as a failure too. Touches stay off and nowSceneChange stays true
        // on this path, so no further switch begins while the game returns to the title.
        if (!shown || !*shown) {
            parent->Ctrl()->RequestReturnTitle();
            co_return;
        }
    }
    // Updated only now, since LeaveShown and the branch above need to know whether a window was
    // shown before this switch.
    nowWindow = row.isWindow;
    parent->SetRaycastEnable(true, true, true);
    // Cleared last, because this releases anyone waiting in _sceneChangeAfterCurrent, who must
    // find the other state complete.
    nowSceneChange = false;
}

// A window goes over what is shown; anything else takes its place.
Task questEventScene::LeaveShown(Ref<questEventMenuController> parent, bool forWindow)
{
    // Null on the first switch, when there is nothing to leave.
    const Ref<MenuScene> shown = nowScene;
    if (!shown)
        co_return;
    if (forWindow) {
        // A window over a window keeps the page that lies under both.
        if (!nowWindow)
            oldScene = shown;
    } else {
        // The animation has to end before the unload, which takes away the screen that plays it.
        co_await shown->CloseAnimation();
        co_await parent->UnLoadChildMenu(shown->SceneName(), shown->BundleName());
    }
    co_await GameManager::UnloadUnusedAssets();
}

// Loads the row's sub-screen and plays it in, until it reports the end of its start-up. Sets false when it did not
// load.
Task questEventScene::LoadAndOpen(Ref<questEventMenuController> parent, Row row, Outcome<bool> shown)
{
    Outcome<ContactResult> failure;
    // The new sub-screen takes no touches before the switch has ended.
    const auto adopt = [](questEventMenuController& controller, const std::string&, const std::string&,
                          Ref<MenuScene> screen) {
        controller.Scene().nowScene = screen;
        controller.SetRaycastEnable(false, true, true);
    };
    // The load hands over its screen only through adopt. Clearing nowScene first makes a load that
    // never calls back recognisable, even when it reports no error.
    nowScene = nullptr;
    co_await parent->LoadChildMenu({.assetName = row.sceneName,
                                    .bundleName = row.bundleName,
                                    .addComponentType = row.screenClass,
                                    .sortOrder = row.sortOrder,
                                    .loadedChildMenuCallback = Bind(parent.Get(), adopt)},
                                   failure.Setter());
    if ((failure && failure->IsError()) || !nowScene) {
        shown.Set(false);
        co_return;
    }
    co_await NextFrame();
    // Read again after the frame's wait, as the screen may have gone in the meantime.
    if (const Ref<MenuScene> scene = nowScene)
        co_await scene->OpenAnimation();
    co_await WaitUntil([this] { return sceneChangeComp; });
    shown.Set(true);
}

// The window stays loaded, hidden, until it closes; meanwhile every other switch is dropped.
Task questEventScene::openQuestDetail(Ref<questEventMenuController> parent, Row row)
{
    parent->SetRaycastEnable(false, true, true);
    // The page stays loaded below the window; sceneChange makes it current again from here once
    // the window has closed.
    oldScene = nowScene;
    Outcome<ContactResult> failure;
    // Loaded inactive so that the settings can be filled in before Open shows the window.
    co_await parent->LoadChildMenu<MenuQuestDetailWindow>(
        {.assetName = row.sceneName, .sortOrder = row.sortOrder, .isLoadedNonActive = true}, failure.Setter());
    const Ref<MenuQuestDetailWindow> window = parent->ChildMenu<MenuQuestDetailWindow>();
    if ((failure && failure->IsError()) || !window) {
        parent->Ctrl()->RequestReturnTitle();
        co_return;
    }
    // Makes the window the shown scene, so that the closing switch at the end lets LeaveShown
    // animate it out and unload it.
    nowScene = window;
    co_await NextFrame();
    nowWindow = row.isWindow;
    // Touches return while nowSceneChange is still true: the player has to use the window, yet no
    // other switch may start.
    parent->SetRaycastEnable(true, true, true);

    MenuQuestDetailWindow::Settings settings;
    settings.detailData = std::make_shared<UserQuestDetailData>();
    if (const auto& quest = parent->SelectQuestDetail())
        settings.detailData->SetData(*quest);
    if (const auto& group = parent->SelectQuestGroup())
        settings.directDiffcultText = group->quest_group_name;
    window->Open(std::move(settings));
    PlayWindowSound(ESECommonUI::OpenWindow);
    // Also ends when the window itself has gone, not only when it reports being closed.
    co_await WaitWhile([window] { return window && window->IsOpen(); });

    // Has to be cleared before the call below, which would otherwise be turned away by its own
    // gate. As nowWindow is true, that call unloads the window and brings back oldScene without
    // loading a page.
    nowSceneChange = false;
    co_await change(name::Quest_Event, parent, false);
}

Task questEventMenuController::StartUp(SceneArgs arguments)
{
    GameManager::GetUserData().SetBattleFriendUserID(0);
    co_await MenuScene::StartUp(arguments);
    // Gives the back button a use while the events are still loading; the first page switch
    // replaces it through SetBackButton.
    ctrl->SetCallbackPushLeftButton(Bind(this, &questEventMenuController::LeaveScreen));

    Outcome<bool> loaded;
    co_await LoadEvents(loaded);
    // The leaving is started and not awaited. It waits until the menu root is no longer busy, and
    // the root is busy while it brings this screen in, so awaiting it here would hold up the very
    // thing it waits for.
    if (!loaded.ValueOr(false)) {
        // With the player's choice to stay, the screen has nothing to show: it goes as its back button would.
        if (!ctrl->IsRequestReturnTitle())
            Start(LeaveOnceAtRest());
        co_return;
    }
    co_await ShowBackground();
    const MenuQuestEventCtrlSettings settings = getArg(arguments);
    // Must come before FirstScene, which chooses the page by whether an event could be selected.
    setSelectDatas(settings.eventMasterID, settings.pickupQuestDetailID);
    co_await scene.change(FirstScene(settings), this, true);
    // The reward window lies over the event page, so that page is opened first. If the event was
    // not found and the top page opened instead, the window is left out.
    if (settings.startRegistScene == name::Floating_RankingReward && scene.nowSceneName == name::Quest_Event)
        co_await scene.change(name::Floating_RankingReward, this, true);
}

// The URL master, the events, and every event's detail, in turn.
Task questEventMenuController::LoadEvents(Outcome<bool> loaded)
{
    // Each early return leaves loaded unset, which the caller reads as false. Copies of an Outcome
    // share their result: loaded is passed by value, and the caller still sees what is set here.
    Outcome<bool> step;
    co_await Connection::checkAndUpdateURLMaster(ctrl, step.Setter());
    if (!step.ValueOr(false))
        co_return;

    Outcome<std::optional<questEventConnection::responceEventList>> events;
    co_await Connection::getEvent(ctrl, [events](bool, auto reply) { events.Set(std::move(reply)); });
    // Two layers can be empty: the outer one when the callback delivered nothing, the inner one
    // when the reply held no record.
    if (!events || !*events)
        co_return;
    eventList = (*events)->event_list;
    GameManager::GetUserData().SetNoticeCount_Mission((*events)->user_notice_count->mission);

    Outcome<std::optional<Connection::EventDetailMap>> details;
    co_await Connection::getEventDetailList(ctrl, eventList,
                                            [details](bool, auto map) { details.Set(std::move(map)); });
    if (!details || !*details)
        co_return;
    eventDetailList = std::move(**details);
    loaded.Set(true);
}

Task questEventMenuController::ShowBackground()
{
    const std::string url = GameManager::GetMasterStr_Url(BackgroundUrlId);
    if (!url.empty())
        co_await ctrl->LoadBG_WWW(url);
}

// The start from home wins even with an event selected. Otherwise a known event opens its own
// page, and a missing or unknown one leads to the top page.
questEventScene::name questEventMenuController::FirstScene(const MenuQuestEventCtrlSettings& settings) const
{
    if (settings.startRegistScene == name::TransitionFromHome_QuestEvent)
        return name::TransitionFromHome_QuestEvent;
    return selectEvent ? name::Quest_Event : name::Quest_Event_Top;
}

// The menu root takes no change while it brings this screen in.
Task questEventMenuController::LeaveOnceAtRest()
{
    // The lambda copies ctrl, so the wait does not depend on the controller's own member.
    co_await WaitWhile([root = ctrl] { return root && root->IsBusy(); });
    LeaveScreen();
}

void questEventMenuController::LeaveScreen()
{
    // Without a menu to go back to, the way out is the home menu.
    if (ctrl->HistoryNum() < 1)
        ctrl->RequestChangeMenu(EMenuType::Home, false);
    else
        ctrl->BackMenu();
}

Task questEventMenuController::OnPostClose()
{
    // Keeps the selection in the same settings type that getArg reads, so a later start given
    // these values can select the same event and quest again.
    historyGiveArg = {MenuQuestEventCtrlSettings{
        .eventMasterID = selectEvent ? selectEvent->event_master_id : std::string(),
        .pickupQuestDetailID = selectQuestDetail ? selectQuestDetail->quest_detail_master_id : std::string(),
        .startRegistScene = scene.nowSceneName}};
    co_return;
}

// Returns at once and gives no sign of a dropped request.
void questEventMenuController::sceneChange(questEventScene::name kind)
{
    Start(scene.change(kind, this, true));
}

void questEventMenuController::sceneChangeAfterCurrent(questEventScene::name kind)
{
    Start(_sceneChangeAfterCurrent(kind));
}

Task questEventMenuController::_sceneChangeAfterCurrent(questEventScene::name kind)
{
    // The quest detail keeps this flag set while it is open, so the wait can last until the player
    // closes it. When several callers wait, the first to go on closes the gate again and the
    // others' requests may be dropped by change.
    co_await WaitWhile([this] { return scene.nowSceneChange; });
    // Inv is no sub-screen here but the request to leave the whole event menu.
    if (kind == name::Inv)
        co_await LeaveOnceAtRest();
    else
        co_await scene.change(kind, this, true);
}

// Hands out a copy, so the result stays valid when the list is loaded anew.
std::optional<questEventConnection::responceEvent>
questEventMenuController::findEventData(const std::string& eventId) const
{
    if (eventId.empty())
        return std::nullopt;
    const auto found = std::ranges::find(eventList, eventId, &responceEvent::event_master_id);
    return found != eventList.end() ? std::optional(*found) : std::nullopt;
}

std::optional<questEventConnection::responceEventDetail>
questEventMenuController::findEventDetailData(const std::string& eventId) const
{
    if (eventId.empty() || eventList.empty())
        return std::nullopt;
    const auto found = eventDetailList.find(eventId);
    // The map's values are optional themselves, so an event without a detail looks the same to the
    // caller as an unknown one.
    return found != eventDetailList.end() ? found->second : std::nullopt;
}

// Counts the steps that the points have reached and that lie above the points already received.
// With 100 received, 350 points and steps at 100, 200, 300 and 400, the steps at 200 and 300 count
// and the result is 2. It is also 0 while the detail or the steps have not been read.
int questEventMenuController::nokoriHosyuSuu(const std::string& eventId) const
{
    const auto detail = findEventDetailData(eventId);
    const auto* steps = getReward(eventId);
    if (!detail || !steps)
        return 0;
    const int points = detail->user_event_point_data->event_point;
    const int received = detail->user_event_point_data->recv_event_point;
    return static_cast<int>(std::ranges::count_if(*steps, [points, received](const eventReward& step) {
        return received < step.event_accum_reward_value && step.event_accum_reward_value <= points;
    }));
}

// Points into the cache, so it must not be kept across a refresh: kousinRewardAll clears the whole
// map. Null means that the steps were never read or that the last read failed.
const std::vector<questEventConnection::eventReward>*
questEventMenuController::getReward(const std::string& eventId) const
{
    const auto found = rewardList.find(eventId);
    return found != rewardList.end() && found->second ? &*found->second : nullptr;
}

const questEventConnection::ResponseUserRanking* questEventMenuController::getRanking(const std::string& eventId) const
{
    const auto found = rankingList.find(eventId);
    return found != rankingList.end() ? &found->second : nullptr;
}

void questEventMenuController::kousinEventDetail(const std::string& eventId, Done callback)
{
    Start(_kousinEventDetail(eventId, std::move(callback)));
}

// The id is taken by value because the coroutine goes on after the caller's string may have gone.
// The callback comes after the cache is updated, so it can use the getters straight away.
Task questEventMenuController::_kousinEventDetail(std::string eventId, Done callback)
{
    Outcome<std::optional<responceEventDetail>> detail;
    co_await Connection::getEventDetail(ctrl, eventId, [detail](bool, auto record) { detail.Set(std::move(record)); });
    const bool success = detail && *detail;
    // Filed under the id that the reply carries. A failed read keeps the earlier detail, and the
    // selected detail is a separate copy that does not change here.
    if (success)
        eventDetailList[(*detail)->event_master_id] = **detail;
    callback(success);
}

void questEventMenuController::kousinReward(const std::string& eventId, Done callback)
{
    Start(_kousinReward(eventId, std::move(callback)));
}

Task questEventMenuController::_kousinReward(std::string eventId, Done callback)
{
    Outcome<std::optional<std::vector<eventReward>>> steps;
    co_await Connection::rewardInfo(ctrl, eventId, [steps](bool, auto record) { steps.Set(std::move(record)); });
    // Unlike the detail and the ranking, a failed read overwrites what was there: getReward then
    // returns null, although the event's entry exists.
    rewardList[eventId] = steps.ValueOr(std::nullopt);
    callback(steps && *steps);
}

void questEventMenuController::kousinRewardAll(Done callback)
{
    Start(_kousinRewardAll(std::move(callback)));
}

Task questEventMenuController::_kousinRewardAll(Done callback)
{
    Outcome<std::optional<Connection::RewardMap>> steps;
    co_await Connection::rewardInfoList(ctrl, eventList, [steps](bool, auto map) { steps.Set(std::move(map)); });
    // Cleared even when the read failed, so old steps never mix with new ones; after a failure
    // getReward returns null for every event.
    rewardList.clear();
    const bool success = steps && *steps;
    if (success) {
        for (auto& [id, list] : **steps)
            rewardList[id] = std::move(list);
    }
    callback(success);
}

void questEventMenuController::kousinRanking(const std::string& eventId, Done callback)
{
    Start(_kousinRanking(eventId, std::move(callback)));
}

Task questEventMenuController::_kousinRanking(std::string eventId, Done callback)
{
    Outcome<std::optional<ResponseUserRanking>> ranking;
    co_await Connection::ranking(ctrl, eventId, [ranking](bool, auto record) { ranking.Set(std::move(record)); });
    // A failed read leaves the last ranking in place and is reported only through the callback.
    const bool success = ranking && *ranking;
    if (success)
        rankingList[eventId] = **ranking;
    callback(success);
}

void questEventMenuController::rewardUketori(const std::string& eventId, Done callback)
{
    Start(_rewardUketori(eventId, std::move(callback)));
}

// The claim, the items, the steps and the detail, in turn; the first failure ends the chain.
Task questEventMenuController::_rewardUketori(std::string eventId, Done callback)
{
    Outcome<bool> succeeded;
    // Runs on every way out of the coroutine, so the callback is called once even after an early
    // return. It reports false unless the chain reached its last line.
    const ScopeExit report([callback, succeeded] { callback(succeeded.ValueOr(false)); });
    if (!rewardList.contains(eventId))
        co_return;
    Outcome<bool> step;
    co_await Connection::getReward(ctrl, eventId, step.Setter());
    if (!step.ValueOr(false))
        co_return;
    // The same Outcome serves the next request; without the reset, the claim's true could pass for
    // an answer that never came.
    step.Reset();
    co_await Connection::updateItemSack(ctrl, step.Setter());
    if (!step.ValueOr(false))
        co_return;
    // Steps that cannot be read again stay as they were last read.
    Outcome<std::optional<std::vector<eventReward>>> steps;
    co_await Connection::rewardInfo(ctrl, eventId, [steps](bool, auto record) { steps.Set(std::move(record)); });
    // The claim has already gone through by now, so a false report from here on does not mean that
    // nothing was received.
    if (!steps || !*steps)
        co_return;
    rewardList[eventId] = **steps;

    Outcome<std::optional<responceEventDetail>> detail;
    co_await Connection::getEventDetail(ctrl, eventId, [detail](bool, auto record) { detail.Set(std::move(record)); });
    if (!detail || !*detail)
        co_return;
    eventDetailList[(*detail)->event_master_id] = **detail;
    // The selected detail is a copy, so it is taken again from the cache; otherwise it would still
    // hold the points from before the claim.
    selectEventDetail = findEventDetailData(eventId);
    // Loops over a copy, so an action may add or remove entries in getRewardAct without upsetting
    // the loop. The actions run before the callback, which waits for the end of the scope.
    for (const auto& action : std::vector(getRewardAct))
        action();
    succeeded.Set(true);
}

questEventMenuController::MenuQuestEventCtrlSettings questEventMenuController::getArg(const SceneArgs& arguments)
{
    return ArgOr<MenuQuestEventCtrlSettings>(arguments, 0);
}

// A quest in several groups leaves the last of them selected.
void questEventMenuController::setSelectDatas(const std::string& eventId, const std::string& questDetailId)
{
    // Everything is cleared first, so a lookup that fails halfway cannot leave a quest of the
    // previous event next to the new one.
    selectEvent.reset();
    selectEventDetail.reset();
    selectQuestGroup.reset();
    selectQuestDetail.reset();
    if (eventId.empty())
        return;
    setSelectEvent(eventId);
    if (!selectEvent)
        return;
    setSelectEventDetail(eventId);
    if (!selectEventDetail || questDetailId.empty())
        return;
    for (const ResponseQuestGroupData& group : selectEventDetail->quest_group_list) {
        for (const ResponseQuestDetailData& quest : group.quest_detail_list) {
            if (quest.quest_detail_master_id == questDetailId) {
                // Group and quest are set together and so always belong to each other. An unknown
                // quest id leaves both empty while the event stays selected, and FirstScene still
                // opens the event's page.
                selectQuestGroup = group;
                selectQuestDetail = quest;
            }
        }
    }
}

} // namespace VQX::Menu
