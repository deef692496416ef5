#include "engine/audio/Audio.h"
#include "engine/base/Files.h"
#include "engine/canvas/text/Typeface.h"
#include "engine/graphics/gl/Device.h"
#include "engine/scene/Application.h"
#include "game/app/Launch.h"
#include "tests/driver/Driver.h"
#include "tests/driver/ScreenReader.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

// From a player's start of the game to the moment the first frame that shows the publisher's logo is shown, each start
// in a process of its own, as a player's is: the program's loading, the content's check beside the making of the
// device's context and the opening of the sound device, as the game's own start does them, the game's start, and its
// frames, stepped as the window steps them, each by its work and the waits that the window gives it
// (Engine::PacedFrames). At a first start, on an empty data folder, and at a later one, on the folder that a first
// start filled. The desktop's window is not opened: the device draws into a hidden one, so that window's showing is
// not counted. The goal: under 0.3 s.
namespace VQX {
namespace {

using Clock = std::chrono::steady_clock;

// Set in a process that StartToFirstLogo starts: the clock's reading as the process was started, in nanoseconds, the
// file its figures go to, and the data folder it starts the game on.
constexpr const char* StartedAtVariable = "VANTRELL_BENCH_STARTED_AT_NS";
constexpr const char* FiguresVariable = "VANTRELL_BENCH_FIGURES";
constexpr const char* DataFolderVariable = "VANTRELL_BENCH_DATA";
constexpr int MostFrames = 1000;
constexpr double Milliseconds = 1000;

// What one start took, in seconds.
struct StartFigures {
    double loading = 0;           // the program: its libraries, static objects and the benchmark library's start
    double contentAndDevices = 0; // the content's check beside the context and the sound device
    double gameStart = 0;         // the game's start, up to its first frame
    double frames = 0;            // its frames, as a player waits for them, to the logo's showing
    int frameCount = 0;

    double Total() const { return loading + contentAndDevices + gameStart + frames; }

    StartFigures& operator+=(const StartFigures& other)
    {
        loading += other.loading;
        contentAndDevices += other.contentAndDevices;
        gameStart += other.gameStart;
        frames += other.frames;
        frameCount += other.frameCount;
        return *this;
    }
};

double SecondsBetween(Clock::time_point start, Clock::time_point end)
{
    return std::chrono::duration<double>(end - start).count();
}

// Whether this frame is the first to show the publisher's logo: the white that the title starts under opens over it.
bool IsLogoShown()
{
    return !Journey::FindActive("Logo_Publisher").empty() && !Application::IsPictureUnchanged() &&
           !Application::IsPictureCover();
}

// What the game's own program does before the game starts, but for the window: it reads the content through and the
// system's fonts while it makes the device's context and opens the sound device.
void PrepareAsTheProgramDoes()
{
    std::future<CheckedContent> content = std::async(std::launch::async, CheckContent);
    Typeface::ReadSystemFontsAhead();
    Gl::Device::Get();
    Audio::OpenDevice();
    CheckedContent checked = content.get();
    if (checked.damage)
        throw std::runtime_error(*checked.damage);
    UseCheckedContent(std::move(checked));
}

// In a process that StartToFirstLogo started: starts the game once and gives what that took.
StartFigures StartOnce(Clock::time_point processStart, const std::string& dataFolder)
{
    StartFigures figures;
    const Clock::time_point begun = Clock::now();
    figures.loading = SecondsBetween(processStart, begun);
    Journey::Options options;
    options.drawsEveryFrame = true;
    options.isSteppedAsWindow = true;
    options.launch.dataFolder = dataFolder;
    Journey::Driver driver(options);
    PrepareAsTheProgramDoes();
    const Clock::time_point prepared = Clock::now();
    figures.contentAndDevices = SecondsBetween(begun, prepared);
    driver.StartGame();
    figures.gameStart = SecondsBetween(prepared, Clock::now());
    driver.TakeFeltSeconds();
    do {
        driver.Step();
        ++figures.frameCount;
    } while (!IsLogoShown() && figures.frameCount < MostFrames);
    figures.frames = driver.FeltSecondsToLastPicture();
    return figures;
}

// The process's part when StartToFirstLogo started it: one start, its figures written, and the process ends.
[[noreturn]] void StartAndReport(const char* startedAt)
{
    const Clock::time_point processStart{Clock::duration{std::stoll(startedAt)}};
    const StartFigures figures = StartOnce(processStart, std::getenv(DataFolderVariable));
    {
        std::ofstream file(std::getenv(FiguresVariable));
        file << fmt::format("{} {} {} {} {}\n", figures.loading, figures.contentAndDevices, figures.gameStart,
                            figures.frames, figures.frameCount);
    }
    std::_Exit(EXIT_SUCCESS);
}

std::string MakeFolder()
{
    std::string path = std::filesystem::temp_directory_path() / "vantrell-start-XXXXXX";
    if (!mkdtemp(path.data()))
        throw std::runtime_error("no temporary folder can be made");
    return path;
}

// Starts this program again, to start the game once on that data folder, and gives what the start took. Its standard
// output, the benchmark library's, is dropped, and its errors are shown only if it fails: the sound library tells of
// the missing device at every start.
StartFigures StartInAProcessOfItsOwn(const std::string& dataFolder)
{
    const std::string figuresFile = dataFolder + ".figures";
    const std::string errorsFile = dataFolder + ".errors";
    std::vector<std::string> environment;
    for (char** variable = environ; *variable; ++variable)
        environment.emplace_back(*variable);
    environment.push_back(fmt::format("{}={}", FiguresVariable, figuresFile));
    environment.push_back(fmt::format("{}={}", DataFolderVariable, dataFolder));
    std::string program = "/proc/self/exe";
    std::string filter = "--benchmark_filter=^StartToFirstLogo/";
    std::vector<char*> arguments = {program.data(), filter.data(), nullptr};

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorsFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     S_IRUSR | S_IWUSR);
    environment.push_back(fmt::format("{}={}", StartedAtVariable, Clock::now().time_since_epoch().count()));
    std::vector<char*> variables;
    for (std::string& variable : environment)
        variables.push_back(variable.data());
    variables.push_back(nullptr);
    pid_t child = 0;
    const int failure = posix_spawn(&child, program.c_str(), &actions, nullptr, arguments.data(), variables.data());
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    const bool hasEnded = failure == 0 && waitpid(child, &status, 0) == child;
    const std::string errors = Files::Read(errorsFile).value_or("");
    Files::Remove(errorsFile);
    if (!hasEnded || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error("the start in a process of its own failed:\n" + errors);

    StartFigures figures;
    std::ifstream file(figuresFile);
    file >> figures.loading >> figures.contentAndDevices >> figures.gameStart >> figures.frames >> figures.frameCount;
    Files::Remove(figuresFile);
    return figures;
}

void StartToFirstLogo(benchmark::State& state)
{
    if (const char* startedAt = std::getenv(StartedAtVariable))
        StartAndReport(startedAt);
    const bool isLater = state.range(0) == 1;
    StartFigures all;
    for (auto _ : state) {
        const std::string dataFolder = MakeFolder();
        try {
            if (isLater)
                StartInAProcessOfItsOwn(dataFolder); // the first, which fills the folder
            const StartFigures start = StartInAProcessOfItsOwn(dataFolder);
            state.SetIterationTime(start.Total());
            all += start;
        } catch (const std::exception& failure) {
            Files::Remove(dataFolder);
            state.SkipWithError(failure.what());
            return;
        }
        Files::Remove(dataFolder);
    }
    const auto starts = static_cast<double>(state.iterations());
    state.counters["loading_ms"] = all.loading / starts * Milliseconds;
    state.counters["content_and_devices_ms"] = all.contentAndDevices / starts * Milliseconds;
    state.counters["game_start_ms"] = all.gameStart / starts * Milliseconds;
    state.counters["frames_ms"] = all.frames / starts * Milliseconds;
    state.counters["frames"] = all.frameCount / starts;
}

BENCHMARK(StartToFirstLogo)
    ->ArgName("later")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);

} // namespace
} // namespace VQX
