#pragma once

#include "engine/scene/Ref.h"
#include "game/Prelude.h"

namespace Engine {
class Canvas;
}

namespace VQX {

// Puts a canvas on the hub's interface camera, at that place in the drawing order.
void SetCanvasOrder(Ref<Canvas> canvas, int order);
// The same on the camera of the interface's effects.
void SetCanvasOrderEx(Ref<Canvas> canvas, int order);

} // namespace VQX
