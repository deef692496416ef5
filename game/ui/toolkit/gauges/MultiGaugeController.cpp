/*
 * Spreads a value over several stacked bars but draws just two images: the front one for the
 * current bar, the back one for the bar beneath. The base class finds the images, keeps the
 * maximum and the number of bars, and clamps the value; ShowValue of the derived class does the
 * drawing. One derived class works with exact fractions of the maximum, the other with whole
 * points per bar. Init sets what SetValue relies on, so it comes first.
 */
#include "game/ui/toolkit/gauges/MultiGaugeController.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Mask.h"
#include "game/ui/toolkit/images/ImageAssetController.h"

#include <algorithm>
#include <cmath>

namespace VQX {

VQX_COMPONENT(MultiGaugeController, "VQX.MultiGaugeController");
VQX_COMPONENT(MultiGaugeController_Battle, "VQX.MultiGaugeController_Battle");

namespace {

// Green, yellow, magenta and red.
constexpr std::array<Color, 4> SlotColors = {{{0, 1, 0}, {1, 0.92156863f, 0.015686275f}, {1, 0, 1}, {1, 0, 0}}};
constexpr int LastSlot = SlotColors.size() - 1;

// With five bars, the slots from the top bar down are 0, 1, 2, 1 and 3. The top is tested first,
// so a single bar gets slot 0 rather than the last one.
int SlotOf(int barIdx, int barIdxMax)
{
    if (barIdx == barIdxMax)
        return 0;
    if (barIdx <= 1)
        return LastSlot;
    return barIdx % 2 == 0 ? 1 : 2;
}

} // namespace

void StackedGauge::InitValue(int maximum, int valuePerBar)
{
    // Rounds to the nearest count: 1000 at 300 per bar gives 3 bars, at 400 per bar 2.5 becomes 3.
    // A size below 1 means one bar and avoids a division by 0.
    Init(maximum, valuePerBar < 1 ? 1 : FloorToInt(static_cast<double>(maximum) / valuePerBar + 0.5));
}

void StackedGauge::Init(int maximum, int barCount)
{
    maxValue = maximum;
    barIdxMax = std::max(barCount, 1);
    if (FindBars())
        PrepareBars();
    SetValue(maximum);
}

void StackedGauge::SetValue(int value)
{
    if (!FindBars())
        return;
    // ShowValue divides by the maximum, and clamp needs a range that is not reversed, so a maximum
    // below 1 just empties both bars.
    if (maxValue >= 1) {
        ShowValue(std::clamp(value, 0, maxValue));
        return;
    }
    SetFill(SliderType::Front, 0);
    SetFill(SliderType::Back, 0);
}

void StackedGauge::ListFields(Fields& fields)
{
    Component::ListFields(fields);
    FIELDS(fields, sliderFront, sliderBack);
}

bool StackedGauge::FindBars()
{
    if (!sliderFront || !sliderBack) {
        sliderFront = Find("sliderFront");
        sliderBack = Find("sliderBack");
    }
    return sliderFront && sliderBack;
}

Ref<ImageAssetController> StackedGauge::Bar(SliderType type) const
{
    return (type == SliderType::Front ? sliderFront : sliderBack)->GetOrAddComponent<ImageAssetController>();
}

void StackedGauge::SetFill(SliderType type, float fill) const
{
    if (const Ref<Image> image = Bar(type)->ImageSystem())
        image->SetFillAmount(fill);
}

void MultiGaugeController::ListFields(Fields& fields)
{
    StackedGauge::ListFields(fields);
    FIELDS(fields, sliderFrontBg, sliderBackBg);
}

void MultiGaugeController::PrepareBars()
{
    for (const SliderType type : {SliderType::Front, SliderType::Back}) {
        const Ref<ImageAssetController> bar = Bar(type);
        Ref<GameObject>& inner = type == SliderType::Front ? sliderFrontBg : sliderBackBg;
        if (!inner && bar->GetGameObject()->ChildCount() > 0)
            inner = bar->GetGameObject()->Child(0);
        if (const Ref<Image> image = bar->ImageSystem()) {
            // Filled from the left, so the bar's right end moves as the value changes.
            image->SetType(ImageType::Filled);
            image->SetLinearFill(FillOrigin::Left);
        }
        // With an inner image the bar serves just as its mask. Without one its own graphic must
        // show, since ShowBar then colors the bar itself.
        if (const Ref<Mask> mask = bar->GetComponent<Mask>())
            mask->SetShowGraphic(!inner);
    }
}

void MultiGaugeController::ShowValue(int value)
{
    // In whole numbers, so that a value on the edge of a bar is never rounded into the next one.
    const std::int64_t scaled = std::int64_t{value} * barIdxMax;
    // Rounds up, so a value on an edge is a full lower bar. With 1000 over 4 bars, 500 scales to
    // 2000, which is bar 2 with 1000 / 1000; 501 scales to 2004, which is bar 3 with 4 / 1000.
    const int barIdx = static_cast<int>((scaled + maxValue - 1) / maxValue);
    // At 0 the bar index is 0 too, and the formula would give a full bar.
    const std::int64_t inBar = value == 0 ? 0 : scaled - std::int64_t{barIdx - 1} * maxValue;

    ShowBar(SliderType::Front, barIdx, static_cast<float>(inBar) / static_cast<float>(maxValue));
    ShowBar(SliderType::Back, barIdx - 1, barIdx > 1 ? 1 : 0);
}

void MultiGaugeController::ShowBar(SliderType type, int barIdx, float fill) const
{
    SetFill(type, fill);
    const int slot = SlotOf(barIdx, barIdxMax);
    if (const Ref<GameObject> inner = type == SliderType::Front ? sliderFrontBg : sliderBackBg)
        inner->GetOrAddComponent<ImageAssetController>()->SetImage(slot);
    else
        Bar(type)->SetColor(SlotColors[slot]);
}

void MultiGaugeController_Battle::ListFields(Fields& fields)
{
    StackedGauge::ListFields(fields);
    FIELDS(fields, colorFront, colorBack);
}

void MultiGaugeController_Battle::ShowValue(int value)
{
    // At least 1, because with more bars than points the division gives 0, and the value is
    // divided by the result.
    const int barValue = std::max(maxValue / barIdxMax, 1);
    const int barIdx = std::min(barIdxMax, value / barValue);
    const int slot = std::min(barIdxMax - std::max(barIdx, 1), LastSlot);

    // The full value needs its own case: with 1000 and 250 per bar the remainder is 0, which would
    // draw an empty bar.
    SetFill(SliderType::Front,
            value == maxValue ? 1 : static_cast<float>(value % barValue) / static_cast<float>(barValue));
    Tint(SliderType::Front, slot);
    // The last slot has no color after it, so the back bar is emptied and slot + 1 stays within
    // the table.
    SetFill(SliderType::Back, slot < LastSlot ? 1 : 0);
    if (slot < LastSlot)
        Tint(SliderType::Back, slot + 1);
}

void MultiGaugeController_Battle::Tint(SliderType type, int slot) const
{
    // The color goes to a separate object if one is set, otherwise to the bar itself.
    const Ref<GameObject> tinted = type == SliderType::Front ? colorFront : colorBack;
    (tinted ? tinted->GetOrAddComponent<ImageAssetController>() : Bar(type))->SetColor(SlotColors[slot]);
}

} // namespace VQX
