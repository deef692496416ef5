#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace VQX {

// Enables the renderer on its object in the frame that `delayTick` counts down to.
class DelayedEnableRenderer : public Component {
public:
    void ListFields(Fields& fields) override;

protected:
    void OnUpdate() override;

private:
    int delayTick = 30;
};

} // namespace VQX
