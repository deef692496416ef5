/*
 * Passes whole files to and from Engine::Files and turns a failed read or write into a
 * ContentError that names the file, so callers have no result to test.
 */
#include "tools/packer/FileAccess.h"

#include "engine/assets/Markup.h"
#include "engine/base/Files.h"

namespace Packer {

std::string ReadWholeFile(const std::filesystem::path& file)
{
    std::optional<std::string> bytes = Engine::Files::Read(file);
    if (!bytes)
        throw Engine::ContentError(Engine::SourcePlace::OfFile(file), "cannot be read");
    return std::move(*bytes);
}

void ReplaceFile(const std::filesystem::path& file, std::string_view bytes)
{
    if (!Engine::Files::Write(file, bytes, Engine::Files::Access::Everyone))
        throw Engine::ContentError(Engine::SourcePlace::OfFile(file), "cannot be written");
}

} // namespace Packer
