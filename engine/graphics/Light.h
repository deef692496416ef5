#pragma once

#include "engine/base/EnumNames.h"
#include "engine/scene/Component.h"

#include <vector>

namespace Engine {

enum class LightType { Directional, Point };
EnumNames NamesOf(LightType);

// Lights the mesh renderers on the layers of its culling mask. A directional light shines along its object's z axis;
// a point light from its object's position, fading to nothing at its range.
class Light : public Component {
public:
    static constexpr int AllLayers = -1;

    // The enabled ones, in the order they were enabled.
    static const std::vector<Light*>& All();

    void ListFields(Fields& fields) override;

    LightType GetType() const { return type; }
    void SetType(LightType newType) { type = newType; }
    Color GetColor() const { return color; }
    void SetColor(Color newColor) { color = newColor; }
    float Intensity() const { return intensity; }
    void SetIntensity(float newIntensity) { intensity = newIntensity; }
    float Range() const { return range; }
    void SetRange(float newRange) { range = newRange; }
    int CullingMask() const { return cullingMask; }
    void SetCullingMask(int mask) { cullingMask = mask; }
    bool LightsLayer(int layer) const;

    // Where the light goes, in the world.
    Vector3 Direction() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    LightType type = LightType::Directional;
    Color color = Color::White();
    float intensity = 1;
    float range = 10;
    int cullingMask = AllLayers;
};

} // namespace Engine
