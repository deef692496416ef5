#include "engine/audio/Audio.h"
#include "engine/canvas/text/Typeface.h"
#include "engine/device/CommandLine.h"
#include "engine/device/Folders.h"
#include "engine/device/Window.h"
#include "engine/scene/Application.h"
#include "game/app/Launch.h"

#include <fmt/format.h>

#include <cstdlib>
#include <future>

int main(int argc, char** argv)
{
    using namespace VQX;

    LaunchOptions options;
    CommandLine commandLine("Vantrell, the game; see README.md for its controls and saves.");
    options.AddTo(commandLine);
    if (const std::optional<int> status = commandLine.Parse(argc, argv))
        return *status;

    try {
        // Declared first, so that it goes last: the run's textures need the window's device to the end.
        std::optional<Window> window;
        Application application;
        if (const std::optional<std::string> problem = PrepareRun(options)) {
            ReportLaunchProblem(*problem);
            return CommandLine::Refuse(*problem);
        }
        if (options.dataFolder.empty())
            Folders::UseUserFolders("vantrell");

        // Reading the resources through takes about as long as opening the window, and needs nothing of it; nor does
        // the reading of the system's fonts, which the first screen's texts wait for.
        std::future<CheckedContent> content = std::async(std::launch::async, CheckContent);
        Typeface::ReadSystemFontsAhead();
        window.emplace("Vantrell");
        Audio::OpenDevice();
        CheckedContent checked = content.get();
        if (const std::optional<std::string> problem = checked.damage) {
            ReportLaunchProblem(*problem);
            return CommandLine::Refuse(*problem);
        }
        UseCheckedContent(std::move(checked));
        StartGame();
        window->Run(application);
    } catch (const std::exception& error) {
        fmt::print(stderr, "vantrell: {}\n", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
