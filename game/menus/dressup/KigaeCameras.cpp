/*
 * Places the stage cameras in late update from a tilt, a field of view and a look position kept as
 * fractions of the allowed range. Setters and gestures store those values and PlaceCamera turns
 * them into a transform, so a change shows at the next placement, while turning the character acts
 * on its transform at once. Both stage controllers skip placement while a press on an object is
 * pending, which holds the view still until the press ends.
 */
#include "game/menus/dressup/KigaeCameras.h"

#include "engine/base/Fields.h"
#include "engine/canvas/events/EventSystem.h"
#include "engine/device/Input.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/ui/toolkit/gestures/MultiTap.h"
#include "game/ui/toolkit/layout/Resolution.h"

#include <cmath>

namespace VQX::Menu {
namespace {

constexpr std::string_view CameraPath = "Camera";
constexpr std::string_view TargetPath = "ObjRoot";
constexpr float NearClip = 0.1f;
// Of the look offset, the part that goes sideways.
constexpr float SidewaysShare = 0.6f;
// A field-of-view step is ten times a pinch step.
constexpr float ZoomPerPinch = 10;
constexpr float NarrowRatio = 4.0f / 3.0f;
constexpr float WideRatio = 16.0f / 9.0f;
// How far a 4:3 screen stands the camera back.
constexpr float NarrowPullBack = 1.2f;

constexpr Vector3 WorldUp{0, 1, 0};
// The upright layout's height over its width.
constexpr float UprightShape = 1280.0f / 720.0f;

// The upright layout's field of view spans its width, as the landscape layout's spans its height: the camera's,
// which spans the column's height, is that much wider.
float UprightFieldOfView(float degrees)
{
    // Scales the tangent of the half angle, not the angle: 30 degrees becomes 2 * atan(0.268 *
    // 1.778), about 50.9 degrees.
    return glm::degrees(2 * std::atan(std::tan(glm::radians(degrees) / 2) * UprightShape));
}

Vector3 PointerPosition()
{
    const Vector2 position = Input::PointerPosition();
    return {position.x, position.y, 0};
}

// 4:3 gives 1.2 and 16:9 gives 0; 16:10 lies 0.6 of the way between them and gives 0.48.
float PullBackForScreen(float ratio)
{
    return Lerp(NarrowPullBack, 0.0f, (ratio - NarrowRatio) / (WideRatio - NarrowRatio));
}

} // namespace

VQX_COMPONENT(KigaeCameraCtrl, "VQX.Menu.KigaeCameraCtrl");
VQX_COMPONENT(KigaePoseCameraCtrl, "VQX.Menu.KigaePoseCameraCtrl");

KigaeCameraOrbit::KigaeCameraOrbit(float initialFieldView)
    : fieldView(initialFieldView), initFieldView(initialFieldView), fieldViewMax(initialFieldView + 2)
{}

void KigaeCameraOrbit::OnCreate()
{
    if (const Ref<GameObject> camera = GetGameObject()->Find(CameraPath))
        cam = camera->GetComponent<Camera>();
    if (const Ref<GameObject> target = GetGameObject()->Find(TargetPath))
        targetObj = target->GetTransform();
}

void KigaeCameraOrbit::OnStart()
{
    // Empty arguments keep the camera and target found at creation, but still set the near clip
    // plane and reset the target's rotation.
    SetTarget({}, {});
    offsetScreenRatioScale = PullBackForScreen(GameManager::SetupScreenRatio());
}

void KigaeCameraOrbit::IsScreenChange(bool upright)
{
    isScreenChange = upright;
    fieldViewScale = 1;
}

void KigaeCameraOrbit::SetTarget(Ref<Camera> camera, Ref<Transform> target)
{
    if (camera)
        cam = std::move(camera);
    if (target)
        targetObj = std::move(target);
    if (cam)
        cam->SetClipPlanes(NearClip, cam->FarClip());
    if (targetObj)
        targetObj->SetRotation(NoRotation);
}

void KigaeCameraOrbit::SetCameraZoom(float z)
{
    fieldView = std::clamp(z, fieldViewMin, fieldViewMax);
}

// Inverts CalCameraPos and stores fractions, so a later zoom or layout change shifts the offset;
// set those first. In landscape at a field of view of 30 the height band is about 0.093 to 1.413,
// so y = 0.82 is stored as about 0.55. Unlike CameraMove, this does not clamp.
void KigaeCameraOrbit::SetCameraMove(Vector3 position)
{
    const LookRange range = CurrentRange();
    camPosPar.x = position.x / range.xRange;
    camPosPar.y = (position.y - range.yLow) / (range.yHigh - range.yLow);
    CalCameraPos();
}

void KigaeCameraOrbit::SetCameraRot(float r)
{
    rot = std::clamp(r, rotMin, rotMax);
}

void KigaeCameraOrbit::SetTargetRot(float r)
{
    if (targetObj)
        targetObj->SetRotation(AngleAxis(r, WorldUp));
}

void KigaeCameraOrbit::CameraMove(Vector3 movement)
{
    camPosPar.x = std::clamp(camPosPar.x + movement.x * moveScale, -1.0f, 1.0f);
    camPosPar.y = std::clamp(camPosPar.y - movement.y * moveScale, 0.0f, 1.0f);
    CalCameraPos();
}

void KigaeCameraOrbit::CameraRot(float add)
{
    rot = std::clamp(rot - rotScale * add, rotMin, rotMax);
}

void KigaeCameraOrbit::CameraZoom(float add)
{
    fieldView = std::clamp(fieldView + ZoomPerPinch * add, fieldViewMin, fieldViewMax);
}

void KigaeCameraOrbit::TargetRot(float add)
{
    if (targetObj)
        targetObj->Rotate({0, -(rotScale * add), 0});
}

// Blends from the Min limits at 2 degrees to the Max limits at the widest view. At 30 of 32
// degrees t is 0.933, and the landscape half-width is about 2.81.
KigaeCameraOrbit::LookRange KigaeCameraOrbit::CurrentRange() const
{
    const float t = (fieldView - fieldViewMin) / (fieldViewMax - fieldViewMin);
    const float xMin = isScreenChange ? camXMinV : camXMinH;
    const float xMax = isScreenChange ? camXMaxV : camXMaxH;
    const Vector2 yMin = isScreenChange ? camYMinV : camYMinH;
    const Vector2 yMax = isScreenChange ? camYMaxV : camYMaxH;
    return {.xRange = Lerp(xMin, xMax, t), .yLow = Lerp(yMin.x, yMin.y, t), .yHigh = Lerp(yMax.x, yMax.y, t)};
}

void KigaeCameraOrbit::CalCameraPos()
{
    const LookRange range = CurrentRange();
    pos_xy.x = range.xRange * camPosPar.x;
    pos_xy.y = Lerp(range.yLow, range.yHigh, camPosPar.y);
}

void KigaeCameraOrbit::CalCamera()
{
    CalCameraPos();
    const Vector3 centre = GetTransform()->Position();
    const Vector3 look{SidewaysShare * pos_xy.x, pos_xy.y, pos_xy.z};
    const float tilt = glm::radians(rot);
    // The camera circles at a distance of 3.8: a tilt of 6 degrees puts it about 0.40 up and 3.78
    // out along z.
    const Vector3 orbit{0, init_zoom * std::sin(tilt), init_zoom * std::cos(tilt)};

    const Ref<Transform> camera = cam->GetTransform();
    // The look offset goes into both the camera's position and the point it faces, so it slides
    // the view without changing the tilt.
    camera->SetPosition(centre + orbit + look);
    camera->LookAt(centre + look, WorldUp);
    // The pull-back needs the forward direction that LookAt has just set.
    camera->SetPosition(camera->Position() - camera->Forward() * offsetScreenRatioScale);
    const float wanted = fieldView * fieldViewScale;
    cam->SetFieldOfView(isScreenChange ? UprightFieldOfView(wanted) : wanted);
}

void KigaeCameraOrbit::PlaceCamera()
{
    // CalCamera takes this controller's own position as the orbit's centre, so the move comes
    // first.
    GetTransform()->SetPosition(targetObj->Position());
    CalCamera();
}

Ref<GameObject> KigaeCameraOrbit::ObjectUnderPointer() const
{
    const std::optional<Physics::RaycastHit> hit = Physics::Raycast(cam->ScreenPointToRay(Input::PointerPosition()));
    return hit ? hit->object : Ref<GameObject>{};
}

void KigaeCameraCtrl::ListFields(Fields& fields)
{
    KigaeCameraOrbit::ListFields(fields);
    FIELDS(fields, isInputSimple);
}

bool KigaeCameraCtrl::IsUIHit(Vector3 position)
{
    return !EventSystem::RaycastAll({position.x, position.y}).empty();
}

void KigaeCameraCtrl::OnStart()
{
    if (!multiTap)
        multiTap = GetComponent<MultiTap>();
    KigaeCameraOrbit::OnStart();
}

// Runs after the recogniser has read this frame's touches.
void KigaeCameraCtrl::OnLateUpdate()
{
    if (!targetObj || !cam || !multiTap)
        return;
    GuardUI();
    // A pending press stops both placement and gestures for the frame. Gestures are read after the
    // placement, so a tilt, slide or zoom shows from the next placement on.
    if (UpdateModelClick())
        return;
    PlaceCamera();
    if (multiTap->IsGetInput())
        ReadGestures();
}

// A finger that comes down on a button turns nothing while it swipes.
void KigaeCameraCtrl::GuardUI()
{
    if (multiTap->IsTapDown() && IsUIHit(PointerPosition()))
        multiTap->Cancel();
}

// An empty dragGO means no press, and a press that hits no object leaves it empty, so gestures go
// on at once. A move of (2, 2) is about 2.8 and still a tap; (3, 1) is about 3.2 and ends the
// press, after which gestures are read again.
bool KigaeCameraCtrl::UpdateModelClick()
{
    if (!dragGO) {
        if (Input::PointerDown()) {
            dragGO = ObjectUnderPointer();
            mousePos = PointerPosition();
        }
        return bool(dragGO);
    }
    if (Input::PointerUp()) {
        if (ObjectUnderPointer() == dragGO && onModel)
            onModel();
        EndPress();
    } else if (glm::distance(PointerPosition(), mousePos) > TapSlop) {
        EndPress();
    }
    return bool(dragGO);
}

void KigaeCameraCtrl::EndPress()
{
    dragGO = {};
    mousePos = Vector3{0};
}

// The upright layout stands upright on the screen, so its gestures run along the same axes as the landscape one's.
void KigaeCameraCtrl::ReadGestures()
{
    if (isInputSimple) {
        TargetRot(multiTap->GetSwipe().x);
        return;
    }
    if (const Vector3 both = multiTap->GetSwipe2(); both != Vector3{0}) {
        CameraMove(both);
    } else {
        const Vector3 d = multiTap->GetSwipe();
        TargetRot(d.x);
        CameraRot(d.y);
    }
    CameraZoom(multiTap->GetPinch());
}

void KigaePoseCameraCtrl::OnLateUpdate()
{
    if (!targetObj || !cam)
        return;
    if (UpdatePress())
        return;
    PlaceCamera();
}

// Time counts from the frame after the press. A release on the same object before 1 second calls
// pushObjCallBack; holding on it that long calls holdObjCallBack once, as EndPress then clears the
// object. Release is tested first, so letting go on the frame that reaches 1 second calls neither.
bool KigaePoseCameraCtrl::UpdatePress()
{
    if (!dragGO) {
        if (Input::PointerDown()) {
            dragGO = ObjectUnderPointer();
            mousePos = PointerPosition();
        }
        return bool(dragGO);
    }
    dragTime += Time::Delta();
    if (Input::PointerUp()) {
        if (dragTime < HoldTime && pushObjCallBack && ObjectUnderPointer() == dragGO)
            pushObjCallBack(dragGO);
        EndPress();
    } else if (glm::distance(PointerPosition(), mousePos) > KigaeCameraCtrl::TapSlop) {
        EndPress();
    } else if (dragTime >= HoldTime && holdObjCallBack && ObjectUnderPointer() == dragGO) {
        holdObjCallBack(dragGO);
        EndPress();
    }
    return bool(dragGO);
}

void KigaePoseCameraCtrl::EndPress()
{
    dragGO = {};
    mousePos = Vector3{0};
    dragTime = 0;
}

} // namespace VQX::Menu
