/*
 * Lets a developer steer a scene's cameras by touch and through a panel. Creation collects the
 * cameras, raises the panel's controls and subscribes their handlers; after that, each update
 * refreshes the camera list, folds the engine's touches into touchList and turns them into one
 * gesture. Whether targetGO is set decides between free and orbit steering. Free steering changes
 * the camera's transform directly, while orbit steering changes an angle pair, a distance and an
 * offset, from which UpdateSpin derives the whole pose. The event system's drag threshold and the
 * time scale are global state, borrowed here and given back on destruction.
 */
#include "game/debug/testscenes/ViewerCameraCtrl.h"

#include "engine/animation/Animator.h"
#include "engine/base/Fields.h"
#include "engine/base/Log.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/events/EventSystem.h"
#include "engine/canvas/widgets/Slider.h"
#include "engine/canvas/widgets/Toggle.h"
#include "engine/device/Input.h"
#include "engine/device/Screen.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/text/TextController.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace VQX::Dbg {
namespace {

// Degrees per pixel for turning and scene units per pixel for moving. The orbit turn is ten times
// the free one, and `speed` scales only the free mode.
constexpr float FreeTurnPerPixel = 0.1f;
constexpr float MovePerPixel = 0.01f;
constexpr float PinchPerPixel = 0.01f;
constexpr float OrbitTurnPerPixel = 1;
constexpr float DegreesToRadians = 0.017453292f;
constexpr Vector3 WorldForward{0, 0, 1};
constexpr Vector3 WorldUp{0, 1, 0};

// Fills $1, $2 and so on with the values in order, each with two decimals: "x:$1 y:$2" with 1 and
// 2.5 becomes "x:1.00 y:2.50". Only the first occurrence of a placeholder is replaced; a value
// whose placeholder is absent is skipped, but still uses up its number.
std::string Replaced(std::string text, std::initializer_list<float> values)
{
    int number = 1;
    for (const float value : values) {
        const std::string key = fmt::format("${}", number++);
        if (const auto at = text.find(key); at != std::string::npos)
            text.replace(at, key.size(), fmt::format("{:.2f}", value));
    }
    return text;
}

// The active components of a class in the scene of an object, in the engine's order.
template <class T>
std::vector<Ref<T>> InSceneOf(const GameObject& object)
{
    std::vector<Ref<T>> found;
    const Ref<Scene> scene = object.GetScene();
    if (!scene)
        return found;
    for (const Ref<GameObject>& root : scene->Roots()) {
        if (root->IsActiveSelf())
            std::ranges::copy(root->GetComponentsInChildren<T>(), std::back_inserter(found));
    }
    return found;
}

// The walk starts at the object itself, so an object also counts as below itself.
bool IsBelow(const Ref<GameObject>& object, const GameObject& ancestor)
{
    for (Ref<Transform> at = object->GetTransform(); at; at = at->Parent()) {
        if (at->GetGameObject().Get() == &ancestor)
            return true;
    }
    return false;
}

// A wrong path gives an empty Ref instead of a failure, so a panel may lack controls; whoever uses
// the result has to test it.
template <class T>
Ref<T> ControlAt(const Ref<GameObject>& panel, std::string_view path)
{
    const Ref<GameObject> object = panel->Find(path);
    return object ? object->GetComponent<T>() : Ref<T>{};
}

} // namespace

VQX_COMPONENT(ViewerCameraCtrl, "VQX.Dbg.ViewerCameraCtrl");

void ViewerCameraCtrl::ListFields(Fields& fields)
{
    Component::ListFields(fields);
    FIELDS(fields, isEnable, isShow, speed);
}

// Wake

void ViewerCameraCtrl::OnCreate()
{
    // The cameras come first: SetCamera indexes the collected list, and InitGUI writes the shown
    // camera's position into the panel.
    CollectCamera();
    SetCamera(0);
    evSys = EventSystem::Current();
    if (evSys) {
        oldEvSysDragThreshold = evSys->DragThreshold();
        evSys->SetDragThreshold(ViewerDragThreshold);
    }
    InitGUI();
}

// The time scale goes back too, so that leaving the scene with time stopped does not leave the game frozen.
void ViewerCameraCtrl::OnDestroy()
{
    if (evSys)
        evSys->SetDragThreshold(oldEvSysDragThreshold);
    // Without a flip of the switch, oldTimeScale holds just its initial 1, which must not replace
    // the scale in force.
    if (hasStoppedTime)
        Time::SetScale(oldTimeScale);
}

// Remembers each camera's pose at this moment as the one that OnBtnReset returns to. A camera
// already listed is left alone, so its base pose is not overwritten. It has to run before
// SetCamera deactivates the other cameras, since inactive ones are not looked for.
void ViewerCameraCtrl::CollectCamera()
{
    for (const Ref<Camera>& camera : InSceneOf<Camera>(*GetGameObject())) {
        const bool known =
            std::ranges::any_of(cameraInfos, [&camera](const CameraInfo& info) { return info.cam == camera; });
        if (!known) {
            const Ref<Transform> node = camera->GetTransform();
            cameraInfos.push_back({camera, node->Position(), node->Rotation()});
        }
    }
    UpdateCameraInfos();
}

// With no camera left it steers nothing.
void ViewerCameraCtrl::SetCamera(int index)
{
    // An index out of range, which includes 0 on an empty list, clears the camera and its
    // transform together, so that later checks of either one agree.
    if (index < 0 || index >= static_cast<int>(cameraInfos.size())) {
        currentCameraIndex = -1;
        cam = {};
        camTrans = {};
        return;
    }
    currentCameraIndex = index;
    cam = cameraInfos[static_cast<std::size_t>(index)].cam;
    camTrans = cam->GetTransform();
    // Exactly the chosen entry's object is switched on. Each listed camera is dereferenced here,
    // so destroyed ones have to be dropped beforehand.
    for (std::size_t i = 0; i < cameraInfos.size(); ++i)
        cameraInfos[i].cam->GetGameObject()->SetActive(static_cast<int>(i) == index);
}

void ViewerCameraCtrl::DropDestroyed()
{
    std::erase_if(cameraInfos, [](const CameraInfo& info) { return !info.cam; });
}

// Finds the shown camera again by identity, because removals shift the indices: if camera 2 is
// shown and camera 0 is destroyed, the same camera continues as index 1. If the shown one is gone,
// the first one left takes over.
void ViewerCameraCtrl::UpdateCameraInfos()
{
    DropDestroyed();
    const auto shown = std::ranges::find_if(cameraInfos, [this](const CameraInfo& info) { return info.cam == cam; });
    SetCamera(shown == cameraInfos.end() ? 0 : static_cast<int>(shown - cameraInfos.begin()));
}

void ViewerCameraCtrl::InitGUI()
{
    const Ref<GameObject> panel = GetGameObject()->Find("Canvas/Panel");
    // Without a panel the touch steering still works; the controls just stay empty.
    if (!panel)
        return;
    // The panel is laid out for a height of 790, so a screen 1580 high doubles it.
    const float scale = static_cast<float>(Screen::Height()) / ReferenceHeight;
    Log::Info("screen:{} / {} scale:{}", Screen::Height(), ReferenceHeight, scale);
    panel->GetTransform()->SetLocalScale({scale, scale, 1});
    baseTrans = panel->GetComponent<RectTransform>();
    btnShow = ControlAt<ButtonController>(panel, "Title/BtnShow");
    btnSeach = ControlAt<ButtonController>(panel, "Target/BtnSeach");
    textPos = ControlAt<TextController>(panel, "Transform/TextPos");
    textRot = ControlAt<TextController>(panel, "Transform/TextRot");
    textTarget = ControlAt<TextController>(panel, "Target/TextTarget");
    textSpeed = ControlAt<TextController>(panel, "Speed/TextSpeed");
    tglEnable = ControlAt<Toggle>(panel, "Title/ToggleEnable");
    tglTimeStop = ControlAt<Toggle>(panel, "Time/ToggleTimeStop");
    tglPitch = ControlAt<Toggle>(panel, "Reverse/TogglePitch");
    tglYaw = ControlAt<Toggle>(panel, "Reverse/ToggleYaw");
    tglMoveX = ControlAt<Toggle>(panel, "Reverse/ToggleMoveX");
    tglMoveY = ControlAt<Toggle>(panel, "Reverse/ToggleMoveY");
    sldSpeed = ControlAt<Slider>(panel, "Speed/SliderSpeed");
    // The starting values are put into the controls before BindControls, so that setting them does
    // not reach the handlers.
    if (tglEnable)
        tglEnable->SetOn(isEnable);
    if (sldSpeed) {
        sldSpeed->SetRange(SpeedMin, SpeedMax);
        sldSpeed->SetValueWithoutNotify(1);
    }
    // The panel's switches decide the starting directions; a missing switch means not reversed.
    pitchReverse = tglPitch && tglPitch->IsOn();
    yawReverse = tglYaw && tglYaw->IsOn();
    moveXReverse = tglMoveX && tglMoveX->IsOn();
    moveYReverse = tglMoveY && tglMoveY->IsOn();
    BindControls(panel);
    UpdateTextTrans();
    UpdateTextTarget();
    UpdateTextSpeed();
    SetShow(isShow);
}

// The panel's controls call their handlers; the buttons that it does not read are found by their paths too.
void ViewerCameraCtrl::BindControls(const Ref<GameObject>& panel)
{
    // The callback accepts whatever arguments the button passes and drops them, since the handlers
    // take none.
    const auto press = [this, &panel](std::string_view path, void (ViewerCameraCtrl::*handler)()) {
        if (const auto button = ControlAt<ButtonController>(panel, path))
            button->SetPushCallback([call = Bind(this, handler)](auto&&...) { call(); });
    };
    press("Title/BtnShow", &ViewerCameraCtrl::OnBtnShow);
    press("Target/BtnSeach", &ViewerCameraCtrl::OnBtnSeach);
    press("Transform/BtnReset", &ViewerCameraCtrl::OnBtnReset);
    press("Speed/BtnSpeedReset", &ViewerCameraCtrl::OnBtnSpeedReset);
    press("Camera/BtnDec", &ViewerCameraCtrl::OnBtnDecCamera);
    press("Camera/BtnInc", &ViewerCameraCtrl::OnBtnIncCamera);
    const auto flip = [this](const Ref<Toggle>& toggle, void (ViewerCameraCtrl::*handler)(bool)) {
        if (toggle)
            toggle->valueChanged.Subscribe(Bind(this, handler));
    };
    flip(tglEnable, &ViewerCameraCtrl::OnTglEnable);
    flip(tglTimeStop, &ViewerCameraCtrl::OnTglTimeStop);
    flip(tglPitch, &ViewerCameraCtrl::OnTglPitch);
    flip(tglYaw, &ViewerCameraCtrl::OnTglYaw);
    flip(tglMoveX, &ViewerCameraCtrl::OnTglMoveX);
    flip(tglMoveY, &ViewerCameraCtrl::OnTglMoveY);
    if (sldSpeed)
        sldSpeed->valueChanged.Subscribe(Bind(this, [](ViewerCameraCtrl& viewer, float) { viewer.OnSliderSpeed(); }));
}

// Handlers

void ViewerCameraCtrl::SetShow(bool flg)
{
    isShow = flg;
    if (baseTrans)
        baseTrans->SetSizeDelta({baseTrans->SizeDelta().x, flg ? panelHeight : hideHeight});
    if (btnShow)
        btnShow->SetText(flg ? "No Show" : "Show");
}

// It reads the switch, not the argument.
void ViewerCameraCtrl::OnTglTimeStop(bool /*flg*/)
{
    // The scale is saved at the first flip only; a later flip would save the 0 or 1 set here. With
    // a scale of 0.5 beforehand, switching on gives 0, switching off gives 1, and OnDestroy brings
    // back 0.5.
    if (!hasStoppedTime) {
        oldTimeScale = Time::Scale();
        hasStoppedTime = true;
    }
    Time::SetScale(tglTimeStop && tglTimeStop->IsOn() ? 0.0f : 1.0f);
}

// As with the other direction switches, the state is read from the control and not from the
// argument; without the control it is false.
void ViewerCameraCtrl::OnTglPitch(bool)
{
    pitchReverse = tglPitch && tglPitch->IsOn();
}

void ViewerCameraCtrl::OnTglYaw(bool)
{
    yawReverse = tglYaw && tglYaw->IsOn();
}

void ViewerCameraCtrl::OnTglMoveX(bool)
{
    moveXReverse = tglMoveX && tglMoveX->IsOn();
}

void ViewerCameraCtrl::OnTglMoveY(bool)
{
    moveYReverse = tglMoveY && tglMoveY->IsOn();
}

void ViewerCameraCtrl::OnSliderSpeed()
{
    if (sldSpeed)
        speed = sldSpeed->Value();
    UpdateTextSpeed();
}

// Moves the slider and leaves `speed` to OnSliderSpeed, which is subscribed to the slider's
// changes, so that the control, the value and the text stay together.
void ViewerCameraCtrl::OnBtnSpeedReset()
{
    if (sldSpeed)
        sldSpeed->SetValue(1);
}

void ViewerCameraCtrl::OnBtnReset()
{
    // Refreshed first, so that the index below fits the list even if a camera has been destroyed
    // since the last update.
    UpdateCameraInfos();
    if (currentCameraIndex >= 0 && camTrans) {
        const CameraInfo& info = cameraInfos[static_cast<std::size_t>(currentCameraIndex)];
        camTrans->SetPosition(info.basePos);
        camTrans->SetRotation(info.baseRot);
    }
    // Back to free mode; with the target kept, the next orbit gesture would pull the camera away
    // from the restored pose.
    targetGO = {};
    UpdateTextTrans();
    UpdateTextTarget();
}

// The nearest animated object of the scene, its own panel's buttons aside; the first of equally near ones wins.
void ViewerCameraCtrl::OnBtnSeach()
{
    // The button works as a switch: with a target it only clears it, and a new search takes a
    // second press.
    if (targetGO) {
        targetGO = {};
    } else if (camTrans) {
        float nearest = 0;
        for (const Ref<Animator>& animator : InSceneOf<Animator>(*GetGameObject())) {
            if (IsBelow(animator->GetGameObject(), *GetGameObject()))
                continue;
            const float distance = glm::distance(animator->GetTransform()->Position(), camTrans->Position());
            // The empty target marks the first candidate, so the initial 0 in `nearest` is never
            // compared.
            if (!targetGO || distance < nearest) {
                targetGO = animator->GetGameObject();
                nearest = distance;
            }
        }
        if (targetGO)
            InitSpin();
    }
    UpdateTextTarget();
}

void ViewerCameraCtrl::OnBtnDecCamera()
{
    DropDestroyed();
    if (cameraInfos.empty())
        return;
    const int count = static_cast<int>(cameraInfos.size());
    // Wraps around: with three cameras, going back from 0 shows 2. With none shown, index -1 also
    // leads to the last one.
    SetCamera(currentCameraIndex - 1 < 0 ? count - 1 : currentCameraIndex - 1);
}

void ViewerCameraCtrl::OnBtnIncCamera()
{
    DropDestroyed();
    if (cameraInfos.empty())
        return;
    const int count = static_cast<int>(cameraInfos.size());
    // Wraps from the last camera to 0; from -1 the sum is 0, the first camera.
    SetCamera(currentCameraIndex + 1 >= count ? 0 : currentCameraIndex + 1);
}

// Once a frame

void ViewerCameraCtrl::OnUpdate()
{
    if (!isEnable)
        return;
    // Runs before the steering, so that a camera destroyed since the last frame is replaced or
    // cleared before `cam` is used.
    UpdateCameraInfos();
    ReadTouches();
    // Touches are still tracked while hovering, because only an empty list ends it. A drag that
    // began over the interface therefore never steers, not even after leaving it; all fingers have
    // to lift first.
    if (onHover) {
        singleFuncId = -1;
        if (touchList.empty())
            onHover = false;
        return;
    }
    if (cam)
        Steer();
}

void ViewerCameraCtrl::ReadTouches()
{
    for (const Touch& touch : Input::Touches()) {
        const Vector3 position{touch.position.x, touch.position.y, 0};
        switch (touch.phase) {
        case TouchPhase::Began:
            // A new finger starts with equal old and new positions, so its first difference is
            // zero. Only a finger that lands alone gets the right to turn the camera.
            touchList.emplace_back(touch.fingerId, position);
            if (touchList.size() == 1)
                singleFuncId = touch.fingerId;
            break;
        case TouchPhase::Moved:
        // A resting finger is stored as well: that makes both positions equal and its difference
        // zero. Otherwise its last movement would be applied again in every frame.
        case TouchPhase::Stationary:
            // A finger whose beginning was not recorded, for instance because steering was
            // disabled then, is ignored.
            if (const auto known = std::ranges::find(touchList, touch.fingerId, &touchInfo::id);
                known != touchList.end())
                known->SetPos(position);
            break;
        case TouchPhase::Ended:
        case TouchPhase::Canceled:
            std::erase_if(touchList, [&touch](const touchInfo& info) { return info.id == touch.fingerId; });
            break;
        }
    }
}

// One finger turns, two pan or pinch, and more do nothing. Once the count differs from one, the
// single finger loses its right to turn, so the finger left over from a pinch does not swing the
// camera.
void ViewerCameraCtrl::Steer()
{
    if (touchList.size() == 1) {
        if (touchList.front().id == singleFuncId) {
            if (targetGO)
                SpinRot(touchList.front().Diff());
            else
                Rot(touchList.front().Diff());
        }
    } else {
        singleFuncId = -1;
    }
    if (touchList.size() != 2)
        return;
    const touchInfo& a = touchList[0];
    const touchInfo& b = touchList[1];
    // A positive dot product means that both fingers move roughly the same way: (3, 0) and (2, 1)
    // give 6, a pan by the first finger's movement. (3, 0) and (-3, 0) give -9, a pinch; one
    // resting finger gives 0 and counts as a pinch too.
    if (glm::dot(a.Diff(), b.Diff()) > 0) {
        if (targetGO)
            SpinOffset(a.Diff());
        else
            Move(a.Diff());
        return;
    }
    // Spreading the fingers from 200 to 250 pixels gives 0.5, which moves the camera forward or
    // shortens the orbit; closing them gives a negative value.
    const float z = (glm::distance(a.pos, b.pos) - glm::distance(a.oldPos, b.oldPos)) * PinchPerPixel;
    if (targetGO)
        SpinZoom(z);
    else
        Zoom(z);
}

// Free mode

void ViewerCameraCtrl::Rot(Vector3 rot)
{
    if (!camTrans)
        return;
    // A horizontal drag turns about the y axis and a vertical one about the x axis: 50 pixels
    // sideways at speed 1 add 5 degrees.
    const Vector3 turn = Vector3{-(rot.y * Sign(pitchReverse)), rot.x * Sign(yawReverse), 0} * FreeTurnPerPixel * speed;
    camTrans->SetLocalEulerAngles(camTrans->LocalEulerAngles() + turn);
    UpdateTextTrans();
}

void ViewerCameraCtrl::Move(Vector3 pos)
{
    if (!camTrans)
        return;
    // Moves along the camera's own up and right axes, so a drag follows the screen however the
    // camera is turned. At speed 1, 100 pixels are one unit.
    const Vector3 step =
        (camTrans->Up() * pos.y * Sign(moveYReverse) + camTrans->Right() * pos.x * Sign(moveXReverse)) * MovePerPixel *
        speed;
    camTrans->SetPosition(camTrans->Position() + step);
    UpdateTextTrans();
}

void ViewerCameraCtrl::Zoom(float zoom)
{
    if (!camTrans)
        return;
    camTrans->SetPosition(camTrans->Position() + camTrans->Forward() * zoom * speed);
    UpdateTextTrans();
}

// Orbit mode; here the pitch switch reverses the horizontal drag and the yaw switch the vertical one.

void ViewerCameraCtrl::SpinRot(Vector3 move)
{
    // fmod keeps the sign of its first argument, so 360 is added before wrapping: 10 - 30 becomes
    // 340 and not -20.
    spinPos.x = std::fmod(spinPos.x + move.x * OrbitTurnPerPixel * Sign(pitchReverse) + 360, 360.0f);
    // The limit of 80 degrees keeps the view direction away from WorldUp, with which LookAt could
    // not settle the camera's roll.
    spinPos.y = std::clamp(spinPos.y - move.y * OrbitTurnPerPixel * Sign(yawReverse), -ElevationLimit, ElevationLimit);
    UpdateSpin();
}

void ViewerCameraCtrl::SpinOffset(Vector3 move)
{
    if (!camTrans)
        return;
    // The offset adds up in world space and stays when the orbit turns; InitSpin clears it.
    spinOffsetPos +=
        (camTrans->Up() * move.y * Sign(moveYReverse) + camTrans->Right() * move.x * Sign(moveXReverse)) * MovePerPixel;
    UpdateSpin();
}

void ViewerCameraCtrl::SpinZoom(float zoom)
{
    spinDis = std::clamp(spinDis - zoom, SpinDisMin, SpinDisMax);
    UpdateSpin();
}

// Rebuilds the pose from the orbit's values alone. Azimuth 0 lies on +z and 90 on +x, so 90
// degrees, elevation 0 and distance 5 put the camera at centre + (5, 0, 0). The target's position
// is read anew in each call.
void ViewerCameraCtrl::UpdateSpin()
{
    if (!camTrans || !targetGO)
        return;
    const float az = spinPos.x * DegreesToRadians;
    const float el = spinPos.y * DegreesToRadians;
    const Vector3 centre = targetGO->GetTransform()->Position() + spinOffsetPos;
    camTrans->SetPosition(centre +
                          spinDis * Vector3{std::cos(el) * std::sin(az), std::sin(el), std::cos(el) * std::cos(az)});
    camTrans->LookAt(centre, WorldUp);
}

// The orbit starts where the camera stands: its azimuth, the elevation asin(n.y) and its distance.
void ViewerCameraCtrl::InitSpin()
{
    if (!camTrans || !targetGO)
        return;
    spinOffsetPos = Vector3{0};
    const Vector3 offset = camTrans->Position() - targetGO->GetTransform()->Position();
    // A camera exactly at the target has no direction to normalize, so +z stands in for it.
    const Vector3 n = glm::length(offset) > 0 ? Normalized(offset) : WorldForward;
    const Vector3 flat{n.x, 0, n.z};
    float azimuth = 0;
    // Straight above or below the target there is no horizontal direction, and the azimuth stays
    // 0.
    if (glm::length(flat) > 0) {
        // Rounding can push the dot product slightly past 1, where acos gives NaN; hence the
        // clamp. acos covers only 0 to 180, so the side comes from the sign of x: a camera on -x
        // gives 90, which becomes 270.
        azimuth = glm::degrees(std::acos(std::clamp(glm::dot(WorldForward, Normalized(flat)), -1.0f, 1.0f)));
        if (n.x < 0)
            azimuth = 360 - azimuth;
    }
    spinPos = {std::fmod(azimuth + 360, 360.0f),
               std::clamp(glm::degrees(std::asin(std::clamp(n.y, -1.0f, 1.0f))), -ElevationLimit, ElevationLimit), 0};
    spinDis = glm::length(offset);
    UpdateSpin();
}

// Read-outs

std::string ViewerCameraCtrl::FormatPos(Vector3 position)
{
    return Replaced("Pos  x:$1 y:$2 z:$3", {position.x, position.y, position.z});
}

// Shows the quaternion's raw x, y and z, not degrees, and leaves out w: a quarter turn about y
// reads y:0.71.
std::string ViewerCameraCtrl::FormatRot(Quaternion rotation)
{
    return Replaced("Rot  x:$1 y:$2 z:$3", {rotation.x, rotation.y, rotation.z});
}

std::string ViewerCameraCtrl::FormatTarget(const Ref<GameObject>& target)
{
    return "Target Object:" + (target ? target->Name() : std::string("None"));
}

std::string ViewerCameraCtrl::FormatSpeed(float value)
{
    return fmt::format("Speed:{:.3f}", value);
}

void ViewerCameraCtrl::UpdateTextTrans()
{
    // With no camera the texts keep their last values.
    if (!camTrans)
        return;
    if (textPos)
        textPos->SetText(FormatPos(camTrans->Position()));
    if (textRot)
        textRot->SetText(FormatRot(camTrans->Rotation()));
}

void ViewerCameraCtrl::UpdateTextTarget()
{
    if (textTarget)
        textTarget->SetText(FormatTarget(targetGO));
    if (btnSeach)
        btnSeach->SetText(targetGO ? "Clear" : "Seach");
}

void ViewerCameraCtrl::UpdateTextSpeed()
{
    if (textSpeed)
        textSpeed->SetText(FormatSpeed(speed));
}

} // namespace VQX::Dbg
