/*
 * Holds one flag per run, which callers read and set by reference.
 */
#include "game/core/save/SpendingState.h"

#include "engine/base/PerRun.h"

namespace VQX::Flow {

bool& IsSpendingZelvoMoney()
{
    static PerRun<bool> isRun;
    return *isRun;
}

} // namespace VQX::Flow
