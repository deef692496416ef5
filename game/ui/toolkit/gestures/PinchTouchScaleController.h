#pragma once

#include "engine/canvas/Graphic.h"
#include "engine/canvas/events/PointerEvent.h"
#include "engine/device/Screen.h"
#include "game/Prelude.h"

namespace VQX {

class ButtonController;

// An unseen area in which one finger drags a large content, such as a map, and two zoom it, within limits. Without a
// content it does nothing.
class PinchTouchScaleController : public Graphic, public DragHandler, public WheelHandler {
public:
    // Whether the content glides on after a drag.
    bool IsSmooth = false;
    // Whether the wheel zooms the content about the pointer, a step of `WheelScaleStep` a notch.
    bool IsWheelZoom = false;
    static constexpr float WheelScaleStep = 0.1f;

    // What a pinched map sets up at once: the content it moves, the content's area at scale 1, and its scales.
    struct MapSettings {
        Ref<Transform> content;
        Vector2 moveRectSizeMax;
        float scalePower = 0;
        float scaleMin = 0;
        float scaleMax = 0;
        float defaultScale = 0;
    };
    // Sets the map up, the controller over the whole screen and taking the pointer, the content gliding after a drag.
    void SetUpMap(MapSettings settings);

    Ref<Transform> ContentTrans() const { return contentTrans; }
    void SetContentTrans(Ref<Transform> content) { contentTrans = std::move(content); }

    float ScaleMin() const { return scaleMin; }
    void SetScaleMin(float scale);
    float ScaleMax() const { return scaleMax; }
    void SetScaleMax(float scale);
    // The change of scale for 100 pixels between the fingers.
    float ScalePower() const { return scalePower; }
    void SetScalePower(float power) { scalePower = power; }
    float DefaultScale() const { return defaultScale; }
    void SetDefaultScale(float scale);
    // The size of the content's area, at scale 1 and at the present scale.
    Vector2 MoveRectSizeMax() const { return moveRectSizeMax; }
    void SetMoveRectSizeMax(Vector2 size);
    Vector2 NowScaleMoveRectSize() const;

    bool IsPinch() const { return isPinch; }
    void SetScale(float scale);
    void MovePosition(Vector2 distance);
    // These take real seconds.
    Task MovePositionAnim(Vector2 target, float seconds);
    Task MoveScaleAnim(float targetScale, float seconds);

    // A drag that starts on a registered button moves the content too.
    void RegistChildButton(Ref<ButtonController> button);
    void UnRegistChildButton(Ref<ButtonController> button);

    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;
    void OnWheel(PointerEvent& event) override;
    // Scales to `scale` so that the content's point under `pivot` (in the parent's space) stays under it.
    void ScaleAbout(float scale, Vector2 pivot);

protected:
    void OnUpdate() override;
    void OnPopulateMesh(VertexList& /*vertices*/) override {}

private:
    void SetPosition(Vector2 position);
    void HoldWithinLimits();
    void FollowPinch();

    Ref<Transform> contentTrans;
    float scaleMin = 1;
    float scaleMax = 2;
    float scalePower = 1;
    float defaultScale = 1;
    Vector2 moveRectSizeMax = Screen::Size();

    Vector2 beforeDragPosition{};
    // The glide's step in each frame.
    Vector2 smoothMove{};
    bool isPinch = false;
    // The scale, and the distance between the fingers, when the pinch began.
    float startScale = 1;
    float backDist = 0;
};

} // namespace VQX
