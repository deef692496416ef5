/*
 * Keeps a shared list of the enabled projectors, which enabling and disabling update and All hands
 * out, and works out each one's matrix, layers and material from its fields.
 */
#include "engine/meshes/Projector.h"

#include "engine/base/Fields.h"
#include "engine/base/PerRun.h"
#include "engine/graphics/Shader.h"
#include "engine/scene/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Engine {
namespace {

constexpr int LayerCount = 32;

struct State {
    std::vector<Projector*> enabled;
    Asset<Material> roundShadow;
};

PerRun<State> state;

} // namespace

ENGINE_COMPONENT(Projector, "Projector");

// The list itself, not a copy: enabling or disabling a projector while looping over it upsets the
// loop.
const std::vector<Projector*>& Projector::All()
{
    return state->enabled;
}

void Projector::ListFields(Fields& fields)
{
    Component::ListFields(fields);
    FIELDS(fields, material, fieldOfView, aspectRatio, nearClip, farClip, orthographic, orthographicSize, ignoreLayers);
}

void Projector::SetClipPlanes(float nearDistance, float farDistance)
{
    nearClip = nearDistance;
    farClip = farDistance;
}

bool Projector::FallsOnLayer(int layer) const
{
    // The range is tested first, since a shift by a negative count or by 32 is undefined. With a
    // mask of 5, layer 2 is ignored and layer 1 is not.
    return layer >= 0 && layer < LayerCount && (ignoreLayers >> layer & 1) == 0;
}

Matrix4 Projector::WorldToProjection() const
{
    const Transform& transform = *GetTransform();
    // Moves by the negated position first, then turns back by the conjugate, the inverse of a unit
    // rotation; the object's scale plays no part.
    const Matrix4 worldToView =
        glm::translate(glm::mat4_cast(glm::conjugate(transform.Rotation())), -transform.Position());
    if (orthographic) {
        // The size is half the height: size 1 at ratio 2 covers 4 by 2.
        const float halfWidth = orthographicSize * aspectRatio;
        return glm::orthoLH(-halfWidth, halfWidth, -orthographicSize, orthographicSize, nearClip, farClip) *
               worldToView;
    }
    return glm::perspectiveLH(glm::radians(fieldOfView), aspectRatio, nearClip, farClip) * worldToView;
}

const Material& Projector::DrawnMaterial() const
{
    if (material)
        return *material;
    if (!state->roundShadow)
        state->roundShadow = Material::Create(std::string(ShaderNames::ProjectorShadow));
    return *state->roundShadow;
}

void Projector::OnEnable()
{
    state->enabled.push_back(this);
}

void Projector::OnDisable()
{
    std::erase(state->enabled, this);
}

} // namespace Engine
