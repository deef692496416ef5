/*
 * Leads from a shortage of stamina or of an item to a recovery that the player can pay for.
 * Execute shows the shortage windows and, if the player goes on, awaits OfferRecovery, whose
 * result it takes over as its own. OfferRecovery has a recovery chosen, its cost confirmed and,
 * for a price in premium currency, the balance checked before it sends the request. The player's
 * local holdings stay as they are until the server has accepted.
 */
#include "game/flows/FlowShortageQuest.h"

#include "engine/base/Format.h"
#include "game/data/master/MasterLookups.h"
#include "game/data/master/tables/Item.h"
#include "game/data/player/UserData.h"
#include "game/flows/Consumption.h"
#include "game/flows/FlowEnd.h"
#include "game/flows/FlowShortageZelvoMoney.h"
#include "game/resources/resident/ResidentTexts.h"
#include "game/ui/menu/dialogs/SysCmnDecideDialogWindow.h"
#include "game/ui/menu/dialogs/costs/SysCmnStaminaRecoveryWindow.h"
#include "game/ui/menu/dialogs/quests/SysCmnQuestShortageWindow.h"

namespace VQX::Flow::FlowShortageQuest {
namespace {

using GameManager::GetResidentText;
using Recovery = std::shared_ptr<MASTER_DATA_STAMINA_RECOVER_ITEM>;

struct Meter {
    std::string label;
    int now = 0;
    int maximum = 0;
};

// The numbers are read afresh at each call. For `non` the meter is empty with zeros, so a
// percentage recovery would add nothing to it.
Meter MeterOf(sutaminaKind kind)
{
    const UserData& player = GameManager::GetUserData();
    switch (kind) {
    case sutaminaKind::quest:
        return {GetResidentText("CMN_STR_STAMINA_QUEST"), player.QuestStaminaNowValue(), player.QuestStaminaMaxValue()};
    case sutaminaKind::pv:
        return {GetResidentText("CMN_STR_STAMINA_PVE"), player.PvEStaminaNowValue(), player.PvEStaminaMaxValue()};
    case sutaminaKind::raid:
        return {GetResidentText("CMN_STR_STAMINA_RAID"), player.RaidStaminaNowValue(), player.RaidStaminaMaxValue()};
    case sutaminaKind::non:
        break;
    }
    return {};
}

// What the shortage window compares with the need.
enum class Shortage { Item, Stamina };

using ShortageTarget = Menu::SysCmnQuestShortageWindow::ETarget;

ShortageTarget TargetOf(sutaminaKind kind)
{
    switch (kind) {
    case sutaminaKind::pv:
        return ShortageTarget::PvEStamina;
    case sutaminaKind::raid:
        return ShortageTarget::RaidStamina;
    case sutaminaKind::quest:
    case sutaminaKind::non:
        break;
    }
    return ShortageTarget::QuestStamina;
}

// An item's shortage leaves the recovery counts at the window's own defaults, since they concern
// only stamina.
Menu::SysCmnQuestShortageWindow::Settings WindowSettingsOf(Shortage shortage, const Settings& settings)
{
    if (shortage == Shortage::Item)
        return {.compareTarget = ShortageTarget::Item,
                .itemMasterID = settings.itemMasterID,
                .needNum = settings.needItemNum};
    return {.compareTarget = TargetOf(settings.kind),
            .needNum = settings.needStumina,
            .recoveryStaminaCountNow = settings.recoveryStaminaCountNow,
            .recoveryStaminaCountMax = settings.recoveryStaminaCountMax};
}

// Goes on only when the player wants to recover; an item's shortage only closes.
Task ShowShortage(Shortage shortage, Settings settings, Outcome<bool> goesOn)
{
    Outcome<Menu::SysCmnQuestShortageWindow::Result> answer;
    auto window = WindowSettingsOf(shortage, settings);
    window.endCallBack = answer.Setter();
    co_await GameManager::CreateQuestShotageWindow(std::move(window));
    // A window that goes away without an answer counts as a cancel, so goesOn is set either way
    // and Execute can read it.
    goesOn.Set(answer && !answer->isCancel);
}

std::vector<Recovery> RecoveriesOnSale(sutaminaKind kind)
{
    const DateTime now = GameManager::GetUserData().LocalNowTime();
    std::vector<Recovery> recoveries;
    for (int index = 0; index < GameManager::GetMasterDataNum_StaminaRecoverItem(); ++index) {
        const Recovery row = GameManager::GetMasterData_StaminaRecoverItem_ByIndex(index);
        // Both ends are exclusive: a row that starts at 12:00:00 is not yet offered at that very
        // instant, and one that ends then is offered no longer.
        if (row->StaminaKind() == static_cast<int>(kind) && row->StartDate() < now && now < row->EndDate())
            recoveries.push_back(row);
    }
    return recoveries;
}

// Gives none when the player declines.
Task ChooseRecovery(sutaminaKind kind, Outcome<Recovery> choice)
{
    Outcome<Menu::SysCmnStaminaRecoveryWindow::Result> answer;
    co_await GameManager::CreateStaminaRecovaryWindow(
        {.recoverItemList = RecoveriesOnSale(kind), .endCallBack = answer.Setter(), .isQuest = true});
    const bool hasChosen = answer && !answer->isCancel;
    choice.Set(hasChosen ? GameManager::GetMasterData_StaminaRecoverItem(answer->recoveryID) : nullptr);
}

// Only for show, and not capped: the server decides.
int StaminaAfter(const Recovery& recovery, const Meter& meter)
{
    // One column holds either points or a percentage of the maximum. Points: 30 now and 20
    // recovered show 50. Percentage: 50 of a maximum of 120 with 30 now gives 0.5 * 120 + 30 = 90.
    if (!recovery->IsParsent())
        return meter.now + recovery->RecoverPercent();
    const float share = static_cast<float>(recovery->RecoverPercent()) / 100;
    return ToInt(share * static_cast<float>(meter.maximum) + static_cast<float>(meter.now));
}

// ItemNum is the price in both cases, a number of items or an amount of premium currency, and
// IsItem tells which.
ConsumptionDialog::Settings CostOf(const Recovery& recovery, const Meter& meter)
{
    using UseType = ConsumptionDialog::UseType;
    return {.strTitle = Format(GetResidentText("CMN_WINDOW_SUTAMINA_SHORTAGE"), meter.label),
            .strAction = Format(GetResidentText("CMN_WINDOW_SUTAMINA_USEITEM"), meter.label),
            .strOption = Format(GetResidentText("CMN_WINDOW_SUTAMINA_AFTER_ITEM"), meter.label, meter.now,
                                StaminaAfter(recovery, meter)),
            .useNum = recovery->ItemNum(),
            .useType = recovery->IsItem() ? UseType::Item : UseType::ZelvoMoney_All,
            .userItemMasterID = recovery->ItemID()};
}

// The reply carries only the meter, so what paid for the recovery leaves the player's holdings here as the server took
// it: a count or a balance shown afterwards would still hold it, and a later spend of it would be refused.
void PayLocally(const Recovery& recovery)
{
    UserData& player = GameManager::GetUserData();
    if (recovery->IsItem())
        player.ConsumableLocal_ByPresentData(GameDefine::EPresentType::Item, recovery->ItemID(), recovery->ItemNum());
    else
        player.UseZelvoMoneyLocal(recovery->ItemNum(), false);
}

} // namespace

Task Execute(Settings settings, EndCallback callback)
{
    Outcome<Result> result;
    const auto report = ReportAtEnd(std::move(callback), result);

    Outcome<bool> goesOn;
    if (!settings.itemMasterID.empty())
        co_await ShowShortage(Shortage::Item, settings, goesOn);
    // Without an item goesOn is still unset and counts as true, so the stamina window opens. After
    // an item window it opens only if that one was not cancelled.
    if (goesOn.ValueOr(true))
        co_await ShowShortage(Shortage::Stamina, settings, goesOn);

    if (*goesOn)
        co_await OfferRecovery(settings.kind, result.Setter());
    else
        result.Set({.state = state::cancel});
}

Task OfferRecovery(sutaminaKind kind, EndCallback callback)
{
    Result result;
    const auto report = ReportAtEnd(std::move(callback), result);

    Outcome<Recovery> choice;
    co_await ChooseRecovery(kind, choice);
    const Recovery recovery = *choice;
    Outcome<bool> isConfirmed;
    if (recovery)
        co_await ConfirmConsumption(CostOf(recovery, MeterOf(kind)), isConfirmed);
    // Without a chosen recovery the prompt is skipped and isConfirmed stays unset, which counts as
    // a refusal. Below this check recovery is therefore never null.
    if (!isConfirmed.ValueOr(false)) {
        result.state = state::cancel;
        co_return;
    }

    // Even after a purchase, the player has to start again.
    if (!recovery->IsItem() && GameManager::GetUserData().ZelvoMoney() < recovery->ItemNum()) {
        Outcome<FlowShortageZelvoMoney::Result> shortage;
        co_await FlowShortageZelvoMoney::Execute({.useNum = recovery->ItemNum()}, shortage.Setter());
        const bool hasFailed = shortage->state == FlowShortageZelvoMoney::EResultState::Contact_Error;
        // A purchase that succeeded also ends as cancel, because no recovery took place; only a
        // contact error is told apart.
        result = {.state = hasFailed ? state::contact_error : state::cancel, .contactResult = shortage->contactResult};
        co_return;
    }

    Outcome<ContactResult> use;
    co_await GameManager::UseStaminaRecoverItem(recovery->StaminaRecoverItemMasterID(), kind, use.Setter());
    if (use->IsError()) {
        result = {.state = state::contact_error, .contactResult = *use};
        co_return;
    }
    // Comes after the error check, so a failed request costs nothing locally, and before the
    // message, so the holdings are already reduced while it is shown.
    PayLocally(recovery);
    // Set before the message is awaited, so a flow stopped while it is open still reports the
    // recovery.
    result.state = state::completeRecover;
    co_await GameManager::CreateDecideWindow({.text = GetResidentText("CMN_DIALOG_STAMINA_RECOVERY")});
}

} // namespace VQX::Flow::FlowShortageQuest
