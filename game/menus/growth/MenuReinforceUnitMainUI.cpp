#include "game/menus/growth/MenuReinforceUnitMainUI.h"

#include "engine/animation/Animator.h"
#include "engine/canvas/CanvasGroup.h"
#include "game/data/player/UserData.h"

namespace VQX::Menu {

VQX_COMPONENT(MenuReinforceUnitMainUI, "VQX.Menu.MenuReinforceUnitMainUI");

namespace {

constexpr const char* AnimatorPath = "anim_Reinforcement_main_UI";
constexpr const char* UnitDataPath = "anim_Reinforcement_main_UI/Asset_unitData";
constexpr const char* OpenState = "CMN_SLIDEFADE_UP_IN";
constexpr const char* CloseState = "CMN_SLIDEFADE_UP_OUT";

} // namespace

void MenuReinforceUnitMainUI::OnCreate()
{
    const Ref<GameObject> top = Find(AnimatorPath);
    top_Animator = top->GetComponent<Engine::Animator>();
    top_CanvasGroup = top->GetOrAddComponent<Engine::CanvasGroup>();
    unitData_UI = Find(UnitDataPath)->GetOrAddComponent<UIReinforceUnitUnitData>();

    UserData& player = GameManager::GetUserData();
    unitData_UI->SetGameMoney(player.GameMoney_Disp());
    unitData_UI->SetZelvoMoney(player.ZelvoMoney_Disp());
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
    GameManager::GetUserData().changeValueEvent.Unsubscribe(std::exchange(playerSubscription, {}));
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
}

void MenuReinforceUnitMainUI::Close() const
{
    top_Animator->SetTrigger(CloseState);
    top_CanvasGroup->SetBlocksRaycasts(false);
    top_CanvasGroup->SetInteractable(false);
}

} // namespace VQX::Menu
