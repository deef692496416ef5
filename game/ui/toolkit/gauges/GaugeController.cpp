/*
 * Keeps the ratios of two bars, each with its own linear animation, and draws them as fill
 * amounts. A plain setter ends its bar's animation and draws at once, while an animated one just
 * stores the course, which the updates then follow. Setters that take a value first turn it into a
 * ratio by the list of thresholds. The images are looked up by name at first use, and a ratio is
 * kept even if its bar has no image.
 */
#include "game/ui/toolkit/gauges/GaugeController.h"

#include "engine/canvas/Image.h"
#include "engine/scene/Time.h"

#include <algorithm>

namespace VQX {

VQX_COMPONENT(GaugeController, "VQX.GaugeController");

namespace {

void Draw(const Ref<Image>& bar, float ratio)
{
    if (bar)
        bar->SetFillAmount(ratio);
}

void Show(const Ref<Image>& part, bool visible)
{
    if (part)
        part->SetEnabled(visible);
}

} // namespace

void GaugeController::SLeapParam::StartLeap(float from, float to, float newSpeed)
{
    start = from;
    target = to;
    speed = newSpeed;
    progress = 0;
}

// The members not named here take their defaults, so the speed is 0 and the progress 1, which
// marks the animation as ended.
void GaugeController::SLeapParam::StopLeap(float value)
{
    *this = {.start = value, .target = value, .now = value};
}

bool GaugeController::SLeapParam::Advance()
{
    if (progress >= 1)
        return false;
    // The cap keeps a long frame from overshooting the target. At speed 2, a frame of 0.1 seconds
    // adds 0.2, and the whole way takes half a second.
    progress = std::min(progress + speed * Time::UnscaledDelta(), 1.0f);
    now = start + (target - start) * progress;
    return true;
}

void GaugeController::SetRatio(float ratio)
{
    sliderParam.StopLeap(Clamp01(ratio));
    Draw(Slider(), sliderParam.now);
}

void GaugeController::SetRatioWithAnim(float endRatio, float speed)
{
    // Starting from the ratio shown now lets a new target replace a running animation without a
    // jump.
    SetRatioWithAnim(sliderParam.now, endRatio, speed);
}

void GaugeController::SetRatioWithAnim(float startRatio, float endRatio, float speed)
{
    sliderParam.StartLeap(startRatio, endRatio, speed);
}

void GaugeController::SetSubRatio(float ratio)
{
    subSliderParam.StopLeap(Clamp01(ratio));
    Draw(SubSlider(), subSliderParam.now);
}

void GaugeController::SetSubRatioWithAnim(float endRatio, float speed)
{
    SetSubRatioWithAnim(subSliderParam.now, endRatio, speed);
}

void GaugeController::SetSubRatioWithAnim(float startRatio, float endRatio, float speed)
{
    subSliderParam.StartLeap(startRatio, endRatio, speed);
}

void GaugeController::UpdateSlidersRatio()
{
    if (sliderParam.Advance())
        Draw(Slider(), sliderParam.now);
    if (subSliderParam.Advance())
        Draw(SubSlider(), subSliderParam.now);
}

float GaugeController::SetRatioEx(float value)
{
    // The bar keeps its ratio in this case; only the result is 0.
    if (rangeList.empty())
        return 0;
    float fraction = FractionOf(value);
    // Only the last threshold shows as full: any other is the start of the next stretch.
    if (fraction == 1 && value < static_cast<float>(rangeList.back()))
        fraction = 0;
    SetRatio(fraction);
    return fraction;
}

float GaugeController::SetSubRatioEx(float value)
{
    // Without a second bar, the main one shows the value instead.
    if (!SubSlider())
        return SetRatioEx(value);
    if (rangeList.empty())
        return 0;
    SetSubRatio(FractionOf(value));
    return GetSubRatio();
}

Ref<Image> GaugeController::Slider()
{
    Awake();
    return mSlider;
}

void GaugeController::SetSlider(Ref<Image> image)
{
    mSlider = image;
    Draw(mSlider, sliderParam.now);
}

Ref<Image> GaugeController::SubSlider()
{
    Awake();
    return mSubSlider;
}

void GaugeController::SetSubSlider(Ref<Image> image)
{
    mSubSlider = image;
    Draw(mSubSlider, subSliderParam.now);
}

void GaugeController::SetVisible(bool visible)
{
    Awake();
    for (const Ref<Image>& part : {mUnderImage, mSlider, mSubSlider})
        Show(part, visible);
}

void GaugeController::SetSubSliderVisible(bool visible)
{
    Show(SubSlider(), visible);
}

void GaugeController::ListFields(Fields& fields)
{
    Component::ListFields(fields);
    FIELDS(fields, mUnderImage, mSlider, mSubSlider);
}

void GaugeController::OnCreate()
{
    Awake();
}

void GaugeController::OnUpdate()
{
    UpdateSlidersRatio();
}

void GaugeController::Awake()
{
    if (std::exchange(isAwake, true))
        return;
    // An image that is already set takes precedence over the lookup by name.
    if (!mUnderImage)
        mUnderImage = Find<Image>("under");
    if (!mSlider)
        mSlider = Find<Image>("slider");
    for (const char* name : {"sliderUp", "slider_up", "upper"}) {
        if (!mSubSlider)
            mSubSlider = Find<Image>(name);
    }
}

float GaugeController::FractionOf(float value) const
{
    const auto isReached = [value](int threshold) { return static_cast<float>(threshold) <= value; };
    // Searches backwards for the last threshold reached; base() then points to the one after it.
    // With 100 and 300, a value of 150 lies between them and gives 50 / 200 = 0.25. A value of 50
    // has reached none, so it is measured from 0 and gives 0.5.
    const auto next = std::find_if(rangeList.rbegin(), rangeList.rend(), isReached).base();
    if (next == rangeList.end())
        return 1;
    const int lower = next == rangeList.begin() ? 0 : *std::prev(next);
    // A negative value below a first threshold of 0 gets here, where the division would be by 0.
    if (*next == lower)
        return 0;
    return Clamp01((value - static_cast<float>(lower)) / static_cast<float>(*next - lower));
}

} // namespace VQX
