#include "game/battle/hud/HudProjection.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/Transform.h"
#include "game/battle/presentation/params/BattleSeqParam.h"
#include "game/battle/units/BattleUnit.h"
#include "game/core/run/Cameras.h"

namespace VQX::Battle::HudProjection {

namespace {

// The battle draws its stage with the main camera.
Ref<Camera> BattleCamera()
{
    return GameManager::MainCamera();
}

Vector3 OffsetOf(BattleUnit& unit, EUnitPoint point)
{
    Vector3 offset{};
    if (const BattleSeqParam::UnitParam* param = unit.SeqUnitParam()) {
        if (point == EUnitPoint::Info)
            param->GetInfoTr(offset);
        else
            param->GetSelTr(offset);
    }
    return offset;
}

} // namespace

bool WorldPointOnCanvas(Vector3& outLocal, Vector3 world, const GameObject& onCanvas)
{
    const Ref<Camera> camera = BattleCamera();
    const Ref<GameObject> parent = onCanvas.Parent();
    const Ref<RectTransform> parentRect = parent ? parent->GetTransform().As<RectTransform>() : nullptr;
    const Ref<Canvas> canvas = onCanvas.GetComponentInParent<Canvas>();
    if (!camera || !parentRect || !canvas)
        return false;
    const Vector3 screen = camera->WorldToScreenPoint(world);
    if (screen.z < 0)
        return false; // behind the camera
    const Camera* eventCamera =
        canvas->GetRenderMode() == RenderMode::ScreenSpaceOverlay ? nullptr : canvas->WorldCamera().Get();
    const std::optional<Vector2> local = parentRect->ScreenToLocal({screen.x, screen.y}, eventCamera);
    if (!local)
        return false;
    outLocal = {local->x, local->y, 0};
    return true;
}

bool WorldPointToUIWorld(Vector3& outWorld, Vector3 world)
{
    const Ref<Camera> camera = BattleCamera();
    const Ref<Camera> uiCamera = GameManager::UICamera();
    if (!camera || !uiCamera)
        return false;
    outWorld = uiCamera->ScreenToWorldPoint(camera->WorldToScreenPoint(world));
    return true;
}

bool UnitPointOnCanvas(Vector3& outLocal, BattleUnit& unit, EUnitPoint point, const GameObject& onCanvas)
{
    const Ref<Transform> transform = unit.GetTransform();
    const Vector3 world = transform->Position() + transform->LocalRotation() * OffsetOf(unit, point);
    return WorldPointOnCanvas(outLocal, world, onCanvas);
}

bool TransformPointOnCanvas(Vector3& outLocal, const Transform* target, Vector3 offset, const GameObject& onCanvas)
{
    const Vector3 world = target ? target->Position() + target->Rotation() * offset : Vector3{};
    return WorldPointOnCanvas(outLocal, world, onCanvas);
}

} // namespace VQX::Battle::HudProjection
