#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace VQX {

// A bar that the material of the Image on its object draws, from its property "_Value". A clip can animate "_val".
class CustomGauge : public Component {
public:
    static constexpr std::string_view ShaderName = "Ostrel/UI/CustomGauge";

    void SetValue(float value);

    void ListFields(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnUpdate() override { SetValue(_val); }

private:
    float _val = 0;
};

} // namespace VQX
