/*
 * Keeps one shared flag that callers read and set through the reference.
 */
#include "game/title/flows/SpendingState.h"

#include "engine/base/PerRun.h"

namespace VQX::Flow {

bool& IsSpendingZelvoMoney()
{
    static PerRun<bool> isRun;
    return *isRun;
}

} // namespace VQX::Flow
