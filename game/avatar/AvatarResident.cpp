/*
 * Keeps one hook table, built on first call, so load-time installers find it ready.
 */
#include "game/avatar/AvatarResident.h"

namespace VQX {

AvatarResidentHooks& InstalledAvatarResident()
{
    static AvatarResidentHooks hooks;
    return hooks;
}

} // namespace VQX
