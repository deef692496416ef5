/*
 * Runs the HUD's auto, speed and option buttons. The auto and speed buttons hold no copy of the
 * choice: a push reads it through HudLinks, writes the next one, then reads it back to pick the
 * state object to show. The option button opens one window of BattleUICtrl, picked by the kind of
 * battle. Init has to come first for each, as it finds the objects and installs the push callback.
 */
#include "game/battle/hud/buttons/UIBattleHudButtons.h"

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "game/battle/hud/BattleUICtrl.h"
#include "game/battle/hud/HudLinks.h"
#include "game/ui/toolkit/buttons/ButtonController.h"

namespace VQX::Battle {
namespace {

using AutoType = BattleData::EAutoType;
using SpeedType = BattleData::ESpeedType;

// The number of the auto type is the index into this list, so its order must follow the enum; the
// speed names below work the same way.
constexpr std::array<const char*, 3> AutoStates = {"Auto_Off", "Auto_On", "Auto_On2"};
constexpr std::array<const char*, 3> SpeedStates = {"FF_Off", "FF_On", "FF_On2"};

// Index 1 of the auto states shows "Auto_On" and hides the other two. An index outside the list
// hides them all, and a state that was not found is skipped.
template <std::size_t N>
void ShowOnly(const std::array<Ref<GameObject>, N>& states, int index)
{
    for (std::size_t i = 0; i < N; ++i)
        if (states[i])
            states[i]->SetActive(static_cast<int>(i) == index);
}

template <std::size_t N>
std::array<Ref<GameObject>, N> FindStates(const Component& owner, const std::array<const char*, N>& names)
{
    std::array<Ref<GameObject>, N> found;
    for (std::size_t i = 0; i < N; ++i)
        found[i] = owner.FindDeep(names[i]);
    return found;
}

} // namespace

VQX_COMPONENT(UIBattleAutoButton, "VQX.Battle.UIBattleAutoButton");
VQX_COMPONENT(UIBattleFFButton, "VQX.Battle.UIBattleFFButton");
VQX_COMPONENT(UIBattleOptionButton, "VQX.Battle.UIBattleOptionButton");

// Auto

void UIBattleAutoButton::Init(const HudBattle& battle)
{
    top = GetGameObject();
    button = GetComponent<ButtonController>();
    states = FindStates(*this, AutoStates);
    isAutoRetryRefused = battle.isAutoRetryRefused;
    if (button) {
        button->SetEnable(true);
        button->SetPushCallback(Bind(this, &UIBattleAutoButton::OnPush));
    }
    // Both corrections come before SetNo at the end, so the button never opens on a choice that
    // this battle does not take.
    if (battle.isTutorial) {
        if (button)
            button->SetEnable(false);
        HudLinks::SetAuto(AutoType::None);
    }
    // A re-battle choice carried into a battle that refuses it drops to plain auto, not to off, so
    // the battle still plays itself.
    if (isAutoRetryRefused && HudLinks::Auto() == AutoType::AutoRetry) {
        HudLinks::SetAuto(AutoType::Auto);
        Log::Info("オート再戦OFF");
    }
    SetNo(static_cast<int>(HudLinks::Auto().value_or(AutoType::None)));
}

void UIBattleAutoButton::OnPush()
{
    const std::optional<HudLinks::BattleStep> step = HudLinks::Step();
    const std::optional<AutoType> type = HudLinks::Auto();
    // At a junction, or when the battle gives no step or no auto type, the push is dropped and
    // nothing changes.
    if (!step || step->isJunction || !type)
        return;
    switch (*type) {
    case AutoType::None:
        HudLinks::SetAuto(AutoType::Auto);
        break;
    case AutoType::Auto:
        // The round is None, Auto, AutoRetry and back to None; where a re-battle is refused it
        // shortens to None, Auto, None.
        HudLinks::SetAuto(isAutoRetryRefused ? AutoType::None : AutoType::AutoRetry);
        break;
    case AutoType::AutoRetry:
        HudLinks::SetAuto(AutoType::None);
        break;
    }
    // Shows what the battle now holds, not what was asked for, so a change it did not take is not
    // displayed.
    SetNo(static_cast<int>(HudLinks::Auto().value_or(AutoType::None)));
}

void UIBattleAutoButton::SetNo(int state)
{
    ShowOnly(states, state);
}

void UIBattleAutoButton::SetActive(bool isOn)
{
    if (HudLinks::InBattle() && top)
        top->SetActive(isOn);
}

// Speed

void UIBattleFFButton::Init()
{
    top = GetGameObject();
    button = GetComponent<ButtonController>();
    states = FindStates(*this, SpeedStates);
    if (button)
        button->SetPushCallback(Bind(this, &UIBattleFFButton::OnPush));
    SetNo(static_cast<int>(HudLinks::Speed().value_or(SpeedType::Normal)));
}

void UIBattleFFButton::OnPush()
{
    const std::optional<SpeedType> type = HudLinks::Speed();
    if (!type || isLock)
        return;
    // Adding one to the number gives the next speed, which needs the enum's values to be
    // consecutive with VeryHigh last; from there it wraps to Normal.
    HudLinks::SetSpeed(*type == SpeedType::VeryHigh ? SpeedType::Normal
                                                    : static_cast<SpeedType>(static_cast<int>(*type) + 1));
    SetNo(static_cast<int>(HudLinks::Speed().value_or(SpeedType::Normal)));
}

void UIBattleFFButton::SetNo(int state)
{
    ShowOnly(states, state);
}

void UIBattleFFButton::SetActive(bool isOn)
{
    if (HudLinks::InBattle() && top)
        top->SetActive(isOn);
}

// Option

void UIBattleOptionButton::Init(const HudBattle& inBattle, BattleUICtrl* inHud)
{
    battle = inBattle;
    hud = inHud;
    top = GetGameObject();
    button = GetComponent<ButtonController>();
    if (button)
        button->SetPushCallback(Bind(this, &UIBattleOptionButton::OnPushOptionButton));
    top->SetActive(false);
}

void UIBattleOptionButton::SetActive(bool isOn, bool isWeak)
{
    if (!top)
        return;
    if (battle.isTutorial) {
        top->SetActive(false);
        return;
    }
    // A weak request with isOn true does not bring back a hidden button; a strong one sets the
    // state either way.
    if (!isWeak || top->IsActiveSelf())
        top->SetActive(isOn);
}

void UIBattleOptionButton::OnPushOptionButton()
{
    BattleUICtrl* facade = hud.Get();
    if (HudLinks::IsAuto() || !facade)
        return;
    // The order decides when several hold: a multi raid that also has a quest detail opens the
    // boss's details.
    if (battle.IsMultiRaid())
        facade->BossDetail_Open();
    else if (battle.hasQuestDetail)
        facade->OpenQuestDetail();
    else if (battle.IsPvE())
        facade->OpenSelectWindow(BattleUICtrl::ESelectWindowMode::PvERetireConfirm, 0);
    else
        facade->OpenRetireConfirm(BattleUICtrl::EOpenRetire::Option, 0);
}

} // namespace VQX::Battle
