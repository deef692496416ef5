/*
 * Both functions share one helper, which switches the canvas to camera space, assigns the camera
 * and sets the order; they differ only in the camera they pass. The canvas must not be null.
 */
#include "game/ui/toolkit/CanvasOrder.h"

#include "engine/canvas/Canvas.h"
#include "game/core/run/Cameras.h"

namespace VQX {
namespace {

void PutOnCamera(Canvas& canvas, Ref<Camera> camera, int order)
{
    canvas.SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas.SetWorldCamera(camera);
    canvas.SetSortingOrder(order);
}

} // namespace

void SetCanvasOrder(Ref<Canvas> canvas, int order)
{
    PutOnCamera(*canvas, GameManager::UICamera(), order);
}

void SetCanvasOrderEx(Ref<Canvas> canvas, int order)
{
    PutOnCamera(*canvas, GameManager::UIEffectCamera(), order);
}

} // namespace VQX
