/*
 * Registers the KigaeModelInfo component with the engine under its full name.
 */
#include "game/menus/dressup/KigaeModelInfo.h"

namespace VQX::Menu {

VQX_COMPONENT(KigaeModelInfo, "VQX.Menu.KigaeModelInfo");

} // namespace VQX::Menu
