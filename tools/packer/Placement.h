#pragma once

#include "engine/assets/Markup.h"

namespace Packer {

// Whether the attribute describes an object itself rather than one of its components.
bool IsObjectAttribute(std::string_view name);

// Replaces the short placement attributes of all objects below `holder` by a transform as their first component.
// `space` is "ui" or "3d".
void WorkOutPlacements(Engine::Markup& holder, const std::string& space);

} // namespace Packer
