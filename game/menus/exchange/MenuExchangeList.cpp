/*
 * Shows the offers of the selected exchange group and carries a purchase from tap to result.
 * Button handlers only store what was chosen and set a Ready step; OnUpdate turns that into the
 * matching Main step and starts the flow as a task. The flows end by setting another Ready step,
 * usually SelectItem_Ready, which forgets the choice and lets the player tap again. The group is
 * always read from MenuExchangeSceneCtrl, so rows filled after a purchase show the fresh offers.
 * contactResult carries a failure from the network calls to FinishExchangeFlow, which decides
 * where to go.
 */
#include "game/menus/exchange/MenuExchangeList.h"

#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/canvas/widgets/ScrollRect.h"
#include "engine/scene/Time.h"
#include "game/core/define/Display.h"
#include "game/core/util/AnimatorWaits.h"
#include "game/data/master/MasterLookups.h"
#include "game/data/master/tables/Item.h"
#include "game/data/master/tables/UnitCard.h"
#include "game/data/player/UserData.h"
#include "game/flows/FlowShortageZelvoMoney.h"
#include "game/menus/details/SysDetailsFormationWindow2.h"
#include "game/menus/details/SysDetailsGofuWindow2.h"
#include "game/menus/details/SysDetailsItemWindow2.h"
#include "game/menus/details/SysDetailsWeaponWindow2.h"
#include "game/menus/exchange/MenuExchangeDialog.h"
#include "game/menus/exchange/MenuExchangeSceneCtrl.h"
#include "game/menus/exchange/MenuExchangeSetItemDialogs.h"
#include "game/menus/exchange/UIExchangeListItem.h"
#include "game/network/calls/ShopCalls.h"
#include "game/network/calls/StoreCalls.h"
#include "game/resources/bundles/AssetBundleManager.h"
#include "game/resources/resident/ResidentTexts.h"
#include "game/ui/icons/UIIconLoader.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/menu/MenuTitleAnimation.h"
#include "game/ui/menu/dialogs/SysCmnDecideDialogWindow.h"
#include "game/ui/menu/dialogs/SysCmnSelectDialogWindow.h"
#include "game/ui/menu/web/SysWebViewWindow.h"
#include "game/ui/toolkit/UIDefine.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/images/ImageController.h"
#include "game/ui/toolkit/scroll/UIScrollSet.h"
#include "game/ui/toolkit/text/TextController.h"

#include <fmt/format.h>

#include <algorithm>

namespace VQX::Menu {

VQX_COMPONENT(MenuExchangeList, "VQX.Menu.MenuExchangeList");

namespace {

using GameDefine::EPresentType;
using EExchangeGroupType = UserItemExchangeGroupData::EExchangeGroupType;
using ShortageState = Flow::FlowShortageZelvoMoney::EResultState;

// In and Out index this array and MAIN_ANIM_LIST alike, so the order must be the same in both.
constexpr const char* ListStates[] = {"FOR_TOP_MAIN_IN", "FOR_TOP_MAIN_OUT"};
constexpr int In = 0;
constexpr int Out = 1;
constexpr std::string_view GroupPath = "anchor_main/anim_main/GroupSet_list";
constexpr const char* CountDialogScene = "Cmn_Dialog_000_Change";
constexpr const char* SetItemDetailScene = "Cmn_Dialog_000_SetItem_Detail";
constexpr const char* SetItemExecuteScene = "Cmn_Dialog_000_Buy_PaidItem";

bool IsPremium(EPresentType type)
{
    return type == EPresentType::ZelvoMoney || type == EPresentType::ZelvoMoney_Paid;
}

bool IsExchangeMenu(const UserItemExchangeGroupData& group)
{
    return group.ItemExchangeGroupType() == EExchangeGroupType::ExchangeMenu;
}

// Keeps the names unique in the order they came, so that CleanUp unloads each bundle once.
void AddOnce(std::vector<std::string>& names, std::string name)
{
    if (std::ranges::find(names, name) == names.end())
        names.push_back(std::move(name));
}

} // namespace

const std::array<int, 2> MenuExchangeList::MAIN_ANIM_LIST = {Animator::StringToHash(ListStates[In]),
                                                             Animator::StringToHash(ListStates[Out])};

void MenuExchangeList::OnCreate()
{
    MenuScene::OnCreate();
    top_Animator = Find<Animator>("anchor_main/anim_main");
    if (top_Animator)
        top_Animator->SetEnabled(true);
    if (const Ref<GameObject> title = Find("anchor_main/Asset_SceneTitle"))
        title->SetActive(false);
    title_Image = Find<ImageController>("anchor_main/Button00/gfx/Image00");
    // The title picture stays hidden until StartUp knows that it has loaded.
    title_Image->SetActive(false);
    const Ref<GameObject> group = Find(GroupPath);
    titleLabel_Text = group->Find<TextController>("Text_label");
    scrollRect = group->Find<ScrollRect>("Scroll View");
    listItemBase_GO = scrollRect->Content()->GetGameObject()->Find("Prefab_ChangeItem");
    // The template is hidden; the scroll set makes the visible rows from it.
    listItemBase_GO->SetActive(false);
    detail_Button = group->Find<ButtonController>("DetailInfo");
    detail_Button->Find<TextController>("gfx/text00")->SetText(MenuText("EXCHANGE_DETAIL_BUTTON_LABEL"));
    detail_Button->SetPushCmnSEType(SoundDefine::ESECommonUI::TapButton);
    detail_Button->SetPushCallback(Bind(this, &MenuExchangeList::_pushDetailButton));
}

// Touches reach the list only in SelectItem_Main. Any other step, the Ready steps included, closes
// it, so no second choice can be made while a flow runs. Setting the current step again does
// nothing.
void MenuExchangeList::SetStep(EStep step)
{
    if (step == _step)
        return;
    _step = step;
    SetRaycastEnable(step == EStep::SelectItem_Main, false, true);
}

Task MenuExchangeList::StartUp(SceneArgs arguments)
{
    // Input is closed on this scene and on the menu root for the whole start-up, and opened again
    // only at its end. The early exits leave it closed, since they return to the title.
    SetRaycastEnable(false);
    ctrl->SetIsRaycaterEnable(false);
    co_await MenuScene::StartUp(std::move(arguments));
    SetStep(EStep::StartUp);

    // Without a selected group there is nothing to list.
    const auto group = MenuExchangeSceneCtrl::Instance()->SelectExchangeGroupData();
    if (!group) {
        ctrl->RequestReturnTitle();
        co_return;
    }
    title_Image->LoadImage_WWW(GameManager::GetMasterStr_Url(group->ItemExchangeGroupButtonImageUrlMasterID()), true,
                               false, true);
    titleLabel_Text->SetText(
        MenuText(IsExchangeMenu(*group) ? "EXCHANGE_EXCHANGE_SHOP_TITLE" : "EXCHANGE_ZELVO_MONEY_SHOP_TITLE"));

    // The rows are built while the dialogs load, so that their icons' pictures are on their way sooner.
    Outcome<ContactResult> failure;
    // Runs beside the lines below and is awaited after them. It writes into failure through a
    // copy, which shares its result with this one.
    const TaskHandle dialogs = Start(LoadDialogs(failure));
    bundleItemList = IconBundlesOf(*group);
    detail_Button->GetGameObject()->SetActive(!group->DetailPageURLMasterID().empty());
    // The button's label is the ID of the page's address, which _pushDetailButton gets back and
    // looks up. The button is shown only when the group has such an ID.
    detail_Button->SetLabel(group->DetailPageURLMasterID());
    BuildList(*group);
    co_await dialogs;
    // An Outcome that was never set counts as no failure.
    if (failure && failure->IsError()) {
        ctrl->RequestReturnTitle();
        co_return;
    }

    SetStep(EStep::SelectItem_Ready);
    while (title_Image->IsLoading())
        co_await NextFrame();
    // Shown only when there was an address and its download succeeded; otherwise the title picture
    // stays hidden.
    title_Image->SetActive(!title_Image->IsWWWError() &&
                           !GameManager::GetMasterStr_Url(group->ItemExchangeGroupButtonImageUrlMasterID()).empty());
    SetRaycastEnable(true);
    ctrl->SetIsRaycaterEnable(true);
}

// Loads the three dialogs in one batch. They arrive inactive, so they stay unseen until opened,
// and are sorted ten below the system windows.
Task MenuExchangeList::LoadDialogs(Outcome<ContactResult> failure)
{
    LoadChildMenusSettings batch;
    batch.AddRequest({.assetName = CountDialogScene,
                      .bundleName = DIALOG_BUNDLE,
                      .addComponentType = SceneNodeType::Of<MenuExchangeDialog>(),
                      .sortOrder = GameDefine::RENDER_SORT_ORDER_SYSTEM_WINDOW - 10,
                      .isLoadedNonActive = true});
    batch.AddRequest({.assetName = SetItemDetailScene,
                      .bundleName = DIALOG_BUNDLE,
                      .addComponentType = SceneNodeType::Of<MenuExchangeSetItemDetailDialog>(),
                      .sortOrder = GameDefine::RENDER_SORT_ORDER_SYSTEM_WINDOW - 10,
                      .isLoadedNonActive = true});
    batch.AddRequest({.assetName = SetItemExecuteScene,
                      .bundleName = DIALOG_BUNDLE,
                      .addComponentType = SceneNodeType::Of<MenuExchangeSetItemExecuteDialog>(),
                      .sortOrder = GameDefine::RENDER_SORT_ORDER_SYSTEM_WINDOW - 10,
                      .isLoadedNonActive = true});
    co_await LoadChildMenus(std::move(batch), failure.Setter());
    exchangeDialog = ChildMenu<MenuExchangeDialog>();
    setItemDetailDialog = ChildMenu<MenuExchangeSetItemDetailDialog>();
    setItemExecuteDialog = ChildMenu<MenuExchangeSetItemExecuteDialog>();
}

// Lists the icon bundles of items used as cost or as reward, for CleanUp to unload. Other kinds of
// present add nothing. Two offers that both cost the same item yield one name, not two.
std::vector<std::string> MenuExchangeList::IconBundlesOf(const UserItemExchangeGroupData& group)
{
    std::vector<std::string> bundles;
    for (int i = 0; i < group.ItemDataNum(); ++i) {
        const auto entry = group.GetItemData_ByIndex(i);
        // The cost's master data may be absent, in which case there is no icon to name.
        if (entry->LowOrderPresentData()->PresentType() == EPresentType::Item && entry->readLowOrderMasterItemData)
            AddOnce(bundles,
                    UIDefine::CreateItemIconBundleName(entry->readLowOrderMasterItemData->IconPictureMasterID()));
        const auto& reward = *entry->ExchangeItemData();
        if (reward.PresentType() != EPresentType::Item)
            continue;
        if (const auto master = GameManager::GetMasterData_Item(reward.PresentContent()))
            AddOnce(bundles, UIDefine::CreateItemIconBundleName(master->IconPictureMasterID()));
    }
    return bundles;
}

// Sets up the scroll list: the template and the number of offers first, then the callbacks, then
// the content's size. ResetObject comes last, because filling the rows needs all of these.
void MenuExchangeList::BuildList(const UserItemExchangeGroupData& group)
{
    scrollSet = scrollRect->GetGameObject()->GetOrAddComponent<UIScrollSet>();
    scrollSet->spacing = {0, 2};
    scrollSet->SetBaseObject<UIExchangeListItem>(listItemBase_GO, group.ItemDataNum());
    scrollSet->callBackMoveObj = Bind(this, &MenuExchangeList::FillRow);
    scrollSet->callBackCheckLoading = [](int, Ref<GameObject>) { return false; };
    scrollSet->SetContentArea(group.ItemDataNum());
    // The row objects are remembered here so that CleanUp can destroy them.
    itemList.clear();
    for (const Ref<RectTransform>& row : scrollSet->ChildList())
        itemList.push_back(row->GetGameObject());
    scrollSet->ResetObject();
}

// Binds one row object to the offer at index. Nothing is kept between calls: group and offer are
// looked up each time, so calling ResetObject after a purchase is enough to show new numbers.
void MenuExchangeList::FillRow(int index, Ref<GameObject> object)
{
    const Ref<MenuExchangeSceneCtrl> host = MenuExchangeSceneCtrl::Instance();
    // A row object beyond the last offer is hidden: with 3 offers, index 3 is inactive.
    object->SetActive(index < host->SelectExchangeItemDataNum());
    const Ref<UIExchangeListItem> row = object->GetComponent<UIExchangeListItem>();
    row->ExchangeItemIcon() ? row->ExchangeItemIcon()->SetParentScrollRect(scrollRect) : void();
    row->SetCallbackPushDetailButton(Bind(this, &MenuExchangeList::_pushItemDetailButton));
    const auto group = host->SelectExchangeGroupData();
    const auto entry = group ? group->GetItemData_ByIndex(index) : nullptr;
    // Without an offer the row gets no data and no exchange callback.
    if (!entry)
        return;
    row->SetData(entry, group->ItemExchangeGroupType());
    row->SetIconNotUnloadImage(true);
    row->OriginItemIcon()->SetParentScrollRect(scrollRect);
    // The label carries the offer's master ID, by which _pushExchangeButton finds it again.
    row->ExchangeButton()->SetLabel(entry->ItemExchangeMasterID());
    row->ExchangeButton()->SetPushCallback(Bind(this, &MenuExchangeList::_pushExchangeButton));
}

// Each Ready step is left before its work starts, so a flow is started once and not again on the
// next frame. The Main steps fall to the default and wait for their flow to set the next step.
void MenuExchangeList::OnUpdate()
{
    switch (_step) {
    case EStep::SelectItem_Ready:
        // Each return to the list forgets the last choice, so ExchangeExecFlow can run only after
        // a new tap.
        selectExchangeItemData = nullptr;
        SetStep(EStep::SelectItem_Main);
        break;
    case EStep::ExchangeExecFlow_Ready:
        SetStep(EStep::ExchangeExecFlow_Main);
        flowTask = Start(ExchangeExecFlow());
        break;
    case EStep::WebView_Ready:
        SetStep(EStep::WevView_Main);
        flowTask = Start(WebViewFlow());
        break;
    case EStep::OpenDetail_Ready:
        SetStep(EStep::OpenDetail_Main);
        flowTask = Start(DetailFlow());
        break;
    case EStep::ReturnTitle_Ready:
        SetStep(EStep::ReturnTitle_Main);
        MenuExchangeSceneCtrl::Instance()->RequestReturnTitle();
        break;
    case EStep::ReturnHome_Ready:
        SetStep(EStep::ReturnHome_Main);
        MenuExchangeSceneCtrl::Instance()->RequestReturnHome();
        break;
    default:
        break;
    }
    // Advanced in every step, so that the lock also runs out while a flow is open.
    tapLock.Advance(Time::UnscaledDelta());
}

void MenuExchangeList::_pushExchangeButton(const std::string&, const std::string& label)
{
    if (!tapLock.Take())
        return;
    Log::Info("ExchangeButton Push MasterID = {0}", label);
    const auto group = MenuExchangeSceneCtrl::Instance()->SelectExchangeGroupData();
    if (!group) {
        Log::Info("Error : pushExchangeButton exchangeData is Null  label:{}", label);
        return;
    }
    // Looked up by ID at the tap, so the purchase uses the offer as the group holds it now.
    const auto entry = group->GetItemData_ByMasterID(label);
    if (!entry) {
        Log::Error("MenuExchangeList not find ExchangeItemData MasterID = {0}", label);
        return;
    }
    selectExchangeItemData = entry;
    SetStep(EStep::ExchangeExecFlow_Ready);
}

void MenuExchangeList::_pushDetailButton(const std::string&, const std::string& label)
{
    const std::string url = GameManager::GetMasterStr_Url(label);
    // Without an address no page opens, and the step stays as it is, so the list remains usable.
    if (url.empty())
        return;
    selectDetailURL = url;
    SetStep(EStep::WebView_Ready);
}

// Keeps the offer in a member of its own, apart from the one chosen for a purchase. DetailFlow
// picks it up on a later step.
void MenuExchangeList::_pushItemDetailButton(std::shared_ptr<UserItemExchangeData> entry)
{
    if (!entry)
        return;
    Log::Info("push ItemDetal Type={0};", static_cast<int>(entry->ExchangeItemData()->PresentType()));
    orderDetailExchangeItemData = std::move(entry);
    SetStep(EStep::OpenDetail_Ready);
}

// The steps of one purchase. Once the server has taken the exchange, its cost is taken here too, whether or not the
// fresh offers arrive.
Task MenuExchangeList::ExchangeExecFlow()
{
    // Warnings left from an earlier purchase would otherwise be asked again.
    warningConversionInfoList.clear();
    const auto group = MenuExchangeSceneCtrl::Instance()->SelectExchangeGroupData();
    // A copy of the shared pointer keeps the offer alive through the waits, even when the fetched
    // offers replace it in the group.
    const auto entry = selectExchangeItemData;
    if (!group || !entry) {
        SetStep(EStep::SelectItem_Ready);
        co_return;
    }

    Outcome<int> count;
    co_await AskExchangeCount(group, entry, count);
    // An empty count means that the player cancelled; nothing has been sent yet, so the list
    // simply resumes.
    if (!count) {
        SetStep(EStep::SelectItem_Ready);
        co_return;
    }

    CollectWarnings(*entry->ExchangeItemData());
    Outcome<bool> accepted;
    co_await ConfirmWarnings(accepted);
    if (!accepted || !*accepted) {
        SetStep(EStep::SelectItem_Ready);
        co_return;
    }

    // An error left from an earlier attempt would make the check after SendExchange fail this one.
    contactResult = {};
    const auto cost = entry->LowOrderPresentData();
    // Widened before multiplying, so the product cannot overflow an int.
    const std::int64_t need = static_cast<std::int64_t>(cost->PresentNum()) * *count;
    // Only premium costs can fall short here, because the dialog lets them go up to the offer's
    // own limit. At 300 each, a count of 10 needs 3000; a player with 2500 goes to the shortage
    // flow and nothing is sent.
    if (IsPremium(cost->PresentType()) && entry->LowOrderItemHaveNum() < need) {
        co_await RunShortageFlow(cost, *count);
        FinishExchangeFlow();
        co_return;
    }

    co_await SendExchange(entry, cost, *count);
    if (contactResult.IsError()) {
        FinishExchangeFlow();
        co_return;
    }
    // The offers and rows are brought up to date before the message opens, so the list behind it
    // already shows the new numbers.
    GameManager::GetUserData().ExchangeSack().UpdateExpansion();
    scrollSet->ResetObject();
    co_await GameManager::CreateDecideWindow(
        {.text = MenuText(IsExchangeMenu(*group) ? "EXCHANGE_EXCHANGE_ITEM_EXEC_DECIDE_WINDOW"
                                                 : "EXCHANGE_BUY_ITEM_EXEC_DECIDE_WINDOW")});
    SetStep(EStep::SelectItem_Ready);
}

// Sets how many the player chose; nothing when they cancelled.
Task MenuExchangeList::AskExchangeCount(std::shared_ptr<UserItemExchangeGroupData> group,
                                        std::shared_ptr<UserItemExchangeData> entry, Outcome<int> count)
{
    // The dialog answers through this Outcome's setter, and it does so before it reports itself
    // closed. The loop below can therefore read the answer as soon as it ends.
    Outcome<MenuExchangeDialog::Result> chosen;
    exchangeDialog->Open(
        {.groupType = group->ItemExchangeGroupType(), .exchangeItemData = entry, .endCallback = chosen.Setter()});
    while (exchangeDialog->IsOpen())
        co_await NextFrame();
    // On a cancel the caller's Outcome stays unset, which is how ExchangeExecFlow tells it from a
    // count.
    if (chosen && !chosen->isCancel)
        count.Set(chosen->exchangeNum);
}

// Sends the exchange, takes its cost once the server has taken it, and fetches the fresh offers. The first failure
// stays in contactResult.
Task MenuExchangeList::SendExchange(std::shared_ptr<UserItemExchangeData> entry, std::shared_ptr<UserPresentData> cost,
                                    int count)
{
    RequestExchangeItemData request;
    request.AddExchangeItem(entry->UserItemExchangeID(), count);
    Outcome<ContactResult> sent;
    co_await GameManager::PutExecuteItemExchange(std::move(request), sent.Setter());
    if (sent)
        contactResult = *sent;
    if (contactResult.IsError())
        co_return;
    // Taken right after the server agreed and before the fetches, which can fail, so the player's
    // local amount matches what was spent.
    TakeCost(*cost, count);
    co_await TakeReward(entry->ExchangeItemData(), count);
    // With a failure already stored, the offers are not fetched, since that result would overwrite
    // it.
    if (contactResult.IsError())
        co_return;

    Outcome<ContactResult> refreshed;
    co_await MenuExchangeSceneCtrl::Instance()->UpdateSack(refreshed.Setter());
    if (refreshed)
        contactResult = *refreshed;
}

// Only unit cards can need a warning. The reward may be a card itself or a set holding several,
// and then each card in it is checked on its own.
void MenuExchangeList::CollectWarnings(const UserPresentData& reward)
{
    if (reward.PresentType() == EPresentType::UnitCard) {
        AddWarning(reward);
        return;
    }
    if (!reward.IsItemSet())
        return;
    for (int i = 0; i < reward.ItemSetNum(); ++i) {
        const auto member = reward.GetItemSetData_ByIndex(i);
        if (member && member->PresentType() == EPresentType::UnitCard)
            AddWarning(*member);
    }
}

// An owned unit card comes as its conversion instead.
void MenuExchangeList::AddWarning(const UserPresentData& present)
{
    const UserItemExchangeSack& sack = GameManager::GetUserData().ExchangeSack();
    // Both are needed: the player already has the card, and the present names what it turns into.
    if (!sack.CheckAcquired(present) || !present.IsSetConversion())
        return;
    CWarningConvesionInfo warning{GameManager::GetMasterData_UnitCard(present.PresentContent()),
                                  GameManager::GetMasterData_Item(present.ConversionData()->PresentContent())};
    // The message names the card and the item, so without master data for both there is no
    // warning.
    if (warning.unit && warning.item)
        warningConversionInfoList.push_back(std::move(warning));
}

// Asks about each converted card in its own window, one after another. The first refusal ends the
// asking and the purchase; with no warnings the answer is yes at once.
Task MenuExchangeList::ConfirmWarnings(Outcome<bool> accepted)
{
    for (const CWarningConvesionInfo& warning : warningConversionInfoList) {
        Outcome<SysCmnSelectDialogWindow::Result> answer;
        // The pattern comes from the text table, so it can be checked only at run time, which
        // fmt::runtime states. The card's name fills the first place and the item's the second.
        const std::string text = fmt::format(fmt::runtime(MenuText("EXCHANGE_WARNING_UNIT_HAVED_MSG")),
                                             warning.unit->CardName(), warning.item->ItemName());
        co_await GameManager::CreateSelectWindow({.title = GameManager::GetResidentText("CMN_WINDOW_DECIDE_TITLE"),
                                                  .text = text,
                                                  .endCallback = answer.Setter()});
        // A window that closed without an answer counts as a refusal, like the left button.
        if (!answer || answer->pushButton == PUSH_BUTTON::LEFT) {
            accepted.Set(false);
            co_return;
        }
    }
    accepted.Set(true);
}

// Buying currency or not, the exchange is not sent: the player starts again from the list.
Task MenuExchangeList::RunShortageFlow(std::shared_ptr<UserPresentData> cost, int count)
{
    Outcome<Flow::FlowShortageZelvoMoney::Result> result;
    co_await Flow::FlowShortageZelvoMoney::Execute(
        {.useNum = cost->PresentNum() * count, .isPay = cost->PresentType() == EPresentType::ZelvoMoney_Paid},
        result.Setter());
    // Only a failed contact is passed on. Any other end leaves contactResult without an error, so
    // FinishExchangeFlow goes back to the list.
    if (result && result->state == ShortageState::Contact_Error)
        contactResult = result->contactResult;
}

// Changes only the local player data: a cost of 5 taken 3 times removes 15.
void MenuExchangeList::TakeCost(const UserPresentData& cost, int count)
{
    GameManager::GetUserData().ConsumableLocal_ByPresentData(cost.PresentType(), cost.PresentContent(),
                                                             cost.PresentNum() * count);
}

// The server gives the reward at once, since this edition's present box receives nothing. Its coins are added here as
// the cost was taken; the items, cards and formations that it brings are fetched again, since the reply names no owned
// ids. The first failure stays in contactResult.
Task MenuExchangeList::TakeReward(std::shared_ptr<UserPresentData> reward, int count)
{
    // The list holds the reward itself and then the members of its set, so a single present and a
    // set go through the same loop. Missing members are skipped.
    std::vector<std::shared_ptr<UserPresentData>> given{reward};
    for (int index = 0; reward && index < reward->ItemSetNum(); ++index)
        given.push_back(reward->GetItemSetData_ByIndex(index));
    UserData& player = GameManager::GetUserData();
    bool bringsCards = false;
    bool bringsFormations = false;
    for (const auto& present : given) {
        if (!present)
            continue;
        const EPresentType type = present->PresentType();
        // Coins are counted for each exchange: 500 coins taken 3 times add 1500.
        if (type == EPresentType::GameMoney)
            player.SetGameMoney(player.GameMoney() + present->PresentNum() * count);
        bringsCards |= type == EPresentType::UnitCard;
        bringsFormations |= type == EPresentType::Formation;
    }

    Outcome<ContactResult> fetched;
    // Items are fetched whatever the reward was; cards and formations only when the reward brings
    // them.
    co_await GameManager::UpdateItemSack(fetched.Setter());
    // An unset result is read as no error. After a failure the later fetches are skipped, so
    // fetched still holds that failure at the end.
    if (bringsCards && !fetched.ValueOr({}).IsError()) {
        // The task is kept in a variable because its result is read after the wait.
        const auto cards = GameManager::UpdateUnitCardSack_Contact();
        co_await cards;
        fetched.Set(cards->Result());
    }
    if (bringsFormations && !fetched.ValueOr({}).IsError())
        co_await GameManager::UpdateFormationSack(fetched.Setter());
    if (fetched)
        contactResult = *fetched;
}

// Ends the flow by contactResult. Without an error the list resumes; with one, the error's own
// action picks the title, the home screen or the list. Only the step is set here, and OnUpdate
// makes the actual request to leave.
void MenuExchangeList::FinishExchangeFlow()
{
    if (!contactResult.IsError()) {
        SetStep(EStep::SelectItem_Ready);
        return;
    }
    ctrl->SetStep(MenuSceneCtrl::EStep::RequestWait);
    Log::Info("ExchangeAPI Error = {0}", contactResult.uniqueErrorCode);
    switch (contactResult.errorAction) {
    case GameDefine::VQXErrorAction::ReturnTitle:
        SetStep(EStep::ReturnTitle_Ready);
        break;
    case GameDefine::VQXErrorAction::ReturnHome:
        SetStep(EStep::ReturnHome_Ready);
        break;
    default:
        SetStep(EStep::SelectItem_Ready);
        break;
    }
}

Task MenuExchangeList::WebViewFlow()
{
    co_await GameManager::CreateWebViewWindow({.url = selectDetailURL, .isAPIURL = false});
    // The step is set only after the page is closed, so the list takes no taps behind it.
    SetStep(EStep::SelectItem_Ready);
}

Task MenuExchangeList::DetailFlow()
{
    // Taking the offer out of the member empties it, so a later run cannot show it again. The
    // local copy keeps the reward alive through the waits below.
    const auto entry = std::exchange(orderDetailExchangeItemData, nullptr);
    if (entry) {
        const UserPresentData& reward = *entry->ExchangeItemData();
        const std::string& content = reward.PresentContent();
        switch (reward.PresentType()) {
        case EPresentType::Item:
            // A set has a dialog of its own, which stays open until the player closes it. Without
            // that dialog the set is shown in the ordinary item window.
            if (reward.IsItemSet() && setItemDetailDialog) {
                setItemDetailDialog->Open({.exchangeItemData = entry});
                while (setItemDetailDialog->IsOpen())
                    co_await NextFrame();
                break;
            }
            co_await GameManager::CreateDetailsItemWindow({.mstItemData = GameManager::GetMasterData_Item(content)});
            break;
        case EPresentType::Weapon:
            co_await GameManager::CreateDetailsWeaponWindow({.masterWeaponIdToSimple = content});
            break;
        case EPresentType::Formation:
            co_await GameManager::CreateDetailsFormationWindow(
                {.masterData = GameManager::GetMasterData_Formation(content)});
            break;
        case EPresentType::Amulet:
            co_await GameManager::CreateDetailsGofuWindow({.masterData = GameManager::GetMasterData_Amulet(content)});
            break;
        // Kinds without a window here, such as coins or unit cards, go straight back to the list.
        default:
            break;
        }
    }
    SetStep(EStep::SelectItem_Ready);
}

// The rows' pictures come before the list is seen: on a slow machine's long frames its entrance is in sight at once.
Task MenuExchangeList::OpenAnimation()
{
    co_await MenuTitleAnimation::inAnim(top_GO);
    co_await UIIconLoader::WaitForPicturesUnder(top_GO);
    // The animator is optional; without one the list is simply there once its pictures have come.
    if (!top_Animator)
        co_return;
    top_Animator->SetTrigger(ListStates[In]);
    // The wait starts after the trigger, so opening ends only when the entrance has played.
    co_await WaitForAnimatorPlay(top_Animator, ListStates[In]);
}

Task MenuExchangeList::CloseAnimation()
{
    if (!top_Animator)
        co_return;
    top_Animator->SetTrigger(ListStates[Out]);
    // Not awaited, so the title leaves together with the list.
    MenuTitleAnimation::outAnim(top_GO);
    co_await WaitForAnimatorPlay(top_Animator, ListStates[Out]);
}

Task MenuExchangeList::CleanUp(SceneArgs arguments)
{
    co_await MenuScene::CleanUp(std::move(arguments));
    // The rows go before their icon bundles are unloaded, and at once rather than later, so that
    // no row still uses a picture from a bundle on its way out.
    for (const Ref<GameObject>& row : itemList)
        if (row)
            row->DestroyNow();
    itemList.clear();
    for (const std::string& bundle : bundleItemList)
        AssetBundleManager::UnloadAssetBundle(bundle, false, false);
    // Emptied so that a second call does not unload the same bundles again.
    bundleItemList.clear();
}

} // namespace VQX::Menu
