#pragma once

#include <string>
#include <string_view>

// Where the application keeps its files. The paths are absolute, end in no slash, and exist. Until a place is chosen
// they lie in a temporary folder that goes with the run, so a test never touches a player's files.
namespace Engine::Folders {

// The user's own folders, by the XDG rules.
void UseUserFolders(std::string_view applicationName);
// Puts them all under `root`. False when they cannot be created there.
[[nodiscard]] bool UseRoot(const std::string& root);

// What must be kept: saves and preferences.
std::string Data();
// What can be fetched or made again.
std::string Cache();
// Pictures for the user to keep.
std::string Pictures();
// The user's own pictures folder, which holds the albums.
std::string UserPictures();

} // namespace Engine::Folders
