#include "game/avatar/SceneHelpers.h"

#include "engine/graphics/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/avatar/SmoothRandom.h"

namespace VQX {

VQX_COMPONENT(EffectUtil::TransformConnector, "VQX.EffectUtil.TransformConnector");
VQX_COMPONENT(TracePosition, "VQX.TracePosition");
VQX_COMPONENT(BattleSimpleShadow, "VQX.BattleSimpleShadow");
VQX_COMPONENT(ShakeCam, "VQX.ShakeCam");
VQX_COMPONENT(ScaleFovCamera, "VQX.ScaleFovCamera");

namespace EffectUtil {

void TransformConnector::ListFields(Fields& fields)
{
    Component::ListFields(fields);
    FIELDS(fields, srcTrans, posOffset, rotOffset, scl);
}

void TransformConnector::Init(Ref<Transform> inSrcTrans, Vector3 inPosOfs, Vector3 inPosRot, float inScale)
{
    srcTrans = std::move(inSrcTrans);
    posOffset = inPosOfs;
    rotOffset = inPosRot;
    scl = Vector3(inScale);
}

void TransformConnector::OnLateUpdate()
{
    if (!srcTrans)
        return;
    Transform& own = *GetTransform();
    own.SetPosition(srcTrans->Position() + srcTrans->Rotation() * posOffset);
    own.SetRotation(srcTrans->Rotation());
    own.SetLocalEulerAngles(own.LocalEulerAngles() + rotOffset);
    own.SetLocalScale(scl);
}

} // namespace EffectUtil

void TracePosition::ListFields(Fields& fields)
{
    Component::ListFields(fields);
    FIELDS(fields, targetTrans);
}

void TracePosition::OnLateUpdate()
{
    if (!targetTrans)
        return;
    GetTransform()->SetPosition(targetTrans->Position());
    GetTransform()->SetLocalRotation(targetTrans->LocalRotation());
}

void BattleSimpleShadow::OnUpdate()
{
    if (!attachTransform)
        return;
    const Vector3 attached = attachTransform->Position();
    GetTransform()->SetPosition({attached.x, GetTransform()->Position().y, attached.z});
}

void ShakeCam::ListFields(Fields& fields)
{
    Component::ListFields(fields);
    FIELDS(fields, positionShakeSpeed, positionShakeRange, rotationShakeSpeed, rotationShakeRange, type);
}

void ShakeCam::OnStart()
{
    position = GetTransform()->LocalPosition();
    initialRotation = GetTransform()->LocalRotation();
}

void ShakeCam::OnUpdate()
{
    if (type == NoiseType::Position || type == NoiseType::Dual)
        GetTransform()->SetLocalPosition(position + SmoothRandom::GetVector3(positionShakeSpeed) * positionShakeRange);
    if (type == NoiseType::Rotation || type == NoiseType::Dual) {
        const Vector3 angles =
            ToEulerAngles(initialRotation) + SmoothRandom::GetVector3(rotationShakeSpeed) * rotationShakeRange;
        rotationQuat = FromEulerAngles(angles);
        GetTransform()->SetLocalRotation(rotationQuat);
    }
}

void ScaleFovCamera::OnCreate()
{
    _camera = GetGameObject()->GetComponentInChildren<Camera>(Inactive::Skip);
}

void ScaleFovCamera::ResetCamera(Ref<Camera> inCamera)
{
    _camera = std::move(inCamera);
    Apply();
}

void ScaleFovCamera::OnLateUpdate()
{
    Apply();
}

void ScaleFovCamera::Apply()
{
    if (!_camera || !_camera->GetGameObject()->IsActiveInHierarchy() || !_camera->IsEnabled())
        return;
    const float scale = GetTransform()->LocalScale().z;
    if (scale > 1)
        _camera->SetFieldOfView(scale);
}

} // namespace VQX
