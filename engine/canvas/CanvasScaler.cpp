/*
 * Turns the pixel size of a view into a canvas's scale factor and, from that, its size in units.
 * The screen frame is one value shared by all framed rules of a run.
 */
#include "engine/canvas/CanvasScaler.h"

#include "engine/base/Fields.h"
#include "engine/base/PerRun.h"

namespace Engine {

ENGINE_COMPONENT(CanvasScaler, "CanvasScaler");

namespace {

struct Frame {
    Vector2 largest{0, 0};
};

PerRun<Frame> screenFrame;

} // namespace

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
    // A view of 2560 x 1080 against 1280 x 720 gives the ratios 2 and 1.5: Expand takes 1.5,
    // Shrink takes 2. The lower bound of 1 keeps a zero reference from dividing by zero.
    const Vector2 ratio = viewSize / glm::max(reference, 1.0f);
    switch (mode) {
    case ScaleMode::Expand:
        return std::min(ratio.x, ratio.y);
    case ScaleMode::Shrink:
        return std::max(ratio.x, ratio.y);
    case ScaleMode::MatchWidthOrHeight:
        return std::pow(ratio.x, 1 - match) * std::pow(ratio.y, match);
    default:
        // SizeFor divides by this, so zero and negative factors are raised.
        return std::max(factor, SmallestFactor);
    }
}

Vector2 ScaleRule::SizeFor(Vector2 viewSize) const
{
    const Vector2 size = viewSize / FactorFor(viewSize);
    if (!framed)
        return size;
    const Vector2 frame = CanvasScaler::ScreenFrame();
    // The frame cuts the size only; the factor stays as it was.
    return {frame.x > 0 ? std::min(size.x, frame.x) : size.x, frame.y > 0 ? std::min(size.y, frame.y) : size.y};
}

Vector2 CanvasScaler::ScreenFrame()
{
    return screenFrame->largest;
}

void CanvasScaler::SetScreenFrame(Vector2 largest)
{
    screenFrame->largest = largest;
}

void CanvasScaler::ListFields(Fields& fields)
{
    Component::ListFields(fields);
    fields("mode", rule.mode);
    fields("reference", rule.reference);
    fields("match", rule.match);
    fields("factor", rule.factor);
    fields("framed", rule.framed);
}

} // namespace Engine
