#pragma once

#include "game/story/scene/AdventureImage.h"

#include <array>

namespace VQX::Adv {

// The six image layers: 0 and 1 lie over the portraits' fade, 2 and 3 with the portraits, 4 and 5 on the background.
class AdventureImageManager : public Component {
public:
    static constexpr int LAYER_MAX = 6;

    // None for any other number.
    Ref<AdventureImage> Layer(int inLayer) const;

    void SetMonochrome(int inLayer, Color color, float fadeInTime);
    void CloseAll(float fadeOutTime);
    bool IsBusy() const;

protected:
    void OnCreate() override;

private:
    std::array<Ref<AdventureImage>, LAYER_MAX> mImageList;
    Asset<Material> matMonochrome;
};

} // namespace VQX::Adv
