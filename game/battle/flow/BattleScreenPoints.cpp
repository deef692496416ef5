/*
 * Turns a point of the 3D stage into a local position for a UI element, measured in the rectangle
 * of that element's parent. The point goes from world to screen through the stage's camera, then
 * from screen to rectangle through the canvas's own camera. `retLocalPos` is written on success
 * alone, so after false it still holds the caller's value.
 */
#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/graphics/Camera.h"
#include "game/battle/flow/BattleCtrlNx.h"
#include "game/battle/flow/LivePresenter.h"
#include "game/core/run/Cameras.h"

namespace VQX::Battle {

bool BattleCtrlNx::ConvertWorldToUILocalPos(Vector3& retLocalPos, const Ref<Transform>& inTargetTransform,
                                            Vector3 inPos3D) const
{
    const Ref<Camera> stageCamera = Live().StageCamera();
    const Ref<Camera> camera = stageCamera ? stageCamera : GameManager::MainCamera();
    const Ref<Transform> parent = inTargetTransform ? inTargetTransform->Parent() : nullptr;
    const Ref<RectTransform> parentRect = parent.As<RectTransform>();
    const Ref<Canvas> canvas = inTargetTransform ? inTargetTransform->GetComponentInParent<Canvas>() : nullptr;
    if (!camera || !parentRect || !canvas)
        return false;
    const Vector3 screen = camera->WorldToScreenPoint(inPos3D);
    if (screen.z < 0)
        return false; // behind the camera
    // An overlay canvas is laid out directly in screen pixels, so its conversion takes no camera.
    const Camera* eventCamera =
        canvas->GetRenderMode() == RenderMode::ScreenSpaceOverlay ? nullptr : canvas->WorldCamera().Get();
    const std::optional<Vector2> local = parentRect->ScreenToLocal({screen.x, screen.y}, eventCamera);
    if (!local)
        return false;
    retLocalPos = {local->x, local->y, 0};
    return true;
}

} // namespace VQX::Battle
