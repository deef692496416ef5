#pragma once

#include "engine/base/Event.h"
#include "game/Prelude.h"

#include <functional>
#include <optional>

namespace VQX::Menu {

// One of the player's three stamina meters.
enum class StaminaMeter { Quest, PvE, Raid };

// The meter that a dialog's target names, where each dialog names its targets in an enumeration of its own with the
// three meters among them; none for a target that is no meter (an item, nothing).
template <class Target>
std::optional<StaminaMeter> MeterOf(Target target)
{
    if (target == Target::QuestStamina)
        return StaminaMeter::Quest;
    if (target == Target::PvEStamina)
        return StaminaMeter::PvE;
    if (target == Target::RaidStamina)
        return StaminaMeter::Raid;
    return std::nullopt;
}

// Tells a dialog that shows a stamina meter of every change to it while the dialog waits: the meter fills as time
// passes, the program's time in the background included. `show` takes the meter's value and maximum; made with
// `Bind`, it does nothing once the dialog has gone. The dialog stops following when it is answered or destroyed.
Subscription FollowStamina(StaminaMeter meter, std::function<void(int now, int maximum)> show);
void StopFollowingStamina(Subscription& subscription);

} // namespace VQX::Menu
