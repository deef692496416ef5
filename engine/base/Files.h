#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Whole files. Nothing here throws: a failure is a false or an empty result, and its reason is logged.
namespace Engine::Files {

enum class Access { OwnerOnly, Everyone };

// How surely a write outlasts a power cut. A copy of what is kept elsewhere, which its maker checks and makes again
// whenever it is found wrong, need not wait for the disk: a crash still leaves the old content or the new whole, but a
// power cut soon after may leave it empty or cut short.
enum class Durability { Flushed, Remade };

enum class Presence {
    Absent,
    File,
    // Something that is not a file to read: a folder, a pipe, a link to nothing, or a path that cannot be looked at.
    Other,
};

// Whether a regular file is there.
bool Exists(const std::string& path);
// Tells a file that is not there from one that is there but cannot be read as one.
Presence PresenceOf(const std::string& path);
bool FolderExists(const std::string& path);
std::optional<std::int64_t> Size(const std::string& path);

std::optional<std::string> Read(const std::string& path);
// Writes a temporary file beside the path, flushes it to the disk (unless it is remade) and renames it, so that a crash
// or a full disk leaves the old content whole. Missing folders are created.
[[nodiscard]] bool Write(const std::string& path, std::string_view bytes, Access access = Access::OwnerOnly,
                         Durability durability = Durability::Flushed);
// Removes the temporary files that writes of the path left beside it when they were cut off before their rename.
void RemoveUnfinishedWrites(const std::string& path);

// Creates the folder and its missing parents; true when it is there afterwards.
bool CreateFolder(const std::string& path, Access access = Access::OwnerOnly);
// Takes the group's and the others' access away from an existing folder, as it would have had if made here; logs
// when it changes anything. False when it cannot.
bool KeepToOwner(const std::string& folder);
// Removes a file, or a folder with all that it holds; true when it is gone afterwards.
bool Remove(const std::string& path);
// The files under a folder at any depth, as sorted paths relative to it.
std::vector<std::string> List(const std::string& folder);
// The folders directly in a folder, as sorted whole paths.
std::vector<std::string> Subfolders(const std::string& folder);

// Whether a relative path from outside data stays within the folder that it is appended to.
bool IsContainedPath(std::string_view relativePath);

} // namespace Engine::Files
