#include "engine/graphics/Light.h"

#include "engine/base/Fields.h"
#include "engine/base/PerRun.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

constexpr int LayerCount = 32;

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
    FIELDS(fields, type, color, intensity, range, cullingMask);
}

bool Light::LightsLayer(int layer) const
{
    return layer >= 0 && layer < LayerCount && (cullingMask >> layer & 1) != 0;
}

Vector3 Light::Direction() const
{
    return GetTransform()->Forward();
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
