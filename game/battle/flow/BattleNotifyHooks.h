#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/Task.h"
#include "game/Prelude.h"

#include <functional>
#include <memory>
#include <vector>

namespace VQX::Battle {

class BattleCtrlNx;
class BattlePerformance;
struct BtlEventArgs;
class BattleUnit;

// What the battle's course asks of the action notifications (the presentation installs them as the library loads):
// the task after an action, the task body over a list of events (passive steps, a continue's revival), and the turn
// end's damage over time and regeneration. Without them a request is refused and each task ends at once.
namespace BattleNotifyHooks {

struct Hooks {
    std::function<bool(BattleCtrlNx& ctrl, std::shared_ptr<BattlePerformance> perf, bool isWithoutDmgReact,
                       bool isIgnorePerfSkip)>
        request;
    std::function<Task(Ref<BattleCtrlNx> ctrl, std::vector<std::shared_ptr<BtlEventArgs>> events,
                       bool isWithoutDmgReact)>
        notifyEvents;
    std::function<Task(Ref<BattleCtrlNx> ctrl)> notifyDot;
    // The notices of an action before its sequence: its targets, and why a unit cannot act, counter, or aims
    // elsewhere.
    std::function<Task(Ref<BattleCtrlNx> ctrl, std::shared_ptr<BattlePerformance> perf)> activeTarget;
    std::function<void(BattleCtrlNx& ctrl, const std::vector<Ref<BattleUnit>>& units, bool isParalysis, bool isBlkOhg,
                       bool isBlkChn)>
        dontAct;
    std::function<void(BattleCtrlNx& ctrl, const Ref<BattleUnit>& unit, bool isParalysis, bool isBlkCounter)>
        dontCounter;
    std::function<void(BattleCtrlNx& ctrl, const Ref<BattleUnit>& unit)> lured;
    std::function<void(BattleCtrlNx& ctrl, const Ref<BattleUnit>& unit)> counter;
};
void Install(Hooks hooks);

// Starts the task that shows the performance; false while one runs.
bool RequestNotifyCoroutine(BattleCtrlNx& ctrl, std::shared_ptr<BattlePerformance> perf, bool isWithoutDmgReact,
                            bool isIgnorePerfSkip);
Task NotifyCore_Coroutine(Ref<BattleCtrlNx> ctrl, std::vector<std::shared_ptr<BtlEventArgs>> events,
                          bool isWithoutDmgReact);
Task NotifyDot_Coroutine(Ref<BattleCtrlNx> ctrl);
Task NotifyActiveTarget_Coroutine(Ref<BattleCtrlNx> ctrl, std::shared_ptr<BattlePerformance> perf);
void NotifyDontAct(BattleCtrlNx& ctrl, const std::vector<Ref<BattleUnit>>& units, bool isParalysis, bool isBlkOhg,
                   bool isBlkChn);
void NotifyDontCounter(BattleCtrlNx& ctrl, const Ref<BattleUnit>& unit, bool isParalysis, bool isBlkCounter);
void NotifyLured(BattleCtrlNx& ctrl, const Ref<BattleUnit>& unit);
void NotifyCounter(BattleCtrlNx& ctrl, const Ref<BattleUnit>& unit);

} // namespace BattleNotifyHooks
} // namespace VQX::Battle
