#pragma once

#include "engine/base/Event.h"
#include "engine/canvas/widgets/Direction.h"
#include "engine/canvas/widgets/Selectable.h"

namespace Engine {

// Picks a number from a range. The fill and the handle are anchored within their parents by the value.
class Slider : public Selectable, public DragHandler {
public:
    Event<float> valueChanged;

    float Value() const { return value; }
    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);
    float NormalizedValue() const;

    float Min() const { return min; }
    float Max() const { return max; }
    void SetRange(float newMin, float newMax);

    void OnPointerDown(PointerEvent& event) override;
    void OnInitializePotentialDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void ListFields(Fields& fields) override;

protected:
    void ShowValue() override;

private:
    std::optional<float> PointerShare(const PointerEvent& event);
    void Follow(const PointerEvent& event);

    float value = 0;
    float min = 0;
    float max = 1;
    bool whole = false;
    Direction direction = Direction::Right;
    Ref<RectTransform> fill;
    Ref<RectTransform> handle;
    // From the value to where the handle was grasped, so that it does not jump under the finger.
    float grip = 0;
};

} // namespace Engine
