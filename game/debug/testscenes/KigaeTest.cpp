/*
 * Drives a test stage by touch and by an on-screen panel. While enabled, MultiTapTest turns the
 * engine's touches into a list of fingers, from which its getters work out taps, swipes and
 * pinches. KigaeCameraCtrlTest polls those getters and turns them into a rotation of the target, a
 * tilt, a zoom distance and an offset, from which CalCamera places the camera. KigaeMotionTest
 * finds the scene's objects by name, calls the camera controller's Init, draws the buttons and
 * switches the gestures off while the combo box is open. Three smaller components set a field of
 * view, draw axis lines and feed a look-at.
 */
#include "game/debug/testscenes/KigaeTest.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"
#include "engine/base/Fields.h"
#include "engine/device/Input.h"
#include "engine/device/Screen.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/particles/LineRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/debug/DebugGui.h"
#include "game/ui/toolkit/pickers/ComboBox.h"

#include <cmath>

namespace VQX::KigaeTest {
namespace {

// Negative because zoom is a distance: fingers moving apart have to bring the camera nearer.
constexpr float PinchPerPixel = -0.01f;
constexpr float SidewaysShare = 0.6f;
constexpr float NearShare = 0.8f;
constexpr float MarkerStep = 0.1f;
constexpr int Margin = 20;
constexpr Vector3 WorldLeft{-1, 0, 0};
constexpr Vector3 WorldUp{0, 1, 0};
const AnimatorName IdleTrigger("idl");
const AnimatorName ClipTrigger("clip");
// These keys tell SetOverride which clips to replace, so their spelling has to match the
// controller's.
const std::string ClipSlot = "cc_clip";
const std::string BlendSlot = "cc_clip_brend";

// The getters return zero for "no gesture", and the caller passes the outcome of that test as
// `hasValue`. An unset callback is skipped, since calling an empty std::function throws.
template <class T>
void Notify(const std::function<void(T)>& callback, T value, bool hasValue)
{
    if (callback && hasValue)
        callback(value);
}

} // namespace

VQX_COMPONENT(MultiTapTest, "VQX.KigaeTest.MultiTapTest");
VQX_COMPONENT(RigCameraConverter, "VQX.KigaeTest.RigCameraConverter");
VQX_COMPONENT(KigaeCameraCtrlTest, "VQX.KigaeTest.KigaeCameraCtrlTest");
VQX_COMPONENT(DebugObjectMarker, "VQX.KigaeTest.DebugObjectMarker");
VQX_COMPONENT(KigaeMotionTest, "VQX.KigaeTest.KigaeMotionTest");
VQX_COMPONENT(IKLookTargetTest, "VQX.KigaeTest.IKLookTargetTest");

// MultiTapTest

void MultiTapTest::OnCreate()
{
    // The multi-touch switch belongs to the input system and not to this component, so its earlier
    // value is kept for OnDestroy to put back.
    oldTouchEnabled = Input::MultiTouchEnabled();
    Input::SetMultiTouchEnabled(true);
    Init();
}

void MultiTapTest::OnDestroy()
{
    Init();
    Input::SetMultiTouchEnabled(oldTouchEnabled);
}

// Runs at creation and again at destruction. It drops the swipe, flick and pinch callbacks, so a
// listener has to set those after OnCreate.
void MultiTapTest::Init()
{
    singleFuncId = -1;
    pinch = 0;
    CallBackSwipe = {};
    CallBackSwipe2 = {};
    CallBackFlick = {};
    CallBackPinch = {};
}

void MultiTapTest::OnUpdate()
{
    if (!isEnable)
        return;
    Follow(Input::Touches());
    Report();
}

// A lifted finger stays in the list for the frame it lifted in.
void MultiTapTest::Follow(std::span<const Touch> touches)
{
    if (touchList.empty())
        singleFuncId = -1;
    else
        std::erase_if(touchList, [](const touchInfo& info) { return info.phase == Phase::End; });
    for (const Touch& touch : touches) {
        const Vector3 position{touch.position.x, touch.position.y, 0};
        // This iterator is for the cases that update a known finger. The Began case may reallocate
        // the list, after which it must not be used.
        const auto known = std::ranges::find(touchList, touch.fingerId, &touchInfo::id);
        switch (touch.phase) {
        case TouchPhase::Began:
            touchList.emplace_back(touch.fingerId, position);
            // Only a finger that lands on an empty list becomes the single one. If it lifts first,
            // a second finger still down does not take its place, and the one-finger getters
            // return zero for that one.
            if (touchList.size() == 1)
                singleFuncId = touch.fingerId;
            break;
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
            // A finger whose landing was not followed, for example because the component was
            // disabled then, has no entry and is ignored.
            if (known != touchList.end()) {
                // A stationary finger passes through here too: old and new position become equal,
                // so its Diff falls to zero.
                known->SetPos(position);
                known->SetPhase(Phase::Touch);
            }
            break;
        case TouchPhase::Ended:
        case TouchPhase::Canceled:
            if (known != touchList.end())
                known->SetPhase(Phase::End);
            break;
        }
    }
}

// One finger feeds the tap, swipe and flick callbacks, two feed the two-finger ones, and with
// three or more only CallBackAllTapDown can fire. A finger that lifted in this frame still counts.
void MultiTapTest::Report()
{
    const Vector3 none{0};
    if (touchList.size() == 1) {
        Notify(CallBackTap, GetTap(), GetTap() != none);
        Notify(CallBackTapDown, GetTapDown(), GetTapDown() != none);
        Notify(CallBackSwipe, GetSwipe(), GetSwipe() != none);
        Notify(CallBackFlick, GetFlick(), GetFlick() != none);
    } else if (touchList.size() == 2) {
        Notify(CallBackSwipe2, GetSwipe2(), GetSwipe2() != none);
        Notify(CallBackPinch, GetPinch(), GetPinch() != 0);
    }
    // The loop walks the live list, so a callback must not call Follow.
    for (const touchInfo& info : touchList) {
        if (info.phase == Phase::Begin && CallBackAllTapDown)
            CallBackAllTapDown(info.pos);
    }
}

// The pointer leads into touchList and holds only until that list changes. It is null when the
// single finger has no entry.
const MultiTapTest::touchInfo* MultiTapTest::Single() const
{
    const auto found = std::ranges::find(touchList, singleFuncId, &touchInfo::id);
    return found == touchList.end() ? nullptr : &*found;
}

// A nonzero `pinch` counts as input even with no finger down or the component disabled.
bool MultiTapTest::IsGetInput() const
{
    return (isEnable && !touchList.empty()) || pinch != 0;
}

Vector3 MultiTapTest::GetTap() const
{
    const touchInfo* finger = Single();
    return finger && (finger->phase == Phase::Begin || finger->phase == Phase::Touch) ? finger->pos : Vector3{0};
}

Vector3 MultiTapTest::GetTapDown() const
{
    const touchInfo* finger = Single();
    return finger && finger->phase == Phase::Begin ? finger->pos : Vector3{0};
}

Vector3 MultiTapTest::GetTapUp() const
{
    const touchInfo* finger = Single();
    return finger && finger->phase == Phase::End ? finger->pos : Vector3{0};
}

Vector3 MultiTapTest::GetTapPos() const
{
    const touchInfo* finger = Single();
    return finger ? finger->pos : Vector3{0};
}

Vector3 MultiTapTest::GetSwipe() const
{
    const touchInfo* finger = Single();
    return finger ? finger->Diff() : Vector3{0};
}

// Covers the whole path from landing to the last position stored before the lift, whatever time it
// took: from x 100 to x 180 gives 80. It is nonzero only in the frame of the lift.
Vector3 MultiTapTest::GetFlick() const
{
    const touchInfo* finger = Single();
    return finger && finger->phase == Phase::End ? finger->pos - finger->startPos : Vector3{0};
}

// A positive dot product means that both fingers moved broadly the same way, and the result is
// their mean: (0, 10) and (0, 20) give (0, 15). If either finger rests, the product is zero and
// there is no swipe.
Vector3 MultiTapTest::GetSwipe2() const
{
    if (touchList.size() != 2 || !(glm::dot(touchList[0].Diff(), touchList[1].Diff()) > 0))
        return Vector3{0};
    return (touchList[0].Diff() + touchList[1].Diff()) / 2.0f;
}

// A nonzero `pinch` field takes precedence over the fingers. Otherwise both must move against each
// other, which keeps this apart from GetSwipe2. A gap that grows from 100 to 150 pixels gives 50 *
// -0.01 = -0.5, so the zoom distance shrinks.
float MultiTapTest::GetPinch() const
{
    if (pinch != 0)
        return pinch;
    if (touchList.size() != 2 || !(glm::dot(touchList[0].Diff(), touchList[1].Diff()) < 0))
        return 0;
    const touchInfo& a = touchList[0];
    const touchInfo& b = touchList[1];
    return (glm::distance(a.pos, b.pos) - glm::distance(a.oldPos, b.oldPos)) * PinchPerPixel;
}

// RigCameraConverter

void RigCameraConverter::ListFields(Fields& fields)
{
    Component::ListFields(fields);
    FIELDS(fields, targetCamera);
}

// A scale of 1 or less leaves the field of view alone, as the rig's clips key it above 1 only.
void RigCameraConverter::OnLateUpdate()
{
    if (!targetCamera)
        return;
    const float scaled = GetTransform()->LocalScale().z;
    // The z scale is the field of view itself, not a factor: 45 sets 45.
    if (scaled > 1)
        targetCamera->SetFieldOfView(scaled);
}

// KigaeCameraCtrlTest

void KigaeCameraCtrlTest::ListFields(Fields& fields)
{
    Component::ListFields(fields);
    FIELDS(fields, cam, target, isInputSimple, zoomMin, zoomMax, moveScale, rotScale);
}

// Walks down the rig by object name and returns an empty reference when a link is missing. The
// camera found is only returned; it reaches `cam` through SetTarget.
Ref<Camera> KigaeCameraCtrlTest::Init()
{
    cameraBaseGO = Scenes::FindObject("CameraBase");
    cameraAnimGO = cameraBaseGO ? cameraBaseGO->Find("CameraAnim") : Ref<GameObject>{};
    if (cameraAnimGO) {
        cameraAnimator = cameraAnimGO->GetComponent<Animator>();
        rigCamConv = cameraAnimGO->GetComponent<RigCameraConverter>();
        // Left on, the converter would write its own field of view over the one set below whenever
        // the rig's scale exceeds 1.
        if (rigCamConv)
            rigCamConv->SetEnabled(false);
    }
    cameraMainGO = cameraAnimGO ? cameraAnimGO->Find("Main Camera") : Ref<GameObject>{};
    if (!cameraMainGO)
        return {};
    cameraMainGO->SetActive(true);
    const Ref<Camera> camera = cameraMainGO->GetComponent<Camera>();
    if (camera)
        camera->SetFieldOfView(InitFieldOfView);
    return camera;
}

void KigaeCameraCtrlTest::OnStart()
{
    trans = GetTransform();
    multiTap = GetComponent<MultiTapTest>();
    SetTarget({}, {});
}

// An empty argument keeps the camera or target already held, so OnStart can pass two empty ones to
// set up from the fields alone. Nothing is measured until both are present.
void KigaeCameraCtrlTest::SetTarget(Ref<Camera> inCam, Ref<Transform> inTarget)
{
    if (inTarget)
        target = std::move(inTarget);
    if (inCam)
        cam = std::move(inCam);
    if (!cam || !target)
        return;
    cam->SetClipPlanes(NearClip, cam->FarClip());
    pos_xy.y = cam->GetTransform()->Position().y;
    zoom = glm::distance(cam->GetTransform()->Position(), target->Position());
    target->SetRotation(NoRotation);
    // The measured distance and offset become the state that Reset returns to.
    baseZoom = zoom;
    baseOffsetPos = pos_xy;
}

// Has no effect until Init has found the rig's base. The parameter `rot` hides the tilt field of
// the same name.
void KigaeCameraCtrlTest::SetBasePos(Vector3 pos, Quaternion rot)
{
    if (!cameraBaseGO)
        return;
    cameraBaseGO->GetTransform()->SetPosition(pos);
    cameraBaseGO->GetTransform()->SetRotation(rot);
}

void KigaeCameraCtrlTest::Reset()
{
    if (target)
        target->SetRotation(NoRotation);
    rot = 0;
    zoom = baseZoom;
    pos_xy = baseOffsetPos;
}

// The placement runs before the gestures are read, so that these move the camera in the next frame.
void KigaeCameraCtrlTest::OnUpdate()
{
    if (!target || !cam)
        return;
    // CalCamera measures from this object, so it has to be moved to the target first.
    trans->SetPosition(target->Position());
    CalCamera();
    if (multiTap && multiTap->IsGetInput())
        ReadGestures();
}

void KigaeCameraCtrlTest::ReadGestures()
{
    const Vector3 none{0};
    if (isInputSimple) {
        if (const Vector3 swipe = multiTap->GetSwipe(); swipe != none)
            TargetRot(swipe.x);
        return;
    }
    // The two-finger swipe is tested first because the first finger's own swipe is nonzero then as
    // well, and would turn the target during a vertical move.
    if (const Vector3 two = multiTap->GetSwipe2(); two != none) {
        CameraMove({0, two.y, two.z});
    } else if (const Vector3 swipe = multiTap->GetSwipe(); swipe != none) {
        TargetRot(swipe.x);
        rot -= swipe.y * rotScale;
    }
    zoom += multiTap->GetPinch();
}

// Neither the zoom nor the tilt is ever held to its bounds.
void KigaeCameraCtrlTest::CalCamera()
{
    if (!cam || !trans)
        return;
    // With no tilt the camera stands `zoom` units along +z from the focus; `rot` swings that arm
    // about the sideways axis.
    const Vector3 e = AngleAxis(rot, WorldLeft) * Vector3{0, 0, zoom};
    float u = (zoom - zoomMin) / (zoomMax - zoomMin);
    // Maps the zoom range onto 0.8 to 1, so the offset weighs a little less close up. With the
    // default bounds, a zoom of 1.5 gives 0.375 and then 0.375 + 0.625 * 0.8 = 0.875. The two
    // bounds must differ, as their difference is the divisor.
    u = u + (1 - u) * NearShare;
    const Vector3 o{u * SidewaysShare * pos_xy.x, u * pos_xy.y, u * pos_xy.z};
    const Ref<Transform> camera = cam->GetTransform();
    // The same offset goes into the position and the look-at point, so the view shifts without
    // changing its angle.
    camera->SetPosition(trans->Position() + e + o);
    camera->LookAt(trans->Position() + o, WorldUp);
}

// The sign is reversed: at the default scale, a swipe of 10 pixels to the right turns the target
// by -2 about y.
void KigaeCameraCtrlTest::TargetRot(float add)
{
    if (target)
        target->Rotate({0, -(rotScale * add), 0});
}

// Only x and y are scaled from pixels; z is added as it is. Dragging up lowers the view point, so
// the character moves up on the screen.
void KigaeCameraCtrlTest::CameraMove(Vector3 add)
{
    pos_xy += Vector3{add.x * moveScale, -(add.y * moveScale), add.z};
}

void KigaeCameraCtrlTest::CameraRot(float add)
{
    rot -= rotScale * add;
}

void KigaeCameraCtrlTest::CameraZoom(float add)
{
    zoom += add;
}

Vector3 KigaeCameraCtrlTest::ZoomScalePos(Vector3 pos, float zoom)
{
    return {pos.x * zoom * SidewaysShare, pos.y * zoom, pos.z * zoom};
}

// DebugObjectMarker

void DebugObjectMarker::ListFields(Fields& fields)
{
    Component::ListFields(fields);
    FIELDS(fields, lineWidth, lineLength, lineMaterial);
}

void DebugObjectMarker::OnStart()
{
    _lineX = MakeLine("LineX", {1, 0, 0, 0.5f});
    _lineY = MakeLine("LineY", {0, 1, 0, 0.5f});
    _lineZ = MakeLine("LineZ", {0, 0, 1, 0.5f});
    // Applies a value that was set before the lines existed, when Enable could only store it.
    Enable(_enable);
}

Ref<LineRenderer> DebugObjectMarker::MakeLine(const std::string& name, Color color)
{
    const Ref<GameObject> object = GameObject::Create(name, GetGameObject());
    object->GetTransform()->SetLocalPosition(Vector3{0});
    object->GetTransform()->SetLocalScale(Vector3{1});
    object->GetTransform()->SetRotation(NoRotation);
    const Ref<LineRenderer> line = object->AddComponent<LineRenderer>();
    if (lineMaterial)
        line->SetMaterial(lineMaterial);
    line->SetColors(color, color);
    line->SetWidths(lineWidth, lineWidth);
    return line;
}

void DebugObjectMarker::Enable(bool value)
{
    _enable = value;
    for (const Ref<LineRenderer>& line : {_lineX, _lineY, _lineZ}) {
        if (line)
            line->GetGameObject()->SetActive(value);
    }
}

void DebugObjectMarker::OnLateUpdate()
{
    // The lines are placed even while hidden, since Enable switches only their own objects. Each
    // reaches lineLength to both sides of the centre, so a length of 1 draws 2 units.
    const Ref<Transform> node = GetTransform();
    const Vector3 at = node->Position();
    const auto place = [&](const Ref<LineRenderer>& line, Vector3 axis) {
        if (line)
            line->SetPositions({at - axis * lineLength, at + axis * lineLength});
    };
    place(_lineX, node->Right());
    place(_lineY, node->Up());
    place(_lineZ, node->Forward());
}

// KigaeMotionTest

void KigaeMotionTest::ListFields(Fields& fields)
{
    Component::ListFields(fields);
    FIELDS(fields, showGUI, fontSize, btnVNum, btnW, objMarker);
}

void KigaeMotionTest::OnCreate()
{
    if (const Ref<GameObject> avatar = Scenes::FindObject("AvatarRoot/Avatar"))
        anm = avatar->GetComponent<Animator>();
    // An override of the character's controller, so that the swaps reach this animator alone.
    if (anm && anm->Controller()) {
        overrideController = AnimatorController::MakeOverride(anm->Controller());
        anm->SetController(overrideController);
    }
    camCtrl = GetComponent<KigaeCameraCtrlTest>();
    if (camCtrl)
        camCtrl->Init();
    if (const Ref<GameObject> box = Scenes::FindObject("UI/CanvasTop/ComboBox"))
        comboBox = box->GetComponent<ComboBox>();
    // The panel draws through this component, so one is added when the object has none.
    gui = GetComponent<Dbg::DebugGui>();
    if (!gui)
        gui = GetGameObject()->AddComponent<Dbg::DebugGui>();
}

void KigaeMotionTest::OnStart()
{
    if (anm)
        anm->SetTrigger(IdleTrigger);
    if (comboBox)
        boxOverlayGO = comboBox->GetGameObject()->Find("Overlay");
}

// The pause button changes the engine's time scale; it goes back when the panel goes, or the game stays frozen.
void KigaeMotionTest::OnDestroy()
{
    if (hasChangedTime)
        Time::SetScale(oldTimeScale);
}

void KigaeMotionTest::OnUpdate()
{
    WatchComboBox();
    if (gui)
        DrawPanel(*gui, Screen::Width(), Screen::Height());
}

// While the combo box's list is open, a drag in it does not turn the character.
void KigaeMotionTest::WatchComboBox()
{
    // The overlay's active flag decides when that object was found; otherwise the combo box is
    // asked. Only a change is passed on, so IsEnable is not overwritten in every frame.
    const bool open = boxOverlayGO ? boxOverlayGO->IsActiveSelf() : (comboBox && comboBox->IsOpen());
    if (open == isBoxOpen)
        return;
    isBoxOpen = open;
    if (camCtrl && camCtrl->MultiTap())
        camCtrl->MultiTap()->IsEnable(!open);
}

void KigaeMotionTest::DrawPanel(Dbg::DebugGui& panel, int screenWidth, int screenHeight)
{
    // Begin and End are called even when the panel is hidden, so each frame stays a matched pair.
    panel.Begin();
    if (showGUI && btnVNum > 0) {
        // The check above keeps btnVNum from being zero here. A height of 1080 with 6 rows gives
        // (1080 - 40) / 6 = 173, and row 3 starts at 20 + 3 * 173 = 539.
        const int h = (screenHeight - 2 * Margin) / btnVNum;
        const auto button = [&](int x, int row, const char* text) {
            return panel.Button({.x = x, .y = Margin + row * h, .width = btnW, .height = h}, text, fontSize);
        };
        // In these conditions the button call comes first, because it also draws: the button then
        // shows even if its target is missing.
        if (button(Margin, 0, "Play") && comboBox) {
            const int selected = comboBox->SelectedIndex();
            const auto items = comboBox->Items();
            if (selected >= 0 && selected < static_cast<int>(items.size()))
                PlayMotion(items[static_cast<std::size_t>(selected)].Caption());
        }
        if (button(Margin, 1, "Pause")) {
            // Saved on the first press only; a later press could otherwise store the paused scale
            // as the one to restore.
            if (!hasChangedTime) {
                oldTimeScale = Time::Scale();
                hasChangedTime = true;
            }
            // Switches between 1 and 0, so a second press resumes.
            Time::SetScale(1 - Time::Scale());
        }
        if (button(Margin, 2, "Reset") && camCtrl)
            camCtrl->Reset();
        if (button(Margin, 3, "Box\nHide") && comboBox)
            comboBox->GetGameObject()->SetActive(!comboBox->GetGameObject()->IsActiveSelf());
        if (objMarker) {
            const int right = screenWidth - btnW - Margin;
            if (button(right, 0, "Marker"))
                objMarker->Enable(!objMarker->Enable());
            // Asked again after the button above, so Up and Down appear or vanish in the frame of
            // the press.
            if (objMarker->Enable()) {
                const Ref<Transform> marker = objMarker->GetTransform();
                if (button(right, 1, "Up"))
                    marker->SetPosition(marker->Position() + marker->Up() * MarkerStep);
                if (button(right, 2, "Down"))
                    marker->SetPosition(marker->Position() - marker->Up() * MarkerStep);
            }
            // Moves up to row 1 when the marker is hidden, as Up and Down then leave their rows
            // free.
            if (button(right, objMarker->Enable() ? 3 : 1, "Data\nReset"))
                AnmDataSet();
        }
    }
    panel.End();
}

// Looks the avatar up again, so that an object put in its place is picked up. If none is found,
// the animator held before gets the trigger.
void KigaeMotionTest::AnmDataSet()
{
    if (const Ref<GameObject> avatar = Scenes::FindObject("AvatarRoot/Avatar"))
        anm = avatar->GetComponent<Animator>();
    if (anm)
        anm->SetTrigger(IdleTrigger);
}

// Both slots are replaced together. The state and time of every layer are read before the swap and
// played again after it, so a layer that was at 0.4 of its clip continues from 0.4.
void KigaeMotionTest::ChangeClip(Asset<AnimationClip> clip, Asset<AnimationClip> clip_brend)
{
    if (!anm || !overrideController)
        return;
    struct LayerState {
        int hash;
        float time;
    };
    std::vector<LayerState> states;
    for (int layer = 0; layer < anm->LayerCount(); ++layer) {
        const AnimatorStateInfo info = anm->GetCurrentAnimatorStateInfo(layer);
        states.push_back({info.shortNameHash, info.normalizedTime});
    }
    overrideController->SetOverride(ClipSlot, clip);
    overrideController->SetOverride(BlendSlot, clip_brend);
    // A step of zero time lets the animator take in the new clips without moving on, before the
    // layers are put back.
    anm->Update(0);
    for (int layer = 0; layer < static_cast<int>(states.size()); ++layer) {
        if (states[static_cast<std::size_t>(layer)].hash != 0)
            anm->Play(states[static_cast<std::size_t>(layer)].hash, layer,
                      states[static_cast<std::size_t>(layer)].time);
    }
    // Fired last, so that it acts on the restored layers.
    anm->SetTrigger(ClipTrigger);
}

// "Play" reads the chosen caption; the panel's motions are swapped by ChangeClip.
void KigaeMotionTest::PlayMotion(const std::string& /*clipName*/) {}

void KigaeMotionTest::PlayMotionPath(const std::string& /*pathName*/) {}

// IKLookTargetTest

void IKLookTargetTest::ListFields(Fields& fields)
{
    Component::ListFields(fields);
    FIELDS(fields, IKActive, transTarget, waight, bodyWaight, headWaight, eyeWaight, clampWaight);
}

// Sets the weight in both cases, so clearing IKActive takes effect at the next call instead of
// leaving the old weights in force. Without a target the look-at position is left as it was.
void IKLookTargetTest::OnAnimatorIK(Animator& animator)
{
    if (IKActive)
        animator.SetLookAtWeight(waight, bodyWaight, headWaight, eyeWaight, clampWaight);
    else
        animator.SetLookAtWeight(0);
    if (transTarget)
        animator.SetLookAtPosition(transTarget->Position());
}

} // namespace VQX::KigaeTest
