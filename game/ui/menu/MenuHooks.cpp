/*
 * Gives all callers the same hooks object, built on first use.
 */
#include "game/ui/menu/MenuHooks.h"

namespace VQX::Menu {

MenuHooks& InstalledMenuHooks()
{
    static MenuHooks hooks;
    return hooks;
}

} // namespace VQX::Menu
