/*
 * Registers both camera markers as components under their full names.
 */
#include "game/core/scenes/NotClearCamera.h"

namespace VQX {

VQX_COMPONENT(NotClearCamera, "VQX.NotClearCamera");
VQX_COMPONENT(BattleCutsceneMarker, "VQX.BattleCutsceneMarker");

} // namespace VQX
