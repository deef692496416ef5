/*
 * Drives a battle through its waves by moving `step` on: ProcStartWave builds the enemies and
 * plays the entry, ProcRunWave loops over turns, and ProcEndWave either advances waveIndex or goes
 * to the result. Inside a turn, RunPerformances takes one event at a time from GeneratePerform
 * through curEvt, curOrder and curPerf, and each handler clears these three when it is done.
 * End-of-turn phases run once no event is left, and may raise new ones. battleState holds the wave
 * and turn counts that all stages share, and the action log has to advance together with them.
 */
#include "engine/base/Fault.h"
#include "engine/scene/Time.h"
#include "game/battle/flow/BattleCtrlNx.h"
#include "game/battle/flow/BattlePresenter.h"
#include "game/battle/flow/end/ContinueInfo.h"
#include "game/battle/flow/turn/RaidBreak.h"
#include "game/battle/handover/BattleActionLog.h"
#include "game/battle/handover/BattleData.h"
#include "game/battle/handover/BtlPartyDesc.h"
#include "game/battle/skills/BtlDamageInfo.h"
#include "game/battle/skills/BtlEffectToken.h"
#include "game/battle/skills/BtlSkillNx.h"
#include "game/battle/units/BattleParty.h"
#include "game/battle/units/BattlePerformance.h"
#include "game/battle/units/BattleSupport.h"
#include "game/battle/units/BattleUnit.h"
#include "game/battle/units/RaidLocalData.h"
#include "game/core/run/Hosting.h"
#include "game/data/player/UserData.h"
#include "game/ui/overlays/Fade.h"

// A battle is a run of waves, a wave a run of turns: the start of a wave, its turn loop and its end.
namespace VQX::Battle {
namespace {

using Step = BattleCtrlNx::Step;
using EExitCode = BattleCtrlNx::EExitCode;

constexpr float WaveFadeSeconds = 0.26666668f;
constexpr int BlackFadePattern = 2;

// The end-of-turn phases already run in this turn.
enum TurnEndBit { SecondPassive = 1, DamageOverTime = 2, EndActivation = 4 };

BattleData& HandOver()
{
    return GameManager::GetBattleData();
}

// One bit for each wave: index 0 gives 1, index 2 gives 4.
int WaveBits(int waveIndex)
{
    return 1 << waveIndex;
}

} // namespace

// The index counts from 0, so with three parties index 2 is the last wave (2 + 1 >= 3). A battle
// without a quest has a single wave.
bool BattleCtrlNx::_isLastWave() const
{
    const auto& quest = HandOver().QuestDesc();
    return !quest || battleState->waveIndex + 1 >= static_cast<int>(quest->parties.size());
}

bool BattleCtrlNx::_isRemainTurnZero() const
{
    return battleState->terms.IsMultiRaid() && RemainTurn() < 1;
}

bool BattleCtrlNx::IsPvpRemainTurnZero() const
{
    return battleState->terms.IsPvE() && PvpRemainTurn() < 1;
}

bool BattleCtrlNx::_isExistEndWaveOrder() const
{
    return FindOrderBy(BattleOrder::Kind::EndWave) != nullptr;
}

bool BattleCtrlNx::IsGoResult() const
{
    return battleState->terms.IsPvE() || exitCode == EExitCode::Retire || exitCode == EExitCode::ForceWin ||
           exitCode == EExitCode::ForceLose || !IsWinClient() || _isLastWave() || _isRemainTurnZero() ||
           IsPvpRemainTurnZero();
}

bool BattleCtrlNx::_isNeedDeadCoroutine() const
{
    // Each of these alone settles the answer, so the units are searched only on the last wave,
    // outside PvE terms, with an end-wave order waiting.
    if (!_isLastWave() || battleState->terms.IsPvE() || !_isExistEndWaveOrder())
        return true;
    std::vector<Ref<BattleUnit>> winners;
    GetUnitsBy(winners, [](const Ref<BattleUnit>& unit) {
        return unit->Team() == EnemyTeam && !unit->Data().GetMotionID(BtlPartyCharaDesc::EMotionType::Victory).empty();
    });
    return winners.empty();
}

// Both counts rise together, but ProcStartWave sets waveTurnCount back to 1 for a new wave while
// globalTurnCount runs on.
void BattleCtrlNx::_incTurn()
{
    battleState->waveTurnCount = battleState->waveTurnCount + 1;
    battleState->globalTurnCount = battleState->globalTurnCount + 1;
    Presenter().OnUpdateTurn();
}

Task BattleCtrlNx::ProcStartWave()
{
    step = Step::StartWaveWait;
    // The wave to build can differ from battleState->waveIndex: saved continue data replaces it
    // below, and a negative value there means that no enemies are built.
    int constructWaveIndex = battleState->waveIndex;
    const bool isNeedInitialize = battleState->waveIndex == 0;
    std::shared_ptr<tContinueInfo> continueInfo;
    // Saved continue data is asked for only at the first wave, so continueInfo stays null for
    // later ones.
    if (battleState->waveIndex == 0) {
        continueInfo = _continueLoadFunc();
        if (continueInfo)
            constructWaveIndex = continueInfo->wave;
        Presenter().SetDispOffResident(false, true);
        Presenter().SetDispOffAllPop(false, true, false);
        SetDispUnitAll(true, -1);
    }
    if (constructWaveIndex >= 0)
        co_await BuildWaveEnemies(constructWaveIndex);
    if (isNeedInitialize)
        PrepareFirstWaveHud();
    _clearExecCountSkill();
    // Applied only after the enemies exist. Without saved data, the first wave gets its initial
    // dead state instead.
    if (continueInfo)
        _continueApplyFunc(*continueInfo);
    else if (battleState->waveIndex == 0)
        _applyInitialDeadState();
    Presenter().ShowMainCamera(true);
    Presenter().ResetOvras(ClientTeam);
    Presenter().UpdateSupportGaugeDispValue();
    _playBGM();
    ApplyCampaignBoosts();
    // A resumed battle leaves here: the log's start date is not set, waveTurnCount is not put back
    // to 1, and the first draw, the entry and the StartWaveStep passives are skipped. The next
    // step is left to the continue coroutine.
    if (continueInfo) {
        co_await ResumeFromContinue();
        co_return;
    }
    battleState->actionLog->StartWave(GameManager::GetUserData().LocalNowTime());
    battleState->waveTurnCount = 1;
    Presenter().OnUpdateTurn();
    if (constructWaveIndex == 0)
        co_await PlayFirstWaveEntry();
    co_await ExecNotifyPassive_Coroutine(BtlEventType::StartWaveStep, nullptr);
    SetDispUnitAll(true, -1);
    if (constructWaveIndex != 0) {
        Presenter().PlayVoice(BattleDefine::EVoiceType::WaveChange_Default, nullptr);
        co_await GameManager::FadeStart(WaveFadeSeconds, Color::Black(), BlackFadePattern);
    }
    Presenter().DispOnWave(battleState->terms.IsPvE());
    step = Step::StartWavePost;
    FrameStep();
}

// Places, loads and builds the enemies of a wave, with only its resources kept.
Task BattleCtrlNx::BuildWaveEnemies(int constructWaveIndex)
{
    // The camera stays hidden while the enemies are exchanged; ProcStartWave shows it again.
    Presenter().ShowMainCamera(false);
    if (!battleState->terms.IsPvE()) {
        const Placement placement = HandOver().GetWavePositions(constructWaveIndex);
        SetCharacterPlacement(placement.positions, false);
        SetCenterPlacement(placement.centerPos, false);
    }
    // The old enemies go before the load, because the load keeps only the new wave's resources.
    RemoveParty(EnemyTeam);
    co_await NextFrame();
    co_await LoadWaveResources(WaveBits(constructWaveIndex));
    co_await CreatePartyCoroutine(EnemyTeam, constructWaveIndex);
}

// The whole deck lies in the discard pile before the first draw: each card gets its hidden icon.
void BattleCtrlNx::PrepareFirstWaveHud()
{
    Presenter().ShowSupportPanel(true);
    if (const PartyPtr client = ClientParty())
        for (int i = 0; i < client->GetSupportNum(BattleParty::EBelong::Discard); ++i)
            Presenter().CreateSupportWork(client->GetSupport(BattleParty::EBelong::Discard, i));
    if (battleState->terms.IsMultiRaid()) {
        battleState->raidLocalData.AddBreak(0);
        battleState->raidLocalData.BreakShow();
        PlayPendingBreak(battleState->raidLocalData, true, Presenter());
    }
}

Task BattleCtrlNx::PlayFirstWaveEntry()
{
    // Both sides draw before the entry plays, each with a count one above PARTY_SUPPORT_HAND_MAX.
    co_await supplySupportCoroutine_AddCard(GameDefine::PARTY_SUPPORT_HAND_MAX + 1, true);
    SupplyEnemySupportCard(GameDefine::PARTY_SUPPORT_HAND_MAX + 1);
    co_await NextFrame();
    Presenter().UpdateSupportGaugeDispValue();
    Presenter().SetDispOffResident(true, true);
    // The entry sequence shows the units, fades the stage in and hands it to the idle camera; without a unit to play
    // it, the stage would stay as the sortie left it, under the loading's fixed camera, with the new enemies hidden.
    if (ChooseSystemSequenceUnit(EBattleActionType::Enter)) {
        co_await StartSystemSequenceCoroutine(EBattleActionType::Enter);
    } else {
        SetDispUnitAll(true, -1);
        RequestBaseSelectCamera();
        co_await GameManager::FadeIn(WaveFadeSeconds);
    }
    Presenter().SetDispOffResident(false, false);
    if (param.afterEnterDemo > 0)
        co_await WaitForSecondsFunc(param.afterEnterDemo);
}

// Takes the place of the wave's entry after a continue: icons and gauge are refreshed from the
// restored state, the stage fades in, and _continueDoCoroutine takes over from there.
Task BattleCtrlNx::ResumeFromContinue()
{
    Presenter().AddIconPostShuffle(ClientParty());
    co_await NextFrame();
    Presenter().UpdateSupportGaugeDispValue();
    RequestBaseSelectCamera();
    co_await GameManager::FadeIn(WaveFadeSeconds);
    Presenter().DispOnWave(battleState->terms.IsPvE());
    co_await _continueDoCoroutine();
}

Task BattleCtrlNx::ProcRunWave(bool isAfterContinue)
{
    battleState->actionLog->StartTurn(WaveTurnCount());
    step = Step::WaveMain_CmdSel;
    while (true) {
        // An Outcome is passed by value yet read here afterwards, so its copies share one result.
        // If the callee returns without setting it, ValueOr reads false.
        const Outcome<bool> taken;
        co_await RunCommandPhase(isAfterContinue, taken);
        // Only the first command phase after a continue is special; later turns are ordinary ones.
        isAfterContinue = false;
        if (!taken.ValueOr(false))
            co_return;
        co_await ExecNotifyPassive_Coroutine(BtlEventType::FirstPassiveStep, nullptr);
        const Outcome<bool> waveEnded;
        co_await RunPerformances(waveEnded);
        if (waveEnded.ValueOr(false))
            co_return;
        // Checked after _EndTurnCoroutine has counted the turn up, so the limit is tested against
        // the turn that is about to start.
        if (_isRemainTurnZero() || IsPvpRemainTurnZero())
            exitCode = EExitCode::TurnOver;
        step = Step::WaveMain_CmdSel;
        battleState->actionLog->StartTurn(WaveTurnCount());
        SetBlockSwitchWaitAnimAll(false);
    }
}

// Performs the queued orders and the end-of-turn phases, until the turn or the wave has ended.
Task BattleCtrlNx::RunPerformances(Outcome<bool> waveEnded)
{
    // Cleared once per turn and not in the loop below, so that phases which have run are not
    // repeated when an event sends the loop round again.
    skipTurnEnd = 0;
    while (true) {
        SetBlockSwitchWaitAnimAll(true);
        // Whatever comes next is left in curEvt. None means that nothing is waiting, and only then
        // may the end-of-turn phases run.
        co_await GeneratePerform(false);
        if (curEvt == BtlEvt::Action) {
            co_await AfterAction();
            continue;
        }
        if (curEvt == BtlEvt::Reinforce) {
            co_await ShowReinforcement();
            continue;
        }
        if (curEvt == BtlEvt::EndWave) {
            co_await EndWaveByOrder();
            waveEnded.Set(true);
            co_return;
        }
        co_await RunTurnEndPhases();
        // A phase has raised an event: go back to the top, where it is handled before the
        // remaining phases.
        if (curEvt != BtlEvt::None)
            continue;
        if (IsWaveWipedOut()) {
            // No order stands behind this end of wave, so the loop relies on GeneratePerform
            // keeping an event that is already set.
            curEvt = BtlEvt::EndWave;
            continue;
        }
        co_await _EndTurnCoroutine(false);
        co_return;
    }
}

// Runs the end-of-turn phases that are due; after each, only the system orders are performed, and an event that they
// produce is handled before the next phase.
Task BattleCtrlNx::RunTurnEndPhases()
{
    // The passive given for DamageOverTime is never used, as that phase calls NotifyDot_Coroutine
    // instead. The order of the rows is the order in which the phases run.
    const struct {
        int bit;
        BtlEventType passive;
    } phases[] = {
        {SecondPassive, BtlEventType::SecondPassiveStep},
        {DamageOverTime, BtlEventType::Unknown},
        {EndActivation, BtlEventType::Activate},
    };
    for (const auto& phase : phases) {
        if ((skipTurnEnd & phase.bit) != 0)
            continue;
        if (phase.bit == DamageOverTime)
            co_await NotifyDot_Coroutine();
        else
            co_await ExecNotifyPassive_Coroutine(phase.passive, nullptr);
        co_await WaitPopups();
        if (phase.bit == EndActivation) {
            battleState->eventsList.clear();
            _clearPassiveFlag();
        }
        co_await GeneratePerform(true);
        // Marked before the event is looked at, so that the phase is not run twice. If
        // SecondPassive raises an action, skipTurnEnd is 1; once the action is done, the next call
        // skips that phase and starts with DamageOverTime.
        skipTurnEnd |= phase.bit;
        if (curEvt != BtlEvt::None)
            co_return;
    }
}

// A party wiped out by the end of a turn ends the wave; so does an enemy party that has died wholly without an order
// to end the wave having been queued, since nothing else would end it.
bool BattleCtrlNx::IsWaveWipedOut() const
{
    const PartyPtr client = ClientParty();
    if (client && client->IsAllDead())
        return true;
    const PartyPtr enemy = EnemyParty();
    // An enemy party without units does not count as wiped out, and any blessing keeps the wave
    // going.
    return enemy && enemy->UnitCount() > 0 && enemy->IsAllDead() && !enemy->IsAnyBlessing();
}

Task BattleCtrlNx::AfterAction()
{
    // The performance runs on its own over several frames; what follows here needs it finished.
    while (curPerf && !curPerf->IsDone())
        co_await NextFrame();
    MarkActed(curPerf);
    co_await RequestNotifyCoroutine(curOrder && curOrder->kind == BattleOrder::Kind::Attack);
    if (curOrder && curOrder->kind == BattleOrder::Kind::Support)
        Presenter().PlaySupportVoice(curOrder->source);
    co_await ExecNotifyPassive_Coroutine(BtlEventType::Activate, nullptr);
    // The PostExecuteOhgi passives follow the Activate ones. The event list is cleared only after
    // both, and curPerf is still needed for its source.
    if (curPerf && curPerf->Skill && curPerf->Skill->SkillType() == EBtlSkillType::OhgiAl)
        co_await ExecNotifyPassive_Coroutine(BtlEventType::PostExecuteOhgi, curPerf->Source);
    battleState->eventsList.clear();
    _clearPassiveFlag();
    ClearPerformance();
    SetBlockSwitchWaitAnimAll(false);
}

void BattleCtrlNx::MarkActed(const std::shared_ptr<BattlePerformance>& performance)
{
    if (!performance)
        return;
    // A source that is no unit, such as a support card, yields null from the cast and is passed
    // over. The child performances are marked as well, so every unit that took part counts as
    // having acted.
    if (const Ref<BattleUnit> unit = performance->Source.As<BattleUnit>())
        Presenter().SetActionEnd(unit, true);
    for (const auto& child : performance->ChildPerfs)
        if (const Ref<BattleUnit> member = child ? child->Source.As<BattleUnit>() : nullptr)
            Presenter().SetActionEnd(member, true);
}

Task BattleCtrlNx::ShowReinforcement()
{
    const Ref<BattleUnit> joining = curOrder ? curOrder->source.As<BattleUnit>() : nullptr;
    const Ref<BattleUnit> fallen = curOrder ? curOrder->target.As<BattleUnit>() : nullptr;
    if (joining && fallen) {
        if (!joining->IsCreatedModel())
            co_await joining->CreateModelCoroutine();
        // The joining unit copies its place from the fallen one first; sending the fallen unit to
        // the bench overwrites the slot that is read here.
        joining->SetSlot(fallen->Slot());
        joining->SetLine(fallen->Line());
        joining->SetDispLine(fallen->GetDispLine());
        fallen->SetSlot(static_cast<int>(GameDefine::ESlot::SlotBench));
        co_await Presenter().PresentReinforcement(joining, fallen);
    }
    ClearPerformance();
    SetBlockSwitchWaitAnimAll(false);
}

Task BattleCtrlNx::EndWaveByOrder()
{
    const PartyPtr client = ClientParty();
    // The client's party decides: if both sides are down, the enemy has won.
    waveWinTeam = client && client->IsAllDead() ? EnemyTeam : ClientTeam;
    if (waveWinTeam == EnemyTeam) {
        Presenter().DispOnZemetsu();
        while (Presenter().IsDispZenmetsu())
            co_await NextFrame();
    }
    // waveWinTeam has to be set by now, since IsGoResult asks whether the client won.
    co_await _EndTurnCoroutine(IsGoResult());
    ClearPerformance();
    step = Step::EndWavePre;
    SetBlockSwitchWaitAnimAll(false);
}

// The three belong together. A leftover event would be handled again by the next pass of
// RunPerformances, with an order that is already done.
void BattleCtrlNx::ClearPerformance()
{
    curEvt = BtlEvt::None;
    curOrder = nullptr;
    curPerf = nullptr;
}

Task BattleCtrlNx::_EndTurnCoroutine(bool isGoResult)
{
    // On the way to the result the screen stays visible and, further down, the turn count stays
    // where it is.
    if (!isGoResult) {
        co_await GameManager::FadeStart(WaveFadeSeconds, Color::Black(), BlackFadePattern);
        co_await GameManager::UnloadUnusedAssets();
    }
    Presenter().CancelSupportAll();
    std::vector<Ref<BattleUnit>> units;
    GetAllUnits(units);
    // Dead and benched units neither charge nor age their tokens.
    for (const Ref<BattleUnit>& unit : units)
        if (unit && !unit->IsDead() && !unit->IsBench())
            EndTurnOfUnit(unit, isGoResult);
    for (const PartyPtr& party : battleState->partyHolder)
        party->ProgressSupReduceCost();
    if (!isGoResult)
        _incTurn();
}

// A unit's end of turn: its gauge charges, its tokens age, and a lowered maximum HP that lapsed comes back.
void BattleCtrlNx::EndTurnOfUnit(const Ref<BattleUnit>& unit, bool isGoResult)
{
    const int charge = unit->Status().TurnCharge();
    if (!isGoResult)
        unit->AddOhgGauge(charge);
    // The wait of an AI unit falls by the same charge, even when the result comes next: a charge
    // of 20 adds -20 to it.
    if (unit->AICtrl())
        AddAIWait(*unit, -charge);
    unit->PlayNotifyAnim(BattleUnit::EUnitAnimType::IdleOrBad, true, nullptr);
    BattleUnitStatus& status = unit->Status();
    if (status.ProgressToken(1, EBtlSklTokenDuration::Turn))
        Presenter().OnUpdateTokens(*unit);
    // Tokens that ended stay in this list until ClearRemoveTokens, which keeps the next turn end
    // from healing for them again.
    for (const auto& token : status.RemoveTokens()) {
        if (!token || !BtlSkillNx::IsOnChangeHP(token->EffectType()))
            continue;
        // The heal comes before OnChangeHp, so that the presenter is told once the HP is back up.
        if (token->EffectType() == EBtlEffectType::LifePerDown || token->EffectType() == EBtlEffectType::AllPerDown)
            HealLoweredLife(unit, *token);
        Presenter().OnChangeHp(*unit, true);
    }
    status.ClearRemoveTokens();
}

void BattleCtrlNx::HealLoweredLife(const Ref<BattleUnit>& unit, const BtlEffectToken& token)
{
    // The calculation gives a loss as a negative number, so -30 becomes a heal of 30. Zero or a
    // positive value leaves an amount below 1 and heals nothing.
    const int amount = -BtlSkillNx::CalcParamDownPercentValue(token.Source(), token.Target(), token.EffectType(),
                                                              token.ForceValue(), 0);
    if (amount < 1)
        return;
    BtlDamageInfo info(token.Skill(), EBtlEffectType::HealValue);
    info.SetIsLifeUp(true);
    ApplyTakeHeal(unit, amount, info);
}

Task BattleCtrlNx::ProcEndWave()
{
    step = Step::EndWaveWait;
    if (IsGoResult()) {
        co_await GoToResult();
        co_return;
    }
    exitCode = EExitCode::FromResult;
    _updateWaveResultData();
    co_await GameManager::FadeOut(WaveFadeSeconds);
    // The enemies are removed only when the screen is fully faded, so that they are not seen to
    // vanish.
    while (GameManager::IsFadeRunning())
        co_await NextFrame();
    // No team has won the coming wave yet.
    waveWinTeam = -1;
    RemoveParty(EnemyTeam);
    // The index rises before SetStageNum, which counts from 1: index 1 shows as stage 2. The log
    // opens its next wave here too, since it writes into its last one.
    ++battleState->waveIndex;
    Presenter().SetStageNum(battleState->waveIndex + 1);
    battleState->actionLog->AdvanceWave();
    step = Step::StartWavePre;
}

// A lost battle may be continued, where the mode allows it; a won one, a retire or a raid never is.
Task BattleCtrlNx::GoToResult()
{
    // Besides a retire, TurnOver also fails the exit code test, so running out of turns goes
    // straight to the result.
    const bool isOffered = !IsWinClient() && (exitCode == EExitCode::FromResult || exitCode == EExitCode::ForceLose) &&
                           !HandOver().IsWithoutContine() && !battleState->terms.IsMultiRaid();
    if (!isOffered) {
        _updateWaveResultData();
        step = Step::StartResultPre;
        co_return;
    }
    // Keeps the earlier state of the block, so that a block set by someone else outlasts the
    // dialog.
    const bool wasBlocked = Presenter().SetBlockButton(true);
    co_await _continueConfirmCoroutine();
    Presenter().SetBlockButton(wasBlocked);
    if (continueStep == ContinueStep::Decide_Continue) {
        // Clears a ForceLose, which would otherwise make IsGoResult true and end the continued
        // battle.
        exitCode = EExitCode::FromResult;
        co_await _continueDoCoroutine();
    } else if (continueStep == ContinueStep::Decide_ReturnTitle) {
        step = Step::StartReturnTitle;
    } else {
        _updateWaveResultData();
        step = Step::StartResultPre;
    }
    // Forgets the decision, so that it is not taken for the answer to a later offer.
    continueStep = ContinueStep::Invalid;
}

} // namespace VQX::Battle
