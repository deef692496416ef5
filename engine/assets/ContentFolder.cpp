/*
 * Holds the content folder of the current run and derives the other paths from it. A choice for
 * every run is kept outside the per-run state, whose initial value is taken from it.
 */
#include "engine/assets/ContentFolder.h"

#include "engine/base/PerRun.h"

#include <filesystem>

namespace Engine::ContentFolder {
namespace {

std::filesystem::path Canonical(const std::string& folder)
{
    // Made absolute at once, so a later change of working directory does not move it.
    // weakly_canonical also accepts a path whose last parts do not exist.
    return std::filesystem::weakly_canonical(std::filesystem::absolute(folder));
}

// What UseInEveryRun chose: it outlives the runs, each of which starts from it.
std::filesystem::path& EveryRunsFolder()
{
    static std::filesystem::path folder;
    return folder;
}

struct State {
    std::filesystem::path folder =
        EveryRunsFolder().empty() ? std::filesystem::path(ProgramFolder()) / "content" : EveryRunsFolder();
};

PerRun<State> state;

} // namespace

void Use(const std::string& folder)
{
    state->folder = Canonical(folder);
}

void UseInEveryRun(const std::string& folder)
{
    EveryRunsFolder() = folder.empty() ? std::filesystem::path() : Canonical(folder);
    state->folder = folder.empty() ? std::filesystem::path(ProgramFolder()) / "content" : EveryRunsFolder();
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
