#pragma once

#include "engine/base/Event.h"
#include "game/Prelude.h"

#include <functional>

namespace VQX::Menu {

// One of the player's three stamina meters.
enum class StaminaMeter { Quest, PvE, Raid };

// Tells a dialog that shows a stamina meter of every change to it while the dialog waits: the meter fills as time
// passes, the program's time in the background included. `show` takes the meter's value and maximum; made with
// `Bind`, it does nothing once the dialog has gone. The dialog stops following when it is answered or destroyed.
Subscription FollowStamina(StaminaMeter meter, std::function<void(int now, int maximum)> show);
void StopFollowingStamina(Subscription& subscription);

} // namespace VQX::Menu
