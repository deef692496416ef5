#pragma once

#include "engine/base/EnumNames.h"
#include "engine/scene/Component.h"

namespace Engine {

enum class ScaleMode {
    // The canvas is at least as large as the reference, both ways.
    Expand,
    // The canvas is at most as large as the reference, both ways.
    Shrink,
    MatchWidthOrHeight,
    ConstantPixelSize,
};
EnumNames NamesOf(ScaleMode);

// How a canvas's units follow from the size of its view.
struct ScaleRule {
    ScaleMode mode = ScaleMode::Expand;
    Vector2 reference = {1280, 720};
    // For MatchWidthOrHeight: 0 keeps the reference's width, 1 its height.
    float match = 0;
    // For ConstantPixelSize.
    float factor = 1;
    // Whether the canvas stays within the frame that the game sets for its screens (SetScreenFrame).
    bool framed = false;

    // Pixels to a unit.
    float FactorFor(Vector2 viewSize) const;
    // The canvas's size, in units, in a view of that many pixels.
    Vector2 SizeFor(Vector2 viewSize) const;
};

// Gives the outermost canvas on its object a rule other than the default one.
class CanvasScaler : public Component {
public:
    void ListFields(Fields& fields) override;

    // The largest that a framed canvas may grow, in units, each way; 0 leaves that way unbounded. A view of another
    // shape shows the canvas centred in it, and what lies beyond is the frame's, such as the bars of a letterbox.
    static Vector2 ScreenFrame();
    static void SetScreenFrame(Vector2 largest);

    const ScaleRule& Rule() const { return rule; }
    void SetRule(const ScaleRule& newRule) { rule = newRule; }

private:
    ScaleRule rule;
};

} // namespace Engine
