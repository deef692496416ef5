#include "engine/assets/ContentFolder.h"

#include "engine/base/PerRun.h"

#include <filesystem>

namespace Engine::ContentFolder {
namespace {

struct State {
    std::filesystem::path folder = std::filesystem::path(ProgramFolder()) / "content";
};

PerRun<State> state;

} // namespace

void Use(const std::string& folder)
{
    state->folder = std::filesystem::weakly_canonical(std::filesystem::absolute(folder));
}

std::string Path()
{
    return state->folder;
}

std::string StreamingAssetsPath()
{
    return state->folder / StreamingAssetsName;
}

std::string ProgramFolder()
{
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

} // namespace Engine::ContentFolder
