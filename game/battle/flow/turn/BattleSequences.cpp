/*
 * Picks the one unit that performs a system sequence and waits until it is idle again, and also
 * holds the timed, animation and tutorial waits of the battle flow. StartSystemSequenceCoroutine
 * asks ChooseSystemSequenceUnit for a unit, which filters a party's members and, except for Enter,
 * sorts them with the last actor of the wave in front. That last actor comes from
 * waveLastOrderUnits, which must be up to date before a Win, Lose or Pullout sequence starts. The
 * waits poll once per frame.
 */
#include "engine/base/StableSort.h"
#include "engine/scene/Time.h"
#include "game/battle/flow/BattleCtrlNx.h"
#include "game/battle/flow/BattlePresenter.h"
#include "game/battle/handover/BtlPartyCharaDesc.h"
#include "game/battle/units/BattleParty.h"
#include "game/battle/units/BattlePerformance.h"
#include "game/battle/units/BattleUnit.h"
#include "game/core/save/TutorialState.h"
#include "game/data/player/UserData.h"
#include "game/data/records/quest/UserQuestTemporaryData.h"

// The system sequences in which one chosen unit enters, wins, loses or withdraws; the waits; the tutorial check.
namespace VQX::Battle {
namespace {

using EMotionType = BtlPartyCharaDesc::EMotionType;
using Units = std::vector<Ref<BattleUnit>>;

// While the link tutorial has not ended, only this character may be chosen for the Win sequence.
constexpr const char* TutorialVictoryCharacter = "OVRA_0006";

// One pointer shared by all controllers; it stays null until a trigger is installed, and
// CheckTutorial then skips the call.
BattleCtrlNx::TutorialTrigger tutorialTrigger = nullptr;

bool HasMotion(const BattleUnit& unit, EMotionType type)
{
    return !unit.Data().GetMotionID(type).empty();
}

// A null party gives an empty list, so callers need no check of their own.
Units MembersOf(const BattleCtrlNx::PartyPtr& party, const std::function<bool(BattleUnit&)>& test)
{
    Units units;
    if (party)
        party->GetUnitsBy(units, test);
    return units;
}

// First the unit that acted last, then by the given rules, then by slot.
void SortForSequence(Units& units, const Ref<BattleUnit>& lastActed,
                     const std::vector<std::function<int(BattleUnit&)>>& keys)
{
    // Each key gives a rank, and the lower rank goes first; a later key counts only when all
    // earlier ones tie. A null lastActed favours nobody, and one that was filtered out of the list
    // is not brought back.
    StableSort(units, [&](const Ref<BattleUnit>& a, const Ref<BattleUnit>& b) {
        const bool aLast = lastActed && a == lastActed;
        const bool bLast = lastActed && b == lastActed;
        if (aLast != bLast)
            return aLast;
        for (const auto& key : keys)
            if (const int ka = key(*a), kb = key(*b); ka != kb)
                return ka < kb;
        return a->Slot() < b->Slot();
    });
}

} // namespace

void BattleCtrlNx::InstallTutorialTrigger(TutorialTrigger trigger)
{
    tutorialTrigger = trigger;
}

Ref<BattleUnit> BattleCtrlNx::ChooseSystemSequenceUnit(EBattleActionType actionType)
{
    const bool isLeague = battleState->terms.IsPvE();
    const auto firstOf = [](const Units& units) { return units.empty() ? nullptr : units.front(); };
    switch (actionType) {
    case EBattleActionType::Enter: {
        // Enter does no sorting: the first fitting unit in the party's own order is taken, and it
        // needs both the demo flag and an entry motion.
        const auto enters = [](BattleUnit& unit) {
            return !unit.IsDead() && !unit.IsBench() && unit.Data().IsEnterDemoUnit &&
                   HasMotion(unit, EMotionType::Entry);
        };
        if (!isLeague)
            if (const Ref<BattleUnit> enemy = firstOf(MembersOf(EnemyParty(), enters)))
                return enemy;
        return firstOf(MembersOf(ClientParty(), enters));
    }
    case EBattleActionType::Win: {
        const bool isTutorialChain = !GetTutorialState().isLinkEnd;
        const auto wins = [isTutorialChain](BattleUnit& unit) {
            return !unit.IsBench() && HasMotion(unit, EMotionType::Victory) &&
                   (!isTutorialChain || unit.Data().CharacterMasterID() == TutorialVictoryCharacter);
        };
        const auto sorted = [&](const PartyPtr& party, bool allowDead) {
            Units units =
                MembersOf(party, [&](BattleUnit& unit) { return (allowDead || !unit.IsDead()) && wins(unit); });
            // The leader ranks 0 and the rest 1, so the leader performs unless another listed unit
            // was the last to act.
            SortForSequence(units, waveLastOrderUnits[0], {[](BattleUnit& unit) { return unit.IsLeader() ? 0 : 1; }});
            return units;
        };
        // The voice units are set from the client's living candidates before any enemy is
        // considered, so they are set even when an enemy unit is returned. With no candidate they
        // keep their earlier values.
        const Units client = sorted(ClientParty(), false);
        if (!client.empty())
            levelUpVoiceUnit = connectVoiceUnit = client.front();
        if (!isLeague)
            if (const Ref<BattleUnit> enemy = firstOf(sorted(EnemyParty(), true)))
                return enemy;
        return firstOf(client);
    }
    case EBattleActionType::Lose:
    case EBattleActionType::Pullout: {
        // Both of these sequences are performed by a living, fielded unit of the enemy party; no
        // motion is required of it here.
        Units units = MembersOf(EnemyParty(), [](BattleUnit& unit) { return !unit.IsDead() && !unit.IsBench(); });
        BattlePresenter& presenter = Presenter();
        std::vector<std::function<int(BattleUnit&)>> keys = {
            [](BattleUnit& unit) { return unit.IsMob() ? 1 : 0; },
            [&presenter](BattleUnit& unit) { return presenter.SequenceModelSize(unit); }};
        // The boss key goes in front of the others, so for Pullout a boss marked as a mob beats a
        // plain non-mob, while for Lose the non-mob wins. The unit that acted last still precedes
        // both.
        if (actionType == EBattleActionType::Pullout)
            keys.insert(keys.begin(), [](BattleUnit& unit) { return unit.Data().IsBoss() ? 0 : 1; });
        SortForSequence(units, waveLastOrderUnits[1], keys);
        return firstOf(units);
    }
    default:
        return nullptr;
    }
}

Task BattleCtrlNx::StartSystemSequenceCoroutine(EBattleActionType actionType)
{
    // The range test relies on Enter, Win, Lose and Pullout lying next to each other in the enum;
    // a value added between them would pass it.
    if (actionType < EBattleActionType::Enter || actionType > EBattleActionType::Pullout)
        co_return;
    const Ref<BattleUnit> unit = ChooseSystemSequenceUnit(actionType);
    if (!unit)
        co_return;
    auto performance = std::make_shared<BattlePerformance>();
    performance->Source = unit;
    unit->RequestAct(actionType, performance, 0);
    // The wait watches the unit itself, not the performance, so a unit that is idle right after
    // the request ends the sequence at once. The reference is tested again each frame before use.
    while (unit && !unit->IsIdle())
        co_await NextFrame();
}

Task BattleCtrlNx::WaitForSecondsFunc(float inSeconds)
{
    if (inSeconds <= 0)
        co_return;
    float remaining = inSeconds;
    // A frame passes before any time is subtracted, so every positive wait lasts at least one
    // frame. With 0.25 seconds and frames of 0.125, the remainder goes to 0.125 and then 0, ending
    // after two frames.
    co_await NextFrame();
    while (true) {
        remaining -= Time::Delta();
        if (remaining <= 0)
            co_return;
        co_await NextFrame();
    }
}

// The list is taken by value because isPlaying refers to it across frames. Null entries count as
// finished, and an empty list returns without waiting a frame.
Task BattleCtrlNx::WaitForNotifyAnimFunc(std::vector<Ref<BattleUnit>> units)
{
    const auto isPlaying = [&units] {
        return std::ranges::any_of(units, [](const Ref<BattleUnit>& unit) { return unit && unit->IsPlayNotifyAnim(); });
    };
    while (isPlaying())
        co_await NextFrame();
}

Task BattleCtrlNx::CheckTutorial()
{
    if (battleState->terms.mode != EBattleMode::Quest)
        co_return;
    const std::string questId = GameManager::GetUserData().SelectQuestTemp().QuestDetailID();
    if (questId.empty())
        co_return;
    // The wave index counts from 0 while the trigger is given numbers from 1, so index 0 is passed
    // as wave 1.
    const int waveNo = battleState->waveIndex + 1;
    const int turnNo = WaveTurnCount();
    if (tutorialTrigger)
        tutorialTrigger(questId, waveNo, turnNo);
    // This wait does not depend on the trigger: a tutorial already running holds the battle here
    // too, until isRun is cleared.
    while (GetTutorialState().isRun)
        co_await NextFrame();
}

} // namespace VQX::Battle
