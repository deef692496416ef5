/*
 * Keeps one bit for each reason to stay awake and returns to the system's sleep setting when the
 * last is cleared.
 */
#include "game/core/run/NeverSleep.h"

#include "engine/base/PerRun.h"
#include "engine/device/Screen.h"
#include "game/Prelude.h"

namespace VQX::GameManager {
namespace {

PerRun<int> neverSleepFlag;

} // namespace

void SetNeverSleep(ENeverSleep kind, bool isOn)
{
    // With Download and Battle on, the flag is 2 | 4 = 6; ending the download leaves 4, so the
    // screen stays awake.
    const int bit = static_cast<int>(kind);
    *neverSleepFlag = isOn ? *neverSleepFlag | bit : *neverSleepFlag & ~bit;
    Screen::SetSleepTimeout(*neverSleepFlag != 0 ? Screen::NeverSleep : Screen::SystemSleepSetting);
}

} // namespace VQX::GameManager
