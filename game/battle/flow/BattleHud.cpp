/*
 * Forwards display requests from the battle logic to the HUD of the running battle, so callers
 * need not know whether a HUD exists. The HUD is looked up through the battle controller on every
 * call and never stored here, so a change of battle needs no reset. When the HUD or the needed
 * part of it is absent, commands do nothing and queries answer false or 0. The one thing that
 * still happens without a display is the completion callback of the support cost effects, so a
 * flow waiting on it can go on.
 */
#include "game/battle/flow/BattleHud.h"

#include "game/battle/flow/BattleCtrlNx.h"
#include "game/battle/hud/BattleUICtrl.h"
#include "game/battle/hud/popups/UIBattlePopupCtrl.h"
#include "game/battle/hud/production/UIBattleProduction.h"
#include "game/battle/hud/stage/UIBattleStageInfoCtrl.h"
#include "game/battle/hud/support/UIBattleSupportCtrl.h"
#include "game/battle/hud/upper/UIBattleUpperInfoCtrl.h"

namespace VQX::Battle::BattleHud {
namespace {

BattleUICtrl* Hud()
{
    return Facade();
}

// Null covers both a missing HUD and a HUD without support controls, so callers need a single
// check.
Ref<UIBattleSupportCtrl> Hand()
{
    BattleUICtrl* hud = Hud();
    return hud ? hud->SupportCtrl() : nullptr;
}

// As with the hand, one null result stands for a missing HUD or a missing production layer.
Ref<UIBattleProduction> Production()
{
    BattleUICtrl* hud = Hud();
    return hud ? hud->Production() : nullptr;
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

// Upper items follow the party count exactly, while popups have a floor. With count 3 and minPops
// 5, 3 upper items and 5 popups are made; with count 6 both get 6. The two parts are checked
// separately, so one being absent does not stop the other.
void CreatePartyItems(int count, int minPops)
{
    if (BattleUICtrl* hud = Hud(); hud && hud->UpperCtrl())
        hud->UpperCtrl()->CreateItems(count);
    if (BattleUICtrl* hud = Hud(); hud && hud->PopCtrl())
        hud->PopCtrl()->CreateItems(std::max(minPops, count));
}

void UpdateSupportGaugeDispValue()
{
    if (const Ref<UIBattleSupportCtrl> hand = Hand())
        hand->UpdateSupportGaugeDispValue();
}

void ShowSupportPanel(bool isOn)
{
    if (const Ref<UIBattleSupportCtrl> hand = Hand())
        hand->SetActive(isOn);
}

void CreateSupportWork(const Ref<BattleSupport>& card)
{
    if (const Ref<UIBattleSupportCtrl> hand = Hand())
        hand->CreateWork(card);
}

// False also covers a battle without a hand, so it does not by itself mean that the hand refused
// the card.
bool AddSupport(const Ref<BattleSupport>& card, bool isSkip)
{
    const Ref<UIBattleSupportCtrl> hand = Hand();
    return hand && hand->AddSupport(card, isSkip);
}

// Gives 0 without a hand, the same answer as a hand holding no icons.
int SupIconNum()
{
    const Ref<UIBattleSupportCtrl> hand = Hand();
    return hand ? hand->SupIconNum() : 0;
}

void CancelSupportAll()
{
    if (const Ref<UIBattleSupportCtrl> hand = Hand())
        hand->CancelSupportAll();
}

void AddIconPostShuffle(const std::shared_ptr<BattleParty>& party)
{
    if (const Ref<UIBattleSupportCtrl> hand = Hand())
        hand->_addIconPostShuffle(party, true);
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

// Without a HUD the answer is false and no button state changes; otherwise it is the HUD's own
// answer.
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

// League battles show the match start in place of the wave display; the two are never shown
// together.
void DispOnWave(bool isLeague)
{
    const Ref<UIBattleProduction> production = Production();
    if (production && isLeague)
        production->DispOnStartMatch();
    else if (production)
        production->DispOnWave();
}

void DispOnBreak()
{
    if (const Ref<UIBattleProduction> production = Production())
        production->DispOnBreak();
}

// False when there is no production, so code that waits for the display to finish does not hang in
// a headless battle.
bool IsDispZenmetsu()
{
    const Ref<UIBattleProduction> production = Production();
    return production && production->IsDispZenmetsu();
}

void DispOnZemetsu()
{
    if (const Ref<UIBattleProduction> production = Production())
        production->DispOnZemetsu();
}

// Popups count as not displayed when the HUD or its popup controller is absent, so waiting on them
// ends at once.
bool IsPopDisp()
{
    BattleUICtrl* hud = Hud();
    return hud && hud->PopCtrl() && hud->PopCtrl()->IsDisp();
}

// The callback may run before this function returns, when there is no production, or later, when
// the production reports back. Callers must have their state ready before the call and must not
// rely on either timing.
void DispOnSupCostCharge(int num, bool isUser, std::function<void()> callback)
{
    const Ref<UIBattleProduction> production = Production();
    if (!production) {
        // Calling an empty std::function throws, so a caller that passes no callback needs this
        // check here and in the wrapper below.
        if (callback)
            callback();
        return;
    }
    // The callback is captured by copy because the wrapper may outlive this call. The wrapper also
    // discards the integer the production passes, which callers do not receive.
    production->DispOnSupCostCharge(num, isUser, [callback](int) {
        if (callback)
            callback();
    });
}

// Shares the charge path, so the callback also runs immediately here when there is no production.
void DispOnSupCostSub(int num, bool isUser, std::function<void()> callback)
{
    DispOnSupCostCharge(num, isUser, std::move(callback));
}

} // namespace VQX::Battle::BattleHud
