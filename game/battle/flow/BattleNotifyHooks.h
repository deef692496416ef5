#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/Task.h"
#include "game/Prelude.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace VQX::Battle {

class BattleCtrlNx;
class BattleParty;
class BattlePerformance;
struct BtlEventArgs;
class BattleUnit;
class NotifyStage;

// What one notification task is handed: the stage it shows on (the battle's presenter), the parties it shows and the
// intervals between its pops; and what it asks of the battle's course as it shows, each left empty for a task shown on
// its own (a test): the events that the rules raised since it last asked (none), whether a fallen unit plays its death
// (it does; at the last wave's end the winners' victory may take its place), and the word that it has shown everything.
struct NotifyContext {
    std::shared_ptr<NotifyStage> stage;
    std::vector<std::shared_ptr<BattleParty>> parties;
    float damagePopInterval = 0.2f;
    float buffPopInterval = 0.2f;
    std::function<std::vector<std::shared_ptr<BtlEventArgs>>()> takeEvents;
    std::function<bool()> isNeedDeadCoroutine;
    std::function<void()> onEnd;

    std::vector<std::shared_ptr<BtlEventArgs>> TakeEvents() const;
    bool IsNeedDeadCoroutine() const;
    void End() const;
};

// What the battle's course asks of the action notifications (the presentation installs them as the library loads):
// the task that shows a performance, or a list of events (passive steps, a continue's revival, each pass of the turn
// end's regeneration and damage over time); and the notices of an action before its sequence. Each is handed its
// context, which the wrappers below make from the battle. Without them a request is refused and each task ends at once.
namespace BattleNotifyHooks {

using Events = std::vector<std::shared_ptr<BtlEventArgs>>;

struct Hooks {
    // With a performance, shows it and its chain members; without one, the events given.
    std::function<Task(NotifyContext context, std::shared_ptr<BattlePerformance> perf, std::optional<Events> events,
                       bool isWithoutDmgReact)>
        notify;
    // The notices of an action before its sequence: its targets, and why a unit cannot act, counter, or aims
    // elsewhere.
    std::function<Task(NotifyContext context, std::shared_ptr<BattlePerformance> perf)> activeTarget;
    std::function<void(const NotifyContext& context, const std::vector<Ref<BattleUnit>>& units, bool isParalysis,
                       bool isBlkOhg, bool isBlkChn)>
        dontAct;
    std::function<void(const NotifyContext& context, const Ref<BattleUnit>& unit, bool isParalysis, bool isBlkCounter)>
        dontCounter;
    std::function<void(const NotifyContext& context, const Ref<BattleUnit>& unit)> lured;
    std::function<void(const NotifyContext& context, const Ref<BattleUnit>& unit)> counter;
};
void Install(Hooks hooks);

// Starts the notice that shows the performance, which the battle holds; false while it holds one.
bool RequestNotifyCoroutine(BattleCtrlNx& ctrl, std::shared_ptr<BattlePerformance> perf, bool isWithoutDmgReact,
                            bool isIgnorePerfSkip);
Task NotifyCore_Coroutine(Ref<BattleCtrlNx> ctrl, Events events, bool isWithoutDmgReact);
Task NotifyDot_Coroutine(Ref<BattleCtrlNx> ctrl);
Task NotifyActiveTarget_Coroutine(Ref<BattleCtrlNx> ctrl, std::shared_ptr<BattlePerformance> perf);
void NotifyDontAct(BattleCtrlNx& ctrl, const std::vector<Ref<BattleUnit>>& units, bool isParalysis, bool isBlkOhg,
                   bool isBlkChn);
void NotifyDontCounter(BattleCtrlNx& ctrl, const Ref<BattleUnit>& unit, bool isParalysis, bool isBlkCounter);
void NotifyLured(BattleCtrlNx& ctrl, const Ref<BattleUnit>& unit);
void NotifyCounter(BattleCtrlNx& ctrl, const Ref<BattleUnit>& unit);

} // namespace BattleNotifyHooks
} // namespace VQX::Battle
