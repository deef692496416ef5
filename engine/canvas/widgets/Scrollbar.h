#pragma once

#include "engine/base/Event.h"
#include "engine/canvas/widgets/Direction.h"
#include "engine/canvas/widgets/Selectable.h"

namespace Engine {

// A handle that slides within its parent. A press beside the handle brings it to the pointer.
class Scrollbar : public Selectable, public DragHandler {
public:
    Event<float> valueChanged;

    // From 0 to 1.
    float Value() const { return value; }
    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);

    // The handle's share of its track.
    float HandleSize() const { return handleSize; }
    void SetHandleSize(float share);
    void SetDirection(Direction newDirection);
    void SetHandle(Ref<RectTransform> newHandle);

    void OnPointerDown(PointerEvent& event) override;
    void OnInitializePotentialDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void ListFields(Fields& fields) override;

protected:
    void ShowValue() override;

private:
    std::optional<float> PointerShare(const PointerEvent& event) const;
    float HandleStart() const { return value * (1 - handleSize); }
    void Follow(const PointerEvent& event);

    float value = 0;
    float handleSize = 0.2f;
    Direction direction = Direction::Right;
    Ref<RectTransform> handle;
    // From the start of the handle to where it is held, as a share of the track.
    float grip = 0;
};

} // namespace Engine
