/*
 * Registers the two loading screens as components under their names.
 */
#include "game/ui/overlays/SysLoading.h"

namespace VQX::Menu {

VQX_COMPONENT(SysLoading, "VQX.Menu.SysLoading");
VQX_COMPONENT(SysContacttLoading, "VQX.Menu.SysContacttLoading");

} // namespace VQX::Menu
