#include "engine/base/Fault.h"
#include "engine/device/Input.h"
#include "engine/scene/Time.h"
#include "game/battle/flow/BattleCtrlNx.h"
#include "game/battle/flow/BattlePresenter.h"
#include "game/battle/flow/turn/BattleCommands.h"
#include "game/battle/handover/BattleData.h"
#include "game/battle/skills/BtlSkillNx.h"
#include "game/battle/units/BattleParty.h"
#include "game/battle/units/BattleUnit.h"
#include "game/battle/units/BattleUnitAI.h"
#include "game/battle/units/BtlConst.h"
#include "game/ui/overlays/Fade.h"

#include <algorithm>

// The command phase: opening it (camera, the enemies' acts, the turn's support supply, the HUD's input), waiting for
// the player or for automatic battle, turning the commands into orders, and closing it.
namespace VQX::Battle {
namespace {

using CmdSelType = BattleUnit::CmdSelType;

constexpr float CommandFadeSeconds = 0.26666668f;
constexpr float FullSkipFadeSeconds = 1.0f;
constexpr int ContinueSupportPoints = 999;
// One unit button for each slot of the field, the bench's aside.
constexpr int UnitButtonSlots = static_cast<int>(GameDefine::ESlot::SlotBench);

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

} // namespace

void BattleCtrlNx::_resetCommand()
{
    std::vector<Ref<BattleUnit>> units;
    GetUnitsBy_OLD(units, ClientTeam, true, false, false);
    for (const Ref<BattleUnit>& unit : units)
        if (BattleUnit::CmdSelWork* command = unit->CmdSel())
            command->Reset();
}

void BattleCtrlNx::TakeCommands(const BattleCommands& commands)
{
    for (const BattleCommands::Command& command : commands.commands)
        if (BattleUnit::CmdSelWork* record = command.unit ? command.unit->CmdSel() : nullptr)
            *record = command.work;
}

// The unit buttons show the client's unit of each slot, in slot order: the wave's start binds them so, and a unit
// that joins takes the slot and the button of the one who fell.
std::vector<Ref<BattleUnit>>
BattleCtrlNx::CommandSlotUnits(const std::function<bool(const Ref<BattleUnit>&)>& test) const
{
    std::vector<Ref<BattleUnit>> units;
    const PartyPtr party = ClientParty();
    for (int slot = 0; party && slot < UnitButtonSlots; ++slot)
        if (const Ref<BattleUnit> unit = party->GetUnitFromSlot(slot, GameDefine::ELine::Invalid); unit && test(unit))
            units.push_back(unit);
    return units;
}

Ref<BattleUnit> BattleCtrlNx::_getFirstCommandUnit()
{
    const std::vector<Ref<BattleUnit>> units =
        CommandSlotUnits([](const Ref<BattleUnit>& unit) { return unit->IsCommandInputable(false); });
    return units.empty() ? nullptr : units.front();
}

void BattleCtrlNx::_requestCmdInputCamera()
{
    if (Presenter().Exists())
        Presenter().RequestFixCamera(cmdInputCameraPos, FromEulerAngles(cmdInputCameraRot));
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
    Presenter().SwitchAutoOff();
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
    if (!isTurnOver)
        Presenter().OnChangeOhgiAll();
    while (!IsFullSkip() && Presenter().IsDispWave())
        co_await NextFrame();
    Presenter().InitDrop();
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
    if (!Presenter().Exists())
        return;
    Presenter().ShowCommandTurn(WaveTurnCount());
    if (isTurnOver) {
        Presenter().SetDispOffAllPop(true, false, false);
        Presenter().SetDispOffResident(true, false);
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
    const Ref<BattleUnit> first = _getFirstCommandUnit();
    if (!first) {
        Presenter().FinishCommandInput(false); // nobody can take a command: the turn goes on at once
        return;
    }
    Presenter().ResetCmdOvra(first, false);
    Presenter().SetDispOffAllPop(false, false, false);
    Presenter().SetCommandInputOpen(true);
}

Task BattleCtrlNx::_cmdSelectEndCoroutine()
{
    Presenter().CloseCommandInput();
    co_await Presenter().CloseCommandWindows();
    if (!IsFullSkip())
        co_await Presenter().PlayStartAct();
    RequestBaseSelectCamera();
    Presenter().SetBlackLettersEnable(false);
    SetDispUnitAll(true, -1);
    const PartyPtr party = ClientParty();
    if (party && party->CostDownNow() > 0 && !_isExistSupportOrder(party)) {
        party->ProgressSupReduceCost();
        Presenter().UpdateSupportGaugeDispValue();
    }
}

// Gives an automatic command to every unit of the unit buttons that has none and passes the test, and shows the
// commands of them all.
void BattleCtrlNx::DecideAutoCommands(bool isOnlyBerserk)
{
    const std::vector<Ref<BattleUnit>> units = CommandSlotUnits([isOnlyBerserk](const Ref<BattleUnit>& unit) {
        const BattleUnit::CmdSelWork* command = unit->CmdSel();
        return command && command->type == CmdSelType::None && unit->IsCommandInputable(true) &&
               (!isOnlyBerserk || unit->IsBerserk());
    });
    for (const Ref<BattleUnit>& unit : units)
        _decideAutoCommand(unit);
    const auto isShown = [](const Ref<BattleUnit>&) { return true; };
    Presenter().ShowCommands(BattleCommands::Of(EDoneCmdSel::Normal, CommandSlotUnits(isShown)));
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

// Waits until the HUD hands over the turn's commands, and takes them into the units. Meanwhile, once a frame:
// automatic battle ends the input and gives the units that the player left without one their commands itself, an
// exit code ends the wave instead, and an idle player hears the command voice. It also ends when the HUD has gone;
// `commands` is then left empty.
Task BattleCtrlNx::WaitCommandInput(Outcome<BattleCommands> commands)
{
    float idleSeconds = param.cmdIdleSec;
    while (Presenter().Exists()) {
        if (commands) {
            TakeCommands(*commands);
            co_return;
        }
        if (IsEndingExit(exitCode)) {
            EndWaveDuringCommandInput();
            co_return;
        }
        if (HandOver().IsEnableAuto() && !Presenter().IsSupportDetailOpen()) {
            Presenter().FinishCommandInput(false);
            if (commands) {
                TakeCommands(*commands);
                DecideAutoCommands(false);
                co_return;
            }
        }
        idleSeconds = Input::TouchCount() > 0 ? param.cmdIdleSec : idleSeconds - Time::Delta();
        if (idleSeconds < 0) {
            Presenter().PlayVoice(BattleDefine::EVoiceType::CmdInput_Idle, Presenter().CommandPanelUnit().Get());
            idleSeconds = param.cmdIdleSec;
        }
        co_await NextFrame();
    }
    commands.Reset();
}

// The turn loop's command phase: open it, wait for the commands, turn them into orders and close it. Without
// commands `taken` stays unset and the loop ends: the wave ends there, or there is no HUD left to ask.
Task BattleCtrlNx::RunCommandPhase(bool isAfterContinue, Outcome<bool> taken)
{
    Outcome<BattleCommands> commands;
    Presenter().BeginCommandInput(commands);
    co_await _cmdSelectStartCoroutine(isAfterContinue);
    Presenter().SetVoiceAnalyzer(true); // the units' mouths follow the command voices
    co_await WaitCommandInput(commands);
    if (!commands)
        co_return;
    if (commands->done == EDoneCmdSel::Normal)
        DecideAutoCommands(true);
    GenerateOrder();
    Presenter().SetVoiceAnalyzer(false);
    step = Step::WaveMain_Perform;
    co_await _cmdSelectEndCoroutine();
    taken.Set(true);
}

} // namespace VQX::Battle
