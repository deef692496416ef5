/*
 * Completes a presented action from its order and answers queries on its targets, events and chain
 * members. A leader owns its members through ChildPerfs and they point back weakly through
 * ParentPerf, so neither keeps the other alive in a cycle. Queries look one level down, while
 * LeadPerformanceOf climbs to the top.
 */
#include "game/battle/units/BattlePerformance.h"

#include "engine/base/Log.h"
#include "game/battle/units/BattleOrder.h"
#include "game/battle/units/BtlEventArgs.h"

#include <algorithm>

namespace VQX::Battle {

BattlePerformance::BattlePerformance(BtlEvt evt, std::shared_ptr<BattleOrder> inOrder, Ref<BattleObject> inSource,
                                     std::shared_ptr<BtlSkillNx> inSkill)
    : Event(evt), Order(std::move(inOrder)), Source(std::move(inSource)), Skill(std::move(inSkill))
{
    // Tests the members, not the parameters, which have been moved from by now. Without an order,
    // a source or skill that was not given stays null.
    if (!Source && Order)
        Source = Order->source;
    if (!Skill && Order)
        Skill = Order->skill;
}

void BattlePerformance::SetIsRequest(bool value)
{
    if (!value) {
        Log::Error("cannot assigne false to IsRequest.");
        return;
    }
    isRequest = true;
}

void BattlePerformance::SetIsDone(bool value)
{
    if (!value) {
        Log::Error("cannot assigne false to IsDone.");
        return;
    }
    isDone = true;
}

Ref<BattleObject> BattlePerformance::GetMainTarget(const Ref<BattleObject>&) const
{
    // The argument plays no part: the first main target is the answer for any source.
    return mainTargets.empty() ? nullptr : mainTargets.front();
}

std::vector<Ref<BattleObject>> BattlePerformance::GetMainTargets(const Ref<BattleObject>&) const
{
    return mainTargets;
}

std::shared_ptr<BattlePerformance> BattlePerformance::GetChildPerfFromSource(const Ref<BattleObject>& sourceUnit) const
{
    // The first match wins, and a null source finds a member that has no source itself.
    const auto found = std::ranges::find_if(
        ChildPerfs, [&sourceUnit](const auto& child) { return child && child->Source == sourceUnit; });
    return found == ChildPerfs.end() ? nullptr : *found;
}

std::vector<std::shared_ptr<BtlEventArgs>> BattlePerformance::GetEvents_Units(const Ref<BattleObject>& source,
                                                                              const Ref<BattleObject>& target,
                                                                              bool isIncludeChildren) const
{
    std::vector<std::shared_ptr<BtlEventArgs>> matching;
    auto collect = [&](const BattlePerformance& perf) {
        for (const auto& event : perf.eventList) {
            // The cast gives null for events of other kinds and for empty entries, so both are
            // passed over.
            const auto* units = dynamic_cast<const BtlEventArgs_Units*>(event.get());
            if (units && (!source || units->source == source) && (!target || units->target == target))
                matching.push_back(event);
        }
    };
    collect(*this);
    // Members of a member are not visited, as collect does not descend by itself.
    if (isIncludeChildren)
        for (const auto& child : ChildPerfs)
            if (child)
                collect(*child);
    return matching;
}

std::shared_ptr<BattlePerformance> LeadPerformanceOf(std::shared_ptr<BattlePerformance> perf)
{
    // A performance whose leader no longer exists counts as its own lead. The parent links must
    // not form a loop, or the climb would not end.
    while (perf && !perf->ParentPerf.expired())
        perf = perf->ParentPerf.lock();
    return perf;
}

} // namespace VQX::Battle
