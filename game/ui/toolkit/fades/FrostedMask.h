#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace VQX {

// Gives the material of the Image on its object a radius of blur, which a clip can animate.
class FrostedMask : public Component {
public:
    static constexpr float DEFAULT_MASK_LEVEL = 1;

    void ListFields(Fields& fields) override;

protected:
    void OnUpdate() override;

private:
    float maskLevel = DEFAULT_MASK_LEVEL;
    float beforeMaskLevel = -1;
};

} // namespace VQX
