#pragma once

#include "engine/canvas/widgets/Button.h"

namespace Engine {

// A switch that a click flips. Its mark is shown while it is on.
class Toggle : public Button {
public:
    Event<bool> valueChanged;

    bool IsOn() const { return on; }
    void SetOn(bool isOn);

    void OnPointerClick(PointerEvent& event) override;
    void ListFields(Fields& fields) override;

protected:
    void ShowValue() override;

private:
    bool on = false;
    Ref<RectTransform> mark;
};

} // namespace Engine
