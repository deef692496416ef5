/*
 * Drives the expedition team list: it clones a row template for each slot, fills the rows from the
 * player's team data, and plays the open and close animations around them. StartUp builds the
 * rows, and FillRow decides whether a row opens a team or sells a slot. CoroutineOpen refills the
 * rows on each opening, so data changed by another screen is picked up there. A purchase runs from
 * _OnAddFrame through BuyFrame to ConnectExpeditionAddFrame, and isAddFrameOpen and then isConnect
 * hold off a second one meanwhile. TeamItem sets no callbacks itself, so another window can use it
 * with its own.
 */
#include "game/menus/expedition/MenuExpeditionTeamList.h"

#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/base/Outcome.h"
#include "engine/base/Strings.h"
#include "game/core/define/Errors.h"
#include "game/core/define/Limits.h"
#include "game/core/util/AnimatorWaits.h"
#include "game/data/master/MasterLookups.h"
#include "game/data/master/MasterSack.h"
#include "game/data/player/UserData.h"
#include "game/data/records/expedition/ExpeditionPoint.h"
#include "game/data/records/expedition/UserExpeditionSack.h"
#include "game/flows/FlowUseZelvoMoneyBasic.h"
#include "game/network/calls/ExpeditionCalls.h"
#include "game/ui/icons/supports/UISupIcon2.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/menu/MenuTitleAnimation.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/text/TextController.h"

#include <fmt/format.h>

namespace VQX::Menu {

VQX_COMPONENT(MenuExpeditionTeamList, "VQX.Menu.MenuExpeditionTeamList");

namespace {

constexpr const char* MainPath = "anchor_main/anim_main";
constexpr const char* TitlePath = "anchor_main/Asset_SceneTitle";
constexpr const char* HeaderPath = "anchor_main/anim_main/Asset_Header/ValueObj_WithImage";
constexpr const char* RowTemplatePath = "anchor_main/anim_main/Scroll View/Viewport/Content/Team_Item";
constexpr const char* StateIn = "FOR_TOP_MAIN_IN";
constexpr const char* StateOut = "FOR_TOP_MAIN_OUT";
constexpr Color HighlightColor{1, 0, 0, 1};
constexpr const char* NoValue = "-";

UserExpeditionSack& Teams()
{
    return GameManager::GetUserData().GetUserExpeditionSack();
}

std::string IconName(int slot)
{
    return slot == 0 ? "Asset_supportIcon2" : fmt::format("Asset_supportIcon2 ({})", slot);
}

bool AsksForTitle(const ContactResult& result)
{
    return result.IsError() && result.errorAction == GameDefine::VQXErrorAction::ReturnTitle;
}

} // namespace

// A row

MenuExpeditionTeamList::TeamItem::TeamItem(Ref<GameObject> row, Ref<MenuSceneCtrl> root,
                                           Ref<MenuExpeditionCtrl> controller)
    : topGO(std::move(row)), ctrl(std::move(root)), expCstrl(std::move(controller))
{
    btnCtrl = topGO->Find<ButtonController>("Button");
    textHead = topGO->Find<TextController>("Text_Name");
    bonusInfo = MenuExpeditionCtrl::BonusInfo(topGO->Find("Asset_Bonus"));
    bonusInfo.SetBonus(false);
    for (int slot = 0; slot < std::ssize(iconList); ++slot) {
        iconList[slot] = topGO->Find<UISupIcon2>("Asset_Member/" + IconName(slot));
        iconList[slot]->GetGameObject()->SetActive(false);
    }
    constexpr std::array<const char*, ParameterNum> parameters{"PRA_A", "PRA_B", "PRA_C"};
    for (int i = 0; i < ParameterNum; ++i)
        textParamList[i] = topGO->Find<TextController>(
            fmt::format("Asset_Parameters/Contents_parameters/{}/Text_number", parameters[i]));
    // Taken before a highlight can recolour the texts; ShowTeam and ShowLocked go back to this
    // colour when a row is refilled.
    paramBaseTextColor = textParamList[0]->TextColor();
    selFrameGO = topGO->Find("Asset_District");
    textSelFrame = selFrameGO->Find<TextController>("Text_Label");
    unexpandedGO = topGO->Find("Asset_Purchase");
    textUnexpanded = unexpandedGO->Find<TextController>("Image_Black/Text");
    unexpandedGO->SetActive(false);
}

void MenuExpeditionTeamList::TeamItem::SetData(int slotNumber, std::shared_ptr<ExpeditionTeam> team,
                                               Ref<MenuSceneCtrl> root, Ref<MenuExpeditionCtrl> controller,
                                               int highlight)
{
    // The argument is moved from here on, so the rest of the method has to read teamData, which is
    // null for a slot without a team.
    teamData = std::move(team);
    frameNum = slotNumber;
    // A null root or controller keeps the one given earlier, so a refill need not pass them again.
    if (root)
        ctrl = std::move(root);
    if (controller)
        expCstrl = std::move(controller);
    // A locked row is named by its slot, so that it does not read as a name with a gap.
    textHead->SetText(Strings::Replace(MenuText("EXPEDITION_TEAM_NAME"), "$1",
                                       std::to_string(teamData ? teamData->index + 1 : frameNum)));
    if (teamData)
        ShowTeam(highlight);
    else
        ShowLocked();
}

// A slot without a team: no members, no values, locked.
void MenuExpeditionTeamList::TeamItem::ShowLocked()
{
    for (const Ref<UISupIcon2>& icon : iconList) {
        icon->SetData(nullptr);
        icon->GetGameObject()->SetActive(false);
    }
    for (const Ref<TextController>& text : textParamList) {
        text->SetText(NoValue);
        text->SetTextColor(paramBaseTextColor);
    }
    bonusInfo.SetBonus(false);
    SetFrame(false);
    SetLock(true);
}

// The members, the team's totals with the `highlight` parameter marked, and where the team is, if it is away. Only a
// team at home takes a press.
void MenuExpeditionTeamList::TeamItem::ShowTeam(int highlight)
{
    for (int slot = 0; slot < std::ssize(iconList); ++slot) {
        iconList[slot]->GetGameObject()->SetActive(true);
        iconList[slot]->SetData(teamData->readUserSupList[slot]);
    }
    for (int i = 0; i < ParameterNum; ++i) {
        textParamList[i]->SetText(
            std::to_string(teamData->CalcTotalParameter(static_cast<GameDefine::ESupportParameterType>(i))));
        // i runs from 0 to 2 and serves as both the text's index and the parameter type. With
        // highlight 1 the second sum turns red; NoHighlight is -1 and matches none.
        textParamList[i]->SetTextColor(i == highlight ? HighlightColor : paramBaseTextColor);
    }
    bonusInfo.SetBonus(teamData->IsBonus());
    SetFrame(teamData->IsExpedition());
    // The area name comes from the controller's area data; when that or the area cannot be found,
    // the label shows the raw area id instead.
    if (teamData->IsExpedition() && !teamData->expeditionMasterId.empty()) {
        const auto area = expCstrl && expCstrl->expeditionPoint
                              ? expCstrl->expeditionPoint->GetDataOfExpeditionId(teamData->expeditionMasterId)
                              : nullptr;
        textSelFrame->SetText(
            Strings::Replace(MenuText("EXPEDITION_STATE_1"), "$1", area ? area->name : teamData->expeditionMasterId));
    }
    btnCtrl->SetEnable(teamData->status == 0);
}

void MenuExpeditionTeamList::TeamItem::SetLock(bool isLocked)
{
    unexpandedGO->SetActive(isLocked);
    if (!isLocked)
        return;
    // frameNum has to be set by SetData first, since the rank in the lock text is looked up by it;
    // for the third row that is slot 3.
    const int rank = GameManager::GetMasterSack().GetExpeditionAddFrameRankByFrameNum(frameNum);
    textUnexpanded->SetText(
        Strings::Replace(Strings::Replace(MenuText("EXPEDITION_TEAM_LOCK"), "$1", std::to_string(rank)), "$2", "  "));
}

void MenuExpeditionTeamList::TeamItem::SetFrame(bool isShown) const
{
    selFrameGO->SetActive(isShown);
}

// The screen

void MenuExpeditionTeamList::OnCreate()
{
    MenuScene::OnCreate();
    topAnim = Find<Animator>(MainPath);
    titleAnim = Find<Animator>(TitlePath);
    textOut = Find<TextController>(std::string(HeaderPath) + "/leftValue");
    textOwned = Find<TextController>(std::string(HeaderPath) + "/rightValue");
    teamItemGO = Find(RowTemplatePath);
    teamItemGO->SetActive(false);
}

Task MenuExpeditionTeamList::StartUp(SceneArgs arguments)
{
    co_await MenuScene::StartUp(std::move(arguments));
    // The controller comes from the parent menu, which has to be set before start-up; the rows
    // built below take it for their area names.
    expCtrl = parentMenu.As<MenuExpeditionCtrl>();
    WriteHeader();
    for (int index = 0; index < GameDefine::EXPEDITION_TEAM_NUM_MAX; ++index) {
        const Ref<GameObject> clone = teamItemGO->Clone(teamItemGO->Parent());
        clone->SetName(fmt::format("Team_Item_{:02}", index));
        clone->SetActive(true);
        // The vector may move its rows as it grows. FillRow's callbacks hold the screen and not a
        // row, so they stay valid.
        teamItemList.emplace_back(clone, ctrl, expCtrl);
        FillRow(index);
    }
}

// A row of an owned team opens it; any other offers the next slot, row 0 without the lock.
void MenuExpeditionTeamList::FillRow(int index)
{
    TeamItem& row = teamItemList[index];
    // With one team owned, index 0 gets that team while 1 and 2 get null. Slot numbers count from
    // 1, hence index + 1 below.
    const auto team = index < Teams().TeamNum() ? Teams().TeamList()[index] : nullptr;
    row.SetData(index + 1, team, ctrl, expCtrl, NoHighlight);
    if (team) {
        // ShowTeam leaves the lock cover as it was, so a row that has just changed from locked to
        // owned is uncovered here.
        row.SetLock(false);
        // The label is what the button hands back on a press, so _OnTeam receives the team's id as
        // text.
        row.btnCtrl->SetLabel(std::to_string(team->userExpeditionId));
        row.btnCtrl->SetPushCallback(Bind(this, [](MenuExpeditionTeamList& list, const std::string&,
                                                   const std::string& label) { list._OnTeam(label); }));
    } else {
        // SetData has already locked a row without a team; this opens row 0 again and keeps the
        // later ones locked. The button is enabled even under the lock, because pressing it starts
        // the purchase.
        row.SetLock(index > 0);
        row.btnCtrl->SetEnable(true);
        row.btnCtrl->SetPushCallback(Bind(
            this, [](MenuExpeditionTeamList& list, const std::string&, const std::string&) { list._OnAddFrame(); }));
    }
}

void MenuExpeditionTeamList::UpdateTeamList()
{
    for (int index = 0; index < std::ssize(teamItemList); ++index)
        FillRow(index);
    WriteHeader();
}

void MenuExpeditionTeamList::WriteHeader()
{
    textOut->SetText(std::to_string(Teams().GetEspeditionNum()));
    textOwned->SetText(std::to_string(Teams().TeamNum()));
}

void MenuExpeditionTeamList::OpenWindow()
{
    GetGameObject()->SetActive(true);
    Start(CoroutineOpen());
}

void MenuExpeditionTeamList::CloseWindow(std::function<void()> callback)
{
    Start(CoroutineClose(std::move(callback)));
}

// The rows are refilled before the animation, so old values are not seen coming in. The one-frame
// wait lets the animators take up the new state before its end is tested; the screen then sets
// RequestWait, on which the press checks of the page below depend.
Task MenuExpeditionTeamList::CoroutineOpen()
{
    contactResult = {};
    UpdateTeamList();
    topAnim->Play(StateIn);
    titleAnim->Play(StateIn);
    co_await NextFrame();
    co_await WaitUntil([anim = topAnim] { return WaitForAnimatorBase::IsCurrentAnimPlayEnd(anim); });
    ctrl->SetStep(MenuSceneCtrl::EStep::RequestWait);
}

// The screen is switched off before the callback runs, so the callback may count on it being
// hidden. An empty callback is allowed, as when the caller awaits this task instead.
Task MenuExpeditionTeamList::CoroutineClose(std::function<void()> callback)
{
    topAnim->Play(StateOut);
    titleAnim->Play(StateOut);
    co_await NextFrame();
    co_await WaitUntil([anim = topAnim] { return WaitForAnimatorBase::IsCurrentAnimPlayEnd(anim); });
    GetGameObject()->SetActive(false);
    if (callback)
        callback();
}

Task MenuExpeditionTeamList::OpenAnimation()
{
    co_await MenuTitleAnimation::inAnim(top_GO);
    co_await MenuScene::OpenAnimation();
}

Task MenuExpeditionTeamList::CloseAnimation()
{
    MenuTitleAnimation::outAnim(top_GO);
    co_await MenuScene::CloseAnimation();
}

void MenuExpeditionTeamList::RequestReturnTitle()
{
    if (expCtrl)
        expCtrl->RequestReturnTitle();
}

void MenuExpeditionTeamList::_OnTeam(const std::string& label)
{
    if (isConnect)
        return;
    if (onCallBackTeam)
        onCallBackTeam(label);
}

// Whichever locked row is pressed, the slot offered is the next one.
void MenuExpeditionTeamList::_OnAddFrame()
{
    if (isConnect || isAddFrameOpen)
        return;
    // With one team owned this offers slot 2. A negative price means there is no price data for
    // that slot, and the press ends with a log line.
    const int frameNumber = Teams().TeamNum() + 1;
    const int price = GameManager::GetMasterSack().GetExpeditionFramePrice(frameNumber);
    if (price < 0) {
        Log::Info("NoPriceData FrameNum:{}", frameNumber);
        return;
    }
    // Raised before the dialog starts, so a second press cannot open another one.
    isAddFrameOpen = true;
    Start(BuyFrame(price));
}

Task MenuExpeditionTeamList::BuyFrame(int price)
{
    Outcome<Flow::FlowUseZelvoMoneyBasic::Result> spend;
    co_await Flow::FlowUseZelvoMoneyBasic::Execute(
        {.strAction = Strings::Replace(MenuText("EXPEDITION_ADD_FRAME_CONF"), "$1", std::to_string(price)),
         .strOption = MenuText("EXPEDITION_MONEY_NOTES"),
         .strTitle = MenuText("EXPEDITION_USE_MONEY_TITLE"),
         .useNum = price,
         .isZelvoMoneyShowAll = true},
        spend.Setter());
    // Cleared on cancel and failure too, or the rows would refuse later purchases. An empty
    // outcome counts as no purchase.
    isAddFrameOpen = false;
    if (spend && spend->state == Flow::FlowUseZelvoMoneyBasic::EResultState::Success)
        co_await ConnectExpeditionAddFrame(price);
}

Task MenuExpeditionTeamList::ConnectExpeditionAddFrame(int price)
{
    isConnect = true;
    contactResult = {};
    Outcome<ContactResult> bought;
    RequestExpeditionAddFrame request;
    request.virtual_money = price;
    co_await GameManager::PostExpeditionAddFrame(request, bought.Setter());
    contactResult = bought.ValueOr({});
    if (contactResult.IsSuccess()) {
        // The balance is lowered locally after the server has accepted the purchase. The new team
        // itself comes from the refetch, whose result replaces the purchase's and decides whether
        // the rows are redrawn.
        GameManager::GetUserData().UseZelvoMoneyLocal(price, false);
        Outcome<ContactResult> refetched;
        co_await expCtrl->UpdateExpeditionTeam(refetched.Setter());
        contactResult = refetched.ValueOr({});
        if (contactResult.IsSuccess())
            UpdateTeamList();
    }
    isConnect = false;
    if (AsksForTitle(contactResult))
        RequestReturnTitle();
}

} // namespace VQX::Menu
