/*
 * Restores an interrupted battle from saved text and runs the dialogue after a defeat. For a
 * restore, the text is taken from the store of the current mode, parsed, checked against stage and
 * wave, and then written into the controller, the presenter, the tally, the units and the cards.
 * Saved entries find their objects through text identifiers, so the battle's objects must exist
 * before the snapshot is applied. The dialogue is a state machine that leaves its decision in
 * continueStep, and a separate coroutine revives the player's team and starts the wave again.
 */
#include "engine/base/Fault.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "game/battle/flow/BattleCtrlNx.h"
#include "game/battle/flow/BattleNotifyHooks.h"
#include "game/battle/flow/BattlePresenter.h"
#include "game/battle/flow/end/ContinueInfo.h"
#include "game/battle/handover/BattleData.h"
#include "game/battle/handover/BtlPartyDesc.h"
#include "game/battle/skills/BtlEffectToken.h"
#include "game/battle/skills/BtlSkillNx.h"
#include "game/battle/units/BattleParty.h"
#include "game/battle/units/BattleSupport.h"
#include "game/battle/units/BattleUnit.h"
#include "game/battle/units/BattleUnitAI.h"
#include "game/data/player/UserData.h"
#include "game/data/player/cards/UserSupportCardData.h"
#include "game/data/records/nest/NestInvData.h"
#include "game/data/records/quest/UserQuestTemporaryData.h"

// The continue: the offer after a lost quest, and the snapshot that an interrupted quest brings back.
namespace VQX::Battle {
namespace {

using EMode = BattleData::EMode;
using ContinueStep = BattleCtrlNx::ContinueStep;
using EBelong = BattleParty::EBelong;

constexpr int SelfResurrectPercent = 100;
constexpr int ResurrectGaugeFlag = 1;
constexpr int AutoRetryLeft = 2;
constexpr int AutoRetryRight = 1;

BattleData& HandOver()
{
    return GameManager::GetBattleData();
}

// The identifier a snapshot must carry to fit this battle: the map's number as decimal text in a
// nest invasion, otherwise the stage of the quest, or empty text when there is no quest
// description.
std::string ExpectedStageID(EBattleMode mode)
{
    if (IsNestInvasion(mode))
        return std::to_string(GameManager::GetNestInvData().RecieveData().UserNestInvasionMapID());
    const auto& quest = HandOver().QuestDesc();
    return quest ? quest->battle_stage_master_id() : std::string();
}

// The bench counts as a slot, so the upper bound is inclusive. A line has to be exactly front or
// back.
bool IsPlace(int slot, int line)
{
    return slot >= 0 && slot <= static_cast<int>(GameDefine::ESlot::SlotBench) &&
           (line == static_cast<int>(GameDefine::ELine::Front) || line == static_cast<int>(GameDefine::ELine::Back));
}

// Count is the end marker and no pile itself, hence the exclusive upper bound.
bool IsPile(int belong)
{
    return belong >= static_cast<int>(EBelong::Hand) && belong < static_cast<int>(EBelong::Count);
}

const char* NameOf(ContinueStep step)
{
    switch (step) {
    case ContinueStep::ConfirmContinue:
        return "ConfirmContinue";
    case ContinueStep::Consumption:
        return "Consumption";
    case ContinueStep::ConfirmRetire:
        return "ConfirmRetire";
    case ContinueStep::Decide_Continue:
        return "Decide_Continue";
    case ContinueStep::Decide_Lose:
        return "Decide_Lose";
    case ContinueStep::Decide_ReturnTitle:
        return "Decide_ReturnTitle";
    default:
        return "Invalid";
    }
}

// The token goes to the target named in its own entry, not to the unit whose list holds it. If
// source, target or skill cannot be found, this token alone is skipped and the rest of the unit is
// still restored.
void ApplyToken(BattleCtrlNx& ctrl, const tContinueUnit_Token& entry)
{
    const Ref<BattleObject> source = ctrl._getBattleObjFromContinueID(entry.source);
    const Ref<BattleUnit> target = ctrl._getBattleObjFromContinueID(entry.target).As<BattleUnit>();
    const std::shared_ptr<BtlSkillNx> skill = source ? source->GetSkillBy(entry.skill) : nullptr;
    if (!source || !target || !skill)
        return;
    auto token = std::make_shared<BtlEffectToken>();
    token->Setup(source.Get(), target.Get(), skill, static_cast<EBtlEffectType>(entry.effectType), entry.forceValue,
                 static_cast<EBtlSklTokenDuration>(entry._durationType), entry._durationValue);
    target->Status().AddEffectToken(std::move(token));
}

void ApplyUnit(BattleCtrlNx& ctrl, const tContinueUnit& entry)
{
    const Ref<BattleUnit> unit = ctrl._getBattleObjFromContinueID(entry.id).As<BattleUnit>();
    if (!unit) {
        Log::Error("invalid continue unit. id={}", entry.id);
        return;
    }
    // A place that the stage does not have would put the unit nowhere: such an entry is left out whole.
    if (!IsPlace(entry.slot, entry.line)) {
        Log::Error("invalid continue unit. id={}", entry.id);
        return;
    }
    unit->SetNowHp(entry.hp);
    unit->SetSlot(entry.slot);
    unit->SetLine(static_cast<GameDefine::ELine>(entry.line));
    // A token may refer to a unit that comes later in the snapshot. That works because objects are
    // looked up in the controller, where they already exist, and not among the entries applied so
    // far.
    for (const tContinueUnit_Token& token : entry.tokens)
        ApplyToken(ctrl, token);
    if (BattleUnitAI* ai = unit->AICtrl()) {
        // Bounded on both sides: saved acts beyond ACT_MAX are ignored, and slots without a saved
        // act keep what they have. Two saved acts touch slots 0 and 1 at most.
        for (std::size_t slot = 0; slot < entry.acts.size() && slot < BattleUnitAI::ACT_MAX; ++slot) {
            BattleUnitAI::tACT& act = ai->GetACT(static_cast<int>(slot));
            act.SetActNoNow(entry.acts[slot].act);
            act.SetNo(entry.acts[slot].no);
            act.SetNext(entry.acts[slot].next);
            act.SetWait(entry.acts[slot].wait);
        }
    }
}

void ApplySupport(BattleCtrlNx& ctrl, const tContinueSupport& entry)
{
    const Ref<BattleSupport> card = ctrl._getBattleObjFromContinueID(entry.id).As<BattleSupport>();
    // An unknown pile would take the card out of its pile and put it in none.
    if (!card || !IsPile(entry.belong)) {
        Log::Error("invalid continue support");
        return;
    }
    // The move is made by the party, which keeps the piles; a card without a party stays where it
    // is.
    if (const auto party = card->Party())
        party->MoveSupportBelong(card, static_cast<EBelong>(entry.belong));
}

} // namespace

void tContinueResult_Unit::ListFields(Fields& fields)
{
    FIELDS(fields, id, nowHp, recvDamage, deadCount);
}

void tContinueResult::ListFields(Fields& fields)
{
    FIELDS(fields, continueNum, useOhgiIds, useSupIds, units);
}

void tContinueUnit_Token::ListFields(Fields& fields)
{
    FIELDS(fields, source, target, skill, effectType, forceValue, _durationType, _durationValue);
}

void tContinueUnit_AIAct::ListFields(Fields& fields)
{
    FIELDS(fields, no, act, wait, next);
}

void tContinueUnit::ListFields(Fields& fields)
{
    FIELDS(fields, id, slot, line, hp, tokens, acts);
}

void tContinueSupport::ListFields(Fields& fields)
{
    FIELDS(fields, id, belong);
}

// The snapshot is nested: the result holds its own units, and each battle unit holds its tokens
// and acts.
void tContinueInfo::ListFields(Fields& fields)
{
    FIELDS(fields, id, wave, turn, gturn, drop_n, drop_r, result, units, supports);
}

// With isMinimum just the number of continues is carried over, and the lists and unit values of
// the tally stay untouched.
void tContinueResult::Apply(BtlResultInfo& info, bool isMinimum) const
{
    info.continueNum = continueNum;
    if (isMinimum)
        return;
    // Used identifiers are appended while the other values are overwritten. A tally with 2 entries
    // and a snapshot with 3 ends up with 5, so applying the same snapshot twice would count them
    // double.
    info.useOhgiIds.insert(info.useOhgiIds.end(), useOhgiIds.begin(), useOhgiIds.end());
    info.useSupIds.insert(info.useSupIds.end(), useSupIds.begin(), useSupIds.end());
    for (const tContinueResult_Unit& unit : units) {
        // Units that the tally does not know are passed over.
        if (const BtlResultInfo::Unit found = info.FindUnitByID(unit.id)) {
            found->NowHp = unit.nowHp;
            found->RecvDamage = unit.recvDamage;
            found->DeadCount = unit.deadCount;
        }
    }
}

void tContinueInfo::Apply(BattleCtrlNx& ctrl) const
{
    ctrl.SetWaveState(wave, turn, gturn);
    // The wave is counted from 0 inside the battle and from 1 on the screen: wave 0 is shown as
    // stage 1.
    ctrl.Presenter().SetStageNum(wave + 1);
    ctrl.Presenter().ResetDropNum(drop_n, drop_r);
    // A battle may have no tally; everything else is restored all the same.
    if (BtlResultInfo* tally = ctrl.Battle().Result())
        result.Apply(*tally, false);
    for (const tContinueUnit& unit : units)
        ApplyUnit(ctrl, unit);
    for (const tContinueSupport& support : supports)
        ApplySupport(ctrl, support);
}

// Reading uses the snapshot up: the store is cleared in the same step, so a second call for the
// same mode finds it empty. This also holds for a snapshot that _continueLoadFunc goes on to
// refuse.
std::string BattleCtrlNx::_continueGetData() const
{
    switch (battleState->terms.mode) {
    case EMode::Quest: {
        UserQuestTemporaryData& quest = GameManager::GetUserData().SelectQuestTemp();
        // The text is copied out before the reset, which would otherwise clear it before it could
        // be returned.
        std::string data = quest.ContinueData();
        quest.ResetContinueData();
        return data;
    }
    case EMode::NestInvEnemy:
    case EMode::NestInvBossSingle:
    case EMode::NestInvBossMulti: {
        NestInvData& nest = GameManager::GetNestInvData();
        std::string data = nest.TempReversionContinueData();
        nest.ResetTempReversionContinueData();
        return data;
    }
    // These modes have no snapshot here, which is a normal case and is not logged, unlike a mode
    // the switch does not know.
    case EMode::PvE:
    case EMode::Tower:
    case EMode::MultiRaid:
        return {};
    default:
        Log::Error("invalid battle mode.{}", static_cast<int>(battleState->terms.mode));
        return {};
    }
}

// Null covers each way of having nothing to restore: no text, text that does not parse, another
// stage or a wave out of range. The last two are logged.
std::shared_ptr<tContinueInfo> BattleCtrlNx::_continueLoadFunc()
{
    const std::string data = _continueGetData();
    if (data.empty())
        return nullptr;
    std::optional<tContinueInfo> info = Json::Parse<tContinueInfo>(data);
    if (!info)
        return nullptr;
    // A snapshot from another stage would put its units and wave into the wrong battle.
    if (const std::string expected = ExpectedStageID(battleState->terms.mode); info->id != expected) {
        Log::Error("continue_data: not equal id.id0={},id1={}", info->id, expected);
        return nullptr;
    }
    // A wave that the stage does not have cannot be built.
    if (info->wave < 0 || info->wave >= HandOver().WaveMax()) {
        Log::Error("continue_data: invalid wave.{}", info->wave);
        return nullptr;
    }
    return std::make_shared<tContinueInfo>(std::move(*info));
}

bool BattleCtrlNx::_continueApplyFunc(tContinueInfo& continueInfo)
{
    continueInfo.Apply(*this);
    // Runs after the snapshot, so that it works on the restored units and not on their starting
    // state.
    _applyInitialDeadState();
    // Entries that were left out while applying are logged there and do not change this result.
    return true;
}

void BattleCtrlNx::SetWaveState(int wave, int turn, int gturn)
{
    battleState->waveIndex = wave;
    battleState->waveTurnCount = turn;
    battleState->globalTurnCount = gturn;
}

// A unit is known by its uuid or, when that is empty, by its card number as text. A support card
// is known by the number of the player's card, or "0" without one. Any other object gets empty
// text.
std::string BattleCtrlNx::_getContinueID(const Ref<BattleObject>& object)
{
    if (const Ref<BattleUnit> unit = object.As<BattleUnit>()) {
        const std::string uuid = unit->Data().uuid();
        return uuid.empty() ? std::to_string(unit->Data().UserUnitCardID()) : uuid;
    }
    if (const Ref<BattleSupport> card = object.As<BattleSupport>()) {
        const auto owned = card->DataPtr() ? card->Data().GetUserSupportCardData() : nullptr;
        return std::to_string(owned ? static_cast<int>(owned->UserID()) : 0);
    }
    return {};
}

Ref<BattleObject> BattleCtrlNx::_getBattleObjFromContinueID(const std::string& id) const
{
    std::vector<Ref<BattleObject>> objects;
    // Identifiers are computed afresh for each object by the function above, so a change to their
    // form takes effect in the lookup as well. If several objects match, the first one listed is
    // taken.
    GetObjsBy(objects, [&id](const Ref<BattleObject>& object) { return _getContinueID(object) == id; });
    return objects.empty() ? nullptr : objects.front();
}

// Declining the continue leads to the retire question, and declining that leads back to the first,
// so the player can go round until one is accepted. Accepting retirement ends in Decide_Lose. A
// missing presenter also decides for the defeat, since nobody can be asked.
Task BattleCtrlNx::_continueConfirmCoroutine()
{
    if (!Presenter().Exists()) {
        continueStep = ContinueStep::Decide_Lose;
        co_return;
    }
    // Read once before the loop, so both windows follow the same setting however often they are
    // opened.
    const bool isAutoRetry = HandOver().IsAutoRetry();
    continueStep = ContinueStep::ConfirmContinue;
    while (true) {
        Log::Info("{}", NameOf(continueStep));
        // Tested again on each round, because the windows may have been open for many frames since
        // the last one.
        if (!Presenter().Exists()) {
            continueStep = ContinueStep::Decide_Lose;
            co_return;
        }
        switch (continueStep) {
        case ContinueStep::ConfirmContinue:
            Presenter().OpenContinueConfirm(isAutoRetry ? AutoRetryLeft : 0);
            // The choice is read only after the window has closed; until then there is no final
            // answer.
            while (Presenter().IsSelectWindowOpen())
                co_await NextFrame();
            continueStep = Presenter().IsContinueChosen() ? ContinueStep::Consumption : ContinueStep::ConfirmRetire;
            break;
        case ContinueStep::Consumption:
            // This edition grants no continue: choosing one leads back to the title.
            continueStep = ContinueStep::Decide_ReturnTitle;
            co_await NextFrame();
            break;
        case ContinueStep::ConfirmRetire:
            Presenter().OpenRetireConfirmOnLose(isAutoRetry ? AutoRetryRight : 0);
            while (Presenter().IsRetireWindowOpen())
                co_await NextFrame();
            continueStep = Presenter().IsRetireChosen() ? ContinueStep::Decide_Lose : ContinueStep::ConfirmContinue;
            break;
        // The decision stays in continueStep for the caller to read; the coroutine itself returns
        // nothing.
        case ContinueStep::Decide_Continue:
        case ContinueStep::Decide_Lose:
        case ContinueStep::Decide_ReturnTitle:
            co_return;
        default:
            // Gives up the frame, because a step that changes nothing would otherwise keep the
            // loop running without ever yielding.
            co_await NextFrame();
            break;
        }
    }
}

Task BattleCtrlNx::_continueDoCoroutine()
{
    _incTurn();
    std::vector<Ref<BattleUnit>> units;
    GetUnitsBy(units, [](const Ref<BattleUnit>& unit) { return unit->Team() == ClientTeam; });
    // Emptied before the revival, so that the events presented below are just those that arise
    // from here on.
    battleState->eventsList.clear();
    for (const Ref<BattleUnit>& unit : units) {
        unit->ResetPosition();
        // Without this skill the units still return to their positions but are not revived. It is
        // applied without a source, with both percentages at 100.
        if (battleState->defaultContinueRessurec)
            battleState->defaultContinueRessurec->ApplyRessurec(nullptr, unit.Get(), SelfResurrectPercent,
                                                                SelfResurrectPercent, ResurrectGaugeFlag);
    }
    Presenter().UpdateSupportGaugeDispValue();
    // The notices are awaited, so the wave does not start again until the revival has been shown.
    if (Presenter().Exists())
        co_await BattleNotifyHooks::NotifyCore_Coroutine(this, battleState->TakeEvents(), false);
    // Without a presenter the revival's events were not taken, and they must not spill over into
    // the new turn.
    battleState->eventsList.clear();
    // The wave is started as a step task of its own and is not awaited, so this coroutine ends
    // while the wave goes on.
    StartStepTask(ProcRunWave(true));
    co_return;
}

} // namespace VQX::Battle
