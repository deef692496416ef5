#pragma once

#include "engine/assets/Markup.h"

namespace Packer {

// The registered name of the component that a source means. Throws ContentError when there is none, or several.
const std::string& FullComponentName(std::string_view writtenName, const Engine::SourcePlace& place);

} // namespace Packer
