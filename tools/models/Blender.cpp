#include "tools/models/Blender.h"

#include "engine/base/ScopeExit.h"
#include "engine/base/Strings.h"
#include "tools/packer/FileAccess.h"

#include <fmt/format.h>

#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace Blender {
namespace {

constexpr std::string_view Program = "blender";
// Blender works out a large mesh's normals on all its threads at once, and how they share a vertex's faces changes
// the last bit of its normal from run to run: on one thread the same script makes the same bytes. The packer runs
// models side by side, one for each core, so that loses no time.
constexpr std::string_view Threads = "1";

std::filesystem::path FindProgram()
{
    const char* path = std::getenv("PATH");
    for (const std::string& folder : Engine::Strings::Split(path ? path : "", ':')) {
        const std::filesystem::path candidate = std::filesystem::path(folder) / Program;
        std::error_code error;
        if (!folder.empty() && std::filesystem::is_regular_file(candidate, error))
            return std::filesystem::canonical(candidate, error);
    }
    throw std::runtime_error("Blender is not installed (the Debian package \"blender\"), and models are made with it");
}

// A folder of its own for one run, gone when the run is.
class WorkFolder {
public:
    WorkFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "vantrell-model-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("no folder for Blender's work could be made");
        folder = pattern;
    }
    ~WorkFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    WorkFolder(const WorkFolder&) = delete;
    WorkFolder& operator=(const WorkFolder&) = delete;

    const std::filesystem::path& Path() const { return folder; }

private:
    std::filesystem::path folder;
};

// Runs the program with these arguments, no shell between, its output into the log file; returns its exit status.
int Run(const std::filesystem::path& program, std::vector<std::string> arguments, const std::filesystem::path& log)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const Engine::ScopeExit freeActions([&actions] { posix_spawn_file_actions_destroy(&actions); });
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);

    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ) != 0)
        throw std::runtime_error(fmt::format("{} could not be started", program.string()));
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The last words of the output that are not Blender's own greeting or farewell.
std::string LastWords(const std::vector<std::string>& lines)
{
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
        const std::string text = Engine::Strings::Trim(*line);
        if (!text.empty() && text != "Blender quit" && !text.starts_with("Blender "))
            return text;
    }
    return "it said nothing";
}

// What went wrong, from Blender's output: a Python traceback's error and its innermost place, or else the last words.
std::string ErrorOf(const std::string& output)
{
    constexpr std::string_view PlacePrefix = "  File \"";
    std::string place;
    std::string error;
    const std::vector<std::string> lines = Engine::Strings::SplitLines(output);
    for (const std::string& line : lines) {
        if (line.starts_with(PlacePrefix)) {
            place = Engine::Strings::Trim(line);
            error.clear();
        } else if (!place.empty() && error.empty() && !line.empty() && !line.starts_with(' ')) {
            error = Engine::Strings::Trim(line);
        }
    }
    if (error.empty())
        return LastWords(lines);
    return fmt::format("{} ({})", error, place);
}

} // namespace

std::string Stamp()
{
    const std::filesystem::path program = FindProgram();
    const auto time = std::filesystem::last_write_time(program).time_since_epoch().count();
    return fmt::format("{} {} {}", program.string(), std::filesystem::file_size(program), time);
}

std::string MakeModel(const std::filesystem::path& script, const std::string& settings)
{
    const WorkFolder work;
    const std::filesystem::path out = work.Path() / "model.glb";
    const std::filesystem::path log = work.Path() / "blender.log";
    const int status =
        Run(FindProgram(),
            {"--background", "--factory-startup", "-noaudio", "--threads", std::string(Threads), "--python-exit-code",
             "1", "--python", std::filesystem::absolute(script).string(), "--", out.string(), settings},
            log);
    const std::string output = std::filesystem::exists(log) ? Packer::ReadWholeFile(log) : "";
    if (status != 0)
        throw std::runtime_error(fmt::format("Blender failed: {}", ErrorOf(output)));
    if (!std::filesystem::exists(out))
        throw std::runtime_error("Blender ran the script, which wrote no model");
    return Packer::ReadWholeFile(out);
}

} // namespace Blender
