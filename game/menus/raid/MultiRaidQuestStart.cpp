// The way from a tapped raid quest to its story or the party screen, and the battle's preparation, which the party
// screen and the result screen's retry run before they send the raid battle's start.
#include "engine/base/Log.h"
#include "engine/base/ScopeExit.h"
#include "engine/base/Strings.h"
#include "game/battle/calls/ReportCalls.h"
#include "game/core/run/Hosting.h"
#include "game/data/player/UserData.h"
#include "game/data/player/UserStaminaData.h"
#include "game/data/records/quest/UserQuestTemporaryData.h"
#include "game/flows/FlowShortageQuest.h"
#include "game/menus/party/PartySettings.h"
#include "game/menus/raid/MenuMultiRaidMain.h"
#include "game/menus/raid/MultiRaidRates.h"
#include "game/menus/raid/dialogs/SysCmnMultiRaidSelQuestCfmWindow.h"
#include "game/menus/raid/dialogs/SysCmnMultiRaidSelQuestWindow.h"
#include "game/resources/resident/ResidentTexts.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/menu/dialogs/SysCmnDecideDialogWindow.h"
#include "game/ui/menu/dialogs/SysCmnSelectDialogWindow.h"
#include "game/ui/menu/dialogs/costs/SysCmnConsumptionDialogWindow.h"
#include "game/ui/menu/windows/WindowRunner.h"
#include "game/ui/scenes/RootSwitches.h"

#include <cmath>

namespace VQX::Menu {
namespace {

using GameDefine::VQXErrorAction;
using Progress = GameDefine::EQuestProgressStatus;
using ShortageState = Flow::FlowShortageQuest::state;

// Shared by the ways into the adventure and the battle, so that StartStory fades out alike for
// both.
constexpr float RootFadeOutTime = 0.3f;
// Compared with >=, so exactly 30 minutes left still starts without a question, while 29.5 minutes
// asks.
constexpr double EndSoonMinutes = 30;
constexpr std::string_view EndTimeFormat = "MM/dd H:mm";

UserData& Player()
{
    return GameManager::GetUserData();
}

void SetMenuInput(bool isEnabled)
{
    // Without a menu root there is nothing to switch, and the call does nothing; the preparation
    // can thus run where no menu scene exists.
    if (const Ref<MenuSceneCtrl> root = MenuSceneCtrl::Instance())
        root->SetIsRaycaterEnable(isEnabled);
}

// Whatever stops the preparation gives the menu root its input back and answers.
struct Preparation {
    // Carries the verdict as well as the price: below 0 the start is called off, 0 is a free
    // start, and a positive value is the stamina to spend. Each later step tests it, and the
    // callback receives it.
    int needStamina = 0;
    // The price as chosen. Later steps may overwrite needStamina with -1 but leave this one alone;
    // ConfirmStart uses it for the stamina shown after the start.
    int useStamina = 0;
    int atkBonus = 0;
    int ohgBonus = 0;
    // Keeps its default unless the shortage flow ends in a contact error. That lets the callback
    // tell a failed call from a player who merely gave up, since needStamina is -1 in both cases.
    ContactResult contentResult;
};

// The chosen rate's stamina and bonuses, remembered as the player's choice. Without a rate the start is called off.
void TakeRate(const UserMultiRaidEventData& event, const UserMultiRaidQuestData& quest, int index,
              bool isDefaultStamina, Preparation& run)
{
    const auto& rates = event.ConsumptionRateList();
    // ChooseRate answers -1 when nothing was chosen. The upper bound also covers an event without
    // rates, where even index 0 is out of range.
    if (index < 0 || index >= static_cast<int>(rates.size())) {
        run.needStamina = -1;
        // Clears the remembered rate, so that a choice from an earlier run does not survive a
        // start that was called off.
        Player().SetSelMultiRaidConsumptionRateMasterId({});
        return;
    }
    const auto& rate = rates[static_cast<std::size_t>(index)];
    // Computed by the same function and arguments as the button in ChooseRate, so the price
    // charged is the price the player saw. A change to one call must be made in the other.
    const auto button = RaidRateButton(rate, quest, index, isDefaultStamina);
    run.needStamina = run.useStamina = button.useStamina;
    run.atkBonus = button.atkBonus;
    run.ohgBonus = button.ohgiBonus;
    Player().SetSelMultiRaidConsumptionRateMasterId(rate.consumptionRateMasterId);
}

// True once the player has agreed to start although the event ends within half an hour.
Task ConfirmEndSoon(std::shared_ptr<UserMultiRaidEventData> event, Outcome<bool> goesOn)
{
    const DateTime end = event->RaidEventEndData();
    // With the end at 12:00, 11:30 leaves 30 minutes and goes on without a window, while 11:31
    // leaves 29 and asks. Once the end has passed the difference is negative, so the question
    // comes up then too.
    if ((end - Player().LocalNowTime()).TotalMinutes() >= EndSoonMinutes) {
        goesOn.Set(true);
        co_return;
    }
    const Outcome<SysCmnSelectDialogWindow::Result> answer;
    co_await GameManager::CreateSelectWindow(
        {.title = GameManager::GetResidentText("MULTIRAID_DLG_CONF_TITLE"),
         .text = Strings::Replace(GameManager::GetResidentText("MULTIRAID_DLG_END_VERGE_TEXT"), "$1",
                                  end.ToString(EndTimeFormat)),
         .endCallback = answer.Setter()});
    goesOn.Set(IsYes(answer));
}

// The index of the chosen rate, or -1.
Task ChooseRate(std::shared_ptr<UserMultiRaidEventData> event, std::shared_ptr<UserMultiRaidQuestData> quest,
                bool isDefaultStamina, Outcome<int> chosen)
{
    SysCmnMultiRaidSelQuestWindow::Settings settings;
    settings.Clear();
    settings.title = GameManager::GetResidentText("MULTIRAID_DLG_BTL_PREP_TITLE");
    settings.text = GameManager::GetResidentText("MULTIRAID_DLG_BTL_PREP_TEXT");
    settings.staminaNum = Player().RaidStaminaNowValue();
    settings.staminaNumMax = Player().RaidStaminaMaxValue();
    const auto& rates = event->ConsumptionRateList();
    // The buttons keep the order of the event's rates, because the window answers with a button's
    // index and TakeRate uses it as an index into the same list. Sorting or skipping rates here
    // would charge the wrong one.
    for (std::size_t i = 0; i < rates.size(); ++i)
        settings.btnList.push_back(RaidRateButton(rates[i], *quest, static_cast<int>(i), isDefaultStamina));
    settings.endCallback = chosen.Setter();
    co_await GameManager::CreateMultiRaidSelQuestWindow(std::move(settings));
    // A window that closes without an answer leaves the outcome unset; -1 then makes TakeRate call
    // the start off.
    if (!chosen)
        chosen.Set(-1);
}

// Runs the shortage flow until the stamina suffices; -1 in `need` when the player gives up or the flow fails.
Task CoverShortage(std::shared_ptr<Preparation> run)
{
    // The stamina is read afresh on each round, so a partial recovery opens the flow again: with 5
    // needed and 2 held, a rise to 4 loops once more, and a rise to 5 ends it. Setting needStamina
    // to -1 ends the loop as well, and a run already called off does not enter it.
    while (run->needStamina >= 0 && Player().RaidStaminaNowValue() < run->needStamina) {
        const Outcome<Flow::FlowShortageQuest::Result> flow;
        co_await Flow::FlowShortageQuest::Execute(
            {.kind = GameDefine::sutaminaKind::raid, .needStumina = run->needStamina}, flow.Setter());
        // A flow that ends without a result counts as cancelled; otherwise the loop would open it
        // again for a player who has left it.
        const ShortageState state = flow ? flow->state : ShortageState::cancel;
        if (state == ShortageState::cancel) {
            run->needStamina = -1;
        } else if (state == ShortageState::contact_error) {
            run->needStamina = -1;
            // The flow's result can be read here because contact_error can only have come from a
            // result that was set.
            run->contentResult = flow->contactResult;
        }
    }
}

Task ConfirmStart(std::shared_ptr<Preparation> run)
{
    // Read after CoverShortage, so it includes stamina just recovered. With 10 held and a price of
    // 3 the window shows 10 and 7; nothing is spent until CoroutineFunc does so.
    const int before = Player().RaidStaminaNowValue();
    const Outcome<bool> cancelled;
    co_await GameManager::CreateMultiRaidSelQuestCfmWindow(
        {.endCallback = cancelled.Setter(),
         .title = GameManager::GetResidentText("MULTIRAID_DLG_CONF_TITLE"),
         .text = GameManager::GetResidentText("MULTIRAID_DLG_BTL_START_TEXT"),
         .staminaBefore = before,
         .staminaAfter = before - run->useStamina,
         .atkBonus = run->atkBonus,
         .ohgiBonus = run->ohgBonus});
    // This window reports whether the player cancelled, the reverse of the yes in ConfirmEndSoon,
    // so a missing answer is read as true and stops the start.
    if (cancelled.ValueOr(true))
        run->needStamina = -1;
    // The caller opens its next window only once this one has gone.
    while (GameManager::IsOpenWindow())
        co_await NextFrame();
}

} // namespace

SysCmnMultiRaidSelQuestWindow::Settings::BtnSetting
RaidRateButton(const UserMultiRaidEventData::ConsumptionRateData& rate, const UserMultiRaidQuestData& quest, int index,
               bool isDefaultStamina)
{
    const float base = rate.StaminaScale() * static_cast<float>(quest.RaidQuestUseStamina());
    // Fractions are dropped before any campaign applies: a scale of 1.5 on a quest of 5 gives 7.5,
    // hence 7.
    int stamina = static_cast<int>(std::trunc(base));
    // The campaign sits in the else branch so that a free start stays free; its lower bound of 1
    // would otherwise turn 0 into 1. With 7 stamina, a campaign scale of 0.5 gives 3, and a
    // campaign value of 1 leaves 2; a value of 3 would leave 0, which is raised to 1.
    if (index == 0 && quest.IsReliefStatusNew() && !isDefaultStamina)
        stamina = 0;
    else if (rate.IsCampaign())
        stamina = std::max(static_cast<int>(std::trunc(rate.CampaignRaidStaminaScale() * static_cast<float>(stamina))) -
                               rate.CampaignRaidStaminaValue(),
                           1);
    const int attack = static_cast<int>(std::trunc(rate.AttackDamageScale()));
    const int ohgi = static_cast<int>(std::trunc(rate.OhgiDamageScale()));
    // The values are matched to the setting's fields by position, so their order must follow its
    // declaration. The fourth depends on the attack bonus alone: a rate that raises only the ohgi
    // bonus leaves it false.
    return {stamina, attack, ohgi, attack > 0, rate.IsCampaign()};
}

// The quest's condition: one only shown, or locked without enough keys, tells why; with the keys, the player may
// use them, and then taps the quest again.
Task MenuMultiRaidMain::QuestOpenCondition(std::shared_ptr<UserMultiRaidQuestData> quest)
{
    // Input stays off across the windows and the server call. UseKey's early exits all return to
    // this method, so the single line at its end gives the input back in every case.
    SetLobbyInput(false);
    const int held = Player().GetItemHaveNum_ByMasterID(quest->OpenkeyItemMasterId());
    // A quest that is only shown gets the explanation even if the player holds enough keys. For a
    // locked one needing 3 keys, holding 2 explains and holding 3 goes on to UseKey.
    if (quest->IsShowOnly() || (quest->IsItemCondition() && held < quest->OpenkeyItemNum())) {
        co_await GameManager::CreateDecideWindow(
            {.title = MenuText("MULTIRAID_DLG_CONDITION_TITLE"), .text = quest->RaidQuestOpenConditionExplainText()});
    } else {
        co_await UseKey(quest);
    }
    co_await NextFrame();
    SetLobbyInput(true);
}

Task MenuMultiRaidMain::UseKey(std::shared_ptr<UserMultiRaidQuestData> quest)
{
    const Outcome<SysCmnConsumptionDialogWindow::Result> confirmed;
    co_await GameManager::CreateCmnConsumptionWindow({.strTitle = MenuText("MULTIRAID_DLG_CONDITION_USE_ITEM_TITLE"),
                                                      .strAction = MenuText("MULTIRAID_DLG_CONDITION_USE_ITEM_STR"),
                                                      .useNum = quest->OpenkeyItemNum(),
                                                      .useType = SysCmnConsumptionDialogWindow::UseType::Item,
                                                      .userItemMasterID = quest->OpenkeyItemMasterId(),
                                                      .endCallBack = confirmed.Setter()});
    // Closing the window unanswered counts as a cancel, and no key is used because the request has
    // not been sent yet.
    if (!confirmed || confirmed->isCancel)
        co_return;
    const Outcome<ContactResult> used;
    co_await ContactQuestItemUse(quest->RaidQuestMasterId(), used.Setter());
    const ContactResult result = used.ValueOr({});
    if (result.IsError()) {
        // Only these two actions leave the lobby. After any other error the player stays, with the
        // quest still locked and the keys still counted, as the updates below are skipped.
        if (result.errorAction == VQXErrorAction::ReturnTitle)
            RequestReturnTitle();
        else if (result.errorAction == VQXErrorAction::ReturnHome)
            goHome = true;
        co_return;
    }
    // The flag goes on the lobby's own entry, looked up by division, and is skipped if the lobby
    // no longer lists that quest.
    if (const auto listed = FindQuest(quest->DivisionID()))
        listed->SetIsUseItem(true);
    // ContactQuestItemUse brings back no new item count, so the keys are taken off locally, and
    // only after success: 5 held and 3 used leaves 2.
    Player().AddNum_Item_ByMasterID(quest->OpenkeyItemMasterId(), -quest->OpenkeyItemNum());
    // Runs after the flag is set, so that the list is sorted with the quest in its new state.
    UpdateSort();
    co_await GameManager::CreateDecideWindow({.title = MenuText("MULTIRAID_DLG_CONDITION_USE_ITEM_TITLE"),
                                              .text = MenuText("MULTIRAID_DLG_CONDITION_CONF_STR")});
}

Task MenuMultiRaidMain::OpenQuest(std::shared_ptr<UserMultiRaidQuestData> quest)
{
    ctrl->SetIsRaycaterEnable(false);
    UserData& player = Player();
    // The choice is recorded on the player before the branch below, because StartStory receives no
    // quest and reports without naming one.
    player.SetSelMultiRaidEventData(raidData->CurrentEventData());
    player.SetSelMultiRaidQuestData(quest);
    player.SetSelMultiRaidCategory(static_cast<EMultiRaidCategory>(nowTab));
    player.SetSelMultiRaidDivisionId(quest ? quest->DivisionID() : std::string());
    player.SetRaidTemporaryId(0);
    // A missing quest, or one without a script, goes to the party screen; with no quest the
    // division id is left empty.
    if (quest && !quest->ScriptId().empty()) {
        co_await StartStory();
        co_return;
    }
    SMenuPartySettings settings = SMenuPartySettings::Initial();
    settings.mode = EMenuPartyMode::MultiRaid;
    settings.multiRaidData = raidData;
    settings.multiRaidSelCategory = static_cast<EMultiRaidCategory>(nowTab);
    settings.multiRaidSelDivisionId = quest ? quest->DivisionID() : std::string();
    // The party branch needs a current event, since it is dereferenced here. Input is not switched
    // back on, as this path leaves for another menu.
    settings.boostEffectMasterID = raidData->CurrentEventData()->EventInfo().event_boost_effect_id;
    ctrl->RequestChangeMenu_Party(settings);
}

// A story quest starts at once: the report moves it to its story, which the adventure root plays.
Task MenuMultiRaidMain::StartStory()
{
    const Outcome<ContactResult> reported;
    co_await GameManager::ReportRaid(Progress::StartQuest, reported.Setter(), 0);
    const ContactResult result = reported.ValueOr({});
    // Read only after the report has been awaited, because the report is what advances the
    // progress; an earlier read would see the state before the start.
    const Progress progress = Player().SelectQuestTemp().Progress();
    if (result.IsSuccess() && progress == Progress::StartAdvBeforeBtl) {
        GameManager::GotoAdventurePart({}, RootFadeOutTime);
    } else if (result.IsSuccess() && progress == Progress::StartBtl) {
        GameManager::GotoBattlePart(RootFadeOutTime);
    } else if (result.errorAction == VQXErrorAction::ReturnTitle) {
        RequestReturnTitle();
    } else if (result.errorAction == VQXErrorAction::ReturnHome) {
        goHome = true;
    } else {
        // Reached by other errors and also by a success whose progress is neither story nor
        // battle. The player remains in the lobby, so the input that OpenQuest switched off has to
        // come back here.
        ctrl->SetIsRaycaterEnable(true);
    }
}

void MenuMultiRaidMain::MultiRaidQuestStartFlow(std::shared_ptr<UserMultiRaidEvent> raidEvent, std::string divisionId,
                                                bool isDefaultStamina, StartFlowCallback callback)
{
    // A missing event becomes two null pointers, which CoroutineFunc answers with -1, so the
    // callback is still told that nothing starts.
    auto eventData = raidEvent ? raidEvent->CurrentEventData() : nullptr;
    auto quest = raidEvent ? raidEvent->GetRaidQuestDataForDivisionID(divisionId) : nullptr;
    MultiRaidQuestStartFlow(std::move(eventData), std::move(quest), std::move(divisionId), isDefaultStamina,
                            std::move(callback));
}

void MenuMultiRaidMain::MultiRaidQuestStartFlow(std::shared_ptr<UserMultiRaidEventData> eventData,
                                                std::shared_ptr<UserMultiRaidQuestData> quest, std::string divisionId,
                                                bool isDefaultStamina, StartFlowCallback callback)
{
    // Returns to the caller at once; the outcome comes only through the callback. The arguments
    // are moved in because the coroutine outlives this call.
    GameManager::StartTask(CoroutineFunc(std::move(eventData), std::move(quest), std::move(divisionId),
                                         isDefaultStamina, std::move(callback)));
}

Task MenuMultiRaidMain::CoroutineFunc(std::shared_ptr<UserMultiRaidEventData> eventData,
                                      std::shared_ptr<UserMultiRaidQuestData> quest, std::string, bool isDefaultStamina,
                                      StartFlowCallback callback)
{
    co_await NextFrame();
    // Shared, because the steps below change it across their waits, and the answer lambda reads it
    // when called, not when made. The callback therefore gets the final values.
    const auto run = std::make_shared<Preparation>();
    const auto answer = [callback, run] {
        if (callback)
            callback(run->needStamina, run->contentResult);
    };
    // Answered before the input is touched and before the first step that dereferences either
    // pointer.
    if (!eventData || !quest) {
        run->needStamina = -1;
        answer();
        co_return;
    }
    SetMenuInput(false);
    // Covers every way out from here on, including the early return below; without it the menu
    // would stay deaf after a refusal.
    const ScopeExit restoreInput([] { SetMenuInput(true); });

    const Outcome<bool> goesOn;
    co_await ConfirmEndSoon(eventData, goesOn);
    // A question closed without an answer counts as a no.
    if (!goesOn.ValueOr(false)) {
        run->needStamina = -1;
        answer();
        co_return;
    }
    const Outcome<int> chosen;
    co_await ChooseRate(eventData, quest, isDefaultStamina, chosen);
    // The order matters: the rate sets the price, the shortage flow needs that price, and the
    // confirmation shows the stamina left after any recovery.
    TakeRate(*eventData, *quest, chosen.ValueOr(-1), isDefaultStamina, *run);
    co_await CoverShortage(run);
    if (run->needStamina >= 0)
        co_await ConfirmStart(run);
    // Leaves out both a cancelled start (-1) and a free one (0). The stamina is taken off locally
    // before the callback, whose owner has yet to send the battle's start.
    if (run->needStamina > 0)
        Player().RaidStaminaData().SpendAhead(run->needStamina, Player().LocalNowTime());
    // Given back before the callback rather than left to the guard, so that the caller's code
    // finds the input on.
    SetMenuInput(true);
    answer();
}

} // namespace VQX::Menu
