#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace VQX {

class ImageAssetController;

// A large value cut into bars of one size: the current bar ("sliderFront") runs down over the one below it
// ("sliderBack"). Without both of these it does nothing.
class StackedGauge : public Component {
public:
    // Takes the whole number of bars that is nearest to `valuePerBar` each.
    void InitValue(int maximum, int valuePerBar);
    // Shows the gauge full.
    void Init(int maximum, int barCount);
    void SetValue(int value);

    Ref<GameObject> TopGO() const { return GetGameObject(); }

    void ListFields(Fields& fields) override;

protected:
    enum class SliderType { Front, Back };

    virtual void PrepareBars() = 0;
    // The value is within 0 and the maximum, which is 1 at least.
    virtual void ShowValue(int value) = 0;

    Ref<ImageAssetController> Bar(SliderType type) const;
    void SetFill(SliderType type, float fill) const;

    int maxValue = 0;
    int barIdxMax = 1;

private:
    bool FindBars();

    Ref<GameObject> sliderFront;
    Ref<GameObject> sliderBack;
};

// The top bar, the even ones, the odd ones and the last each have their own look: picture 0 to 3 of the bar's first
// child, or without a child a tint.
class MultiGaugeController : public StackedGauge {
public:
    void ListFields(Fields& fields) override;

private:
    void PrepareBars() override;
    void ShowValue(int value) override;
    void ShowBar(SliderType type, int barIdx, float fill) const;

    Ref<GameObject> sliderFrontBg;
    Ref<GameObject> sliderBackBg;
};

// The older gauge, for four bars at most, which are tinted in turn from the top.
class MultiGaugeController_Battle : public StackedGauge {
public:
    void ListFields(Fields& fields) override;

private:
    void PrepareBars() override {}
    void ShowValue(int value) override;
    void Tint(SliderType type, int slot) const;

    // What takes the tints, if not the bars themselves.
    Ref<GameObject> colorFront;
    Ref<GameObject> colorBack;
};

} // namespace VQX
