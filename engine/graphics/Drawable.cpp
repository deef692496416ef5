/*
 * Enabled drawables stand in one shared list, in the order they were enabled, and each gives a key
 * that sorts it for a camera.
 */
#include "engine/graphics/Drawable.h"

#include "engine/base/Fields.h"
#include "engine/base/PerRun.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

struct State {
    std::vector<Drawable*> enabled;
    int madeCount = 0;
};

PerRun<State> state;

} // namespace

ENUM_NAMES(SortingLayer, Default, UI)

Drawable::Drawable() : serialNumber(state->madeCount++) {}

std::span<Drawable* const> Drawable::All()
{
    // The span looks into the list itself, so enabling or disabling a drawable while walking it
    // may invalidate it.
    return state->enabled;
}

void Drawable::ListFields(Fields& fields)
{
    Component::ListFields(fields);
    fields("sortingLayer", sortingLayer);
    fields("order", sortingOrder);
}

SortKey Drawable::SortKeyFor(const Camera* camera) const
{
    // Rounded, or canvases on one plane would trade places over the last bits of their positions.
    constexpr float StepsPerUnit = 64;
    const float distance = camera ? camera->DistanceTo(GetTransform()->Position()) : 0;
    // Negated, so that nearer is greater: distances 10.001 and 10.002 both give -640, and the one
    // made later is drawn over the other.
    return {sortingLayer, sortingOrder, -std::round(distance * StepsPerUnit), serialNumber};
}

bool Drawable::IsSeenBy(const Camera* camera) const
{
    // Without a camera this is false.
    return camera && camera->SeesLayer(GetGameObject()->Layer());
}

void Drawable::OnEnable()
{
    state->enabled.push_back(this);
}

void Drawable::OnDisable()
{
    std::erase(state->enabled, this);
}

} // namespace Engine
