#include "game/battle/flow/BattleHud.h"

#include "engine/base/Fault.h"
#include "game/battle/flow/BattleCtrlNx.h"
#include "game/battle/hud/BattleUICtrl.h"
#include "game/battle/hud/stage/UIBattleStageInfoCtrl.h"

namespace VQX::Battle::BattleHud {
namespace {

BattleUICtrl* Hud()
{
    return Facade();
}

// A part of the HUD whose class is not written yet.
void PartNotBuilt(std::string_view what)
{
    if (Hud())
        NotBuilt(what);
}

} // namespace

// The running battle's own: a battle without one (headless) shows nothing.
BattleUICtrl* Facade()
{
    const Ref<BattleCtrlNx> ctrl = BattleCtrlNx::Instance();
    return ctrl ? ctrl->Hud() : nullptr;
}

bool Exists()
{
    return Hud() != nullptr;
}

void CreatePartyItems(int, int)
{
    PartNotBuilt("UIBattleUpperInfoCtrl::CreateItems and UIBattlePopupCtrl::CreateItems");
}

void UpdateSupportGaugeDispValue()
{
    PartNotBuilt("UIBattleSupportCtrl::UpdateSupportGaugeDispValue");
}

void ShowSupportPanel(bool)
{
    PartNotBuilt("UIBattleSupportCtrl::SetActive");
}

void CreateSupportWork(const Ref<BattleSupport>&)
{
    PartNotBuilt("UIBattleSupportCtrl::CreateWork");
}

bool AddSupport(const Ref<BattleSupport>&, bool)
{
    PartNotBuilt("UIBattleSupportCtrl::AddSupport");
    return false;
}

int SupIconNum()
{
    PartNotBuilt("UIBattleSupportCtrl::SupIconNum");
    return 0;
}

void CancelSupportAll()
{
    PartNotBuilt("UIBattleSupportCtrl::CancelSupportAll");
}

void AddIconPostShuffle(const std::shared_ptr<BattleParty>&)
{
    PartNotBuilt("UIBattleSupportCtrl::_addIconPostShuffle");
}

void OnUpdateTurn()
{
    if (BattleUICtrl* hud = Hud())
        hud->OnUpdateTurn();
}

void OnUpdateTokens(const Ref<BattleUnit>& unit)
{
    if (BattleUICtrl* hud = Hud())
        hud->OnUpdateTokens(unit);
}

void OnChangeHp(const Ref<BattleUnit>& unit, bool isAnim)
{
    if (BattleUICtrl* hud = Hud())
        hud->OnChangeHp(unit, isAnim);
}

void SetStageNum(int number)
{
    if (BattleUICtrl* hud = Hud(); hud && hud->StageInfo())
        hud->StageInfo()->SetStageNum(number);
}

void ResetDropNum(int normal, int rare)
{
    if (BattleUICtrl* hud = Hud(); hud && hud->StageInfo())
        hud->StageInfo()->ResetDropNum(normal, rare);
}

void ResetOvras(int clientTeam)
{
    if (BattleUICtrl* hud = Hud())
        hud->ResetOvras(clientTeam);
}

void ResetCmdOvra(const Ref<BattleUnit>& unit, bool isForce)
{
    if (BattleUICtrl* hud = Hud())
        hud->ResetCmdOvra(unit, isForce);
}

void SetDispOffResident(bool isOff, bool isForce)
{
    if (BattleUICtrl* hud = Hud())
        hud->SetDispOffResident(isOff, isForce);
}

void SetDispOffAllPop(bool isOff, bool isForce, bool isNotify)
{
    if (BattleUICtrl* hud = Hud())
        hud->SetDispOffAllPop(isOff, isForce, isNotify);
}

bool SetBlockButton(bool isOn)
{
    BattleUICtrl* hud = Hud();
    return hud && hud->SetBlockButton(isOn);
}

void SetActionEnd(const Ref<BattleUnit>& unit, bool isOn)
{
    if (BattleUICtrl* hud = Hud())
        hud->SetActionEnd(unit, isOn);
}

void DispOnWave(bool)
{
    PartNotBuilt("UIBattleProduction::DispOnWave");
}

void DispOnBreak()
{
    PartNotBuilt("UIBattleProduction::DispOnBreak");
}

bool IsDispZenmetsu()
{
    return false;
}

void DispOnZemetsu()
{
    PartNotBuilt("UIBattleProduction::DispOnZemetsu");
}

bool IsPopDisp()
{
    return false;
}

void DispOnSupCostCharge(int, bool, std::function<void()> callback)
{
    PartNotBuilt("UIBattleProduction::DispOnSupCostCharge");
    if (callback)
        callback();
}

void DispOnSupCostSub(int, bool, std::function<void()> callback)
{
    PartNotBuilt("UIBattleProduction::DispOnSupCostSub");
    if (callback)
        callback();
}

} // namespace VQX::Battle::BattleHud
