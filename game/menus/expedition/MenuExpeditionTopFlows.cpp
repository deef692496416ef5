// The flows of the top screen's sortie panel: the paid early return, the withdrawal and the report of a team that has
// come home. Each works on the area and team fixed as it began, so no tap meanwhile can swap them.
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/Outcome.h"
#include "engine/base/Strings.h"
#include "game/core/define/Display.h"
#include "game/data/player/UserData.h"
#include "game/data/player/cards/UserSupportCardData.h"
#include "game/data/player/cards/UserSupportCardSack.h"
#include "game/data/records/expedition/ExpeditionPoint.h"
#include "game/data/records/expedition/UserExpeditionSack.h"
#include "game/flows/FlowUseZelvoMoneyBasic.h"
#include "game/menus/expedition/MenuExpeditionCtrl.h"
#include "game/menus/expedition/MenuExpeditionResultWindow.h"
#include "game/menus/expedition/MenuExpeditionTop.h"
#include "game/network/calls/ExpeditionCalls.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/menu/dialogs/SysCmnDecideDialogWindow.h"
#include "game/ui/menu/dialogs/SysCmnSelectDialogWindow.h"

namespace VQX::Menu {
namespace {

using Flow::FlowUseZelvoMoneyBasic::EResultState;

constexpr const char* ResultScene = "Expedition_result";
constexpr const char* ResultBundle = "menu/expedition/scene-ui-expedition-result";
// Sorted ten below the system windows' own order, so a dialog at that order is drawn over the
// result.
constexpr int ResultSortOffset = -10;

DateTime Now()
{
    return GameManager::GetUserData().LocalNowTime();
}

// Zero seconds left already counts as returned; with one second left the team is still out.
bool HasPassed(const ExpeditionTeam& team)
{
    return team.GetLastExpeditionTime(Now()).TotalSeconds() <= 0;
}

// The span until the team's return date, not clamped.
std::string TimeLeftText(const ExpeditionTeam& team)
{
    // A return date that cannot be parsed is replaced by the present time, so the text shows a
    // span of about zero instead of failing.
    return MenuExpeditionTop::TimeText(DateTime::Parse(team.returnDate).value_or(Now()) - Now());
}

// The price is a number as text; one that is none gives no early return at all.
std::optional<int> PriceOf(const ExpeditionPointData& area)
{
    // A price of "0" is accepted and "-5" is refused just like text that is no number. Callers
    // must treat the empty result as "no offer", not as a price of zero.
    const std::optional<int> price = Strings::ParseInt(area.immediateFeedbackValue);
    return price && *price >= 0 ? price : std::nullopt;
}

// Both conditions are needed: an error with some other action keeps the player on this screen.
bool AsksForTitle(const ContactResult& result)
{
    return result.IsError() && result.errorAction == GameDefine::VQXErrorAction::ReturnTitle;
}

} // namespace

// The common end of a flow that stops early: the menu takes requests again, the raycasts are all
// switched on whatever the flow had switched off, and the step goes to the title or back to Top.
void MenuExpeditionTop::FinishFlow(const ContactResult& result)
{
    ctrl->SetStep(MenuSceneCtrl::EStep::RequestWait);
    SetRaycastEnable(true, true, true);
    step = AsksForTitle(result) ? Step::ReturnTitle : Step::Top;
}

// Early return

Task MenuExpeditionTop::StartTimeSavingConf()
{
    // The step leaves Ready before the first wait, because the step machine is looked at every
    // frame while this task is suspended. The other flows here begin the same way.
    step = Step::TimeSavingConf_Main;
    ctrl->SetStep(MenuSceneCtrl::EStep::Dialog_Open);
    // This check also covers ConnectExpeditionTimeSaving, which uses flowArea and flowTeam without
    // testing them and is meant to follow a success here.
    const std::optional<int> price = flowArea ? PriceOf(*flowArea) : std::nullopt;
    if (!price || !flowTeam) {
        Log::Warning("MenuExpeditionTop: the area has no price of an early return");
        FinishFlow({});
        co_return;
    }
    Outcome<Flow::FlowUseZelvoMoneyBasic::Result> spend;
    co_await Flow::FlowUseZelvoMoneyBasic::Execute(
        {.strAction = MenuText("EXPEDITION_TIME_SAVING_ACTION_TEXT"),
         .strOption = Strings::Replace(MenuText("EXPEDITION_TIME_SAVING_OPTION_TEXT"), "$1", TimeLeftText(*flowTeam)),
         .strTitle = MenuText("EXPEDITION_TIME_SAVING_BUTTON"),
         .useNum = *price,
         .isZelvoMoneyShowAll = true},
        spend.Setter());
    ctrl->SetStep(MenuSceneCtrl::EStep::RequestWait);
    // If the money flow ended without leaving a result, that counts as a cancel, so nothing is
    // sent and the step returns to Top.
    const EResultState state = spend ? spend->state : EResultState::Cancel;
    // Only a success goes on to the request. A contact error leads to the title if it asks for
    // that; a cancel or another error leads back to Top.
    if (state == EResultState::Success)
        step = Step::TimeSaving_Ready;
    else if (state == EResultState::Contact_Error && AsksForTitle(spend->contactResult))
        step = Step::ReturnTitle;
    else
        step = Step::Top;
}

// A team whose time has passed while the player decided is collected, not paid for nor withdrawn.
Task MenuExpeditionTop::ShowReturnedNotice()
{
    co_await GameManager::CreateDecideWindow({.text = MenuText(RETURNED_TEXT_ID)});
    ctrl->SetStep(MenuSceneCtrl::EStep::RequestWait);
    _OnArea(flowArea ? flowArea->masterId : std::string());
}

Task MenuExpeditionTop::ConnectExpeditionTimeSaving()
{
    step = Step::TimeSaving_Main;
    ctrl->SetStep(MenuSceneCtrl::EStep::Dialog_Open);
    // Tested again here because the clock ran on while the money dialog was open; the request must
    // not go out for a team that is already due.
    if (HasPassed(*flowTeam)) {
        co_await ShowReturnedNotice();
        co_return;
    }
    // Read from the same fixed area as the price in the confirmation, so both agree. The 0 is only
    // a fallback, as the confirmation refuses an area without a price.
    const int price = PriceOf(*flowArea).value_or(0);
    // On success the first flag stays off when this task ends, and ConnectExpeditionReport turns
    // it on again. On an error FinishFlow does so.
    SetRaycastEnable(false, true, true);
    Outcome<ContactResult> saved;
    SendExpeditionTimeSaving request;
    request.user_expedition_id = flowTeam->userExpeditionId;
    request.virtual_money = price;
    co_await GameManager::PutExpeditionTimeSaving(request, saved.Setter());
    contactResult = saved.ValueOr({});
    if (contactResult.IsError()) {
        FinishFlow(contactResult);
        co_return;
    }
    // The team is home now: should the report fail, the panel offers to collect, not to pay again.
    flowTeam->returnDate = Now().ToString();
    // The money is deducted locally only once the request has come back without an error, so a
    // failed call leaves the local balance alone.
    GameManager::GetUserData().UseZelvoMoneyLocal(price, false);
    // From here the paid return is an ordinary one: the report flow collects the team as if its
    // time had run out.
    step = Step::Result_Ready;
}

// Withdrawal

Task MenuExpeditionTop::ConnectExpeditionWithdraw()
{
    // Needs flowTeam and flowArea set before it starts, since it uses both without a test.
    step = Step::Withdraw_Main;
    ctrl->SetStep(MenuSceneCtrl::EStep::Dialog_Open);
    if (HasPassed(*flowTeam)) {
        co_await ShowReturnedNotice();
        co_return;
    }
    Outcome<SysCmnSelectDialogWindow::Result> answer;
    co_await GameManager::CreateSelectWindow(
        {.title = MenuText("EXPEDITION_WITHDRAW_TITLE"),
         .text = Strings::Replace(MenuText("EXPEDITION_WITHDRAW_CONF"), "$1", TimeLeftText(*flowTeam)),
         .endCallback = answer.Setter()});
    if (!IsYes(answer)) {
        ctrl->SetStep(MenuSceneCtrl::EStep::RequestWait);
        _OnArea(flowArea->masterId);
        co_return;
    }
    // Input is cut only while the request is under way. It comes back before the result is looked
    // at, so the closing notice can be pressed and an error does not leave the screen dead.
    SetRaycastEnable(false, true, true);
    Outcome<ContactResult> cancelled;
    SendExpeditionCancel request;
    request.user_expedition_id = flowTeam->userExpeditionId;
    co_await GameManager::PutExpeditionCancel(request, cancelled.Setter());
    contactResult = cancelled.ValueOr({});
    SetRaycastEnable(true, true, true);
    if (contactResult.IsError()) {
        FinishFlow(contactResult);
        co_return;
    }
    co_await GameManager::CreateDecideWindow(
        {.title = MenuText("EXPEDITION_WITHDRAW_TITLE"), .text = MenuText("EXPEDITION_WITHDRAW_ENTER")});
    ctrl->SetStep(MenuSceneCtrl::EStep::RequestWait);
    UpdateReport(flowTeam->userExpeditionId);
    step = Step::Top;
}

// Report

Task MenuExpeditionTop::LoadResultWindow()
{
    // Emptied first, so that an error left by an earlier request is not taken for a failed load by
    // ConnectExpeditionReport.
    contactResult = {};
    const Outcome<ContactResult> failure;
    co_await LoadChildMenu<MenuExpeditionResultWindow>(
        {.assetName = ResultScene,
         .bundleName = ResultBundle,
         .addComponentObjectName = ResultScene,
         .sortOrder = GameDefine::RENDER_SORT_ORDER_SYSTEM_WINDOW + ResultSortOffset,
         .isLoadedNonActive = true},
        failure.Setter());
    // Written only when the load reported a failure; otherwise the emptied result stands.
    if (failure)
        contactResult = *failure;
    expeditionResultWindow = ChildMenu<MenuExpeditionResultWindow>();
}

Task MenuExpeditionTop::ConnectExpeditionReport()
{
    step = Step::Result_Main;
    ctrl->SetStep(MenuSceneCtrl::EStep::Dialog_Open);
    // The window is loaded for the first report and kept in expeditionResultWindow, so later
    // reports skip the load.
    if (!expeditionResultWindow) {
        co_await LoadResultWindow();
        // The window itself is tested too, since a load can end without an error and still yield
        // no child menu. Without a window there is nowhere to show the result, so the request is
        // not sent.
        if (contactResult.IsError() || !expeditionResultWindow) {
            step = Step::ReturnTitle;
            co_return;
        }
    }
    // Undoes the block that the paid return leaves behind; for a team collected in the normal way
    // this changes nothing.
    SetRaycastEnable(true, true, true);
    Outcome<ContactResult> reported;
    SendExpeditionReport request;
    request.SetData(flowTeam->userExpeditionId);
    co_await GameManager::PutExpeditionReport(request, reported.Setter());
    contactResult = reported.ValueOr({});
    if (contactResult.IsError()) {
        step = AsksForTitle(contactResult) ? Step::ReturnTitle : Step::Top;
        ctrl->SetStep(MenuSceneCtrl::EStep::RequestWait);
        co_return;
    }
    ResponseExpeditionReportData reply;
    Json::Read(contactResult.resultStr, reply);
    MenuExpeditionResultWindow::Settings settings =
        MenuExpeditionResultWindow::FromReport(reply, *flowArea, flowTeam, expCtrl, this);
    MenuExpeditionResultWindow::ApplyReport(reply);
    // The step stays at Result_Main after this task ends. One of these two callbacks has to set it
    // back to Top, or the screen's buttons stay inactive.
    settings.endCallBack = Bind(this, &MenuExpeditionTop::OnResultClosed);
    settings.endRematchback = Bind(this, &MenuExpeditionTop::OnResultRematched);
    expeditionResultWindow->SetOpen(std::move(settings));
    co_await NextFrame();
}

void MenuExpeditionTop::OnResultClosed()
{
    if (flowTeam)
        UpdateReport(flowTeam->userExpeditionId);
    // Rows are matched by the area's master id, not by the team, and clearing one drops its team
    // and its markers.
    for (AreaItem& item : areaItemList) {
        if (flowArea && item.areaInfo->masterId == flowArea->masterId)
            item.Clear();
    }
    step = Step::Top;
    ctrl->SetStep(MenuSceneCtrl::EStep::RequestWait);
}

// The rematch counterpart of OnResultClosed. No row is cleared and the team is not marked as home,
// because it is out again; UpdateDeparture renews the rows instead.
void MenuExpeditionTop::OnResultRematched()
{
    step = Step::Top;
    ctrl->SetStep(MenuSceneCtrl::EStep::RequestWait);
    UpdateDeparture();
}

} // namespace VQX::Menu
