#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"

#include <vector>

namespace Engine {
class Image;
}

namespace VQX {

// A bar ("slider") on a ground ("under"), with an optional second bar ("sliderUp", "slider_up" or "upper") for the
// preview of a gain. Both bars are filled images. A speed is the share of an animation that a real second covers.
class GaugeController : public Component {
public:
    float GetRatio() const { return sliderParam.now; }
    void SetRatio(float ratio);
    void SetRatioWithAnim(float endRatio, float speed);
    void SetRatioWithAnim(float startRatio, float endRatio, float speed);

    float GetSubRatio() const { return subSliderParam.now; }
    void SetSubRatio(float ratio);
    void SetSubRatioWithAnim(float endRatio, float speed);
    void SetSubRatioWithAnim(float startRatio, float endRatio, float speed);

    bool IsEndSliderAnim() const { return sliderParam.progress >= 1; }
    bool IsEndSubSliderAnim() const { return subSliderParam.progress >= 1; }
    bool IsEndAnimAll() const { return IsEndSliderAnim() && IsEndSubSliderAnim(); }
    float GetSliderAnimProgress() const { return sliderParam.progress; }
    float GetSubSliderAnimProgress() const { return subSliderParam.progress; }
    // Advances both animations by a frame, as the gauge does by itself.
    void UpdateSlidersRatio();

    // Ascending thresholds, such as the experience that each level needs.
    void SetRangeList(std::vector<int> thresholds) { rangeList = std::move(thresholds); }
    // These show, and return, how far the value is from one threshold to the next. Without thresholds they give 0.
    float SetRatioEx(float value);
    float SetSubRatioEx(float value);

    Ref<Image> Slider();
    void SetSlider(Ref<Image> image);
    Ref<Image> SubSlider();
    void SetSubSlider(Ref<Image> image);
    void SetVisible(bool visible);
    void SetSubSliderVisible(bool visible);

    void ListFields(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    // The value of one bar, and its linear way to a target.
    struct SLeapParam {
        float speed = 0;
        float start = 0;
        float target = 0;
        float now = 0;
        float progress = 1;

        void StartLeap(float from, float to, float newSpeed);
        void StopLeap(float value);
        // False when there is no animation to advance.
        bool Advance();
    };

    void Awake();
    float FractionOf(float value) const;

    Ref<Image> mUnderImage;
    Ref<Image> mSlider;
    Ref<Image> mSubSlider;
    SLeapParam sliderParam;
    SLeapParam subSliderParam;
    std::vector<int> rangeList;
    bool isAwake = false;
};

} // namespace VQX
