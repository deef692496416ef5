/*
 * Runs the server program as a child process and takes the settings file it writes as the sign
 * that it is ready. A `pid` of 0 means that no child runs, and the destructor ends one that still
 * does. After `Kill`, `Start` can be called again on the same data folder.
 */
#include "tests/support/game/ServerProcess.h"

#include "engine/base/Files.h"

#include <chrono>
#include <csignal>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace VQX::Testing {

ServerProcess::ServerProcess(std::string program, std::string dataFolder)
    : program(std::move(program)), dataFolder(std::move(dataFolder))
{}

ServerProcess::~ServerProcess()
{
    Kill();
}

std::string ServerProcess::Start()
{
    const std::string settingsFile = dataFolder + "/client-settings.json";
    // A file left by an earlier run would end the wait below at once, with old settings.
    Engine::Files::Remove(settingsFile);
    std::vector<std::string> arguments = {program,    "--port",           "0",         "--data",
                                          dataFolder, "--write-settings", settingsFile};
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    // `posix_spawn` finds the end of the arguments by this null pointer.
    argv.push_back(nullptr);
    if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0)
        throw std::runtime_error("Cannot start the server");
    while (!Engine::Files::Exists(settingsFile))
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return Engine::Files::Read(settingsFile).value_or("");
}

void ServerProcess::Kill()
{
    if (pid == 0)
        return;
    kill(pid, SIGKILL);
    // Collects the dead child, so that no zombie is left and it has really ended before a restart.
    waitpid(pid, nullptr, 0);
    pid = 0;
}

} // namespace VQX::Testing
