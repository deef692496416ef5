// The gacha list's way from a draw button to a draw, and from a finished draw back to the list: the confirmation of
// the cost, the ticket choice, the age registration, the windows that report a draw's result, the panel gacha's
// detail window and the box reset. This edition sends no draw: a confirmed cost leads back to the list.

#include "engine/animation/Animator.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/ScopeExit.h"
#include "engine/base/Strings.h"
#include "game/core/define/Display.h"
#include "game/core/util/AnimatorWaits.h"
#include "game/data/player/equipment/UserItemSack.h"
#include "game/data/player/rewards/UserRewardData.h"
#include "game/flows/FlowAgeCheckAndRegist.h"
#include "game/flows/FlowLimitBreakUnit.h"
#include "game/flows/FlowUseZelvoMoneyBasic.h"
#include "game/menus/gacha/GachaCosts.h"
#include "game/menus/gacha/MenuGachaListCtrl.h"
#include "game/menus/gacha/UIGachaBoxWindow.h"
#include "game/menus/gacha/panel/MenuGachaPanelDetailWindow.h"
#include "game/resources/resident/ResidentTexts.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/menu/dialogs/SysCmnDecideDialogWindow.h"
#include "game/ui/menu/dialogs/SysCmnSelectDialogWindow.h"
#include "game/ui/menu/dialogs/costs/SysCmnConsumptionDialogWindow.h"
#include "game/ui/menu/dialogs/costs/SysCmnSelectTicketWindow.h"
#include "game/ui/menu/dialogs/rewards/SysCmnItemListWithCommentDialogWindow.h"
#include "game/ui/menu/dialogs/rewards/SysCmnOverlapItemDialogWindow.h"
#include "game/ui/menu/windows/WindowLoader.h"
#include "game/ui/scenes/SceneNodeType.h"

#include <array>

namespace VQX::Menu {
namespace {

using GameDefine::ECurrencyType;
using GameDefine::EPresentType;
using EPayType = UserGachaData::EPayType;
using EStep = MenuGachaListCtrl::EStep;
using UseType = SysCmnConsumptionDialogWindow::UseType;
using ItemParam = SysCmnItemListWithCommentDialogWindow::ItemParam;
using EDialogType = SysCmnItemListWithCommentDialogWindow::EDialogType;

constexpr const char* ItemDrawEffectState = "GACHA_EFF_ITEM";
constexpr const char* PanelDetailScene = "Gacha_PanelDetails";
constexpr const char* PanelDetailBundle = "menu/gacha/scene-ui-gacha";
// Ten below the system windows' order, which leaves room for dialogs above the panel's details.
constexpr int PanelDetailSortOrder = GameDefine::RENDER_SORT_ORDER_SYSTEM_WINDOW - 10;

// A store that a draw can overfill, and the notice that says so.
struct OverLimitNotice {
    // Holds the check and not its answer, so a store is examined when its notice comes up in
    // `DrawResults`.
    bool (UserGachaSack::*isOver)() const;
    const char* titleId;
    const char* messageId;
};

// Items, weapons and amulets share one title and differ in the message; the support cards have a
// title of their own.
constexpr OverLimitNotice ItemOverLimit{&UserGachaSack::IsItemOverLimit, "CMN_WINDOW_ITEM_OVER_LIMIT_TITLE",
                                        "CMN_WINDOW_ITEM_OVER_LIMIT_MESSAGE"};
constexpr OverLimitNotice WeaponOverLimit{&UserGachaSack::IsWeaponOverLimit, "CMN_WINDOW_ITEM_OVER_LIMIT_TITLE",
                                          "CMN_WINDOW_WEAPON_OVER_LIMIT_MESSAGE"};
constexpr OverLimitNotice AmuletOverLimit{&UserGachaSack::IsAmuletOverLimit, "CMN_WINDOW_ITEM_OVER_LIMIT_TITLE",
                                          "CMN_WINDOW_AMULET_OVER_LIMIT_MESSAGE"};
constexpr OverLimitNotice SupportOverLimit{&UserGachaSack::IsSupportOverLimit, "CMN_WINDOW_SUPPORT_OVER_LIMIT_TITLE",
                                           "CMN_WINDOW_SUPPORT_OVER_LIMIT_MESSAGE"};

// What sets one kind of draw's results apart: the step they run in, and the order of the full stores' notices.
struct DrawResultChain {
    EStep step;
    // Four stores, four entries: one left out would hold a null check, which `DrawResults` would
    // then call.
    std::array<OverLimitNotice, 4> overLimits;
};

// An item draw warns of the stores in this order; a box draw names the support cards first.
constexpr DrawResultChain ItemDrawChain{EStep::GachaNormal_Main,
                                        {ItemOverLimit, WeaponOverLimit, AmuletOverLimit, SupportOverLimit}};
constexpr DrawResultChain BoxDrawChain{EStep::GachaBox_Main,
                                       {SupportOverLimit, ItemOverLimit, WeaponOverLimit, AmuletOverLimit}};

const DrawResultChain& ChainOf(MenuGachaListCtrl::DrawKind kind)
{
    // Both chains last as long as the program, so `DrawResults` can hold the reference across its
    // waits.
    return kind == MenuGachaListCtrl::DrawKind::Box ? BoxDrawChain : ItemDrawChain;
}

std::string ActionText(int draws)
{
    return Format(MenuText("GACHA_CONSUMPTION_ACTION"), draws);
}

UseType ConsumptionTypeOf(const UserGachaData& gacha)
{
    // The way of paying is asked before the currency. `_procTicket` looks for item-paid gachas
    // under the currency `GameMoney`, so with the tests swapped such a ticket draw would be shown
    // as costing game money.
    if (gacha.PayType() == EPayType::Item)
        return MenuGachaListCtrl::ItemTicketCheck(gacha.PayItemMasterID()) ? UseType::Ticket : UseType::Item;
    if (gacha.CurrencyType() == ECurrencyType::GameMoney)
        return UseType::GameMoney;
    // ZelvoMoney costs go through `ConfirmPremium` instead. For a currency that does end up here
    // the window still opens, with the type `None`.
    Log::Warning("A gacha's cost in currency {0} has no consumption window", static_cast<int>(gacha.CurrencyType()));
    return UseType::None;
}

EPresentType WardrobeKindOf(const std::string& id)
{
    // The mark counts wherever it stands in the id: both "ACS_01" and "X_ACS_01" are accessories,
    // and an id without it is a costume.
    return id.find("ACS_") != std::string::npos ? EPresentType::Accessory : EPresentType::Costume;
}

} // namespace

// --- The cost
// ---------------------------------------------------------------------------------------------------------

void MenuGachaListCtrl::_pushGachaExecuteButton(const std::string&, const std::string& inLabel)
{
    // The label carries the gacha's inner id as text, so "12" asks for gacha 12.
    const int innerID = Strings::ParseInt(inLabel).value_or(0);
    if (!TakeStripForPress())
        return;
    // The root has to be idle, which turns down a second press while the dialog of the first is
    // still open.
    if (!gachaSack.GetGachaData_ByInnerID(innerID) || !ctrl || ctrl->Step() != MenuSceneCtrl::EStep::RequestWait)
        return;
    ctrl->SetStep(MenuSceneCtrl::EStep::Dialog_Open);
    // Stored before the step changes, since `ConfirmCost` has nothing else to find the gacha by.
    selectExecuteGachaInnerID = innerID;
    SetStep(EStep::ExecuteGacha_ConsumpionWindow_Ready);
}

Task MenuGachaListCtrl::ConfirmCost()
{
    SetStep(EStep::ExecuteGacha_ConsumpionWindow_Main);
    // The shared pointer keeps the gacha alive through the windows, even if the sack lets go of it
    // meanwhile.
    const std::shared_ptr<UserGachaData> gacha = gachaSack.GetGachaData_ByInnerID(selectExecuteGachaInnerID);
    if (!gacha) {
        // Going back to `SelectList` also frees the root, which the draw button had set to
        // `Dialog_Open`.
        SetStep(EStep::SelectList);
        co_return;
    }
    // ZelvoMoney has a flow of its own that can end in a contact error; the other costs share one
    // consumption window, which ends in a yes or a cancel.
    if (gacha->IsPayZelvoMoney())
        co_await ConfirmPremium(gacha);
    else
        co_await ConfirmConsumption(gacha);
}

Task MenuGachaListCtrl::ConfirmPremium(std::shared_ptr<UserGachaData> gacha)
{
    using namespace Flow::FlowUseZelvoMoneyBasic;
    const Settings settings{.strAction = ActionText(gacha->LottryNum()),
                            .useNum = gacha->NeedNum(),
                            .isPay = gacha->CurrencyType() == ECurrencyType::ZelvoMoney_Pay};
    // The flow writes its answer through the setter; if it ends without one, a default `Result`
    // takes its place below.
    const Outcome<Result> result;
    co_await Execute(settings, result.Setter());
    const EResultState state = result.ValueOr({}).state;
    // A cost is recorded on success alone, and its amount comes from the settings, so the record
    // holds what was confirmed.
    if (state == EResultState::Success) {
        useUserData.Clear();
        useUserData = {.payType = gacha->PayType(),
                       .currencytype = gacha->CurrencyType(),
                       .useNum = settings.useNum,
                       .isPay = settings.isPay};
    }
    // A contact error leaves for the title; a cancel, like the remaining outcomes, only returns to
    // the list.
    if (state == EResultState::Success)
        SetStep(EStep::ExecuteGacha_Ready);
    else if (state == EResultState::Contact_Error)
        SetStep(EStep::ReturnTitle_Ready);
    else
        SetStep(EStep::SelectList);
}

Task MenuGachaListCtrl::ConfirmConsumption(std::shared_ptr<UserGachaData> gacha)
{
    SysCmnConsumptionDialogWindow::Settings settings{
        .strAction = ActionText(gacha->LottryNum()), .useNum = gacha->NeedNum(), .isNotEnoughButtonDisableMode = false};
    // A box press can draw several at once, so count and price come from `GachaCosts`. At 300 for
    // one draw and a limit of 10, the window asks 3000 for 10 draws, not 300 for one.
    if (gacha->IsBoxGacha()) {
        settings.strTitle = MenuText("GACHA_BOX_TITLE_CONFIRMATION_OF_BOX_COLLECTION");
        settings.useNum = GachaCosts::PressCost(*gacha);
        settings.strAction = ActionText(GachaCosts::PressDraws(*gacha));
    }
    settings.useType = ConsumptionTypeOf(*gacha);
    if (gacha->PayType() == EPayType::Item)
        settings.userItemMasterID = gacha->PayItemMasterID();

    const Outcome<SysCmnConsumptionDialogWindow::Result> answer;
    settings.endCallBack = answer.Setter();
    // Copied out first, because `settings` is moved into the call below and its contents cannot be
    // relied on afterwards.
    const int useNum = settings.useNum;
    const std::string itemID = settings.userItemMasterID;
    co_await GameManager::CreateCmnConsumptionWindow(std::move(settings));
    // A window that closes without an answer counts as a cancel, so a cost passes only on an
    // explicit yes.
    const bool isCancel = answer.ValueOr({.isCancel = true}).isCancel;
    // Costs in items or game money are recorded for `CalcLocalUserData`. A money cost in another
    // currency goes on as confirmed without a record from here.
    const bool records = gacha->PayType() != EPayType::Money || gacha->CurrencyType() == ECurrencyType::GameMoney;
    if (!isCancel && records) {
        useUserData.Clear();
        useUserData = {.payType = gacha->PayType(),
                       .currencytype = gacha->CurrencyType(),
                       .useNum = useNum,
                       .itemMasterID = itemID};
    }
    SetStep(isCancel ? EStep::SelectList : EStep::ExecuteGacha_Ready);
}

// The cost comes by value, so a caller can hand over `useUserData` itself: the reset at the end
// does not reach the amounts in use.
void MenuGachaListCtrl::CalcLocalUserData(UseUserData inData)
{
    UserData& player = GameManager::GetUserData();
    // The way of paying decides which holding shrinks. Money other than `GameMoney` is taken from
    // ZelvoMoney, and `isPay` is passed on to limit it to the paid kind.
    if (inData.payType == EPayType::Money) {
        if (inData.currencytype == ECurrencyType::GameMoney)
            player.SetGameMoney(player.GameMoney() - inData.useNum);
        else
            player.UseZelvoMoneyLocal(inData.useNum, inData.isPay);
    } else if (inData.payType == EPayType::Item && !inData.itemMasterID.empty()) {
        // The count is added as a negative number, so a cost of 10 adds -10. The refresh is called
        // directly because `_callbackUpdateUserDatas` reacts only to ZelvoMoney changes.
        player.AddNum_Item_ByMasterID(inData.itemMasterID, -inData.useNum);
        _refreshPossession();
    }
    useUserData.Clear();
}

void MenuGachaListCtrl::_procTicket()
{
    // Read when the step is handled, not when the button was pressed; without a group there are no
    // tickets to offer and the list rests again.
    const auto group = SelectGroupData();
    if (!group) {
        SetStep(EStep::SelectList);
        return;
    }
    SetStep(EStep::Ticket_Main);
    // Nothing is awaited here: `Ticket_Main` keeps input off until the callback sets the next
    // step. The choice is limited to the shown group's gachas that are paid with ticket items.
    static_cast<void>(GameManager::CreateCmnSelectTicketWindow(
        {.gachaDatas = group->FindGachaDatas(EPayType::Item, ECurrencyType::GameMoney, UserGachaData::TicketCategoryID),
         .endCallBack = Bind(this, [](MenuGachaListCtrl& list, SysCmnSelectTicketWindow::Result result) {
             if (result.isCancel) {
                 list.SetStep(EStep::SelectList);
                 return;
             }
             // The chosen gacha joins the way of a draw button at the cost confirmation.
             // `ConfirmCost` reads this id, so it is set before the step.
             list.selectExecuteGachaInnerID = result.selectGachaInnerID;
             list.SetStep(EStep::ExecuteGacha_ConsumpionWindow_Ready);
         })}));
}

// --- The age --------------------------------------------------------------------------------------------------------

Task MenuGachaListCtrl::RegisterAge()
{
    using namespace Flow::FlowAgeCheckAndRegist;
    SetStep(EStep::Age_Main);
    const Outcome<Result> result;
    // Sets the next step when the coroutine ends, whichever way it ends. The result is captured
    // before the flow has answered, which works because copies of an `Outcome` share one value.
    const ScopeExit settle([this, result] {
        SetStep(result && result->state == EResultState::Contact_Error ? EStep::ReturnTitle_Ready : EStep::SelectList);
    });
    co_await Execute({.isUpdateZelvoPeopleData = true, .isDispConfirmAgeWindow = true}, result.Setter());
}

// --- The result chains ----------------------------------------------------------------------------------------------

Task MenuGachaListCtrl::LoadResultWindows()
{
    // Both windows are kept after the first load, so later draws go straight on; if either is
    // absent, both are loaded again.
    if (costumeListWindow && overlapWindow)
        co_return;
    // Both loads are requested before either is awaited, so the second request does not wait for
    // the first window.
    const auto itemList = GameManager::LoadSysWindow(ESysWindowType::ItemList_WithComment, this);
    const auto overlap = GameManager::LoadSysWindow(ESysWindowType::OverlapItem, this);
    co_await itemList;
    co_await overlap;
    // `ShowItemList` and `ShowConverted` test these for null and skip their window, so the rest of
    // the results still run.
    costumeListWindow = itemList->LoadedWindow().As<SysCmnItemListWithCommentDialogWindow>();
    overlapWindow = overlap->LoadedWindow().As<SysCmnOverlapItemDialogWindow>();
}

Task MenuGachaListCtrl::WaitForWindowEnd(Ref<SysWindow> window)
{
    // A null window counts as ended; otherwise a wait on one that is gone would hold up the result
    // chain for good.
    co_await WaitUntil([window] { return !window || window->IsEnd(); });
}

Task MenuGachaListCtrl::ShowDecide(std::string title, std::string text)
{
    co_await GameManager::CreateDecideWindow({.title = std::move(title), .text = std::move(text)});
}

Task MenuGachaListCtrl::ShowItemDrawEffect()
{
    const Ref<GameObject> effect = normalGachaEff_Anim->GetGameObject();
    // `OnCreate` left this object inactive; it is on only while the effect's state plays.
    effect->SetActive(true);
    co_await WaitForAnimatorPlay(normalGachaEff_Anim, ItemDrawEffectState);
    effect->SetActive(false);
}

Task MenuGachaListCtrl::ShowReceivedItems()
{
    std::vector<ItemParam> items;
    for (const auto& present : gachaSack.GetExecuteRewardExpectBulkList())
        items.push_back({present->PresentType(), present->PresentNum(), present->PresentContent()});
    co_await ShowItemList(std::move(items), EDialogType::PresentItem, "DIALOG_TITLE_GET_ITEMLIST",
                          "DIALOG_COMMENT_GET_ITEMLIST");
}

// The received items and the costumes share one list window; nothing to list opens nothing.
Task MenuGachaListCtrl::ShowItemList(std::vector<ItemParam> items, EDialogType type, std::string titleId,
                                     std::string commentId)
{
    if (items.empty() || !costumeListWindow)
        co_return;
    costumeListWindow->Open(
        std::move(items), {.dialogType = type, .dialogTitle = MenuText(titleId), .dialogComment = MenuText(commentId)});
    co_await WaitForWindowEnd(costumeListWindow);
}

Task MenuGachaListCtrl::ShowConverted()
{
    SysCmnOverlapItemDialogWindow::Settings settings;
    for (const auto& reward : gachaSack.GetExecuteRewardConvertDataList())
        settings.AddData(reward);
    // Tested on the filled settings, so that no empty window opens and makes the player close it.
    if (settings.rewardList.empty() || !overlapWindow)
        co_return;
    overlapWindow->DialogOpen(settings.rewardList);
    co_await WaitForWindowEnd(overlapWindow);
}

// Without limit breaks there is nothing to fail, and nothing succeeds either.
Task MenuGachaListCtrl::PresentLimitBreaks(Outcome<bool> success)
{
    // With no limit breaks, `success` stays unset and later reads as false. `DrawResults`
    // therefore asks the sack for this list again to tell that case from a failure.
    std::vector<UserRewardData::UnitLimitBreakInfo> breaks = gachaSack.GetUnitLimitBreakInfoList();
    if (breaks.empty())
        co_return;
    using namespace Flow::FlowLimitBreakUnit;
    const Outcome<Result> result;
    co_await Execute({.unitLimitBreakInfoList = std::move(breaks), .parentMenu = this, .isGachaMode = true},
                     result.Setter());
    // A flow that ends without a result counts as failed, just like one that ends in another
    // state.
    success.Set(result && result->state == EResultState::Success);
}

Task MenuGachaListCtrl::ShowRewardNotice()
{
    const auto executed = gachaSack.GetExecuteGachaData();
    if (executed && executed->IsExistReward())
        co_await ShowDecide("", MenuText("GACHA_REWARD_DECIDE_WINDOW"));
}

// The ids come by value because a coroutine can outlast its caller's arguments; they are looked up
// only when the store is over its limit.
Task MenuGachaListCtrl::ShowOverLimit(bool isOver, std::string titleId, std::string messageId)
{
    if (isOver)
        co_await ShowDecide(GameManager::GetResidentText(titleId), GameManager::GetResidentText(messageId));
}

Task MenuGachaListCtrl::ShowCostumes()
{
    std::vector<ItemParam> items;
    // The draw gives its costumes as bare ids, so each entry counts one piece and takes its kind
    // from the id.
    for (const std::string& id : gachaSack.GetExecuteCosutumeList())
        items.push_back({WardrobeKindOf(id), 1, id});
    co_await ShowItemList(std::move(items), EDialogType::Costume, "DIALOG_TITLE_GETCOSTUME",
                          "DIALOG_COMMENT_GETCOSTUME");
}

Task MenuGachaListCtrl::ShowBoxEmptied()
{
    const auto executed = gachaSack.GetExecuteGachaData();
    if (!executed || !executed->BoxItemLack())
        co_return;
    // Another box follows while the reset count is below the maximum less one, or when the reset
    // limit is negative. With a maximum of 5, a count of 3 still leaves one (3 < 4), while a count
    // of 4 ends the series.
    const bool isAnotherBox = executed->BoxGachaNowResetNum() < executed->PanelGachaChangeSheetMax() - 1 ||
                              executed->BoxGachaResetLimitNum() < 0;
    if (isAnotherBox)
        co_await ShowDecide(MenuText("GACHA_BOX_TITLE_NEXT"), MenuText("GACHA_BOX_COMMENT_NEXT"));
    else
        co_await ShowDecide(MenuText("GACHA_BOX_END_TITLE"), MenuText("GACHA_BOX_END_MESSAGE"));
}

// An item draw and a box draw end alike: the result windows, the draw's own showing of what it gave, the conversions
// and limit breaks, the reward notice, the full stores in the draw's order, and the costumes. A box draw also says
// when its box is empty.
Task MenuGachaListCtrl::DrawResults(DrawKind kind)
{
    const DrawResultChain& chain = ChainOf(kind);
    // Has to come before the first wait, since `OnUpdate` would start the results again while the
    // step stayed at its `_Ready` value.
    SetStep(chain.step);
    const Outcome<bool> success;
    // Declared before the first early return, so that each way out sets a step. An outcome still
    // unset reads as false and leads to the title; `RefreshSack_Ready` ends there as well, by way
    // of `OnUpdate`.
    const ScopeExit settle(
        [this, success] { SetStep(success.ValueOr(false) ? EStep::RefreshSack_Ready : EStep::ReturnTitle_Ready); });
    if (!gachaSack.GetExecuteGachaData())
        co_return;
    // The item and conversion windows have to be loaded before the first result is shown, as the
    // methods below skip a window that is not there.
    co_await LoadResultWindows();
    if (kind == DrawKind::Box) {
        co_await ShowBoxPresents();
    } else {
        co_await ShowItemDrawEffect();
        co_await ShowReceivedItems();
    }
    co_await ShowConverted();
    co_await PresentLimitBreaks(success);
    // Stops only when there were limit breaks and they did not succeed. A draw without limit
    // breaks also reads false here, but goes on to the rest of its results.
    if (!gachaSack.GetUnitLimitBreakInfoList().empty() && !success.ValueOr(false))
        co_return;
    co_await ShowRewardNotice();
    // The notices come one after another, each awaited before the next store is checked, so two
    // full stores give two dialogs in the chain's order.
    for (const OverLimitNotice& notice : chain.overLimits)
        co_await ShowOverLimit((gachaSack.*notice.isOver)(), notice.titleId, notice.messageId);
    if (kind == DrawKind::Box)
        co_await ShowBoxEmptied();
    co_await ShowCostumes();
}

// The box window lists what the draw took out of the box, beside the box's featured rewards.
Task MenuGachaListCtrl::ShowBoxPresents()
{
    const RecordList<UserPresentData> presents = gachaSack.GetExecuteRewardExpectBulkList();
    // Without presents or without the window, the draw goes on to its conversions.
    if (presents.empty() || !uiGachaBoxWindow)
        co_return;
    RecordList<UserRewardData> featured;
    // Only entries marked as reset targets are featured. A group without box data gives an empty
    // list, and the window still opens with the presents.
    if (const auto group = SelectGroupData(); group && group->BoxData()) {
        for (const auto& entry : group->BoxData()->itemData) {
            if (entry->IsResetTarget())
                featured.push_back(entry->RewardData());
        }
    }
    uiGachaBoxWindow->SetCtrl(ctrl);
    // Started at the first box draw and then kept for later ones; `CleanUp` asks the same flag.
    // The root is handed over beforehand, so it is already set during the start-up.
    if (!uiGachaBoxWindow->IsStartedUp())
        co_await uiGachaBoxWindow->StartUp({});
    uiGachaBoxWindow->Open(presents, featured);
    uiGachaBoxWindow->SetTargetCamera(canvas->WorldCamera());
    // One above the list's own order, so that the window lies over the list.
    uiGachaBoxWindow->SetSortOrder(SortOrder() + 1);
    co_await WaitForWindowEnd(uiGachaBoxWindow);
}

// --- The panel's detail ---------------------------------------------------------------------------------------------

Task MenuGachaListCtrl::PanelDetailWindow()
{
    SetStep(EStep::PanelDetailWindow_Main);
    const auto group = SelectGroupData();
    if (!group) {
        SetStep(EStep::SelectList);
        co_return;
    }
    // Loaded at first use and kept, so later openings skip the load.
    if (!panelDetailWindow) {
        // The load's callback shares ownership of this result, so its target exists even if the
        // callback outlasts this coroutine.
        const auto loadResult = std::make_shared<ContactResult>();
        co_await LoadChildMenu<MenuGachaPanelDetailWindow>(
            {.assetName = PanelDetailScene,
             .bundleName = PanelDetailBundle,
             .addComponentObjectName = PanelDetailScene,
             .sortOrder = PanelDetailSortOrder,
             .isLoadedNonActive = true,
             .loadedChildMenuCallback =
                 Bind(this,
                      [](MenuGachaListCtrl& list, const std::string&, const std::string&, Ref<MenuScene> window) {
                          list.panelDetailWindow = window.As<MenuGachaPanelDetailWindow>();
                      })},
            [loadResult](const ContactResult& result) { *loadResult = result; });
        // Either the load reports an error, or it ends without having handed over a window of the
        // expected type; both leave for the title.
        if (loadResult->IsError() || !panelDetailWindow) {
            SetStep(EStep::ReturnTitle_Ready);
            co_return;
        }
    }
    panelDetailWindow->Open(
        {.targetGroupData = group,
         .endCallback = Bind(this, [](MenuGachaListCtrl& list, const MenuGachaPanelDetailWindow::Result& result) {
             // A request for the next sheet takes the same step as the page's own next button, and
             // closing without one returns to the list.
             list.SetStep(result.isRequestNextSheet ? EStep::PanelNext_Ready : EStep::SelectList);
         })});
    // The wait uses a copy of the reference, so its condition does not go through the list; a
    // window that is gone counts as closed.
    const Ref<MenuGachaPanelDetailWindow> window = panelDetailWindow;
    co_await WaitUntil([window] { return !window || !window->IsOpen(); });
}

// --- The box's reset ------------------------------------------------------------------------------------------------

void MenuGachaListCtrl::_pushUpdateBoxButton(const std::string&, const std::string& inLabel)
{
    if (!TakeStripForPress())
        return;
    // The label names the box's group. It is copied into the callback because `inLabel` is a
    // reference that need not last until the player answers.
    static_cast<void>(GameManager::CreateSelectWindow(
        {.title = MenuText("GACHA_BOX_TITLE_RESET"),
         .text = MenuText("GACHA_BOX_COMMENT_RESET"),
         .endCallback = Bind(this, [label = inLabel](MenuGachaListCtrl& list, SysCmnSelectDialogWindow::Result result) {
             // Only the right button confirms; another answer changes neither the stored group nor
             // the step.
             if (result.pushButton == PUSH_BUTTON::RIGHT) {
                 list.selectRefreshBoxGroupMasterID = label;
                 list.SetStep(EStep::ResetGacha_Ready);
             }
         })}));
}

Task MenuGachaListCtrl::BoxResetNotice()
{
    SetStep(EStep::BoxGachaUpdateWindow_Main);
    co_await ShowDecide(MenuText("GACHA_BOX_TITLE_RESET_END"), MenuText("GACHA_BOX_COMMENT_RESET_END"));
    // Set only after the notice has been awaited, since `OnUpdate` answers this step by leaving
    // for the title.
    SetStep(EStep::RefreshSack_Ready);
}

} // namespace VQX::Menu
