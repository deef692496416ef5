#pragma once

#include "tools/packer/Catalog.h"

namespace Packer {

// Writes the checked assets of one audience as a packed folder, and returns how many files had to be written.
int WriteContent(const Catalog& catalog, Audience audience, const std::filesystem::path& folder,
                 const PayloadCache& cache);

} // namespace Packer
