#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/Prelude.h"

#include <functional>

namespace Engine {
class Camera;
}

namespace VQX {
class MultiTap;
}

// The cameras of the dress-up and pose stages: an orbit around the character on the child "ObjRoot", seen through
// the camera of the child "Camera".
namespace VQX::Menu {

// The orbit that both stage cameras share: where the camera stands for a tilt, a look position and a field of view,
// and the setters and gestures that change them.
class KigaeCameraOrbit : public Component {
public:
    static constexpr Vector3 init_pos{0, 0.82f, 0};
    static constexpr float init_rot = 6;

    // The field of view that the model controller reads every frame.
    float fieldView;
    // Extra pull-back along the viewing direction, for screens narrower than 16:9.
    float offsetScreenRatioScale = 0;

    Ref<Camera> UseCamera() const { return cam; }
    Ref<Transform> TargetObj() const { return targetObj; }
    // True for the upright layouts.
    void IsScreenChange(bool upright);
    bool IsScreenChange() const { return isScreenChange; }
    // A given camera or node takes the place of the found one.
    void SetTarget(Ref<Camera> camera, Ref<Transform> target);

    void SetCameraZoom(float z);
    // Makes the look offset exactly (x, y) at the present field of view and layout.
    void SetCameraMove(Vector3 position);
    void SetCameraRot(float r);
    void SetTargetRot(float r);
    void CameraMove(Vector3 movement);
    void CameraRot(float add);
    void CameraZoom(float add);
    void TargetRot(float add);

    float InitFieldView() const { return initFieldView; }
    float Rot() const { return rot; }
    Vector2 CamPosPar() const { return camPosPar; }
    // The look offset from the target, as the last placement computed it.
    Vector3 PosXY() const { return pos_xy; }

protected:
    explicit KigaeCameraOrbit(float initialFieldView);

    void OnCreate() override;
    void OnStart() override;

    // The controller onto the target, and the camera onto its orbit.
    void PlaceCamera();
    // The object whose collider a ray from the camera through the pointer hits first, if any.
    Ref<GameObject> ObjectUnderPointer() const;

    Ref<Camera> cam;
    Ref<Transform> targetObj;

private:
    // The sideways half-width and the height band of the look position at the present field of view.
    struct LookRange {
        float xRange;
        float yLow;
        float yHigh;
    };
    LookRange CurrentRange() const;
    void CalCameraPos();
    void CalCamera();

    const float initFieldView;
    const float fieldViewMin = 2;
    const float fieldViewMax;
    const float rotMin = -5;
    const float rotMax = 30;
    const float moveScale = 0.002f;
    const float rotScale = 0.2f;
    const float init_zoom = 3.8f;
    const float camXMinH = 0.2f, camXMaxH = 3.0f;
    const float camXMinV = 0.2f, camXMaxV = 1.8f;
    const Vector2 camYMinH{0, 0.1f}, camYMaxH{1.6f, 1.4f};
    const Vector2 camYMinV{0, 0.3f}, camYMaxV{1.7f, 2.4f};

    Vector3 pos_xy{0};
    float rot = 0;
    float fieldViewScale = 1;
    bool isScreenChange = false;
    Vector2 camPosPar{0, 0.6f};
};

// The dress-up stage's camera: the player turns the character, tilts, slides and zooms with gestures, and a tap on
// the character goes to the screen.
class KigaeCameraCtrl : public KigaeCameraOrbit {
public:
    static constexpr float init_fieldView = 30;
    // How far a press on the character may move and still be a tap.
    static constexpr float TapSlop = 3;

    KigaeCameraCtrl() : KigaeCameraOrbit(init_fieldView) {}

    void ListFields(Fields& fields) override;

    // Whether a UI element lies under this screen position.
    static bool IsUIHit(Vector3 position);

    bool isInputSimple = true;
    Ref<MultiTap> multiTap;
    // The screen's `OnModel`, told of a tap on the character.
    std::function<void()> onModel;

protected:
    void OnStart() override;
    void OnLateUpdate() override;

private:
    void GuardUI();
    // Whether a press on an object is still pending.
    bool UpdateModelClick();
    void EndPress();
    void ReadGestures();

    Ref<GameObject> dragGO;
    Vector3 mousePos{0};
};

// The pose stage's camera: the same orbit with no gestures; it keeps its created view and tracks presses on objects.
class KigaePoseCameraCtrl : public KigaeCameraOrbit {
public:
    static constexpr float init_fieldView = 28;
    static constexpr float HoldTime = 1;

    using ObjCallback = std::function<void(Ref<GameObject>)>;

    KigaePoseCameraCtrl() : KigaeCameraOrbit(init_fieldView) {}

    ObjCallback pushObjCallBack;
    ObjCallback holdObjCallBack;

protected:
    void OnLateUpdate() override;

private:
    bool UpdatePress();
    void EndPress();

    Ref<GameObject> dragGO;
    Vector3 mousePos{0};
    float dragTime = 0;
};

} // namespace VQX::Menu
