// The lobby's receipts: the rewards of finished raids, and the event's point rewards.
#include "game/core/define/Display.h"
#include "game/core/define/Limits.h"
#include "game/data/player/UserData.h"
#include "game/menus/raid/MenuMultiRaidMain.h"
#include "game/menus/raid/windows/MenuMultiRaidDetailWindow.h"
#include "game/menus/raid/windows/MenuMultiRaidRankingWindow.h"
#include "game/menus/raid/windows/MultiRaidEventReward.h"
#include "game/menus/raid/windows/MultiRaidLobbyWindow.h"
#include "game/menus/raid/windows/SysMultiRaidResultWindow.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/menu/dialogs/SysCmnDecideDialogWindow.h"
#include "game/ui/toolkit/text/TextController.h"

namespace VQX::Menu {
namespace {

using GameDefine::VQXErrorAction;
using Step = MenuSceneCtrl::EStep;

constexpr const char* ResultScene = "MultiRaidResult";
constexpr const char* ResultBundle = "menu/multiraid/scene-ui-raid-result";
constexpr const char* EventRewardScene = "Floating_MultiRaidReward";
constexpr const char* EventRewardBundle = "menu/multiraid/scene-ui-event_reward";
constexpr const char* DetailScene = "MultiRaidDetail";
constexpr const char* RankingScene = "MultiRaidRanking";
constexpr const char* RankingBundle = "menu/multiraid/scene-ui-raid-ranking";
constexpr const char* DetailBundle = "menu/multiraid/scene-ui-raid-detail";

} // namespace

// Loads a window's scene as a child menu at system-window sort order, inactive, so nothing shows
// until its caller opens it. The returned handle gives no window back: callers await it and then
// ask ChildMenu of the same type, which is empty when the load failed.
template <std::derived_from<MenuScene> Window>
TaskHandle MenuMultiRaidMain::LoadLobbyWindow(const char* scene, const char* bundle)
{
    return LoadChildMenu<Window>({.assetName = scene,
                                  .bundleName = bundle,
                                  .sortOrder = GameDefine::RENDER_SORT_ORDER_SYSTEM_WINDOW,
                                  .isLoadedNonActive = true});
}

// Loads the result window on the first call and keeps it in resultWindow. A later call costs one
// frame and changes nothing, which is why the single-fight path can call it and then reach it
// again through ShowRewardList. The member is still empty afterwards if loading failed, so callers
// test it.
Task MenuMultiRaidMain::CreateResultWindow()
{
    co_await NextFrame();
    if (resultWindow)
        co_return;
    co_await LoadLobbyWindow<SysMultiRaidResultWindow>(ResultScene, ResultBundle);
    resultWindow = ChildMenu<SysMultiRaidResultWindow>();
    if (!resultWindow)
        LeaveForMissingWindow();
}

// Acts on two error actions only: the title is requested at once, while going home is left as a
// flag in goHome. Any other action keeps the player in the lobby.
void MenuMultiRaidMain::LeaveOnError(const ContactResult& result)
{
    if (result.errorAction == VQXErrorAction::ReturnTitle)
        RequestReturnTitle();
    else if (result.errorAction == VQXErrorAction::ReturnHome)
        goHome = true;
}

// Gives input back before acting on the error, so a coroutine that turned it off can end as soon
// as this returns true. A result without error changes nothing, and the caller carries on with
// input still off.
bool MenuMultiRaidMain::StopOnError(const ContactResult& result)
{
    if (!result.IsError())
        return false;
    SetLobbyInput(true);
    LeaveOnError(result);
    return true;
}

// The lobby's windows are loaded once and kept; one that does not load takes the game back to the title.
void MenuMultiRaidMain::LeaveForMissingWindow()
{
    SetLobbyInput(true);
    RequestReturnTitle();
}

// Common ending of the detail and ranking windows. It polls once a frame and also ends when the
// reference is empty; only then do the step and the lobby's input return.
Task MenuMultiRaidMain::WaitForWindowClosed(Ref<MultiRaidLobbyWindow> window)
{
    while (window && window->IsOpen())
        co_await NextFrame();
    ctrl->SetStep(Step::RequestWait);
    SetLobbyInput(true);
}

// Loads the window before the fetch, unlike the total path, which loads it only once the rewards
// have arrived. Input turned off here comes back through an error, a missing window or the
// player's answer.
Task MenuMultiRaidMain::CoroutineSingleResultWindow(std::shared_ptr<UserMultiRaidQuestData> quest)
{
    SetLobbyInput(false);
    ctrl->SetStep(Step::Dialog_Open);
    co_await CreateResultWindow();
    if (resultWindow)
        co_await ShowRewardList(false, {quest});
}

Task MenuMultiRaidMain::CoroutineTotalResultWindow(RecordList<UserMultiRaidQuestData> quests)
{
    SetLobbyInput(false);
    ctrl->SetStep(Step::Dialog_Open);
    co_await ShowRewardList(true, std::move(quests));
}

// What the fights give the player, in the result window, which asks whether to receive it.
Task MenuMultiRaidMain::ShowRewardList(bool isTotal, RecordList<UserMultiRaidQuestData> quests)
{
    const auto list = std::make_shared<UserMultiRaidQuestRewardMyList>();
    const Outcome<ContactResult> fetched;
    co_await ConnectGetQuestRewardMyList(quests, list, fetched.Setter());
    if (const ContactResult result = fetched.ValueOr({}); result.IsError()) {
        // Both callers set Dialog_Open before the fetch, so a failure has to undo the step here;
        // StopOnError restores input only.
        ctrl->SetStep(Step::RequestWait);
        StopOnError(result);
        co_return;
    }
    co_await CreateResultWindow();
    if (!resultWindow)
        co_return;
    SysMultiRaidResultWindow::Settings settings;
    settings.Clear();
    settings.resutlType =
        isTotal ? SysMultiRaidResultWindow::ResultType::Total : SysMultiRaidResultWindow::ResultType::Single;
    settings.myListData = list;
    // This coroutine ends right after Open and does not wait for an answer. The callback therefore
    // holds its own copy of the quests and a share of the reward list, and OnResultAnswer takes
    // over the step and the input.
    settings.endCallBack = Bind(this, [quests, list](MenuMultiRaidMain& lobby, bool isCancel) {
        lobby.OnResultAnswer(isCancel, quests, list);
    });
    resultWindow->Open(std::move(settings));
}

// The step is released for either answer. Input returns at once on a cancel, but stays off through
// a claim until ClaimRewards ends.
void MenuMultiRaidMain::OnResultAnswer(bool isCancel, RecordList<UserMultiRaidQuestData> quests,
                                       std::shared_ptr<UserMultiRaidQuestRewardMyList> list)
{
    ctrl->SetStep(Step::RequestWait);
    if (isCancel) {
        SetLobbyInput(true);
        return;
    }
    Start(ClaimRewards(std::move(quests), std::move(list)));
}

// The claim pays the points at once on the counter and the goods among the player's holdings; the lists come back with
// the next fetch.
Task MenuMultiRaidMain::ClaimRewards(RecordList<UserMultiRaidQuestData> quests,
                                     std::shared_ptr<UserMultiRaidQuestRewardMyList> list)
{
    const Outcome<ContactResult> claimed;
    co_await ConnectRaidReward(quests, claimed.Setter());
    if (StopOnError(claimed.ValueOr({})))
        co_return;
    // The claim reports only success or failure, so what was gained is taken from the list fetched
    // before the window opened. It must follow the error check, or a refused claim would still add
    // goods.
    TakeClaimedRewards(*list, GameManager::GetUserData());
    // Points are added to the balance already held: 1200 with a list worth 300 becomes 1500.
    eventRewardData.SetEventPoint(eventRewardData.EventPoint() + list->GetEventPoint());
    eventRewardData.Reset();
    ShowEventPoints(eventRewardData.EventPoint());
    co_await GameManager::CreateDecideWindow(
        {.title = MenuText("MULTIRAID_DLG_RESULT_RES_TITLE"), .text = MenuText("MULTIRAID_DLG_RESULT_RES_STR")});
    const Outcome<ContactResult> updated;
    // The rewards are already claimed by now, so a failed update takes nothing back; it only
    // leaves the tabs undrawn. LeaveOnError is enough here, because input is restored below for
    // both outcomes.
    co_await ConnectUpdateRaidData(updated.Setter());
    if (const ContactResult result = updated.ValueOr({}); result.IsSuccess()) {
        ShowPlayerValues();
        UpdateData();
        SetTab(nowTab, true);
    } else {
        LeaveOnError(result);
    }
    SetLobbyInput(true);
}

// Dialog_Open is set only after the fetch succeeds, so an early stop has no step to undo. The
// window is loaded on first use and kept for later ones.
Task MenuMultiRaidMain::CoroutineEventRewardWindow()
{
    const Outcome<ContactResult> fetched;
    co_await ContactEventRewardLIst(fetched.Setter());
    if (StopOnError(fetched.ValueOr({})))
        co_return;
    ctrl->SetStep(Step::Dialog_Open);
    if (!eventRewardWindow) {
        co_await LoadLobbyWindow<MultiRaidEventReward>(EventRewardScene, EventRewardBundle);
        eventRewardWindow = ChildMenu<MultiRaidEventReward>();
        if (!eventRewardWindow) {
            ctrl->SetStep(Step::RequestWait);
            RequestReturnTitle();
            co_return;
        }
    }
    // The window gets pointers to the lobby and to its own reward store, not copies, so the lobby
    // has to outlive the open window. The closing callback handles an error, redraws the reward
    // mark and restores input, while the step is restored by the loop below.
    eventRewardWindow->Open(
        {.parentMenu = this,
         .raidData = raidData,
         .eventRewardData = &eventRewardData,
         .endCallBack = Bind(this, [](MenuMultiRaidMain& lobby, std::optional<ContactResult> result) {
             if (result && result->IsError())
                 lobby.LeaveOnError(*result);
             lobby.ShowRewardMark();
             lobby.SetLobbyInput(true);
         })});
    while (eventRewardWindow && eventRewardWindow->IsOpen())
        co_await NextFrame();
    ctrl->SetStep(Step::RequestWait);
}

// The detail asks the server for the fight's ranking and rewards; the lobby's quest takes them on.
Task MenuMultiRaidMain::CoroutineDetailWindow(std::shared_ptr<UserMultiRaidQuestData> quest)
{
    SetLobbyInput(false);
    RequestMultiRaidQuestDetail request;
    request.raid_event_master_id = raidData->CurrentEventData()->RaidEventMasterId();
    request.raid_quest_master_id = quest->RaidQuestMasterId();
    // A fight joined through a help request is also identified by the helper data's user and raid
    // ids; for the player's own fight these two fields are left as the request was built.
    if (quest->HasReliefData()) {
        request.relief_user_id = quest->RaidReliefData().user_id;
        request.relief_user_raid_quest_id = quest->RaidReliefData().user_raid_quest_id;
    }
    const auto detail = std::make_shared<UserMultiRaidQuestDetailData>();
    const Outcome<ContactResult> fetched;
    co_await ConnectGetQuestDetailData(detail, request, fetched.Setter());
    if (StopOnError(fetched.ValueOr({})))
        co_return;
    ctrl->SetStep(Step::Dialog_Open);
    if (!detailWindow) {
        co_await LoadLobbyWindow<MenuMultiRaidDetailWindow>(DetailScene, DetailBundle);
        detailWindow = ChildMenu<MenuMultiRaidDetailWindow>();
        if (!detailWindow) {
            LeaveForMissingWindow();
            co_return;
        }
    }
    // The order matters: the fetched reward lists are copied into the lobby's quest first, because
    // SetQuestData then replaces the fetched quest with the lobby's. From there the window and the
    // lobby's row share one record.
    if (detail->QuestData())
        quest->CopyRewardLists(*detail->QuestData());
    detail->SetQuestData(quest);
    MenuMultiRaidDetailWindow::Settings settings;
    settings.Clear();
    settings.parentMenu = this;
    settings.questDetailData = detail;
    detailWindow->Open(std::move(settings));
    co_await WaitForWindowClosed(detailWindow);
}

Task MenuMultiRaidMain::CoroutineRankingWindow(bool isTop)
{
    SetLobbyInput(false);
    const Outcome<ContactResult> fetched;
    co_await ConnectGetQuestRankingData(fetched.Setter());
    if (StopOnError(fetched.ValueOr({})))
        co_return;
    co_await NextFrame();
    ctrl->SetStep(Step::Dialog_Open);
    if (!rankingWindow) {
        co_await LoadLobbyWindow<MenuMultiRaidRankingWindow>(RankingScene, RankingBundle);
        rankingWindow = ChildMenu<MenuMultiRaidRankingWindow>();
        if (!rankingWindow) {
            LeaveForMissingWindow();
            co_return;
        }
    }
    // Set on each opening, since the window is reused. The ranking is passed as a pointer to the
    // lobby's member, which the fetch above has just had the chance to refill.
    rankingWindow->SetData({.infoUrl = raidData->CurrentEventData()->RaidEventRankingUrlMasterId(),
                            .parentMenu = this,
                            .rankingData = &rankingData});
    rankingWindow->Open(isTop ? MenuMultiRaidRankingWindow::TabType::Top : MenuMultiRaidRankingWindow::TabType::MyRank);
    co_await WaitForWindowClosed(rankingWindow);
}

} // namespace VQX::Menu
