/*
 * Drives the ways out of the result screen that lead to another fight or to an error exit. A timer
 * closes windows, turns pages and finally presses retry, so automatic and manual retries meet in
 * OnRetry. From there ProcRetry picks the raid or the quest path, which checks or spends the
 * costs, frees the single run slot and, on success, sets isRetryQuest before calling OnNext.
 * Relief uses the same slot and gives it back in AfterRelief. Failures from the contacts become
 * error flags through SetErrorFlagFromAction, and a league season that has run out sets the title
 * flag directly.
 */
#include "engine/base/Format.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/scene/Time.h"
#include "game/core/save/Config.h"
#include "game/data/player/UserData.h"
#include "game/data/player/UserStaminaData.h"
#include "game/data/records/raid/UserMultiRaidEventData.h"
#include "game/data/records/raid/UserMultiRaidQuestData.h"
#include "game/menus/details/SysDetailsFormationWindow2.h"
#include "game/menus/details/SysDetailsItemWindow2.h"
#include "game/menus/result/BattleResultQuest.h"

#include "game/flows/FlowShortageQuest.h"
#include "game/menus/pvp/NewPveMenuTop.h"
#include "game/menus/raid/MenuMultiRaidMain.h"
#include "game/menus/result/ResultOverlays.h"
#include "game/menus/result/RewardPages.h"
#include "game/resources/resident/ResidentTexts.h"
#include "game/ui/menu/dialogs/costs/Holding.h"
#include "game/ui/menu/dialogs/quests/SysCmnQuestConsumptionWindow.h"
#include "game/ui/menu/dialogs/rewards/SysCmnItemListWithCommentDialogWindow.h"
#include "game/ui/menu/dialogs/rewards/SysCmnResultDialogWindow.h"

#include <fmt/format.h>

// Auto retry, retry and relief of the result screen.
namespace VQX::Menu {

using Flow::FlowShortageQuest::state;

// Performs at most one automatic action each time the wait has passed. With a wait of 1.0 and
// frames of 0.25, the fourth frame reaches 1.0 and still returns; the fifth, at 1.25, acts.
void BattleResultQuest::UpdateAutoRetry()
{
    // Leaves the gathered time as it is, so the count resumes where it stopped once the animation
    // ends.
    if (!IsAutoRetry() || isAnim)
        return;
    autoRetryTime += Time::Delta();
    if (autoRetryTime <= autoRetryWaitTime)
        return;
    // Set to zero rather than reduced by the wait, so a very long frame still yields one action
    // and not a burst of them.
    autoRetryTime = 0;
    // Closing a window uses up the tick; the page turns on a later tick that finds nothing left to
    // close.
    if (CloseOneWindow())
        return;
    // A tick that reaches OnRetry while a retry is already running has no effect, because OnRetry
    // checks isSingleRun.
    if (!IsLastPage())
        OnNext();
    else if (isDispRetry)
        OnRetry();
    else
        SetIsAutoRetry(false);
}

// One window or banner a tick, in this order. The decide dialogs are left for the player.
bool BattleResultQuest::CloseOneWindow()
{
    // The chain closes the first open entry and stops, so three open windows take three ticks.
    if (IsOpenRankupWindow()) {
        cmnResultWindow->CloseWindow();
    } else if (IsOpenDetailsItemWindow()) {
        detailesItemWindow->Close();
    } else if (detailesFormationWindow && !detailesFormationWindow->IsEnd()) {
        detailesFormationWindow->Close();
    } else if (IsOpenLimitOverItemList()) {
        presentRecvListWindow->_Close();
    } else if (IsOpenPromotionWindow()) {
        promotionWindow->Close();
    } else if (raidEmergencyEff->IsOpen()) {
        // Neither emergency effect is tested for null, so both must exist before auto retry can
        // tick.
        raidEmergencyEff->Close();
    } else if (suddenEmergencyEff->IsOpen()) {
        suddenEmergencyEff->Close();
    } else {
        // Tells UpdateAutoRetry that nothing is in the way and the page may move.
        return false;
    }
    return true;
}

void BattleResultQuest::OnRetry()
{
    if (isSingleRun)
        return;
    // Must come before Start: a task can finish inside that call and clear the flag itself. Set
    // afterwards, the flag would stay true and block every later retry and relief.
    isSingleRun = true;
    singleRunCoroutine = Start(ProcRetry());
}

// The retry paths call this before OnNext, so the slot is already free when the screen moves on.
void BattleResultQuest::ReleaseSingleRun()
{
    isSingleRun = false;
    singleRunCoroutine = {};
}

// Takes the action as a plain number and raises at most one flag. Any other action leaves the
// flags untouched, which callers detect with HasErrorFlag.
void BattleResultQuest::SetErrorFlagFromAction(int action)
{
    using GameDefine::VQXErrorAction;
    switch (static_cast<VQXErrorAction>(action)) {
    case VQXErrorAction::ReturnTitle:
        isError_ReturnTitle = true;
        break;
    case VQXErrorAction::ReturnHome:
        isError_ReturnHome = true;
        break;
    case VQXErrorAction::ReturnRaidMenu:
        isError_ReturnRaidMenu = true;
        break;
    default:
        break;
    }
}

// Does not free the slot itself; each path must call ReleaseSingleRun on every way out.
Task BattleResultQuest::ProcRetry()
{
    if (isMulti)
        co_await ProcRetryMulti();
    else
        co_await ProcRetryQuest();
}

// The stamina an automatic raid retry costs at the player's chosen rate, or 0 when the rate is not the event's.
int BattleResultQuest::AutoRetryRaidCost()
{
    const UserData& player = GameManager::GetUserData();
    const auto event = player.SelMultiRaidEventData();
    const auto quest = player.SelMultiRaidQuestData();
    if (!event || !quest)
        return 0;
    const std::string rateID = player.SelMultiRaidConsumptionRateMasterId();
    for (const auto& rate : event->ConsumptionRateList()) {
        // The product is cut to a whole number: a quest cost of 15 at a scale of 1.5 is 22.5 and
        // yields 22.
        if (rate.consumptionRateMasterId == rateID)
            return static_cast<int>(static_cast<float>(quest->RaidQuestUseStamina()) * rate.StaminaScale());
    }
    // ProcRetryMulti reads 0 as "no usable price" and not as a free retry.
    return 0;
}

Task BattleResultQuest::ProcRetryMulti()
{
    // Keeps the buttons from being pressed during the retry. Only a failure that raises no error
    // flag turns them on again; a success leaves them off.
    bgCanvasGroup->SetBlocksRaycasts(false);
    if (IsAutoRetry()) {
        UserData& player = GameManager::GetUserData();
        const int cost = AutoRetryRaidCost();
        // Stamina equal to the cost is enough: 30 in hand pays for a cost of 30.
        if (cost != 0 && player.RaidStaminaNowValue() >= cost) {
            // This path does not go through MultiRaidQuestStartFlow, so it charges the stamina
            // itself.
            player.RaidStaminaData().SpendAhead(cost, player.LocalNowTime());
            ReleaseSingleRun();
            isRetryQuest = true;
            OnNext();
            co_return;
        }
        // Without a price or enough stamina the same call goes on with the ordinary start flow
        // below, now as a manual retry.
        SetIsAutoRetry(false);
    }
    UserData& player = GameManager::GetUserData();
    // Copies of an Outcome share one result: the callback fills its captured copy and the loop
    // below sees it here.
    const Outcome<std::pair<int, ContactResult>> prepared;
    MenuMultiRaidMain::MultiRaidQuestStartFlow(
        player.SelMultiRaidEventData(), player.SelMultiRaidQuestData(), player.SelMultiRaidDivisionId(), true,
        [prepared](int stamina, const ContactResult& result) { prepared.Set({stamina, result}); });
    // Looks once a frame and has no time limit, so the start flow has to call back however it
    // ends.
    while (!prepared)
        co_await NextFrame();
    const auto& [stamina, result] = *prepared;
    ReleaseSingleRun();
    // A negative stamina marks a failure; 0 counts as success.
    if (stamina >= 0) {
        isRetryQuest = true;
        OnNext();
        co_return;
    }
    // A failure whose action leaves the screen ends it there; any other gives the buttons back.
    SetErrorFlagFromAction(static_cast<int>(result.errorAction));
    if (!HasErrorFlag())
        bgCanvasGroup->SetBlocksRaycasts(true);
}

// Runs in stages: measure the shortage, let the player make it good, check again, confirm the item
// cost, then go on. Any stage can clear isOk, and the retry then ends with the screen still on its
// page.
Task BattleResultQuest::ProcRetryQuest()
{
    bool isOk = true;
    const UserData& player = GameManager::GetUserData();
    // A meter that no reply has filled yet (after every login) is not short: the server checks it at the quest's start.
    const bool isShotageStamina = player.IsQuestStaminaShortOf(retryStamina);
    bool isShotageItem = false;
    bool confSkip = false;
    const bool hasItem = !retryNeedItemMasterID.empty();
    // A lambda because the stock is read anew at each call, before and after the shortage flow.
    // With 3 needed, 2 in hand is short and 3 is not.
    const auto itemShort = [this] { return Holding::OfItem(retryNeedItemMasterID).amount < retryNeedItemNum; };
    if (hasItem) {
        isShotageItem = itemShort();
        // An automatic retry with the item in stock asks no confirmation. The value is taken
        // before auto retry may be switched off below and is kept afterwards.
        confSkip = IsAutoRetry() && !isShotageItem;
    }
    if (isShotageStamina || isShotageItem) {
        // The shortage is the player's to settle, so the automatic ticks stop before the flow
        // opens.
        SetIsAutoRetry(false);
        const Outcome<Flow::FlowShortageQuest::Result> flow;
        // The item is named only when it is short; if stamina alone is lacking, the flow gets an
        // empty ID and a count of 0.
        co_await ProcShortageStamina(retryStamina, isShotageItem ? retryNeedItemMasterID : std::string(),
                                     isShotageItem ? retryNeedItemNum : 0, flow);
        // A flow that reported nothing is neither a cancel nor a contact error, so the check of
        // stamina and item below decides.
        const state flowState = flow ? flow->state : state::compareStamina;
        if (flowState == state::cancel)
            isOk = false;
        if (flowState == state::contact_error) {
            // Only a flag newly raised by this error stops the retry here. An error whose action
            // raises none still goes to the check below.
            const bool wasSet = HasErrorFlag();
            SetErrorFlagFromAction(static_cast<int>(flow->contactResult.errorAction));
            if (HasErrorFlag() && !wasSet)
                isOk = false;
        }
        // Both again: the flow may have recovered stamina without buying the item.
        if (isOk)
            isOk = !GameManager::GetUserData().IsQuestStaminaShortOf(retryStamina) && !(hasItem && itemShort());
    }
    // A retry that costs stamina alone never opens this window.
    if (!GameManager::ConfigData().isConfirmQuestConsumptionSkip && !confSkip && isOk && hasItem) {
        SysCmnQuestConsumptionWindow::Settings settings;
        settings.Clear();
        settings.Target_00 = SysCmnQuestConsumptionWindow::ETarget::QuestStamina;
        settings.ConsumptionValue_00 = retryStamina;
        settings.Target_01 = SysCmnQuestConsumptionWindow::ETarget::Item;
        settings.itemMasterID_01 = retryNeedItemMasterID;
        settings.ConsumptionValue_01 = retryNeedItemNum;
        const Outcome<bool> cancelled;
        settings.endCallback = [cancelled](SysCmnQuestConsumptionWindow::Result result) {
            cancelled.Set(result.isCancel);
        };
        co_await GameManager::CreateCmnQuestConsumptionWindow(std::move(settings));
        // A window that ends without reporting a result counts as cancelled, so nothing is spent
        // on a missing answer.
        if (cancelled.ValueOr(true))
            isOk = false;
    }
    // Reached after a refusal as well, so the retry can be started again.
    ReleaseSingleRun();
    if (isOk) {
        isRetryQuest = true;
        OnNext();
    }
}

// The parameters are taken by value so that the coroutine owns them while it is suspended. The
// answer comes back through result, which shares its state with the caller's Outcome.
Task BattleResultQuest::ProcShortageStamina(int needStamina, std::string itemID, int itemNum,
                                            Outcome<Flow::FlowShortageQuest::Result> result)
{
    co_await Flow::FlowShortageQuest::Execute({.kind = GameDefine::sutaminaKind::quest,
                                               .needStumina = needStamina,
                                               .recoveryStaminaCountNow = 0,
                                               .recoveryStaminaCountMax = 0,
                                               .itemMasterID = std::move(itemID),
                                               .needItemNum = itemNum},
                                              result.Setter());
}

// A raid that has no participant data yet asks for relief as one of twenty.
std::pair<int, int> BattleResultQuest::ReliefCounts(int participants, int maximum)
{
    // Stands for the player alone, so the request never carries zero participants.
    constexpr int NoParticipants = 1;
    constexpr int NoMaximum = 20;
    return {participants == 0 ? NoParticipants : participants, maximum == 0 ? NoMaximum : maximum};
}

void BattleResultQuest::OnRelief()
{
    if (isSingleRun)
        return;
    const auto quest = GameManager::GetUserData().SelMultiRaidQuestData();
    // Returns before the slot is taken and the buttons are blocked, so there is nothing to undo.
    if (!quest)
        return;
    const auto& raid = quest->RaidQuestUserData();
    const auto [participants, maximum] = ReliefCounts(raid.raidParticipantNum, raid.raidParticipantMax);
    isSingleRun = true;
    bgCanvasGroup->SetBlocksRaycasts(false);
    // An error that leaves the screen ends it there, once the page waits.
    const auto onEnd = Bind(this, [](BattleResultQuest& screen, const ContactResult& result) {
        screen.SetErrorFlagFromAction(static_cast<int>(result.errorAction));
    });
    // The choice itself is ignored: either answer runs AfterRelief, which is what frees the slot
    // and the buttons. onEnd does neither.
    const auto onSelect = Bind(this, [](BattleResultQuest& screen, bool) { screen.AfterRelief(); });
    singleRunCoroutine =
        Start(MenuMultiRaidMain::CoroutineFuncRaidRelief(quest, participants, maximum, onEnd, onSelect));
}

// The buttons come back; a fight that the request has filled shows it is full.
void BattleResultQuest::AfterRelief()
{
    ReleaseSingleRun();
    bgCanvasGroup->SetBlocksRaycasts(true);
    // Fetched again, because the counts may have changed since OnRelief read them.
    const auto quest = GameManager::GetUserData().SelMultiRaidQuestData();
    if (!quest || !quest->HasReliefData())
        return;
    const auto& raid = quest->RaidQuestUserData();
    // The test for a maximum above 0 keeps a raid without data, 0 of 0, from passing as full; 20
    // of 20 does pass.
    if (raid.raidParticipantMax > 0 && raid.raidParticipantNum >= raid.raidParticipantMax) {
        isReliefFull = true;
        ShowReliefFull();
    }
}

// After a league page, a season that has ended meanwhile records nothing: the player is told so and goes to the title.
// An end time that the league's top never set (a battle reached without it) ends no season.
Task BattleResultQuest::PveTimeoutCoroutine()
{
    if (!isPVE)
        co_return;
    const DateTime end = NewPveMenuTop::endTime();
    // The comparison is strict: a season ending at 12:00 is still open at exactly 12:00.
    if (end == DateTime() || !(end < GameManager::GetUserData().LocalNowTime()))
        co_return;
    const std::string text = Engine::Format(GameManager::GetResidentText("PVE_RESULT_TIME_OUT"),
                                            NewPveMenuTop::seasonName(), NewPveMenuTop::turmName());
    co_await OpenTextDialog(GameManager::GetResidentText("PVE_RESULT_TIME_OUT_TITLE"), text, {});
    // Set only after the dialog has been awaited, so the message comes before the exit to the
    // title.
    isError_ReturnTitle = true;
}

} // namespace VQX::Menu
