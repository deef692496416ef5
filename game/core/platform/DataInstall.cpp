/*
 * Maps a store and a name to a folder on disk, then writes, finds or reads what lies there.
 * Writers and readers build the path through the same helpers, so they agree on the place.
 * InstallData writes the content and then its record, and lookups go through GetAbsolutePath,
 * which gives an empty path for a name without a folder. Nothing is cached in memory, so the disk
 * is asked again at each call.
 */
#include "game/core/platform/DataInstall.h"

#include "engine/base/Crypto.h"
#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/base/Strings.h"
#include "engine/base/WallClock.h"
#include "game/core/define/Paths.h"

namespace VQX::DataInstall {
namespace {

// An empty name gives the folder itself without a trailing slash. GetAbsolutePath relies on this
// for an empty `file`.
std::string Below(const std::string& folder, std::string_view name)
{
    return name.empty() ? folder : folder + "/" + std::string(name);
}

std::string FolderOf(std::string_view store, std::string_view name)
{
    return Below(InstallTargetPath(store), GetHashString(name));
}

} // namespace

void DataInstallInfo::ListFields(Fields& fields)
{
    FIELDS(fields, hash, fileName, timestamp);
}

std::string InstallTargetPath(std::string_view store)
{
    return Below(GameDefine::PersistentDataPath(), store);
}

// The 16 bytes of the digest become 32 hex digits, so a folder name has a fixed length and takes
// no slash or other special character from the name.
std::string GetHashString(std::string_view name)
{
    return Strings::ToUpper(Strings::ToHex(Crypto::Md5(Strings::ToAscii(name))));
}

std::string GetAbsolutePath(std::string_view store, std::string_view name, std::string_view file)
{
    const std::string folder = FolderOf(store, name);
    // Only the folder is tested, not `file` in it, so a path that is not empty does not prove that
    // the file exists.
    return Files::FolderExists(folder) ? Below(folder, file) : "";
}

std::string GetDataAbsolutePath(std::string_view store, std::string_view name)
{
    return GetAbsolutePath(store, name, DataFile);
}

std::optional<std::vector<std::string>> GetFileDirList(std::string_view store)
{
    const std::string path = InstallTargetPath(store);
    // An existing store without folders gives an empty list, which callers can tell from a store
    // that is absent.
    return Files::FolderExists(path) ? std::optional(Files::Subfolders(path)) : std::nullopt;
}

bool InstallData(std::string_view store, std::string_view name, std::string_view bytes, std::string_view hash)
{
    const std::string folder = FolderOf(store, name);
    // The record keeps the plain name because the hashed folder name cannot be turned back into
    // it.
    const DataInstallInfo info{std::string(hash), std::string(name), WallClock::Now().ToString("yyyy/MM/dd HH:mm:ss")};
    // The record is written last, so that it never vouches for bytes that are not there.
    return Files::Remove(folder) && Files::Write(Below(folder, DataFile), bytes) &&
           Files::Write(Below(folder, InfoFile), Strings::ToAscii(Json::Write(info)));
}

void DeleteInstallDatas(std::string_view store)
{
    Files::Remove(InstallTargetPath(store));
}

std::optional<DataInstallInfo> ReadInfo(std::string_view store, std::string_view name)
{
    return ReadInfoDirectPath(GetAbsolutePath(store, name, InfoFile));
}

std::optional<DataInstallInfo> ReadInfoDirectPath(const std::string& path)
{
    if (!Files::Exists(path))
        return std::nullopt;
    // A read that fails is parsed as an empty text, and so takes the same way as a damaged record.
    return Json::Parse<DataInstallInfo>(Files::Read(path).value_or(""));
}

} // namespace VQX::DataInstall
