#pragma once

#include "tools/packer/Source.h"

namespace Packer {

// The generator registered for a tag, or null.
SourceFunction FindSourceKind(std::string_view tag);

// Removes the attributes that give a destination from the element, and returns `outer` as they change it.
Destination TakeDestination(Markup& element, Destination outer);

} // namespace Packer
