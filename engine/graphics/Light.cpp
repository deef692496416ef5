#include "engine/graphics/Light.h"

#include "engine/base/Fields.h"
#include "engine/base/PerRun.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

constexpr int LayerCount = 32;
// Below this, a light comes too nearly from the side for a shadow on the ground.
constexpr float LeastDownwardSlope = 0.05f;
// Keeps a shadow off the ground's own depths.
constexpr float ShadowLift = 0.002f;

PerRun<std::vector<Light*>> enabledLights;

} // namespace

ENGINE_COMPONENT(Light, "Light");
ENUM_NAMES(LightType, Directional, Point)

const std::vector<Light*>& Light::All()
{
    return *enabledLights;
}

void Light::ListFields(Fields& fields)
{
    Component::ListFields(fields);
    FIELDS(fields, type, color, intensity, range, cullingMask, groundShadows, groundHeight, groundShadowColor);
}

bool Light::LightsLayer(int layer) const
{
    return layer >= 0 && layer < LayerCount && (cullingMask >> layer & 1) != 0;
}

Vector3 Light::Direction() const
{
    return GetTransform()->Forward();
}

std::optional<Matrix4> Light::GroundProjection() const
{
    const Vector3 along = Direction();
    if (type != LightType::Directional || along.y > -LeastDownwardSlope)
        return std::nullopt;
    // Each point slides along the light down (or up) to the ground.
    const float height = groundHeight + ShadowLift;
    const float slideX = along.x / along.y;
    const float slideZ = along.z / along.y;
    Matrix4 flatten(1.0f);
    flatten[1] = Vector4(-slideX, 0, -slideZ, 0);
    flatten[3] = Vector4(slideX * height, height, slideZ * height, 1);
    return flatten;
}

void Light::OnEnable()
{
    enabledLights->push_back(this);
}

void Light::OnDisable()
{
    std::erase(*enabledLights, this);
}

} // namespace Engine
