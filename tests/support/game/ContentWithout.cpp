/*
 * Mirrors the packed content as a folder of links, one for each listed file, then takes away the
 * links of the named bundles.
 */
#include "tests/support/game/ContentWithout.h"

#include "engine/assets/ContentFolder.h"
#include "engine/base/Files.h"
#include "engine/device/Folders.h"

#include <filesystem>
#include <stdexcept>

namespace VQX::Testing {

std::string ContentWithoutBundles(const std::vector<std::string>& bundleFiles)
{
    namespace fs = std::filesystem;
    const std::string content = Engine::Folders::Cache() + "/content";
    for (const std::string& file : Engine::Files::List(Engine::ContentFolder::Path())) {
        const fs::path link = fs::path(content) / file;
        fs::create_directories(link.parent_path());
        // Throws when the link already exists, so the cache must not hold these links from an
        // earlier call.
        fs::create_symlink(fs::path(Engine::ContentFolder::Path()) / file, link);
    }
    for (const std::string& bundle : bundleFiles) {
        // Deletes the link and leaves the packed file alone; a misspelt bundle name finds no link
        // and throws.
        if (!fs::remove(content + "/StreamingAssets/AssetBundles/Linux/" + bundle))
            throw std::runtime_error("no bundle file " + bundle);
    }
    return content;
}

} // namespace VQX::Testing
