#pragma once

#include <string>
#include <vector>

namespace Packer {

struct PackOptions {
    std::string source;
    std::string out;
    std::string testSource; // may be empty
    std::string testOut;
    std::string cache;
};

struct PackResult {
    std::vector<std::string> errors; // each begins with a file and line
    int assets = 0;
    int filesWritten = 0;
};

// Reads and checks all sources and, unless something is wrong with them, brings the packed folders up to date.
PackResult Pack(const PackOptions& options);

} // namespace Packer
