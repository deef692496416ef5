#pragma once

#include "engine/scene/Ref.h"
#include "game/Prelude.h"
#include "game/battle/flow/BattleFlowTypes.h"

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
};

} // namespace VQX::Battle
