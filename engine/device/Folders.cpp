/*
 * Settles where the four folders lie and hands out each path only after trying to create the
 * folder and keep it to its owner. UseUserFolders or UseRoot sets the paths; if neither has run by
 * the first request, Ready puts them under a new temporary folder, which goes when the Places
 * object is destroyed. Paths and the set of prepared folders share that one object.
 */
#include "engine/device/Folders.h"

#include "engine/base/Crypto.h"
#include "engine/base/Files.h"
#include "engine/base/PerRun.h"
#include "engine/base/Strings.h"

#include <cstdlib>
#include <filesystem>
#include <set>

namespace Engine::Folders {
namespace {

namespace fs = std::filesystem;

struct Places {
    ~Places()
    {
        if (!temporaryRoot.empty())
            Files::Remove(temporaryRoot);
    }

    void PutUnder(const fs::path& root)
    {
        data = root / "data";
        cache = root / "cache";
        userPictures = root / "pictures";
        // Under a root both names mean the same folder; UseUserFolders makes `pictures` a
        // subfolder instead.
        pictures = userPictures;
    }

    std::string data;
    std::string cache;
    std::string pictures;
    std::string userPictures;
    std::string temporaryRoot;
    // Those already made or found and kept to their owner in this run.
    std::set<std::string> ready;
};

PerRun<Places> places;

// The XDG rules say to ignore a variable that holds a relative path.
fs::path FromEnvironment(const char* variable, const fs::path& fallback)
{
    const char* value = std::getenv(variable);
    return value && value[0] == '/' ? fs::path(value) : fallback;
}

// Takes a member pointer, not a string, because the fallback may fill in the paths first.
std::string Ready(std::string Places::* folder)
{
    // `data` can stand for all four, as they are set together.
    if (places->data.empty()) {
        places->temporaryRoot = fs::temp_directory_path() / ("run-" + Strings::ToHex(Crypto::RandomBytes(8)));
        places->PutUnder(places->temporaryRoot);
    }
    // A folder that fails is not remembered, so the next call tries again; the path is returned
    // either way.
    const std::string& path = (*places).*folder;
    // A folder that was there already may have been left open to others.
    if (!places->ready.contains(path) && Files::CreateFolder(path) && Files::KeepToOwner(path))
        places->ready.insert(path);
    return path;
}

} // namespace

void UseUserFolders(std::string_view applicationName)
{
    const fs::path home = FromEnvironment("HOME", fs::current_path());
    places->data = FromEnvironment("XDG_DATA_HOME", home / ".local/share") / applicationName;
    places->cache = FromEnvironment("XDG_CACHE_HOME", home / ".cache") / applicationName;
    places->userPictures = FromEnvironment("XDG_PICTURES_DIR", home / "Pictures");
    places->pictures = fs::path(places->userPictures) / applicationName;
}

bool UseRoot(const std::string& root)
{
    std::error_code error;
    const fs::path absolute = fs::absolute(root, error);
    if (error)
        return false;
    // Only `data` and `cache` are made here; the picture folders wait for Ready.
    places->PutUnder(absolute.lexically_normal());
    return Files::CreateFolder(places->data) && Files::CreateFolder(places->cache);
}

std::string Data()
{
    return Ready(&Places::data);
}

std::string Cache()
{
    return Ready(&Places::cache);
}

std::string Pictures()
{
    return Ready(&Places::pictures);
}

std::string UserPictures()
{
    return Ready(&Places::userPictures);
}

} // namespace Engine::Folders
