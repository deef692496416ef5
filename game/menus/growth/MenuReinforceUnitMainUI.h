#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "game/Prelude.h"
#include "game/menus/growth/UIReinforceUnitUnitData.h"

#include <memory>

namespace Engine {
class Animator;
class CanvasGroup;
} // namespace Engine

namespace VQX::Menu {

class MenuReinforceUnitCtrl;

// The board's sliding panel: the unit panel, which follows the player's money while the board is open, and the
// screen's back and home buttons, which slide with it.
class MenuReinforceUnitMainUI : public Component {
public:
    void ReinforceCtrl(Ref<MenuReinforceUnitCtrl> screen) { _reinforceCtrl = std::move(screen); }
    void SetPushCallback_HomeButton(ButtonController::PushCallback callback) const;
    void SetPushCallback_ReturnButton(ButtonController::PushCallback callback) const;
    void SetData_UnitData(std::shared_ptr<UserUnitCardData> unit) const { unitData_UI->SetUnitData(std::move(unit)); }
    void SetPushCallback_ChargeZelvoMoney(ButtonController::PushCallback callback) const;
    void SetCurssorParam_UnitData() const { unitData_UI->SwitchInfo(0); }
    void SetCurssorSkill_UnitData() const { unitData_UI->SwitchInfo(1); }

    void SetUnitUpParameter_ByGridReleaseReqs(const SReleaseGridRequests& requests) const;
    void SetUnitUpParameter_ByFreeReleaseReqs(const MenuReinforceUnitFreeReleaseWindow::Settings& settings) const;
    void SetUnitUpParameter_ByBaseUpReqs(const UserUnitCardData& unit) const;
    void SetUnitUpParameter_ByLimitBreakReqs(const UserUnitCardData& unit) const;
    void ClearUnitUpParameter() const { unitData_UI->CleatUnitUpParameter(); }

    // Slide the panel in, taking taps, or out.
    void Open() const;
    void Close() const;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    // A tap on the unit's icon shows her details, while the board waits for a choice.
    void OnUnitIcon(const std::string& label) const;
    // The back key presses the panel's back button while the panel is out.
    void SetExBackButton(Ref<ButtonController> button) const;

    Ref<Engine::Animator> top_Animator;
    Ref<Engine::CanvasGroup> top_CanvasGroup;
    Ref<UIReinforceUnitUnitData> unitData_UI;
    Ref<ButtonController> statusBarBack_Button;
    Ref<ButtonController> statusBarHome_Button;
    Ref<MenuReinforceUnitCtrl> _reinforceCtrl;
    Subscription playerSubscription{};
};

} // namespace VQX::Menu
