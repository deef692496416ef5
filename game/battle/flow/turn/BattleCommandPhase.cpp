#include "engine/base/Fault.h"
#include "engine/device/Input.h"
#include "engine/scene/Time.h"
#include "game/battle/flow/BattleCtrlNx.h"
#include "game/battle/flow/BattleHud.h"
#include "game/battle/flow/data/BattleData.h"
#include "game/battle/flow/turn/BattleCommands.h"
#include "game/battle/hud/BattleUICtrl.h"
#include "game/battle/hud/buttons/UIBattleHudButtons.h"
#include "game/battle/hud/commands/UIBattleCommandButtonCtrl.h"
#include "game/battle/hud/messages/UIBattleMessage.h"
#include "game/battle/hud/ovras/UIBattleOvraButtonCtrl.h"
#include "game/battle/hud/production/UIBattleProduction.h"
#include "game/battle/hud/stage/UIBattleStageInfoCtrl.h"
#include "game/battle/hud/support/UIBattleSupportCtrl.h"
#include "game/battle/hud/upper/UIBattleUpperInfoCtrl.h"
#include "game/battle/skills/BtlSkillNx.h"
#include "game/battle/stage/BattleCameraCtrl.h"
#include "game/battle/units/BattleParty.h"
#include "game/battle/units/BattleUnit.h"
#include "game/battle/units/BattleUnitAI.h"
#include "game/battle/units/BtlConst.h"
#include "game/resources/sound/SoundManager.h"
#include "game/ui/overlays/Fade.h"

#include <algorithm>

// The command phase: opening it (camera, the enemies' acts, the turn's support supply, the HUD's input), waiting for
// the player or for automatic battle, turning the commands into orders, and closing it.
namespace VQX::Battle {
namespace {

using CmdSelType = BattleUnit::CmdSelType;

constexpr int TurnNumShownMax = 99;
constexpr float CommandFadeSeconds = 0.26666668f;
constexpr float FullSkipFadeSeconds = 1.0f;
constexpr int ContinueSupportPoints = 999;

BattleData& HandOver()
{
    return GameManager::GetBattleData();
}

bool IsEndingExit(BattleCtrlNx::EExitCode code)
{
    using Code = BattleCtrlNx::EExitCode;
    return code == Code::Retire || code == Code::ForceWin || code == Code::ForceLose || code == Code::ForceDefeat ||
           code == Code::TurnOver;
}

// Opens or closes the player's input on the HUD's parts.
void SetInputOpen(BattleUICtrl& hud, bool isOpen)
{
    if (const auto& buttons = hud.OvraButtonCtrl())
        buttons->SetEnableBtnCbAll(isOpen);
    if (const auto& panels = hud.UpperCtrl()) {
        panels->SetEnableBtnCbAll(isOpen);
        panels->SetDispNoticeNumberAll(isOpen);
    }
    if (const auto& hand = hud.SupportCtrl())
        hand->SetIsEnableButton(isOpen);
    if (const auto& button = hud.AutoButton())
        button->SetActive(true);
    if (const auto& button = hud.FFButton())
        button->SetActive(true);
    if (const auto& button = hud.OptionButton())
        button->SetActive(isOpen, false);
}

} // namespace

void BattleCtrlNx::_resetCommand()
{
    std::vector<Ref<BattleUnit>> units;
    GetUnitsBy_OLD(units, ClientTeam, true, false, false);
    for (const Ref<BattleUnit>& unit : units)
        if (BattleUnit::CmdSelWork* command = unit->CmdSel())
            command->Reset();
}

Ref<BattleUnit> BattleCtrlNx::_getFirstCommandUnit()
{
    BattleUICtrl* hud = Hud();
    if (!hud)
        return nullptr;
    std::vector<Ref<BattleUnit>> units;
    hud->GetCmdOvrasBy(units, [](const Ref<BattleUnit>& unit) { return unit && unit->IsCommandInputable(false); });
    return units.empty() ? nullptr : units.front();
}

void BattleCtrlNx::_requestCmdInputCamera()
{
    if (cameraCtrl && BattleHud::Exists())
        cameraCtrl->RequestAnim(BattleCameraCtrl::ReqType::Fix, cmdInputCameraPos, FromEulerAngles(cmdInputCameraRot),
                                -1, {}, -1, -1);
}

void BattleCtrlNx::_lotteryAIACT()
{
    FuncUnitsBy([](const Ref<BattleUnit>& unit) {
        if (BattleUnitAI* ai = unit->AICtrl(); ai && !unit->IsDead() && !unit->IsBench())
            ai->LotteryAct();
    });
}

void BattleCtrlNx::_decideAutoCommand(const Ref<BattleUnit>& inUnit)
{
    BattleUnit::CmdSelWork* command = inUnit ? inUnit->CmdSel() : nullptr;
    if (!command)
        return;
    const std::shared_ptr<BtlSkillNx> special = inUnit->GetSkillBy(EBtlSkillType::OhgiAl);
    BtlSkillNx::Objects targets;
    const bool isSpecial = special && inUnit->ConsumeGauge(special->UseGauge(), false) && !inUnit->IsBlkOhg() &&
                           special->GetSelectableTargets(0, inUnit.Get(), targets) && !targets.empty();
    const BattleUnitAI::tDecideMainTargetParam chances{.execPercent_AttribWin = BtlConst::AutoPrioAttribWin(),
                                                       .execPercent_Front = BtlConst::AutoPrioFront(),
                                                       .execPercent_LowerHp = BtlConst::AutoPrioLowerHp()};
    const Ref<BattleObject> target =
        BattleUnitAI::DecideMainTarget(inUnit.Get(), isSpecial ? special.get() : nullptr, &chances);
    command->type = isSpecial ? CmdSelType::Ohg : CmdSelType::Atk;
    command->MainTarget = target.As<BattleUnit>();
}

void BattleCtrlNx::updateAutoFlagBeforeEnter()
{
    if (step < Step::InitPartyPre || step > Step::StartWavePost || Input::TouchCount() < 1)
        return;
    if (BattleUICtrl* hud = Hud(); hud && hud->AutoButton())
        hud->AutoButton()->SetNo(0);
    HandOver().AutoType = BattleData::EAutoType::None;
}

Task BattleCtrlNx::_cmdSelectStartCoroutine(bool isAfterContinue)
{
    const bool isTurnOver = exitCode == EExitCode::TurnOver;
    if (!IsFullSkip()) {
        ResetPosUnitAll();
        SetDispUnitAll(false, ClientTeam);
        _requestCmdInputCamera();
    }
    _lotteryAIACT();
    ShowCommandTurn(isTurnOver);
    if (IsFullSkip()) {
        GameManager::FadeStartEx(FullSkipFadeSeconds, Color::Clear());
    } else {
        co_await GameManager::FadeStart(CommandFadeSeconds, Color::Clear());
        while (GameManager::IsFadeRunning())
            co_await NextFrame();
    }
    BattleUICtrl* hud = Hud();
    if (!isTurnOver && hud && hud->OvraButtonCtrl())
        hud->OvraButtonCtrl()->OnChangeOhgiAll();
    while (!IsFullSkip() && Hud() && Hud()->Production() && Hud()->Production()->IsDispWave())
        co_await NextFrame();
    if (Hud() && Hud()->StageInfo())
        Hud()->StageInfo()->_initDrop();
    if (!isTurnOver)
        co_await SupplyTurnSupport(isAfterContinue);
    _resetCommand();
    co_await CheckTutorial();
    if (!isTurnOver)
        OpenCommandInput();
}

// The turn number, the affinity icons, the acted marks and the letterbox; at the turn limit the HUD goes quiet.
void BattleCtrlNx::ShowCommandTurn(bool isTurnOver)
{
    BattleUICtrl* hud = Hud();
    if (!hud)
        return;
    if (const auto& stage = hud->StageInfo()) {
        stage->SetTurnNum(std::min<int>(WaveTurnCount(), TurnNumShownMax));
        stage->SetActiveSansukumi(true);
    }
    hud->SetActionEnd(nullptr, false);
    hud->SetBlackLettersEnable(true);
    if (isTurnOver) {
        hud->SetDispOffAllPop(true, false, false);
        hud->SetDispOffResident(true, false);
    }
}

Task BattleCtrlNx::SupplyTurnSupport(bool isAfterContinue)
{
    const bool isLeague = IsPveMode();
    if (isAfterContinue) {
        co_await supplySupportCoroutine(ContinueSupportPoints, BattleDefine::SUPNUM_MAX, false);
    } else if (GlobalTurnCount() < 2) {
        co_await supplySupportCoroutine(0, 0, false);
    } else {
        const PartyPtr party = ClientParty();
        const int totalCon = party ? party->GetTotalCon() : 0;
        const int value = BtlConst::SupGaugeAddBase() + BtlConst::SupGaugeAddRate() * totalCon / 100;
        co_await supplySupportCoroutine(value, 1, false);
        if (isLeague)
            SupplyEnemySpAndSupportCard();
    }
    if (isLeague)
        OrderEnemySupportSkillAuto();
}

void BattleCtrlNx::OpenCommandInput()
{
    BattleUICtrl* hud = Hud();
    const Ref<BattleUnit> first = _getFirstCommandUnit();
    if (!first) {
        if (hud)
            hud->FinishCommandInput(EDoneCmdSel::Normal); // nobody can take a command: the turn goes on at once
        return;
    }
    hud->ResetCmdOvra(first, false);
    hud->SetDispOffAllPop(false, false, false);
    SetInputOpen(*hud, true);
}

Task BattleCtrlNx::_cmdSelectEndCoroutine()
{
    if (BattleUICtrl* hud = Hud()) {
        if (const auto& stage = hud->StageInfo())
            stage->SetActiveSansukumi(false);
        SetInputOpen(*hud, false);
        if (const auto& commands = hud->CmdCtrl())
            commands->EndTurn();
        if (const auto& message = hud->Message())
            message->SetDisp(false);
    }
    co_await CloseCommandWindows();
    if (!IsFullSkip() && Hud() && Hud()->Production()) {
        Hud()->Production()->DispOnStartAct();
        while (Hud() && Hud()->Production() && Hud()->Production()->IsDispStartAct())
            co_await NextFrame();
    }
    RequestBaseSelectCamera();
    if (BattleUICtrl* hud = Hud())
        hud->SetBlackLettersEnable(false);
    SetDispUnitAll(true, -1);
    const PartyPtr party = ClientParty();
    if (party && party->CostDownNow() > 0 && !_isExistSupportOrder(party)) {
        party->ProgressSupReduceCost();
        BattleHud::UpdateSupportGaugeDispValue();
    }
}

Task BattleCtrlNx::CloseCommandWindows()
{
    if (Hud() && Hud()->IsOpenRetireWindow())
        co_await Hud()->CloseRetireWindowCoroutine();
    if (Hud() && Hud()->IsOpenQuestDetail())
        co_await Hud()->CloseQuestDetailCoroutine();
    while (Hud() && Hud()->IsOpenSelectWindow())
        co_await NextFrame();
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

// Gives an automatic command to every unit on the unit buttons that has none and passes the test; returns them.
std::vector<Ref<BattleUnit>> BattleCtrlNx::DecideAutoCommands(bool isOnlyBerserk)
{
    BattleUICtrl* hud = Hud();
    if (!hud)
        return {};
    std::vector<Ref<BattleUnit>> units;
    hud->GetCmdOvrasBy(units, [isOnlyBerserk](const Ref<BattleUnit>& unit) {
        const BattleUnit::CmdSelWork* command = unit ? unit->CmdSel() : nullptr;
        return command && command->type == CmdSelType::None && unit->IsCommandInputable(true) &&
               (!isOnlyBerserk || unit->IsBerserk());
    });
    for (const Ref<BattleUnit>& unit : units)
        _decideAutoCommand(unit);
    hud->ResetCmdOvra(nullptr, false);
    return units;
}

// The wave ends at once on an exit code set while the commands were awaited, without the end-of-turn processing.
void BattleCtrlNx::EndWaveDuringCommandInput()
{
    waveWinTeam = exitCode == EExitCode::ForceWin || exitCode == EExitCode::ForceDefeat ? ClientTeam : EnemyTeam;
    curEvt = BtlEvt::None;
    curOrder = nullptr;
    curPerf = nullptr;
    step = Step::EndWavePre;
}

// Waits until the HUD hands over the turn's commands. Meanwhile, once a frame: automatic battle gives the commands
// itself, an exit code ends the wave instead, and an idle player hears the command voice. It also ends when the HUD
// has gone; `commands` is then left empty.
Task BattleCtrlNx::WaitCommandInput(Outcome<BattleCommands> commands)
{
    float idleSeconds = param.cmdIdleSec;
    while (BattleUICtrl* hud = Hud()) {
        if (commands)
            co_return;
        if (IsEndingExit(exitCode)) {
            EndWaveDuringCommandInput();
            co_return;
        }
        if (HandOver().IsEnableAuto() && !hud->SupportDetail_IsDispWindow()) {
            DecideAutoCommands(false);
            hud->FinishCommandInput(EDoneCmdSel::Normal);
            continue;
        }
        idleSeconds = Input::TouchCount() > 0 ? param.cmdIdleSec : idleSeconds - Time::Delta();
        if (idleSeconds < 0) {
            PlayVoice(BattleDefine::EVoiceType::CmdInput_Idle, CommandPanelUnit());
            idleSeconds = param.cmdIdleSec;
        }
        co_await NextFrame();
    }
    commands.Reset();
}

void BattleCtrlNx::SetVoiceAnalyzer(bool isOn)
{
    if (const Ref<SoundManager> sound = SoundManager::Instanse())
        sound->SetAnalyzer(SoundManager::CH_VOICE, isOn);
}

Ref<BattleUnit> BattleCtrlNx::CommandPanelUnit() const
{
    BattleUICtrl* hud = Hud();
    return hud && hud->CmdCtrl() ? hud->CmdCtrl()->AssignedUnit() : nullptr;
}

// The turn loop's command phase: open it, wait for the commands, turn them into orders and close it. Without
// commands the loop ends: the wave ends there, or there is no HUD left to ask.
Task BattleCtrlNx::RunCommandPhase(bool isAfterContinue)
{
    isCmdInputDone = false;
    Outcome<BattleCommands> commands;
    if (BattleUICtrl* hud = Hud())
        hud->BeginCommandInput(commands);
    co_await _cmdSelectStartCoroutine(isAfterContinue);
    SetVoiceAnalyzer(true); // the units' mouths follow the command voices
    co_await WaitCommandInput(commands);
    if (!commands)
        co_return;
    if (commands->done == EDoneCmdSel::Normal)
        for (const Ref<BattleUnit>& unit : DecideAutoCommands(true))
            commands->Put(unit, *unit->CmdSel());
    GenerateOrder(*commands);
    SetVoiceAnalyzer(false);
    step = Step::WaveMain_Perform;
    co_await _cmdSelectEndCoroutine();
    isCmdInputDone = true;
}

} // namespace VQX::Battle
