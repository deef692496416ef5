/*
 * Opens the stamina shortage flow for a need of one and, when it ends, either leaves for the title
 * or gives input back to the caller.
 */
#include "game/menus/pve/PvEStamina.h"

#include "engine/base/Outcome.h"
#include "game/data/master/MasterLookups.h"
#include "game/flows/FlowShortageQuest.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/scenes/RootSwitches.h"

namespace VQX::Menu {

namespace {

// Names the master data value that caps the recoveries; without it the cap is 0.
constexpr const char* RecoveryLimitProperty = "pve_number_of_recovery";

} // namespace

Task PvEStaminaShortage(int recoveriesUsed, std::function<void()> release)
{
    using Flow::FlowShortageQuest::state;
    Outcome<Flow::FlowShortageQuest::Result> result;
    co_await Flow::FlowShortageQuest::Execute(
        {.kind = GameDefine::sutaminaKind::pv,
         .needStumina = 1,
         .recoveryStaminaCountNow = recoveriesUsed,
         .recoveryStaminaCountMax = GameManager::GetMasterData_IntProperty(RecoveryLimitProperty).value_or(0)},
        result.Setter());
    const bool isContactError = result && result->state == state::contact_error;
    // A contact error marked Stay does not leave: like a normal end, it goes on to `release`.
    if (isContactError && result->contactResult.IsError() &&
        result->contactResult.errorAction != GameDefine::VQXErrorAction::Stay) {
        GameManager::ReturnTitleThroughMenus();
        co_return;
    }
    if (release)
        release();
}

} // namespace VQX::Menu
