#pragma once

#include "engine/base/EnumNames.h"
#include "engine/scene/Component.h"

#include <optional>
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

    // A directional light can throw the shadows of the renderers that cast them flat onto the ground, the plane of
    // that world height, in a colour whose alpha is the shadow's strength.
    bool ThrowsGroundShadows() const { return groundShadows; }
    void SetGroundShadows(bool throws) { groundShadows = throws; }
    float GroundHeight() const { return groundHeight; }
    void SetGroundHeight(float height) { groundHeight = height; }
    Color GroundShadowColor() const { return groundShadowColor; }
    void SetGroundShadowColor(Color shadowColor) { groundShadowColor = shadowColor; }
    // What flattens a point of the world onto the ground along the light; none when the light does not come from
    // above.
    std::optional<Matrix4> GroundProjection() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    LightType type = LightType::Directional;
    Color color = Color::White();
    float intensity = 1;
    float range = 10;
    int cullingMask = AllLayers;
    bool groundShadows = false;
    float groundHeight = 0;
    Color groundShadowColor = {0.1f, 0.08f, 0.12f, 0.45f};
};

} // namespace Engine
