#pragma once

#include "engine/assets/Markup.h"

#include <span>

namespace Engine {

// Follows a path among the <object> elements of a scene or template; see "Links" in docs/content.md. `ancestry` leads
// from the outermost element down to the one where the path starts. Throws ContentError unless just one object fits.
const Markup& FindObjectByPath(std::span<const Markup* const> ancestry, std::string_view path,
                               const SourcePlace& place);

} // namespace Engine
