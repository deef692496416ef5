/*
 * Runs the passive skills of both parties for one trigger event and shows the outcome in the way
 * that event calls for. ExecNotifyPassive_Coroutine builds the trigger, then takes the client
 * party before the enemy party. Each party's sources go through a Jingi pass and then a Sword
 * pass, in which the skills handle the trigger and the raised events are collected for the notice.
 * The passes share battleState->eventsList, so it is emptied around each one to keep one pass's
 * events out of the next.
 */
#include "game/battle/flow/BattleCtrlNx.h"
#include "game/battle/flow/BattleNotifyHooks.h"
#include "game/battle/flow/BattlePresenter.h"
#include "game/battle/skills/BtlEffectToken.h"
#include "game/battle/skills/BtlSkillNx.h"
#include "game/battle/units/BattleParty.h"
#include "game/battle/units/BattleUnit.h"

// The passive steps: at fixed points every Jingi and sword skill of both sides may act, and what they did is shown.
namespace VQX::Battle {
namespace {

using Events = std::vector<std::shared_ptr<BtlEventArgs>>;

// A unit with isAddToken set takes part even when dead or on the bench; the others must be alive
// and fielded.
bool TakesPart(const BattleUnit& unit)
{
    return unit.isAddToken || (!unit.IsDead() && !unit.IsBench());
}

} // namespace

BattleCtrlNx::ENotifyPassiveMode BattleCtrlNx::NotifyPassiveModeOf(BtlEventType trigger)
{
    // An event type not listed here is shown with all units of a party together, so a new trigger
    // that must stay silent needs its own case.
    switch (trigger) {
    case BtlEventType::StartWaveStep:
    case BtlEventType::PassiveConditionNoDisp:
        return ENotifyPassiveMode::Hidden;
    case BtlEventType::SecondPassiveStep:
        return ENotifyPassiveMode::PerDisp;
    default:
        return ENotifyPassiveMode::Disp;
    }
}

Task BattleCtrlNx::ExecNotifyPassive_Coroutine(BtlEventType inEvt, Ref<BattleObject> source)
{
    std::shared_ptr<BtlEventArgs> trigger;
    // With a source, the handlers receive a BtlEventArgs_Units that carries it; without one they
    // receive the plain base type, so a cast to the units type yields null.
    if (source) {
        auto withSource = std::make_shared<BtlEventArgs_Units>(inEvt);
        withSource->source = source;
        trigger = withSource;
    } else {
        trigger = std::make_shared<BtlEventArgs>(inEvt);
    }
    const ENotifyPassiveMode mode = NotifyPassiveModeOf(inEvt);
    for (const PartyPtr& party : {ClientParty(), EnemyParty()}) {
        if (!party)
            continue;
        std::vector<Ref<BattleUnit>> sources;
        // Sources are gathered inside the loop, so the enemy's list is made after the client's
        // passives have run and leaves out a unit they have just killed.
        party->GetUnitsBy(sources, TakesPart);
        if (!sources.empty())
            co_await RunPassivesOfParty(mode, sources, trigger);
    }
    SettleAfterNotices(); // hidden passives, which no notice shows, change the battle all the same
}

// The list and the trigger are taken by value because a coroutine keeps its own copies across
// suspensions, while the caller's may be gone by then.
Task BattleCtrlNx::RunPassivesOfParty(ENotifyPassiveMode mode, std::vector<Ref<BattleUnit>> sources,
                                      std::shared_ptr<BtlEventArgs> trigger)
{
    // Hidden passives still take full effect, but their events are thrown away unseen. The token
    // display is therefore refreshed by hand for every source.
    if (mode == ENotifyPassiveMode::Hidden) {
        battleState->eventsList.clear();
        _notifyGeneratePassiveEvents(sources, EBtlSkillType::Jingi, trigger);
        battleState->eventsList.clear();
        _notifyGeneratePassiveEvents(sources, EBtlSkillType::Sword, trigger);
        battleState->eventsList.clear();
        for (const Ref<BattleUnit>& unit : sources)
            Presenter().OnUpdateTokens(*unit);
        co_return;
    }
    if (mode == ENotifyPassiveMode::PerDisp) {
        // One unit finishes both kinds before the next begins. With units A and B the order is A
        // Jingi, A Sword, B Jingi, B Sword, whereas the shared passes below run Jingi for A and B,
        // then Sword for A and B.
        for (const Ref<BattleUnit>& unit : sources) {
            co_await RunPassivePass({unit}, EBtlSkillType::Jingi, trigger);
            co_await RunPassivePass({unit}, EBtlSkillType::Sword, trigger);
        }
        co_return;
    }
    co_await RunPassivePass(sources, EBtlSkillType::Jingi, trigger);
    co_await RunPassivePass(sources, EBtlSkillType::Sword, trigger);
}

// One kind of skill of the sources acts; what it raised, less the overwritten tokens, is shown. The next pass meets the
// battle as the notice left it, shown or not.
Task BattleCtrlNx::RunPassivePass(std::vector<Ref<BattleUnit>> sources, EBtlSkillType skillType,
                                  std::shared_ptr<BtlEventArgs> trigger)
{
    battleState->eventsList.clear();
    _notifyGeneratePassiveEvents(sources, skillType, trigger);
    // Stripping comes before the events are taken, so a pass that raised nothing but overwritten
    // tokens ends up empty and plays no notice.
    _stripOverwriteToken(battleState->eventsList);
    Events events = battleState->TakeEvents();
    if (!events.empty())
        co_await _notifyDisplayPassiveEvents_Coroutine(sources, skillType, trigger, events, false);
    SettleAfterNotices();
    battleState->eventsList.clear();
}

void BattleCtrlNx::_notifyGeneratePassiveEvents(const std::vector<Ref<BattleUnit>>& sources, EBtlSkillType inSkillType,
                                                const std::shared_ptr<BtlEventArgs>& inTriggerEvent)
{
    if (inSkillType != EBtlSkillType::Jingi && inSkillType != EBtlSkillType::Sword)
        return;
    for (const Ref<BattleUnit>& unit : sources) {
        if (!unit)
            continue;
        // The matching skills are first gathered into a local list that shares their ownership, so
        // a handler that changes the unit's skills cannot disturb this loop.
        std::vector<std::shared_ptr<BtlSkillNx>> skills;
        unit->GetSkillsBy(&skills, [inSkillType](const BtlSkillNx& skill) { return skill.SkillType() == inSkillType; });
        for (const auto& skill : skills)
            skill->HandleEvent(inTriggerEvent.get(), unit.Get());
    }
}

void BattleCtrlNx::_stripOverwriteToken(std::vector<std::shared_ptr<BtlEventArgs>>& inEvents)
{
    // Drops a TokenBegin event when its target no longer holds that token. If token A is put on a
    // unit and B then replaces it within the same pass, A's event goes and B's stays. Events of
    // other types, and those whose target is not a unit, are kept.
    std::erase_if(inEvents, [](const std::shared_ptr<BtlEventArgs>& event) {
        const auto token = std::dynamic_pointer_cast<BtlEventArgs_Token>(event);
        if (!token || token->eventType != BtlEventType::TokenBegin)
            return false;
        const Ref<BattleUnit> target = token->target.As<BattleUnit>();
        return target && !target->Status().ExistsToken(token->token.get());
    });
}

bool BattleCtrlNx::_existsSourceUnitEventToken(const std::vector<std::shared_ptr<BtlEventArgs>>& inEvents,
                                               const Ref<BattleUnit>& sourceUnit)
{
    // A null sourceUnit matches nothing, not even an event whose own source is null.
    return std::ranges::any_of(inEvents, [&sourceUnit](const std::shared_ptr<BtlEventArgs>& event) {
        const auto units = std::dynamic_pointer_cast<BtlEventArgs_Units>(event);
        return units && sourceUnit && units->source.Get() == sourceUnit.Get();
    });
}

// Groups unit events by target, in the order the targets first appear: events 1, 2, 3 on A, B, A
// give the groups {1, 3} and {2}. Results are added to whatever retEventListList already holds,
// and a list passed in must not contain an empty group, since front() is read from each. An empty
// fnChk accepts every event.
void BattleCtrlNx::_collectUnitsEventTargetList(
    const std::vector<std::shared_ptr<BtlEventArgs>>& workEventList,
    std::vector<std::vector<std::shared_ptr<BtlEventArgs_Units>>>& retEventListList,
    const std::function<bool(const BtlEventArgs&)>& fnChk)
{
    for (const auto& event : workEventList) {
        const auto units = std::dynamic_pointer_cast<BtlEventArgs_Units>(event);
        if (!units || (fnChk && !fnChk(*event)) || !units->target.As<BattleUnit>())
            continue;
        const auto group = std::ranges::find_if(
            retEventListList, [&units](const auto& list) { return list.front()->target.Get() == units->target.Get(); });
        if (group == retEventListList.end())
            retEventListList.push_back({units});
        else
            group->push_back(units);
    }
}

} // namespace VQX::Battle
