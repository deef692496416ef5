#pragma once

#include <string>
#include <string_view>

// What the packer and the game agree on about wrapped bundles: files stored under a scrambled name, whose only asset
// is an OstrelEncAsset that holds the real bundle.
namespace VQX::WrappedBundles {

inline constexpr std::string_view ContainerKind = "OstrelEncAsset";

// These take a bundle's logical name.
bool IsWrapped(std::string_view bundleName);
std::string ContainerName(std::string_view bundleName);
std::string ScrambledName(std::string_view bundleName);

// Each area names its own wrapped bundles: it adds its test here as the library loads, and so the packer, which links
// the game, agrees with it.
using WrappedTest = bool (*)(std::string_view bundleName);
bool AddWrappedTest(WrappedTest test);

} // namespace VQX::WrappedBundles
