#pragma once

#include "engine/graphics/Material.h"

namespace Engine {

// The material of effects that have none of their own: the default shader with that blending, one for each.
const Material& PlainMaterial(BlendMode blend);

} // namespace Engine
