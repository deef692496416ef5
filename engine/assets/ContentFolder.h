#pragma once

#include <string>
#include <string_view>

// The packed folder that the application runs on; see docs/content.md.
namespace Engine::ContentFolder {

inline constexpr std::string_view ResourcesName = "resources";
inline constexpr std::string_view StreamingAssetsName = "StreamingAssets";

// Chooses the folder for this run, before anything is loaded. By default it is "content" beside the program.
void Use(const std::string& folder);
// Chooses the folder for this run and every later one in place of "content" beside the program: for a program that
// measures two builds on the same packed folder. Empty: the program's own again.
void UseInEveryRun(const std::string& folder);

// These are absolute and end in no slash.
std::string Path();
std::string StreamingAssetsPath();
std::string ProgramFolder();

} // namespace Engine::ContentFolder
