/*
 * Builds the names and paths under which bundles, their manifest and local web pages are found,
 * and reads text files.
 */
#include "game/resources/bundles/Utility.h"

#include "engine/assets/ContentFolder.h"
#include "engine/base/Files.h"
#include "engine/base/Strings.h"
#include "game/Prelude.h"

namespace VQX::AssetBundles::Utility {

std::string GetPlatformForAssetBundles()
{
    return "Linux";
}

std::string AssetBundleManifestExName()
{
    // "Linux" becomes "linuxex".
    return Strings::ToLower(GetPlatformForAssetBundles()) + "ex";
}

std::string AssetBundleManifestAssetName()
{
    return "AssetBundleManifest_" + GetPlatformForAssetBundles();
}

std::string StreaminAssetBundlePath_BundlesInRom()
{
    return ContentFolder::StreamingAssetsPath() + "/AssetBundles";
}

std::string StreamingAssetBundlePath_WebPageInRom()
{
    // A URL that ends in a slash, unlike the plain folder path above.
    return "file://" + ContentFolder::StreamingAssetsPath() + "/AndroidWeb/";
}

std::optional<std::string> LoadTextFile(const std::string& path)
{
    // A missing file and a failed read both give no value, while an empty file gives an empty
    // string.
    const std::optional<std::string> bytes = Files::Exists(path) ? Files::Read(path) : std::nullopt;
    if (!bytes)
        return std::nullopt;
    return std::string(Strings::WithoutByteOrderMark(*bytes));
}

} // namespace VQX::AssetBundles::Utility
