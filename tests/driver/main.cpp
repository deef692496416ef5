/*
 * Runs one journey script against the game and turns its outcome into an exit status. The options
 * are parsed and checked and the script is read before a Driver is built, so a refused command
 * line never gets that far.
 */
#include "engine/base/Files.h"
#include "engine/base/Strings.h"
#include "engine/device/CommandLine.h"
#include "tests/driver/Driver.h"
#include "tests/driver/Script.h"

#include <fmt/format.h>

#include <cstdlib>

int main(int argc, char** argv)
{
    Journey::Options options;
    std::optional<int> seed;
    std::string scriptFile;
    Engine::CommandLine commandLine("Plays the game by a script, without a display; see docs/journeys.md.");
    options.launch.AddTo(commandLine);
    commandLine.Option("--now", options.now, "The local time at which the run begins");
    commandLine.Option("--seed", seed, "Seeds the game and the monkey");
    commandLine.Option("--shots", options.shotFolder, "Where pictures go");
    std::string frameJitter;
    commandLine.Option("--frame-jitter", frameJitter, "Uneven frames, each up to this many seconds long");
    commandLine.Flag("--draw", options.drawsEveryFrame, "Draw every frame");
    commandLine.Required("SCRIPT", scriptFile, "The journey");
    // A status here means that the run ends with it at once, before any option is used.
    if (const std::optional<int> status = commandLine.Parse(argc, argv))
        return *status;
    options.seed = seed.value_or(options.seed);
    // Empty text means that the option was not given and leaves the default; 0 is accepted,
    // negative numbers and other text are refused.
    if (!frameJitter.empty()) {
        const std::optional<float> longest = Engine::Strings::ParseFloat(frameJitter);
        if (!longest || *longest < 0)
            return Engine::CommandLine::Refuse(fmt::format("--frame-jitter takes seconds, not \"{}\"", frameJitter));
        options.frameJitter = *longest;
    }

    const std::optional<std::string> script = Engine::Files::Read(scriptFile);
    if (!script)
        return Engine::CommandLine::Refuse(fmt::format("{} cannot be read", scriptFile));
    // Comes after the seed and jitter are filled in, so the check sees the final values.
    if (const std::optional<std::string> problem = Journey::CheckOptions(options))
        return Engine::CommandLine::Refuse(*problem);

    try {
        Journey::Driver driver(options);
        Journey::RunScript(driver, *script, scriptFile);
        // Both calls stay inside the try, so a Failure thrown after the script's last line still
        // fails the run.
        driver.Stop();
        driver.CheckFaults();
    } catch (const Journey::Failure& failure) {
        // Puts what the commands have printed ahead of the message when both streams share one
        // output.
        std::fflush(stdout);
        fmt::print(stderr, "{}\n", failure.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
