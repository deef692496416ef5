/*
 * Keeps one shared set of debug switches, created on first use.
 */
#include "game/core/HubConstants.h"

#include "engine/base/PerRun.h"

namespace VQX::GameManager {

DebugSwitches& GetDebugSwitches()
{
    static Engine::PerRun<DebugSwitches> switches;
    return *switches;
}

} // namespace VQX::GameManager
