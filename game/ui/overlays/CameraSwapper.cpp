/*
 * Waits in a task until the UI camera exists, then hands it the canvas on this object, once; an
 * object without a canvas is left alone.
 */
#include "game/ui/overlays/CameraSwapper.h"

#include "engine/canvas/Canvas.h"
#include "game/core/run/Cameras.h"

namespace VQX {

VQX_COMPONENT(CameraSwapper, "VQX.CameraSwapper");

void CameraSwapper::OnStart()
{
    Start(Swap());
}

Task CameraSwapper::Swap()
{
    const Ref<Canvas> canvas = GetComponent<Canvas>();
    if (!canvas)
        co_return;
    co_await WaitUntil([] { return static_cast<bool>(GameManager::UICamera()); });
    canvas->SetWorldCamera(GameManager::UICamera());
    canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
}

} // namespace VQX
