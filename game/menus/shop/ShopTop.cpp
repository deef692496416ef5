/*
 * Builds the shop's list of rows and starts what each one offers. Five fixed rows lead to purchase
 * or frame level-up flows, and a further row is added for each exchange group fetched at start-up.
 * A push is resolved by the row's label: a fixed row sets a Ready state, which OnUpdate picks up
 * to start the flow, while a group opens the exchange menu. SetMainState also governs input, which
 * is accepted only in the idle state, Max. Errors from the fetch or a flow feed the same states
 * and can send the player to the title screen, or after the fetch also home.
 */
#include "game/menus/shop/ShopTop.h"

#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/base/ScopeExit.h"
#include "engine/canvas/widgets/ScrollRect.h"
#include "game/core/define/Times.h"
#include "game/data/master/MasterLookups.h"
#include "game/data/player/UserData.h"
#include "game/flows/FlowBuyUnlockQuestItem.h"
#include "game/flows/FlowBuyZelvoMoney.h"
#include "game/flows/FlowFrameLevelUp.h"
#include "game/menus/exchange/ExchangeSettings.h"
#include "game/menus/exchange/ExchangeTexts.h"
#include "game/network/calls/ShopCalls.h"
#include "game/resources/resident/ResidentTexts.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/menu/dialogs/SysCmnSelectVariableDialogWindow.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/images/ImageAssetController.h"
#include "game/ui/toolkit/images/ImageController.h"
#include "game/ui/toolkit/scroll/ExtScrollRect.h"
#include "game/ui/toolkit/text/TextController.h"

namespace VQX::Menu {

VQX_COMPONENT(ShopTop, "VQX.Menu.ShopTop");

namespace {

using EExchangeGroupType = UserItemExchangeGroupData::EExchangeGroupType;
using EState = ShopTop::EMainState;
using EButtonType = ShopTop::EButtonType;
using Flow::FlowFrameLevelUp::EFrameType;

// Trigger names, indexed by In and Out. TOP_ANIM_HASH keeps their hashes in the same order.
constexpr const char* ListStates[] = {"qst_list_in", "qst_list_out"};
constexpr int In = 0;
constexpr int Out = 1;

// The label does three jobs: it names the row, completes the caption's text ID and identifies the
// row when it is pushed. Changing it affects all three.
struct FixedButton {
    EButtonType type;
    const char* label;
    EState ready;
};

// In the order in which a label is matched: a group named like one of these acts as that button.
constexpr FixedButton FixedButtons[] = {
    {EButtonType::Amulet, "Amulet", EState::AmuletFrameLevelUp_Ready},
    {EButtonType::GameMoney, "GameMoney", EState::ZelvoMoneyBuy_Ready},
    {EButtonType::QuestKey, "QuestKey", EState::QuestUnlockItemBuy_Ready},
    {EButtonType::SupportMember, "SupportMember", EState::SupportFrameLevelUp_Ready},
    {EButtonType::Weapon, "Weapon", EState::WeaponFrameLevelUp_Ready},
};

// Doesn't check for a miss, so the type must be in the table. EButtonType::Exchange is not, and
// Caption branches off before calling this for it.
const FixedButton& Fixed(EButtonType type)
{
    return *std::ranges::find(FixedButtons, type, &FixedButton::type);
}

// Reports the contact result only when the flow ended in its contact-error state.
template <class Result, class ErrorState>
auto OnContactError(Outcome<ContactResult> error, ErrorState contactError)
{
    // Captures a copy of the Outcome that shares its result with the caller's. For any other end
    // state it stays empty, which RunFlow reads as no error.
    return [error, contactError](const Result& result) {
        if (result.state == contactError)
            error.Set(result.contactResult);
    };
}

Task LevelUpFrame(EFrameType frame, Outcome<ContactResult> error)
{
    namespace F = Flow::FlowFrameLevelUp;
    return F::Execute({.frameType = frame}, OnContactError<F::Result>(error, F::EResultState::Contact_Error));
}

} // namespace

const std::array<int, 2> ShopTop::TOP_ANIM_HASH = {Animator::StringToHash(ListStates[In]),
                                                   Animator::StringToHash(ListStates[Out])};

// Looks up the parts inside one cloned row. Image01 holds the built-in picture and Image00 the
// downloaded one; SetFixedImage decides which is visible.
ShopTop::CButtonItem::CButtonItem(Ref<GameObject> row)
    : top_GO(row), fixed_Image(row->Find<ImageAssetController>("gfx/Image01")),
      web_Image(row->Find<ImageController>("gfx/Image00")), button(row->GetComponent<ButtonController>()),
      time_GO(row->Find("gfx/Period")), time_Text(row->Find<TextController>("gfx/Period/Text"))
{}

void ShopTop::CButtonItem::SetFixedImage(EButtonType type)
{
    const bool isExchange = type == EButtonType::Exchange;
    fixed_Image->SetActive(!isExchange);
    web_Image->SetActive(isExchange);
    // The type's number is the index of the picture, so reordering EButtonType changes the
    // pictures of the fixed rows.
    if (!isExchange)
        fixed_Image->SetImage(static_cast<int>(type));
}

void ShopTop::CButtonItem::LoadWebImage(std::string url)
{
    web_Image->LoadImage(std::move(url));
}

void ShopTop::CButtonItem::SetPeriod(DateTime end)
{
    // A period is shown only for a real limit. Both a default DateTime, which the fixed rows pass,
    // and a date at or past NON_LIMIT_DATE_TIME hide it.
    const bool shown = end < GameDefine::NON_LIMIT_DATE_TIME && end != DateTime();
    time_GO->SetActive(shown);
    if (shown)
        time_Text->SetText(MenuText("MENU_SHOP_EXCHANGE_END_DATE_LIMITED_STR") + " " + ExchangeTexts::ShortDate(end) +
                           GameManager::GetResidentText("CMN_STR_TIME_TO"));
}

void ShopTop::SetMainState(EMainState state)
{
    if (state == _mainState)
        return;
    _mainState = state;
    // Input is on only in Max. Any Ready state therefore blocks further pushes at once, before
    // OnUpdate has acted on it.
    ctrl->SetIsRaycaterEnable(state == EMainState::Max);
}

// A failed fetch still builds the fixed rows; its error action is applied once the screen has opened.
Task ShopTop::StartUp(SceneArgs arguments)
{
    co_await MenuScene::StartUp(std::move(arguments));
    // Drops groups left from an earlier visit, so that they can't appear as rows if the fetch
    // fails.
    GameManager::GetUserData().ExchangeSack().Clear();
    startUpResult = {};
    // Runs when the task ends, by whatever route. Setting the state any earlier would let OnUpdate
    // act on the error while the screen is still being built.
    const ScopeExit applyResult([this] { ApplyStartUpResult(); });
    Outcome<ContactResult> fetched;
    co_await GameManager::GetItemExchangeList(fetched.Setter(), EExchangeGroupType::ShopMenu);
    if (fetched)
        startUpResult = *fetched;

    // Must come before BuildRows, which clones buttonBase into scroll_Rect.
    FindParts();
    BuildRows();
    co_await OpenAnimation();
    ctrl->LoadAndPlayMenuVoice(MenuVoice::Shop);
}

// Only sets a Ready state and leaves the actual request to OnUpdate. An error with any other
// action changes nothing, and the shop stays usable.
void ShopTop::ApplyStartUpResult()
{
    if (!startUpResult.IsError())
        return;
    if (startUpResult.errorAction == GameDefine::VQXErrorAction::ReturnTitle)
        SetMainState(EMainState::ReturnTitle_Ready);
    else if (startUpResult.errorAction == GameDefine::VQXErrorAction::ReturnHome)
        SetMainState(EMainState::ReturnHome_Ready);
}

void ShopTop::FindParts()
{
    top_Animator = Find<Animator>("anchor_main/anim_main");
    const Ref<GameObject> main = top_Animator->GetGameObject();
    title_Text = main->Find<TextController>("Image_TitleTextBG/Text_Title_000");
    title_Text->SetText(MenuText("MENU_SHOP_DESC_00"));
    scroll_Rect = main->Find<ScrollRect>("Scroll View_Main");
    buttonBase = scroll_Rect->Content()->GetGameObject()->Find("Button_Item");
    // The base button is only the pattern for the clones and must not show as a row itself.
    buttonBase->SetActive(false);
}

// The order of the calls is the order of the list: money first, then the groups as the sack holds
// them, then the other four. Two groups make 1 + 2 + 4 = 7 rows.
void ShopTop::BuildRows()
{
    _createButton(EButtonType::GameMoney);
    const UserItemExchangeSack& sack = GameManager::GetUserData().ExchangeSack();
    for (int index = 0; index < sack.GroupNum(); ++index)
        _createExchangeButton(*sack.GetGroupData_ByIndex(index));
    for (EButtonType type :
         {EButtonType::SupportMember, EButtonType::Weapon, EButtonType::QuestKey, EButtonType::Amulet})
        _createButton(type);
}

// The caption names the kind of row; a group's is its own text when the content has one, else the common one.
std::string ShopTop::Caption(EButtonType type, const std::string& label)
{
    const std::string prefix = "MENU_SHOP_BUTTON_";
    if (type != EButtonType::Exchange)
        return MenuText(prefix + Fixed(type).label);
    const Ref<MenuSceneCtrl> root = MenuSceneCtrl::Instance();
    // FindText can report that a text is missing, which allows the fallback. A group without its
    // own text, or a missing root, gets "MENU_SHOP_BUTTON_Exchange"; the weapon row has
    // "MENU_SHOP_BUTTON_Weapon".
    const std::optional<std::string> own = root ? root->FindText(prefix + label) : std::nullopt;
    return own ? *own : MenuText(prefix + "Exchange");
}

// Does what both kinds of row share and returns the new item for the rest. Callers finish with the
// reference before another row is added to button_List.
ShopTop::CButtonItem& ShopTop::AddRow(EButtonType type, const std::string& label)
{
    CButtonItem& item = button_List.emplace_back(ExtScrollRect::VQX_AddCloneContent(scroll_Rect, buttonBase));
    // Named by its label, so that each can be told apart.
    item.top_GO->SetName("Button_" + label);
    item.SetFixedImage(type);
    item.top_GO->Find<TextController>("gfx/Text_Name")->SetText(Caption(type, label));
    item.button->SetLabel(label);
    // The second argument is the label set just above, so one handler can serve every row.
    item.button->SetPushCallback([this](const std::string&, const std::string& pushed) { _OnClickEvent(pushed); });
    item.button->SetPushCmnSEType(SoundDefine::ESECommonUI::TapButton);
    return item;
}

void ShopTop::_createButton(EButtonType type)
{
    AddRow(type, Fixed(type).label).SetPeriod(DateTime());
}

void ShopTop::_createExchangeButton(const UserItemExchangeGroupData& group)
{
    // The group's master ID becomes the label, by which OpenGroup finds the group again after a
    // push.
    CButtonItem& item = AddRow(EButtonType::Exchange, group.ItemExchangeGroupMasterID());
    item.SetPeriod(group.EndDate());
    item.LoadWebImage(GameManager::GetMasterStr_Url(group.ItemExchangeGroupButtonImageUrlMasterID()));
}

void ShopTop::_OnClickEvent(const std::string& label)
{
    // Wrapping the label in a string_view makes this compare characters and not pointers. The
    // table is searched first, and only an unknown label is taken for a group.
    const auto fixed = std::ranges::find(FixedButtons, std::string_view(label), &FixedButton::label);
    if (fixed != std::end(FixedButtons)) {
        SetMainState(fixed->ready);
        return;
    }
    OpenGroup(label);
}

// An ended group leads home instead.
void ShopTop::OpenGroup(const std::string& label)
{
    const auto group = GameManager::GetUserData().ExchangeSack().GetGroupData_ByMasterID(label);
    // The group may no longer be in the sack; the push then has no effect.
    if (!group)
        return;
    // Checked at the push, since a group can end while the list is open. An end equal to the
    // present time already counts as ended.
    if (group->EndDate() > GameManager::GetUserData().LocalNowTime()) {
        ctrl->RequestChangeMenu_Exchange({.startHierarchy = ExchangeSettings::EHierarchy::List,
                                          .exchangeGroupMasterID = label,
                                          .exchangeGroupType = EExchangeGroupType::ShopMenu});
        return;
    }
    using Dialog = SysCmnSelectVariableDialogWindow;
    // However the dialog ends, its callback asks for the home menu; the result is not looked at.
    GameManager::CreateSelectVariableWindow(
        {.title = GameManager::GetResidentText("CMN_WINDOW_DECIDE_TITLE"),
         .msgText = MenuText("MENU_SHOP_EXCHANGE_LIMIT_ERROR_MSG"),
         .endCallback =
             Bind(this, [](ShopTop& shop, Dialog::Result) { shop.SetMainState(EMainState::ReturnHome_Ready); }),
         .buttonInfoList = {{.buttonType = Dialog::EButtonType::Decide,
                             .text = GameManager::GetResidentText("CMN_BUTTON_RETURN_HOME"),
                             .label = "Home"}}});
}

void ShopTop::OnUpdate()
{
    switch (_mainState) {
    case EMainState::ZelvoMoneyBuy_Ready:
    case EMainState::SupportFrameLevelUp_Ready:
    case EMainState::WeaponFrameLevelUp_Ready:
    case EMainState::AmuletFrameLevelUp_Ready:
    case EMainState::QuestUnlockItemBuy_Ready:
        // Relies on each Main state directly following its Ready state in EMainState.
        // ZelvoMoneyBuy_Ready plus one must be ZelvoMoneyBuy_Main, and an enumerator placed
        // between them would start the wrong flow.
        StartFlow(static_cast<EMainState>(static_cast<int>(_mainState) + 1));
        break;
    case EMainState::ReturnTitle_Ready:
        ctrl->RequestReturnTitle();
        // Moving on to the Main state keeps the next update from sending the request again.
        SetMainState(EMainState::ReturnTitle_Main);
        break;
    case EMainState::ReturnHome_Ready:
        // The root refuses a change while it still opens this screen: the request waits until it is taken.
        if (ctrl->IsBusy())
            break;
        ctrl->RequestChangeMenu(MenuDefine::EMenuType::Home);
        SetMainState(EMainState::ReturnHome_Main);
        break;
    default:
        break;
    }
}

// Pairs each running state with its flow. The starters differ only in what they execute; RunFlow
// handles state and errors for all of them.
void ShopTop::StartFlow(EMainState running)
{
    namespace Money = Flow::FlowBuyZelvoMoney;
    namespace Key = Flow::FlowBuyUnlockQuestItem;
    switch (running) {
    case EMainState::ZelvoMoneyBuy_Main:
        Start(RunFlow(running, [](Outcome<ContactResult> error) {
            return Money::Execute(OnContactError<Money::Result>(error, Money::EResultState::Contact_Error));
        }));
        break;
    case EMainState::SupportFrameLevelUp_Main:
        Start(RunFlow(running, [](Outcome<ContactResult> error) { return LevelUpFrame(EFrameType::Support, error); }));
        break;
    case EMainState::WeaponFrameLevelUp_Main:
        Start(RunFlow(running, [](Outcome<ContactResult> error) { return LevelUpFrame(EFrameType::Weapon, error); }));
        break;
    case EMainState::AmuletFrameLevelUp_Main:
        Start(RunFlow(running, [](Outcome<ContactResult> error) { return LevelUpFrame(EFrameType::Amulet, error); }));
        break;
    // Takes QuestUnlockItemBuy_Main, the one state OnUpdate passes that has no case of its own.
    default:
        Start(RunFlow(running, [](Outcome<ContactResult> error) {
            return Key::Execute({}, OnContactError<Key::Result>(error, Key::EResultState::Contact_Error));
        }));
        break;
    }
}

// Ends idle, or at the title when the flow's contact error asks for it; also when the flow is stopped.
Task ShopTop::RunFlow(EMainState running, FlowStarter flow)
{
    // Leaves the Ready state, so that OnUpdate doesn't start the flow again.
    SetMainState(running);
    Outcome<ContactResult> error;
    // Created before the flow is awaited, so that input comes back even if the flow is stopped.
    // The copy of error sees what the flow reports later. No error, or one with another action
    // than ReturnTitle, gives Max.
    const ScopeExit settle([this, error] {
        const bool toTitle = error && error->errorAction == GameDefine::VQXErrorAction::ReturnTitle;
        SetMainState(toTitle ? EMainState::ReturnTitle_Ready : EMainState::Max);
    });
    co_await flow(error);
}

// Fires the trigger and ends without waiting for the animation, so StartUp goes on to the menu
// voice at once.
Task ShopTop::OpenAnimation()
{
    if (top_Animator)
        top_Animator->SetTrigger(ListStates[In]);
    co_return;
}

Task ShopTop::CloseAnimation()
{
    // The animator is found only after the fetch in StartUp, so a screen closed before that has
    // none to trigger.
    if (top_Animator)
        top_Animator->SetTrigger(ListStates[Out]);
    co_return;
}

Task ShopTop::CleanUp(SceneArgs arguments)
{
    // Releases the voice that StartUp loaded, and waits for that before the base class cleans up.
    co_await ctrl->UnLoadMenuVoice();
    co_await MenuScene::CleanUp(std::move(arguments));
}

} // namespace VQX::Menu
