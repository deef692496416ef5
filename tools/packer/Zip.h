#pragma once

#include <span>
#include <string>

namespace Packer {

struct ZipEntry {
    std::string name;
    std::string bytes;
    bool isCompressed = true;
};

// A zip file of the entries. The same entries always give the same bytes.
std::string WriteZip(std::span<const ZipEntry> entries);

} // namespace Packer
