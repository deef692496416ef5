/*
 * Sets a screen to draw through the UI camera, as found at the call, at the given sort order.
 */
#include "game/ui/overlays/OverlayScene.h"

#include "engine/canvas/Canvas.h"
#include "game/core/run/Cameras.h"

namespace VQX::GameManager {

void PlaceOverlay(Menu::MenuScene& screen, int sortOrder)
{
    screen.SetRenderMode(RenderMode::ScreenSpaceCamera);
    screen.SetTargetCamera(UICamera());
    screen.SetSortOrder(sortOrder);
}

} // namespace VQX::GameManager
