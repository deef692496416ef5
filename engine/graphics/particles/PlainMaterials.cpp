/*
 * Makes a default material for a blend mode when it is first asked for, and keeps it for later
 * calls.
 */
#include "engine/graphics/particles/PlainMaterials.h"

#include "engine/base/PerRun.h"

#include <map>

namespace Engine {
namespace {

PerRun<std::map<BlendMode, Asset<Material>>> materials;

} // namespace

const Material& PlainMaterial(BlendMode blend)
{
    Asset<Material>& material = (*materials)[blend];
    if (!material)
        material = Material::Create("default", blend);
    return *material;
}

} // namespace Engine
