// The draw screen's last part: the windows that report what the draw brought, and the way back to the list.
#include "engine/base/ScopeExit.h"
#include "engine/scene/GameObject.h"
#include "game/data/player/rewards/UserRewardData.h"
#include "game/flows/FlowGachaPanel.h"
#include "game/flows/FlowLimitBreakUnit.h"
#include "game/menus/gacha/GachaHandOver.h"
#include "game/menus/gacha/draw/GachaMain.h"
#include "game/menus/gacha/draw/GachaMainParts.h"
#include "game/resources/resident/ResidentTexts.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/menu/dialogs/SysCmnDecideDialogWindow.h"
#include "game/ui/menu/dialogs/rewards/SysCmnItemListWithCommentDialogWindow.h"
#include "game/ui/menu/dialogs/rewards/SysCmnOverlapItemDialogWindow.h"
#include "game/ui/toolkit/buttons/ButtonController.h"

namespace VQX::Menu {
namespace {

using namespace GachaMainParts;
namespace Rules = GachaDraw;
using GameDefine::EPresentType;
using Step = GachaMain::Step;

// Until the window has ended, or is gone.
Task WaitForWindowEnd(Ref<SysWindow> window)
{
    while (window && !window->IsEnd())
        co_await NextFrame();
}

} // namespace

// --- The windows that report the draw --------------------------------------------------------------------------------

Task GachaMain::OverlapRoutine()
{
    SetStep(Step::Overlap_Main);
    // Gone rather than only disabled, so that it does not catch the windows' touches either.
    if (resultEndButton)
        resultEndButton->GetGameObject()->SetActive(false);
    for (const Ref<GameObject>& object : {cardGetCanvas, cardEffectFront, cardEffectBack, resultOperation})
        SetActiveIf(object, false);

    const Outcome<bool> success;
    const ScopeExit finish(Bind(this, [success](GachaMain& screen) {
        screen.gachaSack.ClearExecuteData();
        screen.SetStep(success.ValueOr(false) ? Step::End_Ready : Step::ReturnTitle_Ready);
    }));
    co_await RunResultWindows(success);
}

// Each window waits for the one before; a limit break or a panel that did not go through ends the chain.
Task GachaMain::RunResultWindows(Outcome<bool> success)
{
    success.Set(false);
    const RecordList<UserRewardData> converted = gachaSack.GetExecuteRewardConvertDataList();
    const std::vector<std::string> costumes = gachaSack.GetExecuteCosutumeList();
    const auto limitBreaks = gachaSack.GetUnitLimitBreakInfoList();
    const auto gacha = gachaSack.GetExecuteGachaData();

    if (!converted.empty() && overlapWindow)
        co_await ShowConvertedRewards(converted);
    if (!limitBreaks.empty()) {
        co_await RunLimitBreaks(limitBreaks, success);
        if (!*success)
            co_return;
    }
    if (gachaSack.IsExecuteExistBonusItem())
        co_await ConfirmBonusItems();
    if (gacha && gacha->IsPanelGacha()) {
        co_await RunPanelSheet(gacha, success);
        if (!*success)
            co_return;
    }
    if (gachaSack.IsSupportOverLimit())
        co_await WarnSupportOverLimit();
    if (!costumes.empty() && costumeListWindow)
        co_await ShowCostumes(costumes);
}

// Cards the player had already, as what they turned into.
Task GachaMain::ShowConvertedRewards(RecordList<UserRewardData> converted)
{
    overlapWindow->DialogOpen(converted);
    co_await WaitForWindowEnd(overlapWindow);
}

Task GachaMain::RunLimitBreaks(std::vector<UserRewardData::UnitLimitBreakInfo> limitBreaks, Outcome<bool> success)
{
    const Outcome<bool> broke;
    co_await Flow::FlowLimitBreakUnit::Execute(
        {.unitLimitBreakInfoList = limitBreaks, .parentMenu = Ref<MenuScene>(this), .isGachaMode = true},
        [broke](const Flow::FlowLimitBreakUnit::Result& result) {
            broke.Set(result.state == Flow::FlowLimitBreakUnit::EResultState::Success);
        });
    success.Set(broke.ValueOr(false));
}

Task GachaMain::ConfirmBonusItems()
{
    const Outcome<bool> closed;
    co_await GameManager::CreateDecideWindow({.title = "",
                                              .text = ctrl ? ctrl->GetText("GACHA_REWARD_DECIDE_WINDOW") : "",
                                              .endCallback = closed.SetterOf(true)});
}

// The panel item this draw took, on its sheet; the next sheet when the box was reset.
Task GachaMain::RunPanelSheet(std::shared_ptr<UserGachaData> gacha, Outcome<bool> success)
{
    using Flow::FlowGachaPanel::EResultState;
    const auto group = gacha->BelongGroup();
    const Outcome<bool> shown;
    co_await Flow::FlowGachaPanel::Execute(
        {.panelData = group ? group->PanelData() : nullptr,
         .getPanelItemData = gachaSack.GetExecutePanelGachaGetPanelItemData(),
         .parentMenu = Ref<MenuScene>(this),
         .isNextSheet = gachaSack.IsGachaExecBoxReset(),
         .isAllComplete = gachaSack.IsExecteEndAllPanelSheet()},
        [shown](const Flow::FlowGachaPanel::Result& result) { shown.Set(result.state == EResultState::Success); });
    success.Set(shown.ValueOr(false));
}

// A support card went to the mail for lack of room.
Task GachaMain::WarnSupportOverLimit()
{
    co_await GameManager::CreateDecideWindow(
        {.title = GameManager::GetResidentText("CMN_WINDOW_SUPPORT_OVER_LIMIT_TITLE"),
         .text = GameManager::GetResidentText("CMN_WINDOW_SUPPORT_OVER_LIMIT_MESSAGE")});
}

Task GachaMain::ShowCostumes(std::vector<std::string> costumes)
{
    std::vector<SysCmnItemListWithCommentDialogWindow::ItemParam> rows;
    for (const std::string& id : costumes) {
        const bool isAccessory = id.find("ACS_") != std::string::npos;
        rows.push_back(
            {.presentType = isAccessory ? EPresentType::Accessory : EPresentType::Costume, .num = 1, .masterID = id});
    }
    costumeListWindow->Open(std::move(rows), {.dialogType = SysCmnItemListWithCommentDialogWindow::EDialogType::Costume,
                                              .dialogTitle = ctrl ? ctrl->GetText("DIALOG_TITLE_GETCOSTUME") : "",
                                              .dialogComment = ctrl ? ctrl->GetText("DIALOG_COMMENT_GETCOSTUME") : ""});
    co_await WaitForWindowEnd(costumeListWindow);
}

void GachaMain::SceneEnd()
{
    if (ctrl)
        RequestChangeMenu_Gacha(*ctrl, returnGachaGroupMasterID);
}

} // namespace VQX::Menu
