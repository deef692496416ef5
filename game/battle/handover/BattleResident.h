#pragma once

#include "game/avatar/AvatarResident.h"

namespace VQX::Battle {

// Where the avatar builder finds the characters' parameters and models: the battle's resident resources, which it
// keeps from the login on (`InstalledAvatarResident`).
AvatarResidentHooks AvatarResidentOfBattle();

} // namespace VQX::Battle
