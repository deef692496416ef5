#include "game/battle/hud/buttons/UIBattleHudButtons.h"

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "game/battle/handover/BattleData.h"
#include "game/battle/handover/BtlPartyDesc.h"
#include "game/battle/hud/BattleUICtrl.h"
#include "game/battle/hud/HudLinks.h"
#include "game/data/player/UserData.h"
#include "game/data/records/quest/UserQuestDetailData.h"
#include "game/data/records/tower/UserTowerFloorData.h"
#include "game/ui/toolkit/buttons/ButtonController.h"

namespace VQX::Battle {
namespace {

using AutoType = BattleData::EAutoType;
using SpeedType = BattleData::ESpeedType;

constexpr std::array<const char*, 3> AutoStates = {"Auto_Off", "Auto_On", "Auto_On2"};
constexpr std::array<const char*, 3> SpeedStates = {"FF_Off", "FF_On", "FF_On2"};

BattleData& Battle()
{
    return GameManager::GetBattleData();
}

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

void UIBattleAutoButton::Init()
{
    top = GetGameObject();
    button = GetComponent<ButtonController>();
    states = FindStates(*this, AutoStates);
    if (button) {
        button->SetEnable(true);
        button->SetPushCallback(Bind(this, &UIBattleAutoButton::OnPush));
    }
    if (Battle().IsTutorial()) {
        if (button)
            button->SetEnable(false);
        Battle().AutoType = AutoType::None;
    }
    if (Battle().IsWithoutRetry_Auto() && Battle().AutoType == AutoType::AutoRetry) {
        Battle().AutoType = AutoType::Auto;
        Log::Info("オート再戦OFF");
    }
    SetNo(static_cast<int>(Battle().AutoType));
}

void UIBattleAutoButton::OnPush()
{
    if (const std::optional<HudLinks::BattleStep> step = HudLinks::Step(); !step || step->isJunction)
        return;
    AutoType& type = Battle().AutoType;
    switch (type) {
    case AutoType::None:
        type = AutoType::Auto;
        break;
    case AutoType::Auto:
        type = Battle().IsWithoutRetry_Auto() ? AutoType::None : AutoType::AutoRetry;
        break;
    case AutoType::AutoRetry:
        type = AutoType::None;
        break;
    }
    SetNo(static_cast<int>(type));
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
    SetNo(static_cast<int>(Battle().SpeedType));
}

void UIBattleFFButton::OnPush()
{
    if (!HudLinks::InBattle() || isLock)
        return;
    SpeedType& type = Battle().SpeedType;
    type = type == SpeedType::VeryHigh ? SpeedType::Normal : static_cast<SpeedType>(static_cast<int>(type) + 1);
    SetNo(static_cast<int>(type));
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

void UIBattleOptionButton::Init()
{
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
    if (Battle().IsTutorial()) {
        top->SetActive(false);
        return;
    }
    if (!isWeak || top->IsActiveSelf())
        top->SetActive(isOn);
}

bool UIBattleOptionButton::IsUseQuestDetail()
{
    const BattleData& battle = Battle();
    if (battle.Mode() == BattleData::EMode::Quest)
        return battle.QuestDesc() && battle.QuestDesc()->questDetailData;
    if (battle.Mode() == BattleData::EMode::Tower) {
        const auto floor = GameManager::GetUserData().SelectTowerFloor();
        return floor && floor->QuestDetailData();
    }
    return false;
}

void UIBattleOptionButton::OnPushOptionButton()
{
    BattleUICtrl* facade = BattleUICtrl::Instance();
    if (Battle().IsEnableAuto() || !facade)
        return;
    if (Battle().IsMultiRaid())
        facade->BossDetail_Open();
    else if (IsUseQuestDetail())
        facade->OpenQuestDetail();
    else if (Battle().IsPvE())
        facade->OpenSelectWindow(BattleUICtrl::ESelectWindowMode::PvERetireConfirm, 0);
    else
        facade->OpenRetireConfirm(BattleUICtrl::EOpenRetire::Option, 0);
}

} // namespace VQX::Battle
