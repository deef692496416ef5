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

    // Pixels to a unit.
    float FactorFor(Vector2 viewSize) const;
};

// Gives the outermost canvas on its object a rule other than the default one.
class CanvasScaler : public Component {
public:
    void ListFields(Fields& fields) override;

    const ScaleRule& Rule() const { return rule; }
    void SetRule(const ScaleRule& newRule) { rule = newRule; }

private:
    ScaleRule rule;
};

} // namespace Engine
