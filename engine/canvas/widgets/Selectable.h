#pragma once

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/events/PointerEvent.h"

namespace Engine {

class Graphic;

// What the stock controls share: they can be switched off, and tint a graphic to show their state.
class Selectable : public RectComponent, public PressHandler, public HoverHandler {
public:
    struct Tints {
        Color normal = Color::White();
        // While the press goes on away from the control.
        Color highlighted = Color::Gray(0.96f);
        Color pressed = Color::Gray(0.8f);
        Color disabled = Color::Gray(0.8f).WithAlpha(0.5f);

        void ListFields(Fields& fields);
    };

    // Also false under a canvas group that is not interactable.
    bool IsInteractable() const;
    void SetInteractable(bool isInteractable);

    const Tints& GetTints() const { return tints; }
    void SetTints(const Tints& newTints);
    // By default the graphic of its own object.
    void SetTintTarget(Ref<Graphic> graphic);

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    void OnPointerEnter(PointerEvent& event) override;
    void OnPointerExit(PointerEvent& event) override;
    bool TakesPress() const override { return IsInteractable(); }
    void ListFields(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnFieldsChanged() override;

    // Brings the parts in line with the control's value.
    virtual void ShowValue() {}

private:
    void ShowState();
    Color StateTint() const;

    bool interactable = true;
    Ref<Graphic> target;
    Tints tints;
    bool isPressed = false;
    bool isPointerInside = false;
};

} // namespace Engine
