/*
 * Runs the test server from the command line. The arguments fill one Options, from which Serve
 * prepares the settings and the data folder, builds the server and then sleeps until an end signal
 * arrives. The server lives exactly as long as Serve's scope, so returning from the wait is what
 * shuts it down. Failures on the way travel as exceptions to main, which turns them into a message
 * and an exit code.
 */
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/device/Folders.h"
#include "tests/server/GameServer.h"

#include <CLI/CLI.hpp>

#include <csignal>

namespace {

// Covers more than bad arguments: a settings file that fails or a game that cannot be removed ends
// with this code too.
constexpr int UsageError = 2;

struct Options {
    int port = 8443;
    std::string settingsFile;
    std::string clientSettingsFile;
    std::string dataFolder;
    std::string contentFolder;
    bool reset = false;
    bool logs = false;
    bool takesPlainBodies = false;
};

// The game stays between runs in the user's data folder, unless another is given.
std::string DataFolder(const Options& options)
{
    if (!options.dataFolder.empty())
        return options.dataFolder;
    Engine::Folders::UseUserFolders("vantrell-server");
    return Engine::Folders::Data();
}

// Blocked before the server's threads exist, so that the signals come to this one.
sigset_t BlockEndSignals()
{
    sigset_t endSignals;
    sigemptyset(&endSignals);
    sigaddset(&endSignals, SIGINT);
    sigaddset(&endSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &endSignals, nullptr);
    return endSignals;
}

// With the journal and the shared memory that lie beside the database.
void RemoveGame(const std::string& dataFolder)
{
    const std::string database = dataFolder + "/" + std::string(VQX::Testing::GameServer::DatabaseName);
    // SQLite finds these two by the database's name, so one left behind would be met by the new
    // game's database.
    for (const char* suffix : {"", "-wal", "-shm"}) {
        if (!Engine::Files::Remove(database + suffix))
            throw std::runtime_error("Cannot remove the game in " + dataFolder);
    }
}

void TellWhere(const VQX::Testing::GameServer& server, const Options& options, const std::string& dataFolder)
{
    fmt::print(stderr, "The test server keeps its game in {}\n", dataFolder);
    fmt::print(stderr, "The test server listens at {}\n", server.Url());
    if (options.clientSettingsFile.empty())
        fmt::print(stderr, "Give the game these settings: {}\n", server.ClientSettings());
    else if (!Engine::Files::Write(options.clientSettingsFile, server.ClientSettings()))
        throw std::runtime_error("Cannot write " + options.clientSettingsFile);
}

// Serves until it is interrupted or terminated.
void Serve(const Options& options)
{
    // Has to stay the first step: threads inherit the mask of the thread that starts them, and
    // sigwait needs its signals blocked. A signal that comes during the start stays pending and
    // ends the wait at once.
    const sigset_t endSignals = BlockEndSignals();
    Engine::Log::SetEnabled(options.logs);
    if (!options.settingsFile.empty()) {
        // Comes before the reset, so a settings file that is refused leaves the old game
        // untouched.
        if (const std::optional<std::string> problem = VQX::OverrideSettingsFromFile(options.settingsFile))
            throw std::runtime_error(*problem);
    }

    const std::string dataFolder = DataFolder(options);
    // Removed before the server is built, so that no file goes from under an open database.
    if (options.reset)
        RemoveGame(dataFolder);
    const VQX::Testing::GameServer server({.port = options.port,
                                           .dataFolder = dataFolder,
                                           .contentFolder = options.contentFolder,
                                           .hasFixedAccount = false,
                                           .takesPlainBodies = options.takesPlainBodies});
    TellWhere(server, options, dataFolder);

    int signal = 0;
    sigwait(&endSignals, &signal);
}

} // namespace

int main(int argc, char** argv)
{
    // CLI11 holds references to these fields and writes them during the parse; an option that is
    // not given leaves its default.
    Options options;
    CLI::App command("A stand-in for the game server, on the loopback.");
    command.add_option("--port", options.port, "0 takes any free port")->check(CLI::Range(0, 65535));
    command.add_option("--settings", options.settingsFile, "Overrides the credentials to expect");
    command.add_option("--write-settings", options.clientSettingsFile, "Where to write the game's --settings file");
    command.add_option("--data", options.dataFolder, "Where the game is kept; by default the user's data folder");
    command.add_option("--content", options.contentFolder, "The packed content whose rules it follows");
    command.add_flag("--reset", options.reset, "Starts a new game, forgetting every player");
    command.add_flag("--log", options.logs, "Prints each call");
    command.add_flag("--plain-bodies", options.takesPlainBodies,
                     "Takes the plain calls of a game whose encryption the debug menu has switched off");

    try {
        command.parse(argc, argv);
        Serve(options);
        return 0;
    } catch (const CLI::Success& request) {
        // `--help` arrives here as an exception. CLI::Success is a std::exception too, so this
        // handler must precede the general one, or asking for help would count as a failure.
        return command.exit(request);
    } catch (const std::exception& error) {
        fmt::print(stderr, "test-server: {}\n", error.what());
        return UsageError;
    }
}
