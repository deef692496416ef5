/*
 * Offers a storage's next level and works out whether the player agrees and can pay. `StorageOf`
 * gathers what differs between the three storages, so that `OfferOf` and `Execute` need no further
 * switch on the type. `Execute` then goes through the highest level, the confirmation and the
 * balance in that order, and hands over to the shortage flow when the balance is too low.
 */
#include "game/flows/FlowFrameLevelUp.h"

#include "engine/base/Format.h"
#include "game/data/master/MasterLookups.h"
#include "game/data/master/tables/Frames.h"
#include "game/data/player/UserData.h"
#include "game/data/player/cards/UserSupportCardSack.h"
#include "game/data/player/equipment/UserAmuletSack.h"
#include "game/data/player/equipment/UserWeaponSack.h"
#include "game/flows/Consumption.h"
#include "game/flows/FlowEnd.h"
#include "game/resources/resident/ResidentTexts.h"
#include "game/ui/menu/dialogs/SysCmnDecideDialogWindow.h"

namespace VQX::Flow::FlowFrameLevelUp {
namespace {

using GameManager::GetResidentText;

// What the offer needs to know about one storage. The text ids are views of string literals, so
// they stay valid for as long as the program runs.
struct Storage {
    int frameNum = 0;
    std::shared_ptr<FrameLevelRecord> nextLevel; // none at the highest
    std::string_view titleId;
    std::string_view actionId;
    std::string_view optionId;
};

// The next level is looked up as the present one plus 1: a storage at level 4 asks for the record
// of level 5.
Storage StorageOf(EFrameType type)
{
    const UserData& player = GameManager::GetUserData();
    switch (type) {
    case EFrameType::Support:
        return {player.SupCardSack().Limit(),
                GameManager::GetMasterData_FrameLevelSupport(player.SupCardSack().Level() + 1),
                "CMN_WINDOW_CONSUMPTION_SUPPORT_FRAME_LEVELUP_TITLE",
                "CMN_WINDOW_CONSUMPTION_SUPPORT_FRAME_LEVELUP_ACTION",
                "CMN_WINDOW_CONSUMPTION_SUPPORT_FRAME_LEVELUP_OPTION"};
    case EFrameType::Weapon:
        return {
            player.WeaponSack().Limit(), GameManager::GetMasterData_FrameLevelWeapon(player.WeaponSack().Level() + 1),
            "CMN_WINDOW_CONSUMPTION_WEAPON_FRAME_LEVELUP_TITLE", "CMN_WINDOW_CONSUMPTION_WEAPON_FRAME_LEVELUP_ACTION",
            "CMN_WINDOW_CONSUMPTION_WEAPON_FRAME_LEVELUP_OPTION"};
    case EFrameType::Amulet:
        return {
            player.AmuletSack().Limit(), GameManager::GetMasterData_FrameLevelAmulet(player.AmuletSack().Level() + 1),
            "CMN_WINDOW_CONSUMPTION_AMULET_FRAME_LEVELUP_TITLE", "CMN_WINDOW_CONSUMPTION_AMULET_FRAME_LEVELUP_ACTION",
            "CMN_WINDOW_CONSUMPTION_AMULET_FRAME_LEVELUP_OPTION"};
    }
    // A type outside the enum gets no next level, so `Execute` treats it as a storage at its
    // highest.
    return {};
}

// Needs `nextLevel`, which it reads without a test. `Execute` calls it only after ruling out the
// highest level.
ConsumptionDialog::Settings OfferOf(const Storage& storage)
{
    return {.strTitle = GetResidentText(storage.titleId),
            .strAction = GetResidentText(storage.actionId),
            .strOption = Format(GetResidentText(storage.optionId), storage.frameNum, storage.nextLevel->FrameNum()),
            .useNum = storage.nextLevel->NeedNum(),
            .useType = ConsumptionDialog::UseType::ZelvoMoney_All};
}

} // namespace

Task Execute(Settings settings, EndCallback callback)
{
    Result result;
    const auto report = ReportAtEnd(std::move(callback), result);

    const Storage storage = StorageOf(settings.frameType);
    if (!storage.nextLevel) {
        // Set before the wait, so that the callback gets `LevelMax` even if the task is stopped
        // while the message is up.
        result.state = EResultState::LevelMax;
        co_await GameManager::CreateDecideWindow(
            {.text = GetResidentText("CMN_WINDOW_DECIDE_FRAME_LEVEL_MAX_MESSAGE")});
        co_return;
    }

    Outcome<bool> isConfirmed;
    co_await ConfirmConsumption(OfferOf(storage), isConfirmed);
    // The cell can be read directly, since `ConfirmConsumption` fills it on refusal too. The
    // result is still `Cancel` here.
    if (!*isConfirmed)
        co_return;

    const int cost = storage.nextLevel->NeedNum();
    // The balance may equal the cost: with a cost of 100, a balance of 100 succeeds and 99 leads
    // to the shortage flow.
    if (GameManager::GetUserData().ZelvoMoney() >= cost) {
        result.state = EResultState::Success;
        co_return;
    }

    Outcome<FlowShortageZelvoMoney::Result> shortage;
    co_await FlowShortageZelvoMoney::Execute({.useNum = cost}, shortage.Setter());
    // A failed contact is lifted into this flow's own state, so callers find it in one place.
    // Everything else is passed on whole, and the balance isn't tested again: a caller that wants
    // to go on must look into `shortageZelvoMoneyResult`.
    if (shortage->state == FlowShortageZelvoMoney::EResultState::Contact_Error)
        result = {.state = EResultState::Contact_Error, .contactResult = shortage->contactResult};
    else
        result = {.state = EResultState::ZelvoMoneyShortageResult, .shortageZelvoMoneyResult = *shortage};
}

} // namespace VQX::Flow::FlowFrameLevelUp
