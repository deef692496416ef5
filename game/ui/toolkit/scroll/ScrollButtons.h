#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace VQX {

// Registers the buttons that the scene put into the scroll view on its object, so that a drag on them scrolls.
class ScrollButtons : public Component {
protected:
    void OnStart() override;
};

} // namespace VQX
