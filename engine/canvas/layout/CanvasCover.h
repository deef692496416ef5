#pragma once

#include "engine/canvas/RectTransform.h"

namespace Engine {

// Grows its rectangle, keeping its shape, until it covers the whole of its canvas: a background laid out for 16:9 still
// reaches the sides of a wider screen. It stands where it was laid out, which for a background is the canvas's middle,
// and it never shrinks below that size. A size that someone else gives the rectangle later is the new laid-out size.
class CanvasCover : public RectComponent {
protected:
    void OnEnable() override;
    void OnLateUpdate() override;

private:
    void Cover();

    Vector2 laidOut{};
    Vector2 given{}; // the size that this last gave, to tell it from one given by someone else
};

} // namespace Engine
