#pragma once

#include <filesystem>
#include <string>

// Whole files, with failures thrown as ContentError.
namespace Packer {

std::string ReadWholeFile(const std::filesystem::path& file);

// Another process sees the old file or the new one, never a part.
void ReplaceFile(const std::filesystem::path& file, std::string_view bytes);

} // namespace Packer
