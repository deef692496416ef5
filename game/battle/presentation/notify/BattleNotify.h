#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/Task.h"
#include "game/Prelude.h"
#include "game/battle/flow/BattleNotifyHooks.h"
#include "game/core/define/EffectType.h"

#include <memory>
#include <optional>
#include <vector>

namespace VQX::Battle {

class BattleObject;
class BattlePerformance;
class BattleUnit;
struct BtlEventArgs;
struct BtlEventArgs_Units;

// The presentation of the events an action, a turn end or a passive step produced: pop-ups over the units, hit
// effects and sounds, reactions and deaths, gauges and token icons, revivals by blessing, the support hand and
// points, in a fixed order of phases.
namespace BattleNotify {

using Events = BattleNotifyHooks::Events;

// With a performance, shows it and its chain members; without one, the given events.
Task NotifyCore_Coroutine(NotifyContext context, std::shared_ptr<BattlePerformance> inPerf,
                          std::optional<Events> inWorkEventList, bool isWithoutDmaReact);

// The notices of an action before its sequence plays.
Task NotifyActiveTarget_Coroutine(NotifyContext context, std::shared_ptr<BattlePerformance> perf);
void NotifyDontAct_Coroutine(const NotifyContext& context, const std::vector<Ref<BattleUnit>>& units,
                             bool isEnableParalysis, bool isEnableBlkOhg, bool isEnableBlkChn);
void NotifyLured_Coroutine(const NotifyContext& context, const Ref<BattleUnit>& inLuredUnit);
void NotifyCounter_Coroutine(const NotifyContext& context, const Ref<BattleUnit>& inCounterUnit);
void NotifyDontCounter_Coroutine(const NotifyContext& context, const Ref<BattleUnit>& inCounterUnit,
                                 bool isEnableParalysis, bool isEnableBlkCounter);

// What the battle's course asks of the notifications (`BattleNotifyHooks::Install`).
BattleNotifyHooks::Hooks CourseHooks();

} // namespace BattleNotify

} // namespace VQX::Battle
