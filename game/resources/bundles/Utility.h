#pragma once

#include <optional>
#include <string>

// Where the bundles lie.
namespace VQX::AssetBundles::Utility {

// The name of this platform's folder of bundles.
std::string GetPlatformForAssetBundles();
// The manifest's bundle, and the asset in it.
std::string AssetBundleManifestExName();
std::string AssetBundleManifestAssetName();

// The bundles, and the web pages, that come with the application.
std::string StreaminAssetBundlePath_BundlesInRom();
std::string StreamingAssetBundlePath_WebPageInRom();

std::optional<std::string> LoadTextFile(const std::string& path);

} // namespace VQX::AssetBundles::Utility
