/*
 * Stores pictures as files in album folders below the user's pictures folder. Save checks both
 * names, then leaves an existing file alone, and only then creates the album and writes. A failed
 * report with an empty path means a refused name; one with a path means that the file was there
 * already or could not be written.
 */
#include "engine/device/Gallery.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/device/Folders.h"

namespace Engine::Gallery {
namespace {

// A name from outside stays inside its album.
bool IsPlainName(std::string_view name)
{
    // Without the two dot names refused, a name could mean the album itself or its parent.
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
           name.find('\\') == std::string_view::npos;
}

} // namespace

std::string AlbumFolder(std::string_view album)
{
    return Folders::UserPictures() + "/" + std::string(album);
}

bool Exists(std::string_view album, std::string_view fileName)
{
    return Files::Exists(AlbumFolder(album) + "/" + std::string(fileName));
}

SaveReport Save(std::string_view album, std::string_view fileName, std::string_view bytes)
{
    if (!IsPlainName(album) || !IsPlainName(fileName)) {
        Log::Error("The gallery takes no picture named \"{}/{}\"", album, fileName);
        return {};
    }
    const std::string folder = AlbumFolder(album);
    const std::string path = folder + "/" + std::string(fileName);
    if (Files::Exists(path))
        return {.path = path};
    if (!Files::CreateFolder(folder) || !Files::Write(path, bytes, Files::Access::OwnerOnly))
        return {.path = path};
    return {.isSuccess = true, .path = path};
}

} // namespace Engine::Gallery
