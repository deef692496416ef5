#pragma once

#include "game/Prelude.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Keeps installed files under the data folder. A `store` is a folder there; in it, each file has a folder named by the
// hash of its name, which holds its bytes and a record of what they are.
namespace VQX::DataInstall {

inline constexpr std::string_view DataFile = "_value";
inline constexpr std::string_view InfoFile = "_info";

struct DataInstallInfo {
    // The caller's version of the content.
    std::string hash;
    std::string fileName;
    // When it was installed, in local time.
    std::string timestamp;

    void ListFields(Fields& fields);
};

std::string InstallTargetPath(std::string_view store);
// The upper-case MD5 of a name. Every character outside ASCII counts as "?".
std::string GetHashString(std::string_view name);

// The path of `file` in the name's folder, or of that folder for an empty `file`. Empty when it is not installed.
std::string GetAbsolutePath(std::string_view store, std::string_view name, std::string_view file);
std::string GetDataAbsolutePath(std::string_view store, std::string_view name);
// The paths of the store's folders; nothing when there is no such store.
std::optional<std::vector<std::string>> GetFileDirList(std::string_view store);

// Replaces what was installed under the name. False when the disk refuses.
bool InstallData(std::string_view store, std::string_view name, std::string_view bytes, std::string_view hash);
void DeleteInstallDatas(std::string_view store);

// Nothing when the record is missing or damaged.
std::optional<DataInstallInfo> ReadInfo(std::string_view store, std::string_view name);
std::optional<DataInstallInfo> ReadInfoDirectPath(const std::string& path);

} // namespace VQX::DataInstall
