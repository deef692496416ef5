#pragma once

#include "engine/scene/Ref.h"
#include "game/Prelude.h"
#include "game/battle/units/BattleFlowTypes.h"

#include <memory>
#include <vector>

namespace VQX::Battle {

class BattleObject;
class BtlSkillNx;
struct BattleOrder;
struct BtlEventArgs;

// One presented action: an order's skill with the events it raised, or a system sequence. The sequence player reads
// it while it plays, and marks it done at the end.
class BattlePerformance {
public:
    BattlePerformance() = default;
    // The order's source and skill stand in for those not given.
    BattlePerformance(BtlEvt evt, std::shared_ptr<BattleOrder> inOrder, Ref<BattleObject> inSource,
                      std::shared_ptr<BtlSkillNx> inSkill);

    BtlEvt Event = BtlEvt::None;
    std::shared_ptr<BattleOrder> Order;
    std::vector<std::shared_ptr<BtlEventArgs>> eventList;
    Ref<BattleObject> Source;
    std::shared_ptr<BtlSkillNx> Skill;
    // A chain member's leader; the leader holds its members.
    std::weak_ptr<BattlePerformance> ParentPerf;
    std::vector<std::shared_ptr<BattlePerformance>> ChildPerfs;
    std::vector<Ref<BattleObject>> mainTargets;
    bool IsMask_Camra = false;
    bool IsMask_DispChara = false;
    bool isRequest = false;
    bool isDone = false;

    bool IsRequest() const { return isRequest; }
    bool IsDone() const { return isDone; }
    // Both flags only ever become true; false is refused with an error line.
    void SetIsRequest(bool value);
    void SetIsDone(bool value);

    Ref<BattleObject> GetMainTarget(const Ref<BattleObject>& source) const;
    std::vector<Ref<BattleObject>> GetMainTargets(const Ref<BattleObject>& source) const;
    std::shared_ptr<BattlePerformance> GetChildPerfFromSource(const Ref<BattleObject>& sourceUnit) const;
    // The unit events of this performance, with its members' after it, that match source and target (none matches
    // any); empty when none match.
    std::vector<std::shared_ptr<BtlEventArgs>>
    GetEvents_Units(const Ref<BattleObject>& source, const Ref<BattleObject>& target, bool isIncludeChildren) const;
};

// The performance that a notice shows for one it is given: a chain member's is its leader's, which holds the members.
std::shared_ptr<BattlePerformance> LeadPerformanceOf(std::shared_ptr<BattlePerformance> perf);

} // namespace VQX::Battle
