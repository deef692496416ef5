#pragma once

#include "engine/assets/Asset.h"
#include "game/ui/icons/parts/BoundView.h"

namespace VQX {

// A shine that sweeps over a card's frame now and then. It drives a copy of the material of the Image on its object,
// and removes itself where that has no sweep.
class UIEffectFrameSpecular : public BoundView {
public:
    static constexpr const char* PropertyName = "_SlideValue";
    static constexpr const char* PropertyNameSubLine = "_SubLine";
    static constexpr const char* PropertyNameRarity = "_Rarity";

    void SetRarity(int rarity);
    // Starts with a new pause.
    void Init();

    void ListFields(Fields& fields) override;

protected:
    void BindParts() override;
    void OnStart() override { Init(); }
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void BeginPause();
    Task Sweep();

    // In seconds.
    float SlideTime = 0.6f;
    float WaitTimeMin = 0;
    float WaitTimeMax = 3;
    // Holds the shine still, to look at it.
    bool isDebug = false;
    float debugSlideValue = 0;
    bool debugSubLine = false;

    Ref<Image> image;
    Asset<Material> material;
    TaskHandle sweep;
    float nextTime = 0;
};

} // namespace VQX
