/*
 * Registers the marker component, which has no behaviour of its own.
 */
#include "game/ui/scenes/NotClearCamera.h"

namespace VQX {

VQX_COMPONENT(NotClearCamera, "VQX.NotClearCamera");

} // namespace VQX
