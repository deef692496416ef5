/*
 * Plays the on-screen notice for a batch of battle events. NotifyCore_Coroutine runs the steps in
 * a fixed order: revivals, line changes, damage and heals, gauge and token pops, revivals by
 * blessing, support effects. A step filters the events it shows, mostly grouped by target, starts
 * their display on the stage and waits before the next one begins. The steps share one NotifyWork,
 * which remembers the units notified and the units that died, and a party event list that the
 * blessing step may extend. Both ways out call the context's End.
 */
#include "game/battle/presentation/notify/BattleNotify.h"

#include "engine/base/Log.h"
#include "game/battle/flow/BattleNotifyHooks.h"
#include "game/battle/flow/BattlePresenter.h"
#include "game/battle/presentation/notify/NotifyRules.h"
#include "game/battle/presentation/notify/NotifyStage.h"
#include "game/battle/skills/BlessingRevival.h"
#include "game/battle/skills/SkillObjects.h"
#include "game/battle/units/BattleParty.h"
#include "game/battle/units/BattlePerformance.h"
#include "game/battle/units/BattleSupport.h"
#include "game/battle/units/BattleUnit.h"
#include "game/battle/units/BattleUnitStatus.h"
#include "game/battle/units/BtlEventArgs.h"

#include <algorithm>

namespace VQX::Battle {

using E = EBtlEffectType;
using Event = BtlEventType;

namespace BattleNotify {
namespace {

// Seconds between a blessed unit's death and its revival.
constexpr float BlessingRevivalPause = 0.5f;
// Seconds after each change of the player's support points.
constexpr float SupportPointPause = 0.5f;

// Polls once a frame and returns at once when no pop is up. The stage is taken by shared pointer
// so that it outlives the suspension.
Task WaitForPops(std::shared_ptr<NotifyStage> stage)
{
    while (stage->IsPopDisp())
        co_await NextFrame();
}

// Scaled by the battle's time scale, so that fast-forward shortens it.
Task WaitScaledSeconds(float seconds)
{
    if (seconds > 0)
        co_await WaitSeconds(seconds);
}

// Waits until none of the units is dying or reacting; null entries count as idle. The list is a
// copy, because the caller's may change or go away while this waits.
Task WaitWhileBusy(std::shared_ptr<NotifyStage> stage, std::vector<Ref<BattleUnit>> units)
{
    auto isBusy = [&units, &stage] {
        return std::ranges::any_of(units, [&stage](const Ref<BattleUnit>& unit) {
            return unit && (stage->IsDying(*unit) || stage->IsReacting(*unit));
        });
    };
    while (isBusy())
        co_await NextFrame();
}

// Matches records derived from Record too. The static casts further down rely on this test having
// been made first.
template <class Record>
bool Is(const BtlEventArgs& args)
{
    return dynamic_cast<const Record*>(&args) != nullptr;
}

bool IsOfKinds(const BtlEventArgs& args, std::initializer_list<Event> kinds)
{
    return std::ranges::find(kinds, args.eventType) != kinds.end();
}

// The predicate turns no unit away, so benched units come along; the caller needs them in order to
// hide them.
std::vector<Ref<BattleUnit>> UnitsOf(const NotifyContext& context)
{
    std::vector<Ref<BattleUnit>> units;
    for (const auto& party : context.parties)
        if (party)
            party->GetUnitsBy(units, [](BattleUnit&) { return true; });
    return units;
}

// Step 1: the work events and the party events (the chain members' after them).
struct Inputs {
    Events work;
    Events party;
};

// The performance takes precedence over the given list. If its own event list is empty there is
// nothing to show, even when its children have events. A given list may be empty, but having
// neither source is logged as an error.
std::optional<Inputs> ReadInputs(const std::shared_ptr<BattlePerformance>& perf, const std::optional<Events>& given)
{
    Inputs inputs;
    if (perf) {
        if (perf->eventList.empty())
            return std::nullopt;
        inputs.work = perf->eventList;
        // Only the party list takes in the chain members' events. A performance with 3 events and
        // two children with 2 each gives 3 work events and 7 party events.
        inputs.party = inputs.work;
        for (const auto& child : perf->ChildPerfs)
            if (child)
                inputs.party.insert(inputs.party.end(), child->eventList.begin(), child->eventList.end());
        return inputs;
    }
    if (!given) {
        Log::Error("invalid notify");
        return std::nullopt;
    }
    inputs.work = *given;
    inputs.party = *given;
    return inputs;
}

// The damage and heal lists of step 7.
std::vector<Group> DamageLists(const std::shared_ptr<BattlePerformance>& perf, const Events& work)
{
    auto isDamageOrHeal = [](const BtlEventArgs& args) {
        return Is<BtlEventArgs_Skill>(args) && IsOfKinds(args, {Event::UnitPostDamage, Event::UnitPostHeal});
    };
    // A chain puts the hits of all its members into one list, whatever their targets, so
    // ShowDamage makes one reaction call for the whole chain. Otherwise there is one list per
    // target.
    if (perf && !perf->ChildPerfs.empty()) {
        Group chain;
        auto take = [&](const Events& events) {
            for (const auto& args : events)
                if (args && isDamageOrHeal(*args))
                    chain.push_back(std::static_pointer_cast<BtlEventArgs_Units>(args));
        };
        // Reads the performance and its children directly, because the work events passed in lack
        // the children's.
        take(perf->eventList);
        for (const auto& child : perf->ChildPerfs)
            if (child)
                take(child->eventList);
        return chain.empty() ? std::vector<Group>{} : std::vector<Group>{chain};
    }
    return GroupByTarget(work,
                         [&](const BtlEventArgs& args) { return isDamageOrHeal(args) && !TagsOf(args).IsLifeUp(); });
}

Task ShowRevivals(std::shared_ptr<NotifyWork> work, Events events)
{
    // Keeps only heals tagged as a revival whose target is a unit off the bench. A normal heal is
    // left to ShowDamage.
    const auto groups = GroupByTarget(events, [](const BtlEventArgs& args) {
        const auto* heal = dynamic_cast<const BtlEventArgs_Skill*>(&args);
        const auto* unit = heal ? AsUnit(heal->target.Get()) : nullptr;
        return heal && args.eventType == Event::UnitPostHeal && TagsOf(args).IsRessurec() && unit && !unit->IsBench();
    });
    std::vector<Ref<BattleUnit>> revived;
    // Fills in the units brought back; the answer tells whether to wait for the voice as well as
    // for the pops.
    const bool isContinue = work->_takeRessurectSequence(groups, revived);
    if (revived.empty())
        co_return;
    co_await WaitForPops(work->context.stage);
    if (isContinue)
        while (work->context.stage->IsVoicePlaying())
            co_await NextFrame();
}

Task ShowLineChanges(std::shared_ptr<NotifyWork> work, Events events)
{
    // The reference stays valid across the waits because this coroutine's own copy of the work
    // keeps the stage alive.
    NotifyStage& stage = *work->context.stage;
    // Only units whose displayed line still differs from their real one count, so a change that is
    // already on screen is not played again.
    const auto groups = GroupByTarget(events, [](const BtlEventArgs& args) {
        const auto* unit = args.eventType == Event::UnitChangeLine && Is<BtlEventArgs_ChangeLine>(args)
                               ? AsUnit(static_cast<const BtlEventArgs_Units&>(args).target.Get())
                               : nullptr;
        return unit && unit->GetDispLine() != unit->Line();
    });
    if (groups.empty())
        co_return;
    for (const auto& group : groups)
        if (BattleObject* target = group.front()->target.Get(); target && stage.HasPopAnchor(*target, 0))
            stage.PlayTakeSkillEffect(*target, 0, E::LineChange, 0);
    co_await WaitForPops(work->context.stage);
    std::vector<Ref<BattleUnit>> units;
    for (const auto& group : groups) {
        Ref<BattleUnit> unit = AsUnit(group.front()->target.Get());
        // A unit met before is skipped, so it steps only once.
        if (!unit || std::ranges::find(units, unit) != units.end())
            continue;
        units.push_back(unit);
        stage.PlayReaction(*unit, ENotifyAnim::Step, false, group.front());
        stage.OnChangeLine(*unit);
    }
    while (
        std::ranges::any_of(units, [&stage](const Ref<BattleUnit>& unit) { return unit && stage.IsReacting(*unit); }))
        co_await NextFrame();
    // The formation notices wait until every moved unit has finished its step.
    for (const auto& group : groups)
        work->_takeFormationNotify(*group.front());
    co_await WaitForPops(work->context.stage);
}

Task ShowDamage(std::shared_ptr<NotifyWork> work, std::shared_ptr<BattlePerformance> perf, Events events)
{
    NotifyStage& stage = *work->context.stage;
    const std::vector<Group> lists = DamageLists(perf, events);
    if (lists.empty())
        co_return;
    // Pass A: the numbers, then one representative reaction per list.
    for (const auto& list : lists) {
        // Each list starts its delay at 0, so the lists pop side by side and not one after the
        // other.
        float delay = 0;
        for (const auto& args : list) {
            if (args->eventType == Event::UnitPostHeal && work->isWithoutDmgReact)
                continue;
            work->_damagePop(*args, delay);
            work->Notify(args->target.Get());
        }
    }
    // Reactions come after the numbers of all the lists. The answer is kept by list index, so that
    // the second pass can ask the same list again.
    std::vector<bool> isMarked(lists.size(), false);
    for (std::size_t i = 0; i < lists.size(); ++i)
        isMarked[i] = work->_damageAny(lists[i], work->isWithoutDmgReact);
    // Collects each draining attacker once: three draining hits by one unit lead to a single HP
    // update, made after all the lists have been gone through.
    std::vector<BattleUnit*> stealers;
    for (const auto& list : lists)
        for (const auto& args : list) {
            const BtlDamageFlag tags = TagsOf(*args);
            auto* source = AsUnit(args->source.Get());
            if (source && (tags.IsLifeSteal() || tags.IsLifeSteal_Psv()) &&
                std::ranges::find(stealers, source) == stealers.end())
                stealers.push_back(source);
        }
    for (BattleUnit* source : stealers)
        stage.OnChangeHp(*source, true);
    co_await WaitForPops(work->context.stage);
    // Pass B: the heals held back, and the reactions of the lists that asked for it.
    if (std::ranges::none_of(isMarked, [](bool marked) { return marked; }))
        co_return;
    for (const auto& list : lists) {
        float delay = 0;
        for (const auto& args : list)
            if (args->eventType == Event::UnitPostHeal && work->isWithoutDmgReact)
                work->_damagePop(*args, delay);
    }
    // The marked lists are asked again, this time with the reaction no longer held off.
    for (std::size_t i = 0; i < lists.size(); ++i)
        if (isMarked[i])
            work->_damageAny(lists[i], false);
    co_await WaitForPops(work->context.stage);
}

Task ShowTokenPops(std::shared_ptr<NotifyWork> work, Events events)
{
    NotifyStage& stage = *work->context.stage;
    // Refused tokens are grouped together with the accepted ones, because whether a Miss is shown
    // depends on what else the target has received.
    const auto groups = GroupByTarget(events, [](const BtlEventArgs& args) {
        return Is<BtlEventArgs_Token>(args) && IsOfKinds(args, {Event::TokenBegin, Event::TokenProlong,
                                                                Event::TokenBegin_Failed, Event::TokenProlong_Failed});
    });
    const auto stops =
        GroupByTarget(events, [](const BtlEventArgs& args) { return Is<BtlEventArgs_BlkStopOhgGauge>(args); });
    // Two passes over the same groups: the buffs of all targets pop first and are waited for, then
    // the debuffs and ailments. The gauge stops join the second pass.
    for (const EPopOrd order : {EPopOrd::Buff, EPopOrd::DebuffOrStAli}) {
        if (order == EPopOrd::DebuffOrStAli)
            work->_takeSkillEffectPop(stops);
        for (const auto& group : groups) {
            float delay = 0;
            auto* unit = AsUnit(group.front()->target.Get());
            // Only events that really popped in this pass mark their target as notified, which in
            // turn keeps the Miss below from showing.
            for (const auto& args : group)
                if (work->_buffPop(static_cast<const BtlEventArgs_Token&>(*args), delay, order))
                    work->Notify(args->target.Get());
            // Runs in the second pass, when both kinds have had their chance to pop. Two refusals
            // on a unit not notified before give one Miss: the first marks the unit and the second
            // finds it marked. A unit marked in an earlier step, by damage for instance, gets
            // none.
            if (order == EPopOrd::DebuffOrStAli && unit) {
                for (const auto& args : group) {
                    const bool isRefused = IsOfKinds(*args, {Event::TokenBegin_Failed, Event::TokenProlong_Failed});
                    if (!isRefused || work->IsNotified(unit))
                        continue;
                    // Marked before the anchor is tested, so a unit with no place for a pop still
                    // counts as notified.
                    work->Notify(unit);
                    if (stage.HasPopAnchor(*unit, 0)) {
                        stage.PlaySys(*unit, 0, EBtlEffSysType::Miss, delay, {});
                        delay += work->buffPopInterval;
                    }
                }
            }
            if (unit)
                stage.OnUpdateTokens(*unit);
            work->_buffAny(group, order);
        }
        co_await WaitForPops(work->context.stage);
    }
}

// Brings back the blessed units among the dead, once their death has been shown. The revival's
// events join the shared party list, and the display is then built from that list.
Task ReviveByBlessing(std::shared_ptr<NotifyWork> work, NotifyContext context, std::shared_ptr<Events> partyEvents)
{
    NotifyStage& stage = *context.stage;
    std::vector<Ref<BattleUnit>> blessed;
    // Copied out first, because the list of the dead is cleared below and the copy has to last
    // through the waits.
    for (const auto& unit : work->deadUnits)
        if (unit && unit->IsBlessing())
            blessed.push_back(unit);
    if (!blessed.empty()) {
        co_await WaitWhileBusy(context.stage, blessed);
        co_await WaitScaledSeconds(BlessingRevivalPause);
    }
    for (const auto& unit : blessed) {
        // With one argument this is the revival itself and not this coroutine. It may give no
        // event, and then nothing is added for that unit.
        if (const auto event = ReviveByBlessing(*unit)) {
            context.TakeEvents(); // this notice shows the revival's heal itself, so nothing is left for a later one
            partyEvents->push_back(event);
        }
    }
    work->deadUnits.clear();
    // Searches the whole party list, which now includes the events added above, and tells blessing
    // heals from other heals by their effect type.
    const auto groups = GroupByTarget(*partyEvents, [](const BtlEventArgs& args) {
        const auto* heal = dynamic_cast<const BtlEventArgs_Skill*>(&args);
        return heal && args.eventType == Event::UnitPostHeal &&
               (heal->effType == E::Blessing || heal->effType == E::Blessing_Psv);
    });
    std::vector<Ref<BattleUnit>> revived;
    work->_takeRessurectSequence(groups, revived);
    if (revived.empty())
        co_return;
    co_await WaitForPops(context.stage);
    // The revival spent the blessing (the rules took its token off): the icons follow once the pops have shown.
    for (const auto& unit : revived)
        if (unit)
            stage.OnUpdateTokens(*unit);
}

// Gathers all support effects first and plays them afterwards, so the display order is fixed
// whatever the order of events: shuffle return, reshuffle, the player's points, the enemy's
// points.
Task ShowSupport(std::shared_ptr<NotifyStage> shown, Events events)
{
    NotifyStage& stage = *shown;
    co_await WaitForPops(shown);
    std::vector<int> clientValues;
    std::vector<int> enemyValues;
    bool isShuffleReturn = false;
    bool isReshuffle = false;
    for (const auto& args : events) {
        const auto* effect = dynamic_cast<const BtlEventArgs_Skill*>(args.get());
        if (!effect || args->eventType != Event::PartyEffect)
            continue;
        // The side is that of the effect's source; only an effect without a source falls back to
        // the target party. With neither, it counts as the enemy's.
        const auto party = effect->source ? effect->source->Party() : effect->targetParty;
        const bool isClient = party && party->IsClientTeam();
        switch (effect->effType) {
        case E::SPUp:
        case E::SPDown:
            (isClient ? clientValues : enemyValues).push_back(effect->values[0]);
            break;
        case E::SupShuffleReturn:
            // Only the player's side sets the flag, and several such events still lead to one
            // animation.
            isShuffleReturn = isShuffleReturn || isClient;
            break;
        case E::SupReshuffle:
            isReshuffle = isReshuffle || isClient;
            break;
        default:
            break;
        }
    }
    if (isShuffleReturn)
        co_await stage.ShuffleReturn();
    if (isReshuffle)
        co_await stage.Reshuffle();
    // The player's changes play one at a time, each waited for. Fast-forward is checked after each
    // one, so switching it on midway drops the remaining pauses.
    for (const int value : clientValues) {
        co_await stage.AddSupportPoints(value);
        if (!stage.IsFastForward())
            co_await WaitScaledSeconds(SupportPointPause);
    }
    // The enemy's points are passed on without any wait.
    for (const int value : enemyValues)
        stage.SupplyEnemySupportPoints(value);
}

} // namespace

// Entry point of the notice. The three steps up to the damage get the work events and the later
// ones the party events; the damage step also gets the performance, from which it reads the chain
// members itself.
Task NotifyCore_Coroutine(NotifyContext context, std::shared_ptr<BattlePerformance> inPerf,
                          std::optional<Events> inWorkEventList, bool isWithoutDmaReact)
{
    const std::optional<Inputs> inputs = ReadInputs(inPerf, inWorkEventList);
    if (!inputs) {
        // Ended here too, so that a notice with nothing to show still finishes for its caller.
        context.End();
        co_return;
    }
    NotifyStage& stage = *context.stage;
    if (!stage.IsCameraAtBase()) {
        stage.RequestBaseSelectCamera();
        co_await NextFrame();
    }
    while (stage.IsFadeRunning())
        co_await NextFrame();
    // Brings each unit's visibility in line with the bench before anything pops on it.
    for (const auto& unit : UnitsOf(context))
        if (unit)
            stage.SetShown(*unit, !unit->IsBench());

    auto work = std::make_shared<NotifyWork>(context, isWithoutDmaReact);
    // Shared and not copied, because the blessing step appends to it and the support step after it
    // reads the longer list.
    auto partyEvents = std::make_shared<Events>(inputs->party);
    co_await ShowRevivals(work, inputs->work);
    co_await ShowLineChanges(work, inputs->work);
    co_await ShowDamage(work, inPerf, inputs->work);
    // Ended and failed-to-end tokens pop together with thaws, and are waited for before the gauge
    // changes that follow.
    work->_takeSkillEffectPop(GroupByTarget(*partyEvents, [](const BtlEventArgs& args) {
        return (Is<BtlEventArgs_Token>(args) && IsOfKinds(args, {Event::TokenEndByEffect, Event::TokenEnd_Failed})) ||
               (Is<BtlEventArgs_FreezeUnthaw>(args) && args.eventType == Event::FreezeUnthaw);
    }));
    co_await WaitForPops(context.stage);
    work->_takeSkillEffectPop(GroupByTarget(*partyEvents, [](const BtlEventArgs& args) {
        return args.eventType == Event::UnitAddOhgGauge &&
               (Is<BtlEventArgs_AddOhgGauge>(args) || Is<BtlEventArgs_BlkOhgGauge>(args));
    }));
    co_await WaitForPops(context.stage);
    co_await ShowTokenPops(work, *partyEvents);
    if (!work->deadUnits.empty())
        co_await ReviveByBlessing(work, context, partyEvents);
    co_await ShowSupport(context.stage, *partyEvents);
    stage.PlayRaidBreak();
    // Reactions can outlast the pops, so the notice ends only when the notified units have stopped
    // moving.
    co_await WaitWhileBusy(context.stage, work->NotifiedUnits());
    context.End();
}

BattleNotifyHooks::Hooks CourseHooks()
{
    // Designated initialisers must follow the order in which Hooks declares its members, so a new
    // hook has to be entered at its matching place.
    return {
        .notify = &NotifyCore_Coroutine,
        .activeTarget = &NotifyActiveTarget_Coroutine,
        .dontAct = &NotifyDontAct_Coroutine,
        .dontCounter = &NotifyDontCounter_Coroutine,
        .lured = &NotifyLured_Coroutine,
        .counter = &NotifyCounter_Coroutine,
    };
}

} // namespace BattleNotify
} // namespace VQX::Battle
