#pragma once

#include "engine/base/Outcome.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Task.h"
#include "game/Prelude.h"
#include "game/battle/handover/BattleData.h"
#include "game/battle/presentation/notify/NotifyStage.h"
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

// Everything the battle's course shows goes through its presenter: the HUD's parts (below), and what the
// notifications show (`NotifyStage`). The battle's own presenter asks the running controller's HUD, so that without one
// (headless, or while the scene is left) each call does nothing and each question answers as an empty HUD would; a
// test installs a recorder in its place and overrides what it watches.
class BattlePresenter : public NotifyStage {
public:
    using NotifyStage::OnChangeHp;
    using NotifyStage::OnUpdateTokens;

    // Whether the battle has a HUD (none headless, or while the scene is left).
    virtual bool Exists();

    // Over-head panels for the enemies, and pops for at least `minPops`.
    virtual void CreatePartyItems(int count, int minPops);
    virtual void UpdateSupportGaugeDispValue();
    virtual void ShowSupportPanel(bool isOn);
    virtual void CreateSupportWork(const Ref<BattleSupport>& card);
    // False for a card without an icon.
    virtual bool AddSupport(const Ref<BattleSupport>& card, bool isSkip);
    virtual int SupIconNum();
    virtual void CancelSupportAll();
    virtual void AddIconPostShuffle(const std::shared_ptr<BattleParty>& party);

    virtual void OnUpdateTurn();
    virtual void OnExecOrder(const std::shared_ptr<BattleOrder>& order);
    virtual void OnUpdateTokens(const Ref<BattleUnit>& unit);
    virtual void OnChangeHp(const Ref<BattleUnit>& unit, bool isAnim);
    virtual void SetStageNum(int number);
    virtual void ResetDropNum(int normal, int rare);
    virtual void ResetOvras(int clientTeam);
    virtual void ResetCmdOvra(const Ref<BattleUnit>& unit, bool isForce);
    virtual void SetDispOffResident(bool isOff, bool isForce);
    virtual void SetDispOffAllPop(bool isOff, bool isForce, bool isNotify);
    virtual bool SetBlockButton(bool isOn);
    // Fast-forward locked (or not) for the performance that starts, HUD or none.
    virtual void SetLockFF(bool isLock);
    virtual void SetActionEnd(const Ref<BattleUnit>& unit, bool isOn);

    // Banners and pops; a pop's callback runs at once when there is none to show.
    virtual void DispOnWave(bool isLeague);
    virtual void DispOnBreak();
    virtual bool IsDispZenmetsu();
    virtual void DispOnZemetsu();
    virtual void DispOnSupCostCharge(int num, bool isUser, std::function<void()> callback);
    virtual void DispOnSupCostSub(int num, bool isUser, std::function<void()> callback);

    // The command phase. The turn's number (shown up to 99), the affinity icons, the acted marks and the letterbox as
    // it opens; the unit buttons, the over-head panels, the support hand and the buttons take input while it is open.
    virtual void ShowCommandTurn(int turn);
    virtual void SetCommandInputOpen(bool isOpen);
    // The unit buttons' gauges, the wave banner, and where the drops fly to.
    virtual void OnChangeOhgiAll();
    virtual bool IsDispWave();
    virtual void InitDrop();
    // The units on the unit buttons, in button order, that pass the test; the unit the command panel is for.
    virtual std::vector<Ref<BattleUnit>> CommandUnits(const std::function<bool(const Ref<BattleUnit>&)>& test);
    virtual Ref<BattleUnit> CommandPanelUnit();
    // The HUD fills `commands` once when the input ends (`FinishCommandInput` ends it from the battle's side).
    virtual void BeginCommandInput(Outcome<BattleCommands> commands);
    virtual void FinishCommandInput(bool isForced);
    virtual bool IsSupportDetailOpen();
    // A touch while a wave is prepared turns the automatic battle button off.
    virtual void SwitchAutoOff();
    // Closing the phase: input and the panel's turn ended, the message line hidden; then its windows closed, the retire
    // and quest detail windows waited for; then the start-of-action banner played to its end; then the letterbox off.
    virtual void CloseCommandInput();
    virtual Task CloseCommandWindows();
    virtual Task PlayStartAct();
    virtual void SetBlackLettersEnable(bool isEnable);
    // Takes a queued support card's icon off the hand.
    virtual void RemoveSupportIcon(const Ref<BattleSupport>& card);

    // The end of a battle. The victory banner of the mode, and taking it down; the continue's question and the retire's
    // after a loss (each answered by its right button; an automatic retry answers after that many seconds); the unit
    // buttons, the hand, the command panel, the over-head panels and the stage info emptied for a retry.
    virtual bool IsDispVictory(BattleData::EMode mode);
    virtual void DispOffVictory(BattleData::EMode mode);
    virtual void OpenContinueConfirm(int autoSeconds);
    virtual bool IsSelectWindowOpen();
    virtual bool IsContinueChosen();
    virtual void OpenRetireConfirmOnLose(int autoSeconds);
    virtual bool IsRetireWindowOpen();
    virtual bool IsRetireChosen();
    virtual void ClearForRetry();
};

// The presenter the battle shows through: the one installed, else the battle's own.
BattlePresenter& Presenter();
// None gives the battle's own back.
void SetPresenter(std::shared_ptr<BattlePresenter> presenter);

} // namespace VQX::Battle
