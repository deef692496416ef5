#pragma once

#include <string>
#include <vector>

namespace VQX::Testing {

// A content folder of links to the packed one, in this run's cache, that lacks the files of the named bundles: their
// loads fail as in a damaged installation, while the manifest still lists them. For `LaunchOptions::contentFolder`.
std::string ContentWithoutBundles(const std::vector<std::string>& bundleFiles);

} // namespace VQX::Testing
