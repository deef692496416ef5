#pragma once

#include "engine/scene/GameObject.h"
#include "game/Prelude.h"

namespace VQX {
class GaugeController;
class TextController;
} // namespace VQX

namespace VQX::Menu {

// The gauge with its percentage at the foot of the tips and download screens.
struct ProgressBar {
    Ref<GameObject> progressGO;
    Ref<GaugeController> gauge_Ctrl;
    Ref<TextController> num_Text;

    static ProgressBar FindIn(const ObjectQueries& screen);

    void Show(float ratio) const;
};

} // namespace VQX::Menu
