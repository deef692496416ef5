#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"

#include <vector>

namespace VQX {

// Gives its rectangle the size for the widest of its screen shapes that the screen reaches, if there is one.
class RectTransformResizer : public Component {
public:
    struct SResizeSettings {
        // Width divided by height.
        float screenRatio = 0;
        Vector2 rectSize{};
    };

    void AddSettings(SResizeSettings settings) { resizeSettings.push_back(settings); }
    void RefreshSize();

private:
    std::vector<SResizeSettings> resizeSettings;
};

} // namespace VQX
