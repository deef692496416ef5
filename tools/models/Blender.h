#pragma once

#include <filesystem>
#include <string>

// Blender, run in the background to make models; the game never needs it.
namespace Blender {

// Which Blender is installed: its program's path, size and time. A new version has another, so models cached with
// the old one are made again; finding it runs nothing.
std::string Stamp();

// Runs the script with Blender, which writes a glTF binary file; returns that file's bytes. `settings` is JSON that
// the script reads from its command line. When Blender is missing, or the script fails or writes nothing, throws
// std::runtime_error with what Blender said of it: the last line of the script's error, and where in which file.
std::string MakeModel(const std::filesystem::path& script, const std::string& settings);

} // namespace Blender
