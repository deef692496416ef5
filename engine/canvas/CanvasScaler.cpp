#include "engine/canvas/CanvasScaler.h"

#include "engine/base/Fields.h"

namespace Engine {

ENGINE_COMPONENT(CanvasScaler, "CanvasScaler");

EnumNames NamesOf(ScaleMode)
{
    using enum ScaleMode;
    static constexpr EnumName Names[] = {
        {Expand, "expand"}, {Shrink, "shrink"}, {MatchWidthOrHeight, "match"}, {ConstantPixelSize, "constant"}};
    return Names;
}

float ScaleRule::FactorFor(Vector2 viewSize) const
{
    constexpr float SmallestFactor = 0.01f;
    const Vector2 ratio = viewSize / glm::max(reference, 1.0f);
    switch (mode) {
    case ScaleMode::Expand:
        return std::min(ratio.x, ratio.y);
    case ScaleMode::Shrink:
        return std::max(ratio.x, ratio.y);
    case ScaleMode::MatchWidthOrHeight:
        return std::pow(ratio.x, 1 - match) * std::pow(ratio.y, match);
    default:
        return std::max(factor, SmallestFactor);
    }
}

void CanvasScaler::ListFields(Fields& fields)
{
    Component::ListFields(fields);
    fields("mode", rule.mode);
    fields("reference", rule.reference);
    fields("match", rule.match);
    fields("factor", rule.factor);
}

} // namespace Engine
