#pragma once

#include "tools/packer/Catalog.h"

namespace Packer {

// Reads a scene, template or data asset through the same field lists as the game will, finds the assets that it uses,
// and turns its body into its payload. Other assets need no check. Throws ContentError.
void CheckAsset(PackedAsset& asset, const Catalog& catalog);

} // namespace Packer
