/*
 * Keeps one HubValues for the run and hands out a reference, so what one caller writes the next
 * one reads.
 */
#include "game/core/run/HubValues.h"

#include "engine/base/PerRun.h"

namespace VQX::GameManager {

HubValues& GetHubValues()
{
    static Engine::PerRun<HubValues> values;
    return *values;
}

} // namespace VQX::GameManager
