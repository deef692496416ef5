/*
 * Slides the unit panel in and out by animator triggers and passes the growth board's data and
 * button callbacks on to it. `OnCreate` finds the parts that the other methods use unchecked, so
 * it must have run before them. Money reaches the panel by a subscription that lasts from
 * `OnCreate` to `OnDestroy`, not from `Open` to `Close`, so the amounts stay current while the
 * panel is out of view. `Open` and `Close` also hand the back button to the status bar and take it
 * away again.
 */
#include "game/menus/growth/MenuReinforceUnitMainUI.h"

#include "engine/animation/Animator.h"
#include "engine/base/Strings.h"
#include "engine/canvas/CanvasGroup.h"
#include "game/data/player/UserData.h"
#include "game/data/player/cards/UserUnitCardSack.h"
#include "game/menus/details/SysDetailsUnitWindow2.h"
#include "game/menus/growth/MenuReinforceUnitCtrl.h"
#include "game/ui/icons/units/UIUnitIcon2.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/menu/MenuStatusBar.h"

namespace VQX::Menu {

VQX_COMPONENT(MenuReinforceUnitMainUI, "VQX.Menu.MenuReinforceUnitMainUI");

namespace {

constexpr const char* AnimatorPath = "anim_Reinforcement_main_UI";
constexpr const char* UnitDataPath = "anim_Reinforcement_main_UI/Asset_unitData";
constexpr const char* BackButtonPath = "anim_Reinforcement_main_UI/Asset_buttonSets/Button_back";
constexpr const char* HomeButtonPath = "anim_Reinforcement_main_UI/Asset_buttonSets/Button_home";
constexpr const char* OpenState = "CMN_SLIDEFADE_UP_IN";
constexpr const char* CloseState = "CMN_SLIDEFADE_UP_OUT";

} // namespace

void MenuReinforceUnitMainUI::OnCreate()
{
    const Ref<GameObject> top = Find(AnimatorPath);
    top_Animator = top->GetComponent<Engine::Animator>();
    // Added if the object has none, while the animator above must already be there: `Open` and
    // `Close` use both without a check.
    top_CanvasGroup = top->GetOrAddComponent<Engine::CanvasGroup>();
    unitData_UI = Find(UnitDataPath)->GetOrAddComponent<UIReinforceUnitUnitData>();
    statusBarBack_Button = Find<ButtonController>(BackButtonPath);
    statusBarHome_Button = Find<ButtonController>(HomeButtonPath);

    // A press held long opens the details as a tap does.
    const Ref<ButtonController> icon = unitData_UI->UnitIcon()->Button();
    icon->SetPushCallback(Bind(this, [](MenuReinforceUnitMainUI& panel, const std::string&, const std::string& label) {
        panel.OnUnitIcon(label);
    }));
    icon->SetHoldStartCallback(
        Bind(this, [](MenuReinforceUnitMainUI& panel, const std::string& label) { panel.OnUnitIcon(label); }));

    // The subscription below reports changes only, so the first amounts are written by hand.
    UserData& player = GameManager::GetUserData();
    unitData_UI->SetGameMoney(player.GameMoney_Disp());
    unitData_UI->SetZelvoMoney(player.ZelvoMoney_Disp());
    // The two values that come with the event are ignored: the handler reads the display amount
    // again, as the first fill does. Kinds other than the two moneys change nothing here.
    playerSubscription =
        player.changeValueEvent.Subscribe(Bind(this, [](MenuReinforceUnitMainUI& panel, const UserData::ChangeValue&,
                                                        const UserData::ChangeValue&, UserData::EChangeValueType kind) {
            if (kind == UserData::EChangeValueType::ZelvoMoney)
                panel.unitData_UI->SetZelvoMoney(GameManager::GetUserData().ZelvoMoney_Disp());
            else if (kind == UserData::EChangeValueType::GameMoney)
                panel.unitData_UI->SetGameMoney(GameManager::GetUserData().GameMoney_Disp());
        }));
}

void MenuReinforceUnitMainUI::OnDestroy()
{
    // The exchange leaves an empty subscription in the member, so the old one cannot be handed
    // over twice.
    GameManager::GetUserData().changeValueEvent.Unsubscribe(std::exchange(playerSubscription, {}));
    // The status bar would otherwise keep a reference to a button of this destroyed panel.
    SetExBackButton(nullptr);
}

// The label carries the card's ID as text, so "120" looks up card 120 among the player's cards.
void MenuReinforceUnitMainUI::OnUnitIcon(const std::string& label) const
{
    // With no board set through `ReinforceCtrl`, the tap is let through.
    if (_reinforceCtrl && !_reinforceCtrl->IsInput())
        return;
    const auto userCardID = Strings::ParseInt(label);
    if (!userCardID)
        return;
    // An ID that finds no card opens nothing.
    if (auto card = GameManager::GetUserData().UnitCardSack().GetDataByID(*userCardID))
        GameManager::CreateDetailsUnitWindow({.data = std::move(card)});
}

// Null clears the entry. Without a menu root or a status bar the call does nothing, so it can also
// be made while the scene is being torn down.
void MenuReinforceUnitMainUI::SetExBackButton(Ref<ButtonController> button) const
{
    const Ref<MenuSceneCtrl> root = MenuSceneCtrl::Instance();
    if (root && root->StatusBar())
        root->StatusBar()->ExBackBtnCtrl = std::move(button);
}

void MenuReinforceUnitMainUI::SetPushCallback_HomeButton(ButtonController::PushCallback callback) const
{
    statusBarHome_Button->SetPushCallback(std::move(callback));
}

void MenuReinforceUnitMainUI::SetPushCallback_ReturnButton(ButtonController::PushCallback callback) const
{
    statusBarBack_Button->SetPushCallback(std::move(callback));
}

void MenuReinforceUnitMainUI::SetPushCallback_ChargeZelvoMoney(ButtonController::PushCallback callback) const
{
    unitData_UI->SetZelvoMoneyButtonCallback(std::move(callback));
}

void MenuReinforceUnitMainUI::SetUnitUpParameter_ByGridReleaseReqs(const SReleaseGridRequests& requests) const
{
    unitData_UI->SetUnitUpParameter_ByGridReleaseReqs(requests);
}

void MenuReinforceUnitMainUI::SetUnitUpParameter_ByFreeReleaseReqs(
    const MenuReinforceUnitFreeReleaseWindow::Settings& settings) const
{
    unitData_UI->SetUnitUpParameter_ByFreeReleaseReqs(settings);
}

void MenuReinforceUnitMainUI::SetUnitUpParameter_ByBaseUpReqs(const UserUnitCardData& unit) const
{
    unitData_UI->SetUnitUpParameter_ByBaseUpReqs(unit);
}

void MenuReinforceUnitMainUI::SetUnitUpParameter_ByLimitBreakReqs(const UserUnitCardData& unit) const
{
    unitData_UI->SetUnitUpParameter_ByLimitBreakReqs(unit);
}

void MenuReinforceUnitMainUI::Open() const
{
    top_Animator->SetTrigger(OpenState);
    top_CanvasGroup->SetBlocksRaycasts(true);
    top_CanvasGroup->SetInteractable(true);
    SetExBackButton(statusBarBack_Button);
}

// Input goes off at once, not when the slide ends, so the panel takes no taps on its way out. The
// object itself stays active.
void MenuReinforceUnitMainUI::Close() const
{
    top_Animator->SetTrigger(CloseState);
    top_CanvasGroup->SetBlocksRaycasts(false);
    top_CanvasGroup->SetInteractable(false);
    SetExBackButton(nullptr);
}

} // namespace VQX::Menu
