/*
 * Passes the battle's display requests and questions on to the parts of the HUD, which it reaches
 * through the running battle's controller. No HUD pointer is kept between calls, so a HUD that
 * goes away turns later requests into no-ops and later answers into false, zero, null or an empty
 * list. A part is checked as well as the HUD before it is used. Through the command phase the
 * calls build on each other: the turn is shown, input is opened and later closed, and only then
 * are windows closed and the start banner played, with the HUD looked up again after each wait.
 */
#include "game/battle/flow/BattlePresenter.h"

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
#include "game/ui/menu/windows/SysCmnDialogWindow.h"

namespace VQX::Battle {
namespace {

// The running battle's own: a battle without one (headless) shows nothing.
BattleUICtrl* Hud()
{
    const Ref<BattleCtrlNx> ctrl = BattleCtrlNx::Instance();
    return ctrl ? ctrl->Hud() : nullptr;
}

// Null both when there is no HUD and when the HUD has no hand, so callers need a single check.
Ref<UIBattleSupportCtrl> Hand()
{
    BattleUICtrl* hud = Hud();
    return hud ? hud->SupportCtrl() : nullptr;
}

Ref<UIBattleProduction> Production()
{
    BattleUICtrl* hud = Hud();
    return hud ? hud->Production() : nullptr;
}

// Caps the display only: the battle's own turn count is not touched.
constexpr int TurnNumShownMax = 99;

} // namespace

// Tells of the HUD alone; a true answer does not promise that the hand, the banners or another
// part is there.
bool BattlePresenter::Exists()
{
    return Hud() != nullptr;
}

// The panels and the pops are checked separately, so a HUD without the one still gets the other.
void BattlePresenter::CreatePartyItems(int count, int minPops)
{
    if (BattleUICtrl* hud = Hud(); hud && hud->UpperCtrl())
        hud->UpperCtrl()->CreateItems(count);
    // The pops never number fewer than the panels: with `minPops` 5, a count of 3 makes 3 panels
    // and 5 pops, and a count of 8 makes 8 of both.
    if (BattleUICtrl* hud = Hud(); hud && hud->PopCtrl())
        hud->PopCtrl()->CreateItems(std::max(minPops, count));
}

void BattlePresenter::UpdateSupportGaugeDispValue()
{
    if (const Ref<UIBattleSupportCtrl> hand = Hand())
        hand->UpdateSupportGaugeDispValue();
}

void BattlePresenter::ShowSupportPanel(bool isOn)
{
    if (const Ref<UIBattleSupportCtrl> hand = Hand())
        hand->SetActive(isOn);
}

void BattlePresenter::CreateSupportWork(const Ref<BattleSupport>& card)
{
    if (const Ref<UIBattleSupportCtrl> hand = Hand())
        hand->CreateWork(card);
}

// False also when there is no hand, so a caller cannot tell that case from a card that the hand
// did not take.
bool BattlePresenter::AddSupport(const Ref<BattleSupport>& card, bool isSkip)
{
    const Ref<UIBattleSupportCtrl> hand = Hand();
    return hand && hand->AddSupport(card, isSkip);
}

int BattlePresenter::SupIconNum()
{
    const Ref<UIBattleSupportCtrl> hand = Hand();
    return hand ? hand->SupIconNum() : 0;
}

void BattlePresenter::CancelSupportAll()
{
    if (const Ref<UIBattleSupportCtrl> hand = Hand())
        hand->CancelSupportAll();
}

void BattlePresenter::AddIconPostShuffle(const std::shared_ptr<BattleParty>& party)
{
    if (const Ref<UIBattleSupportCtrl> hand = Hand())
        hand->_addIconPostShuffle(party, true);
}

void BattlePresenter::OnUpdateTurn()
{
    if (BattleUICtrl* hud = Hud())
        hud->OnUpdateTurn();
}

void BattlePresenter::OnExecOrder(const std::shared_ptr<BattleOrder>& order)
{
    if (BattleUICtrl* hud = Hud())
        hud->OnExecOrder(order);
}

void BattlePresenter::OnUpdateTokens(const Ref<BattleUnit>& unit)
{
    if (BattleUICtrl* hud = Hud())
        hud->OnUpdateTokens(unit);
}

void BattlePresenter::OnChangeHp(const Ref<BattleUnit>& unit, bool isAnim)
{
    if (BattleUICtrl* hud = Hud())
        hud->OnChangeHp(unit, isAnim);
}

void BattlePresenter::SetStageNum(int number)
{
    if (BattleUICtrl* hud = Hud(); hud && hud->StageInfo())
        hud->StageInfo()->SetStageNum(number);
}

void BattlePresenter::ResetDropNum(int normal, int rare)
{
    if (BattleUICtrl* hud = Hud(); hud && hud->StageInfo())
        hud->StageInfo()->ResetDropNum(normal, rare);
}

void BattlePresenter::ResetOvras(int clientTeam)
{
    if (BattleUICtrl* hud = Hud())
        hud->ResetOvras(clientTeam);
}

void BattlePresenter::ResetCmdOvra(const Ref<BattleUnit>& unit, bool isForce)
{
    if (BattleUICtrl* hud = Hud())
        hud->ResetCmdOvra(unit, isForce);
}

void BattlePresenter::SetDispOffResident(bool isOff, bool isForce)
{
    if (BattleUICtrl* hud = Hud())
        hud->SetDispOffResident(isOff, isForce);
}

void BattlePresenter::SetDispOffAllPop(bool isOff, bool isForce, bool isNotify)
{
    if (BattleUICtrl* hud = Hud())
        hud->SetDispOffAllPop(isOff, isForce, isNotify);
}

bool BattlePresenter::SetBlockButton(bool isOn)
{
    BattleUICtrl* hud = Hud();
    return hud && hud->SetBlockButton(isOn);
}

// Calls the class rather than an instance, so the lock is set even with no HUD. Guarding this with
// Hud() like its neighbours would lose the lock in a headless battle.
void BattlePresenter::SetLockFF(bool isLock)
{
    BattleUICtrl::SetLockFF(isLock);
}

void BattlePresenter::SetActionEnd(const Ref<BattleUnit>& unit, bool isOn)
{
    if (BattleUICtrl* hud = Hud())
        hud->SetActionEnd(unit, isOn);
}

// A league battle opens with the match banner in place of the wave banner; one call never shows
// both.
void BattlePresenter::DispOnWave(bool isLeague)
{
    const Ref<UIBattleProduction> production = Production();
    if (production && isLeague)
        production->DispOnStartMatch();
    else if (production)
        production->DispOnWave();
}

void BattlePresenter::DispOnBreak()
{
    if (const Ref<UIBattleProduction> production = Production())
        production->DispOnBreak();
}

bool BattlePresenter::IsDispZenmetsu()
{
    const Ref<UIBattleProduction> production = Production();
    return production && production->IsDispZenmetsu();
}

void BattlePresenter::DispOnZemetsu()
{
    if (const Ref<UIBattleProduction> production = Production())
        production->DispOnZemetsu();
}

void BattlePresenter::DispOnSupCostCharge(int num, bool isUser, std::function<void()> callback)
{
    const Ref<UIBattleProduction> production = Production();
    // With no banner to end, nothing would call back later, so the callback runs here before the
    // return. A caller must therefore be ready for it to run inside its own call.
    if (!production) {
        if (callback)
            callback();
        return;
    }
    // The lambda holds its own copy of the callback, since the pop may end after this method has
    // returned. It drops the number that the pop hands back and accepts an empty callback.
    production->DispOnSupCostCharge(num, isUser, [callback](int) {
        if (callback)
            callback();
    });
}

// Uses the same pop as a charge and passes `num` on unchanged, so the two differ only by the
// number that the caller gives.
void BattlePresenter::DispOnSupCostSub(int num, bool isUser, std::function<void()> callback)
{
    DispOnSupCostCharge(num, isUser, std::move(callback));
}

void BattlePresenter::ShowCommandTurn(int turn)
{
    BattleUICtrl* hud = Hud();
    if (!hud)
        return;
    if (const auto& stage = hud->StageInfo()) {
        // Turn 7 shows as 7 and turn 120 as 99; there is no lower bound.
        stage->SetTurnNum(std::min(turn, TurnNumShownMax));
        stage->SetActiveSansukumi(true);
    }
    // Outside the stage info's check, so the marks and the letterbox are set even on a HUD without
    // that part.
    hud->SetActionEnd(nullptr, false);
    hud->SetBlackLettersEnable(true);
}

// Serves both ends of the phase: CloseCommandInput calls it with false. Parts that are absent are
// skipped one by one.
void BattlePresenter::SetCommandInputOpen(bool isOpen)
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
    // The automatic battle and fast-forward buttons are turned on whatever `isOpen` says, so
    // closing the input leaves them usable while the actions play. The option button below follows
    // the phase.
    if (const auto& button = hud->AutoButton())
        button->SetActive(true);
    if (const auto& button = hud->FFButton())
        button->SetActive(true);
    if (const auto& button = hud->OptionButton())
        button->SetActive(isOpen, false);
}

void BattlePresenter::OnChangeOhgiAll()
{
    if (BattleUICtrl* hud = Hud(); hud && hud->OvraButtonCtrl())
        hud->OvraButtonCtrl()->OnChangeOhgiAll();
}

bool BattlePresenter::IsDispWave()
{
    const Ref<UIBattleProduction> production = Production();
    return production && production->IsDispWave();
}

void BattlePresenter::InitDrop()
{
    if (BattleUICtrl* hud = Hud(); hud && hud->StageInfo())
        hud->StageInfo()->_initDrop();
}

std::vector<Ref<BattleUnit>> BattlePresenter::CommandUnits(const std::function<bool(const Ref<BattleUnit>&)>& test)
{
    std::vector<Ref<BattleUnit>> units;
    if (BattleUICtrl* hud = Hud())
        hud->GetCmdOvrasBy(units, test);
    return units;
}

Ref<BattleUnit> BattlePresenter::CommandPanelUnit()
{
    BattleUICtrl* hud = Hud();
    return hud && hud->CmdCtrl() ? hud->CmdCtrl()->AssignedUnit() : nullptr;
}

// Without a HUD nothing here fills `commands`, so a caller must not count on an answer in a
// headless battle.
void BattlePresenter::BeginCommandInput(Outcome<BattleCommands> commands)
{
    if (BattleUICtrl* hud = Hud())
        hud->BeginCommandInput(std::move(commands));
}

void BattlePresenter::FinishCommandInput(bool isForced)
{
    if (BattleUICtrl* hud = Hud())
        hud->FinishCommandInput(isForced ? EDoneCmdSel::Force : EDoneCmdSel::Normal);
}

bool BattlePresenter::IsSupportDetailOpen()
{
    BattleUICtrl* hud = Hud();
    return hud && hud->SupportDetail_IsDispWindow();
}

void BattlePresenter::SwitchAutoOff()
{
    if (BattleUICtrl* hud = Hud(); hud && hud->AutoButton())
        hud->AutoButton()->SetNo(0);
}

// Runs without a wait, so one HUD pointer serves throughout. Open windows are left alone here;
// CloseCommandWindows takes them down.
void BattlePresenter::CloseCommandInput()
{
    BattleUICtrl* hud = Hud();
    if (!hud)
        return;
    if (const auto& stage = hud->StageInfo())
        stage->SetActiveSansukumi(false);
    SetCommandInputOpen(false);
    if (const auto& commands = hud->CmdCtrl())
        commands->EndTurn();
    if (const auto& message = hud->Message())
        message->SetDisp(false);
}

// The HUD is fetched anew at each step because it may go while a window closes. A pointer kept
// across a `co_await` could dangle.
Task BattlePresenter::CloseCommandWindows()
{
    if (Hud() && Hud()->IsOpenRetireWindow())
        co_await Hud()->CloseRetireWindowCoroutine();
    if (Hud() && Hud()->IsOpenQuestDetail())
        co_await Hud()->CloseQuestDetailCoroutine();
    // The select window is not closed from here, only waited for, so the phase goes no further
    // until it has been closed elsewhere or the HUD is gone.
    while (Hud() && Hud()->IsOpenSelectWindow())
        co_await NextFrame();
    // No wait follows, so the pointer can be kept from here on. The detail windows are told to
    // close and are not waited for.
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

Task BattlePresenter::PlayStartAct()
{
    if (!Production())
        co_return;
    Production()->DispOnStartAct();
    // Production is looked up again each frame, so the task also ends when the HUD goes in the
    // middle of the banner.
    while (Production() && Production()->IsDispStartAct())
        co_await NextFrame();
}

void BattlePresenter::SetBlackLettersEnable(bool isEnable)
{
    if (BattleUICtrl* hud = Hud())
        hud->SetBlackLettersEnable(isEnable);
}

void BattlePresenter::RemoveSupportIcon(const Ref<BattleSupport>& card)
{
    if (const Ref<UIBattleSupportCtrl> hand = Hand())
        hand->RemoveIcon(card, true);
}

bool BattlePresenter::IsDispVictory(BattleData::EMode mode)
{
    const Ref<UIBattleProduction> production = Production();
    return production && production->IsDispVictory(mode);
}

void BattlePresenter::DispOffVictory(BattleData::EMode mode)
{
    if (const Ref<UIBattleProduction> production = Production())
        production->DispOffVictory(mode);
}

void BattlePresenter::OpenContinueConfirm(int autoSeconds)
{
    if (BattleUICtrl* hud = Hud())
        hud->OpenSelectWindow(BattleUICtrl::ESelectWindowMode::ContinueConfirm, autoSeconds);
}

// False without a HUD, so a loop that waits for the window to close ends at once, and
// IsContinueChosen then answers no.
bool BattlePresenter::IsSelectWindowOpen()
{
    BattleUICtrl* hud = Hud();
    return hud && hud->IsOpenSelectWindow();
}

// Only the right button counts as yes; any other result, like a missing HUD, reads as no. Ask once
// IsSelectWindowOpen has turned false, when the answer is settled.
bool BattlePresenter::IsContinueChosen()
{
    BattleUICtrl* hud = Hud();
    return hud && hud->GetSelectWindowRet() == Menu::PUSH_BUTTON::RIGHT;
}

void BattlePresenter::OpenRetireConfirmOnLose(int autoSeconds)
{
    if (BattleUICtrl* hud = Hud())
        hud->OpenRetireConfirm(BattleUICtrl::EOpenRetire::Lose, autoSeconds);
}

bool BattlePresenter::IsRetireWindowOpen()
{
    BattleUICtrl* hud = Hud();
    return hud && hud->IsOpenRetireWindow();
}

// Read like the continue's answer, but from the retire window's own result, so the two questions
// do not mix.
bool BattlePresenter::IsRetireChosen()
{
    BattleUICtrl* hud = Hud();
    return hud && hud->GetRetireWindowRet() == Menu::PUSH_BUTTON::RIGHT;
}

// Each part is emptied on its own, so a missing one does not keep the rest from being cleared.
void BattlePresenter::ClearForRetry()
{
    BattleUICtrl* hud = Hud();
    if (!hud)
        return;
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
