/*
 * Passes the battle's requests on to the parts of the controller's HUD: stage info, support hand,
 * banners, unit buttons, command panel and windows. Nothing about the HUD is remembered between
 * calls: the methods fetch it through `Hud()`, `Hand()` or `Production()` and do nothing when that
 * gives null, while questions then answer false or null. A command phase goes from
 * `ShowCommandTurn` and `SetCommandInputOpen` through `BeginCommandInput` to `CloseCommandInput`,
 * `CloseCommandWindows` and `PlayStartAct`. These last two are coroutines and fetch the HUD again
 * after each wait, as it may go while they are suspended.
 */
#include "game/battle/flow/LivePresenter.h"

#include "game/battle/flow/BattleCtrlNx.h"
#include "game/battle/flow/turn/BattleCommands.h"
#include "game/battle/hud/BattleUICtrl.h"
#include "game/battle/hud/buttons/UIBattleHudButtons.h"
#include "game/battle/hud/commands/UIBattleCommandButtonCtrl.h"
#include "game/battle/hud/messages/UIBattleMessage.h"
#include "game/battle/hud/ovras/UIBattleOvraButtonCtrl.h"
#include "game/battle/hud/popups/UIBattlePopupCtrl.h"
#include "game/battle/hud/production/UIBattleProduction.h"
#include "game/battle/hud/stage/UIBattleStageInfoCtrl.h"
#include "game/battle/hud/support/UIBattleSupportCtrl.h"
#include "game/battle/hud/upper/UIBattleUpperInfoCtrl.h"
#include "game/battle/units/BattleAnimStates.h"
#include "game/battle/units/BattleSupport.h"
#include "game/battle/units/BattleUnit.h"
#include "game/ui/menu/windows/SysCmnDialogWindow.h"

namespace VQX::Battle {
namespace {

constexpr int TurnNumShownMax = 99;
// The unit buttons' shake when their unit takes damage.
constexpr const char* UnitButtonShakeState = "BTL_MainIcon_Shake";

} // namespace

LivePresenter::LivePresenter(const Ref<BattleCtrlNx>& ctrl) : ctrl(ctrl) {}

// Null when the controller is gone as well as when it has no HUD, so a caller needs one test for
// both. Fetch it anew for each use rather than storing it.
BattleUICtrl* LivePresenter::Hud() const
{
    return ctrl ? ctrl->Hud() : nullptr;
}

// Null without a HUD and also when the HUD has no support hand, which spares the callers a second
// check.
Ref<UIBattleSupportCtrl> LivePresenter::Hand() const
{
    BattleUICtrl* hud = Hud();
    return hud ? hud->SupportCtrl() : nullptr;
}

Ref<UIBattleProduction> LivePresenter::Production() const
{
    BattleUICtrl* hud = Hud();
    return hud ? hud->Production() : nullptr;
}

bool LivePresenter::Exists()
{
    return Hud() != nullptr;
}

void LivePresenter::CreatePartyItems(int count, int minPops)
{
    if (BattleUICtrl* hud = Hud(); hud && hud->UpperCtrl())
        hud->UpperCtrl()->CreateItems(count);
    // The pops never number fewer than the panels: 3 enemies with a `minPops` of 5 make 5 pops, 7
    // enemies make 7. They are created even if the HUD has no over-head panels, as the two parts
    // are checked apart.
    if (BattleUICtrl* hud = Hud(); hud && hud->PopCtrl())
        hud->PopCtrl()->CreateItems(std::max(minPops, count));
}

void LivePresenter::UpdateSupportGaugeDispValue()
{
    if (const Ref<UIBattleSupportCtrl> hand = Hand())
        hand->UpdateSupportGaugeDispValue();
}

void LivePresenter::ShowSupportPanel(bool isOn)
{
    if (const Ref<UIBattleSupportCtrl> hand = Hand())
        hand->SetActive(isOn);
}

void LivePresenter::CreateSupportWork(const Ref<BattleSupport>& card)
{
    if (const Ref<UIBattleSupportCtrl> hand = Hand())
        hand->CreateWork(card);
}

bool LivePresenter::AddSupport(const Ref<BattleSupport>& card, bool isSkip)
{
    // False also stands for a missing hand, so the caller can't tell that from a card without an
    // icon.
    const Ref<UIBattleSupportCtrl> hand = Hand();
    return hand && hand->AddSupport(card, isSkip);
}

void LivePresenter::CancelSupportAll()
{
    if (const Ref<UIBattleSupportCtrl> hand = Hand())
        hand->CancelSupportAll();
}

void LivePresenter::AddIconPostShuffle(const std::shared_ptr<BattleParty>& party)
{
    if (const Ref<UIBattleSupportCtrl> hand = Hand())
        hand->_addIconPostShuffle(party, true);
}

void LivePresenter::OnUpdateTurn()
{
    if (BattleUICtrl* hud = Hud())
        hud->OnUpdateTurn();
}

void LivePresenter::OnExecOrder(const std::shared_ptr<BattleOrder>& order)
{
    if (BattleUICtrl* hud = Hud())
        hud->OnExecOrder(order);
}

void LivePresenter::SetStageNum(int number)
{
    if (BattleUICtrl* hud = Hud(); hud && hud->StageInfo())
        hud->StageInfo()->SetStageNum(number);
}

void LivePresenter::ResetDropNum(int normal, int rare)
{
    if (BattleUICtrl* hud = Hud(); hud && hud->StageInfo())
        hud->StageInfo()->ResetDropNum(normal, rare);
}

void LivePresenter::ResetOvras(int clientTeam)
{
    if (BattleUICtrl* hud = Hud())
        hud->ResetOvras(clientTeam);
}

void LivePresenter::ResetCmdOvra(const Ref<BattleUnit>& unit, bool isForce)
{
    if (BattleUICtrl* hud = Hud())
        hud->ResetCmdOvra(unit, isForce);
}

void LivePresenter::SetDispOffResident(bool isOff, bool isForce)
{
    if (BattleUICtrl* hud = Hud())
        hud->SetDispOffResident(isOff, isForce);
}

void LivePresenter::SetDispOffAllPop(bool isOff, bool isForce, bool isNotify)
{
    if (BattleUICtrl* hud = Hud())
        hud->SetDispOffAllPop(isOff, isForce, isNotify);
}

bool LivePresenter::SetBlockButton(bool isOn)
{
    BattleUICtrl* hud = Hud();
    return hud && hud->SetBlockButton(isOn);
}

void LivePresenter::SetLockFF(bool isLock)
{
    if (BattleUICtrl* hud = Hud())
        hud->SetLockFF(isLock);
}

void LivePresenter::SetActionEnd(const Ref<BattleUnit>& unit, bool isOn)
{
    if (BattleUICtrl* hud = Hud())
        hud->SetActionEnd(unit, isOn);
}

void LivePresenter::DispOnWave(bool isLeague)
{
    // A league battle announces the start of a match in place of the wave.
    const Ref<UIBattleProduction> production = Production();
    if (production && isLeague)
        production->DispOnStartMatch();
    else if (production)
        production->DispOnWave();
}

void LivePresenter::DispOnBreak()
{
    if (const Ref<UIBattleProduction> production = Production())
        production->DispOnBreak();
}

bool LivePresenter::IsDispZenmetsu()
{
    const Ref<UIBattleProduction> production = Production();
    return production && production->IsDispZenmetsu();
}

void LivePresenter::DispOnZemetsu()
{
    if (const Ref<UIBattleProduction> production = Production())
        production->DispOnZemetsu();
}

void LivePresenter::DispOnSupCostCharge(int num, bool isUser, std::function<void()> callback)
{
    const Ref<UIBattleProduction> production = Production();
    // The callback still has to run with no banner to show, or whoever waits for it to continue
    // would wait for good. It runs before this method returns, so the caller must be ready for it
    // by the time of the call.
    if (!production) {
        if (callback)
            callback();
        return;
    }
    // The pop hands its callback a number that the battle has no use for. The lambda holds its own
    // copy of `callback`, which therefore outlives this call, and tests it because an empty one is
    // allowed.
    production->DispOnSupCostCharge(num, isUser, [callback](int) {
        if (callback)
            callback();
    });
}

void LivePresenter::DispOnSupCostSub(int num, bool isUser, std::function<void()> callback)
{
    // A cost taken uses the same pop as a cost gained, with `num` passed on unchanged, so the rule
    // for the callback is the same too.
    DispOnSupCostCharge(num, isUser, std::move(callback));
}

void LivePresenter::ShowCommandTurn(int turn)
{
    BattleUICtrl* hud = Hud();
    if (!hud)
        return;
    if (const auto& stage = hud->StageInfo()) {
        // Turn 120 shows as 99; only the display is capped, the battle's own count is untouched.
        stage->SetTurnNum(std::min(turn, TurnNumShownMax));
        stage->SetActiveSansukumi(true);
    }
    hud->SetActionEnd(nullptr, false);
    hud->SetBlackLettersEnable(true);
}

// Works in both directions: `CloseCommandInput` calls it with false to undo what opening did. Each
// HUD part is tested by itself, so that one that is absent doesn't keep the rest from switching.
void LivePresenter::SetCommandInputOpen(bool isOpen)
{
    BattleUICtrl* hud = Hud();
    if (!hud)
        return;
    if (const auto& buttons = hud->OvraButtonCtrl())
        buttons->SetEnableBtnCbAll(isOpen);
    if (const auto& panels = hud->UpperCtrl()) {
        panels->SetEnableBtnCbAll(isOpen);
        panels->SetDispNoticeNumberAll(isOpen);
    }
    if (const auto& hand = hud->SupportCtrl())
        hand->SetIsEnableButton(isOpen);
    // The automatic battle and fast-forward buttons are made active whichever way the input goes,
    // so they remain usable during the action; only the option button below follows `isOpen`.
    if (const auto& button = hud->AutoButton())
        button->SetActive(true);
    if (const auto& button = hud->FFButton())
        button->SetActive(true);
    if (const auto& button = hud->OptionButton())
        button->SetActive(isOpen, false);
}

void LivePresenter::OnChangeOhgiAll()
{
    if (BattleUICtrl* hud = Hud(); hud && hud->OvraButtonCtrl())
        hud->OvraButtonCtrl()->OnChangeOhgiAll();
}

bool LivePresenter::IsDispWave()
{
    const Ref<UIBattleProduction> production = Production();
    return production && production->IsDispWave();
}

void LivePresenter::InitDrop()
{
    if (BattleUICtrl* hud = Hud(); hud && hud->StageInfo())
        hud->StageInfo()->_initDrop();
}

// Null covers three cases: no HUD, no command panel, and a panel without a unit.
Ref<BattleUnit> LivePresenter::CommandPanelUnit()
{
    BattleUICtrl* hud = Hud();
    return hud && hud->CmdCtrl() ? hud->CmdCtrl()->AssignedUnit() : nullptr;
}

// The outcome is moved to the HUD, which from then on is the one to fill it. Without a HUD nothing
// here fills it, so a caller should ask `Exists()` before it waits for the commands.
void LivePresenter::BeginCommandInput(Outcome<BattleCommands> commands)
{
    if (BattleUICtrl* hud = Hud())
        hud->BeginCommandInput(std::move(commands));
}

void LivePresenter::FinishCommandInput(bool isForced)
{
    if (BattleUICtrl* hud = Hud())
        hud->FinishCommandInput(isForced ? EDoneCmdSel::Force : EDoneCmdSel::Normal);
}

void LivePresenter::ShowCommands(const BattleCommands& commands)
{
    if (BattleUICtrl* hud = Hud())
        hud->ShowCommands(commands);
}

bool LivePresenter::IsSupportDetailOpen()
{
    BattleUICtrl* hud = Hud();
    return hud && hud->SupportDetail_IsDispWindow();
}

void LivePresenter::SwitchAutoOff()
{
    // The button takes its state as a number: 0 is off, and `ShowAuto` passes the value of its
    // enum in the same way.
    if (BattleUICtrl* hud = Hud(); hud && hud->AutoButton())
        hud->AutoButton()->SetNo(0);
}

void LivePresenter::ShowAuto(BattleData::EAutoType type)
{
    if (BattleUICtrl* hud = Hud(); hud && hud->AutoButton())
        hud->AutoButton()->SetNo(static_cast<int>(type));
}

void LivePresenter::CloseCommandInput()
{
    BattleUICtrl* hud = Hud();
    if (!hud)
        return;
    if (const auto& stage = hud->StageInfo())
        stage->SetActiveSansukumi(false);
    // The buttons stop taking input before the panel ends its turn, so that no press can reach the
    // panel afterwards. The letterbox is left on here, as it stays until the start-of-action
    // banner has played.
    SetCommandInputOpen(false);
    if (const auto& commands = hud->CmdCtrl())
        commands->EndTurn();
    if (const auto& message = hud->Message())
        message->SetDisp(false);
}

Task LivePresenter::CloseCommandWindows()
{
    // `Hud()` is called afresh in each condition and after each wait: a pointer kept over a
    // `co_await` could be left dangling if the scene goes meanwhile.
    if (Hud() && Hud()->IsOpenRetireWindow())
        co_await Hud()->CloseRetireWindowCoroutine();
    if (Hud() && Hud()->IsOpenQuestDetail())
        co_await Hud()->CloseQuestDetailCoroutine();
    // The select window is not closed from here but waited for, one frame at a time, until it has
    // closed or the HUD is gone.
    while (Hud() && Hud()->IsOpenSelectWindow())
        co_await NextFrame();
    // From here on nothing suspends, so one pointer can serve for the rest. A wait added below
    // would need the HUD fetched again after it.
    BattleUICtrl* hud = Hud();
    if (!hud)
        co_return;
    if (hud->EnemyDetail_IsDispWindow())
        hud->EnemyDetail_Close();
    if (hud->PlayerDetail_IsDispWindow())
        hud->PlayerDetail_Close();
    if (hud->BossDetail_IsDispWindow())
        hud->BossDetail_Close();
}

// Returns at once without banners, and the loop also ends if they disappear while the banner
// plays, so the course can't hang on it.
Task LivePresenter::PlayStartAct()
{
    if (!Production())
        co_return;
    Production()->DispOnStartAct();
    while (Production() && Production()->IsDispStartAct())
        co_await NextFrame();
}

void LivePresenter::SetBlackLettersEnable(bool isEnable)
{
    if (BattleUICtrl* hud = Hud())
        hud->SetBlackLettersEnable(isEnable);
}

void LivePresenter::RemoveSupportIcon(const Ref<BattleSupport>& card)
{
    if (const Ref<UIBattleSupportCtrl> hand = Hand())
        hand->RemoveIcon(card, true);
}

bool LivePresenter::IsDispVictory(BattleData::EMode mode)
{
    const Ref<UIBattleProduction> production = Production();
    return production && production->IsDispVictory(mode);
}

void LivePresenter::DispOffVictory(BattleData::EMode mode)
{
    if (const Ref<UIBattleProduction> production = Production())
        production->DispOffVictory(mode);
}

void LivePresenter::OpenContinueConfirm(int autoSeconds)
{
    if (BattleUICtrl* hud = Hud())
        hud->OpenSelectWindow(BattleUICtrl::ESelectWindowMode::ContinueConfirm, autoSeconds);
}

bool LivePresenter::IsSelectWindowOpen()
{
    BattleUICtrl* hud = Hud();
    return hud && hud->IsOpenSelectWindow();
}

bool LivePresenter::IsContinueChosen()
{
    BattleUICtrl* hud = Hud();
    // Without a HUD this reads as not chosen. `IsSelectWindowOpen` is false then too, so a loop
    // that waits for the window ends and the continue counts as declined.
    return hud && hud->GetSelectWindowRet() == Menu::PUSH_BUTTON::RIGHT;
}

void LivePresenter::OpenRetireConfirmOnLose(int autoSeconds)
{
    if (BattleUICtrl* hud = Hud())
        hud->OpenRetireConfirm(BattleUICtrl::EOpenRetire::Lose, autoSeconds);
}

bool LivePresenter::IsRetireWindowOpen()
{
    BattleUICtrl* hud = Hud();
    return hud && hud->IsOpenRetireWindow();
}

bool LivePresenter::IsRetireChosen()
{
    BattleUICtrl* hud = Hud();
    // Answers like `IsContinueChosen`: with no HUD the retire counts as not chosen.
    return hud && hud->GetRetireWindowRet() == Menu::PUSH_BUTTON::RIGHT;
}

// Gives the kinds their names for `NamesOf`. A kind added to the enum needs its name here and a
// case in each of the three switches below, which have no default.
ENUM_NAMES(EHudProduction, Start, Wave, Ohgi, SkillName, Support, Victory, Lose, Chain, Pullout)

void LivePresenter::ShowProduction(const HudProduction& production)
{
    const Ref<UIBattleProduction> shown = Production();
    if (!shown)
        return;
    // `ctrl` needs no test of its own: `Production()` gives null without a controller, and that
    // case has already returned.
    const EBattleMode mode = ctrl->Battle().terms.mode;
    switch (production.kind) {
    case EHudProduction::Start:
        // This is the same banner that `PlayStartAct` shows and waits for, so taking it down by
        // `HideProduction` also ends that wait.
        return shown->DispOnStartAct();
    case EHudProduction::Wave:
        return shown->DispOnWave();
    case EHudProduction::Ohgi:
        // `source` is read as a unit here and as a support card under `Support`, so the caller
        // must set a source that fits `kind`.
        return shown->DispOnOhgi(production.source.As<BattleUnit>());
    case EHudProduction::SkillName:
        return shown->DispOnSkillName(production.skillName, production.seconds);
    case EHudProduction::Support:
        return shown->DispOnSupport(production.source.As<BattleSupport>());
    case EHudProduction::Victory:
        return shown->DispOnVictory(mode);
    case EHudProduction::Lose:
        return shown->DispOnLose(mode);
    case EHudProduction::Chain:
        return shown->DispOnChain(production.members);
    case EHudProduction::Pullout:
        return shown->DispOnPullout();
    }
}

void LivePresenter::HideProduction(EHudProduction kind)
{
    const Ref<UIBattleProduction> shown = Production();
    if (!shown)
        return;
    // Victory and defeat have a banner for each mode, so the mode that showed one must also take
    // it down. Reading it from the battle's terms in all three methods keeps them in step.
    const EBattleMode mode = ctrl->Battle().terms.mode;
    switch (kind) {
    case EHudProduction::Start:
        return shown->DispOffStartAct();
    case EHudProduction::Wave:
        return shown->DispOffWave();
    case EHudProduction::Ohgi:
        return shown->DispOffOhgi();
    case EHudProduction::SkillName:
        return shown->DispOffSkillName();
    case EHudProduction::Support:
        return shown->DispOffSupport();
    case EHudProduction::Victory:
        return shown->DispOffVictory(mode);
    case EHudProduction::Lose:
        return shown->DispOffLose(mode);
    case EHudProduction::Chain:
        return shown->DispOffChain();
    case EHudProduction::Pullout:
        return shown->DispOffPullout();
    }
}

bool LivePresenter::IsProductionShown(EHudProduction kind)
{
    const Ref<UIBattleProduction> shown = Production();
    // A missing HUD counts as nothing shown, which lets a sequence that waits for its banner to go
    // carry on.
    if (!shown)
        return false;
    const EBattleMode mode = ctrl->Battle().terms.mode;
    switch (kind) {
    case EHudProduction::Start:
        return shown->IsDispStartAct();
    case EHudProduction::Wave:
        return shown->IsDispWave();
    case EHudProduction::Ohgi:
        return shown->IsDispOhgi();
    case EHudProduction::SkillName:
        return shown->IsDispSkillName();
    case EHudProduction::Support:
        return shown->IsDispSupport();
    case EHudProduction::Victory:
        return shown->IsDispVictory(mode);
    case EHudProduction::Lose:
        return shown->IsDispLose(mode);
    case EHudProduction::Chain:
        return shown->IsDispChain();
    case EHudProduction::Pullout:
        return shown->IsDispPullout();
    }
    // Reached only by a value outside the enum, since each named kind returns in the switch.
    return false;
}

void LivePresenter::ShakeUnitButton(BattleUnit& unit)
{
    // The button is looked up by its unit, and the animation by the hash of its state's name.
    if (BattleUICtrl* hud = Hud(); hud && hud->OvraButtonCtrl())
        hud->OvraButtonCtrl()->PlayAnim(&unit, BattleDefine::StringToHash(UnitButtonShakeState));
}

void LivePresenter::ClearForRetry()
{
    BattleUICtrl* hud = Hud();
    if (!hud)
        return;
    // Each slot from 0 to `ButtonCount - 1` is given no unit, which empties its button whether or
    // not it was in use. As in `SetCommandInputOpen`, an absent part is passed over and the others
    // are still cleared.
    if (const auto& buttons = hud->OvraButtonCtrl())
        for (int slot = 0; slot < UIBattleOvraButtonCtrl::ButtonCount; ++slot)
            buttons->ResetOvra(slot, nullptr);
    if (const auto& hand = hud->SupportCtrl())
        hand->DestoryAllWork();
    if (const auto& commands = hud->CmdCtrl())
        commands->ResetOvra(nullptr, false);
    if (const auto& panels = hud->UpperCtrl())
        panels->Reset();
    if (const auto& stage = hud->StageInfo())
        stage->Reset();
}

} // namespace VQX::Battle
