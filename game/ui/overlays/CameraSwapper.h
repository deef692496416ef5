#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace VQX {

// Puts the canvas on its object under the hub's UI camera.
class CameraSwapper : public Component {
protected:
    void OnStart() override;

private:
    Task Swap();
};

} // namespace VQX
