#pragma once

#include "engine/base/Outcome.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Task.h"
#include "game/Prelude.h"
#include "game/battle/flow/data/BattleData.h"
#include "game/core/define/UnitTypes.h"

#include <functional>
#include <memory>
#include <vector>

namespace VQX::Battle {
struct BattleCommands;
struct BattleOrder;
class BattleParty;
class BattleUICtrl;
class BattleSupport;
class BattleUnit;
} // namespace VQX::Battle

// What the battle's course asks of its HUD, through the facade and its parts. Without a HUD (headless, or while the
// scene is left) each call does nothing and each question answers as an empty HUD would.
namespace VQX::Battle::BattleHud {

BattleUICtrl* Facade();
bool Exists();

// Over-head panels for the enemies, and pops for at least `minPops`.
void CreatePartyItems(int count, int minPops);
void UpdateSupportGaugeDispValue();
void ShowSupportPanel(bool isOn);
void CreateSupportWork(const Ref<BattleSupport>& card);
// False for a card without an icon.
bool AddSupport(const Ref<BattleSupport>& card, bool isSkip);
int SupIconNum();
void CancelSupportAll();
void AddIconPostShuffle(const std::shared_ptr<BattleParty>& party);

void OnUpdateTurn();
void OnExecOrder(const std::shared_ptr<BattleOrder>& order);
void OnUpdateTokens(const Ref<BattleUnit>& unit);
void OnChangeHp(const Ref<BattleUnit>& unit, bool isAnim);
void SetStageNum(int number);
void ResetDropNum(int normal, int rare);
void ResetOvras(int clientTeam);
void ResetCmdOvra(const Ref<BattleUnit>& unit, bool isForce);
void SetDispOffResident(bool isOff, bool isForce);
void SetDispOffAllPop(bool isOff, bool isForce, bool isNotify);
bool SetBlockButton(bool isOn);
// Fast-forward locked (or not) for the performance that starts, HUD or none.
void SetLockFF(bool isLock);
void SetActionEnd(const Ref<BattleUnit>& unit, bool isOn);

// Banners and pops; a pop's callback runs at once when there is none to show.
void DispOnWave(bool isLeague);
void DispOnBreak();
bool IsDispZenmetsu();
void DispOnZemetsu();
bool IsPopDisp();
void DispOnSupCostCharge(int num, bool isUser, std::function<void()> callback);
void DispOnSupCostSub(int num, bool isUser, std::function<void()> callback);

// The command phase. The turn's number (shown up to 99), the affinity icons, the acted marks and the letterbox as it
// opens; the unit buttons, the over-head panels, the support hand and the buttons take input while it is open.
void ShowCommandTurn(int turn);
void SetCommandInputOpen(bool isOpen);
// The unit buttons' gauges, the wave banner, and where the drops fly to.
void OnChangeOhgiAll();
bool IsDispWave();
void InitDrop();
// The units on the unit buttons, in button order, that pass the test; the unit the command panel is for.
std::vector<Ref<BattleUnit>> CommandUnits(const std::function<bool(const Ref<BattleUnit>&)>& test);
Ref<BattleUnit> CommandPanelUnit();
// The HUD fills `commands` once when the input ends (`FinishCommandInput` ends it from the battle's side).
void BeginCommandInput(Outcome<BattleCommands> commands);
void FinishCommandInput(bool isForced);
bool IsSupportDetailOpen();
// A touch while a wave is prepared turns the automatic battle button off.
void SwitchAutoOff();
// Closing the phase: input and the panel's turn ended, the message line hidden; then its windows closed, the retire
// and quest detail windows waited for; then the start-of-action banner played to its end; then the letterbox off.
void CloseCommandInput();
Task CloseCommandWindows();
Task PlayStartAct();
void SetBlackLettersEnable(bool isEnable);
// Takes a queued support card's icon off the hand.
void RemoveSupportIcon(const Ref<BattleSupport>& card);

// The end of a battle. The victory banner of the mode, and taking it down; the continue's question and the retire's
// after a loss (each answered by its right button; an automatic retry answers after that many seconds); the unit
// buttons, the hand, the command panel, the over-head panels and the stage info emptied for a retry.
bool IsDispVictory(BattleData::EMode mode);
void DispOffVictory(BattleData::EMode mode);
void OpenContinueConfirm(int autoSeconds);
bool IsSelectWindowOpen();
bool IsContinueChosen();
void OpenRetireConfirmOnLose(int autoSeconds);
bool IsRetireWindowOpen();
bool IsRetireChosen();
void ClearForRetry();

} // namespace VQX::Battle::BattleHud
