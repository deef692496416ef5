/*
 * Turns points of the 3D battle into positions the HUD can use. The unit and transform functions
 * first work out a world point and pass it to WorldPointOnCanvas, which leaves the conversion to
 * the battle controller, while WorldPointToUIWorld goes through the two cameras itself. Nothing is
 * kept between calls: the battle and its cameras are looked up each time, so a result holds for
 * the camera as it stands at that moment.
 */
#include "game/battle/hud/HudProjection.h"

#include "engine/graphics/Camera.h"
#include "engine/scene/Transform.h"
#include "game/battle/flow/BattleCtrlNx.h"
#include "game/battle/presentation/params/BattleSeqParam.h"
#include "game/battle/stage/BattleCameraCtrl.h"
#include "game/battle/units/BattleUnit.h"
#include "game/core/run/Cameras.h"

namespace VQX::Battle::HudProjection {

namespace {

// The camera that draws the stage.
Ref<Camera> BattleCamera()
{
    const Ref<BattleCtrlNx> battle = BattleCtrlNx::Instance();
    const auto& rigs = battle ? battle->CameraCtrl() : nullptr;
    return rigs && rigs->CameraMain() ? rigs->CameraMain() : GameManager::MainCamera();
}

// The offset stays zero when the unit has no sequence parameters, so its plain position is
// projected.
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
    const Ref<BattleCtrlNx> battle = BattleCtrlNx::Instance();
    return battle && battle->ConvertWorldToUILocalPos(outLocal, onCanvas.GetTransform(), world);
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
    // This takes the local rotation where TransformPointOnCanvas takes the world one.
    const Vector3 world = transform->Position() + transform->LocalRotation() * OffsetOf(unit, point);
    return WorldPointOnCanvas(outLocal, world, onCanvas);
}

bool TransformPointOnCanvas(Vector3& outLocal, const Transform* target, Vector3 offset, const GameObject& onCanvas)
{
    // With no target the offset is dropped too and the world origin is projected.
    const Vector3 world = target ? target->Position() + target->Rotation() * offset : Vector3{};
    return WorldPointOnCanvas(outLocal, world, onCanvas);
}

} // namespace VQX::Battle::HudProjection
