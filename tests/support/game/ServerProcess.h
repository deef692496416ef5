#pragma once

#include <string>
#include <sys/types.h>

namespace VQX::Testing {

// The test server in a process of its own, on the loopback, which can be killed at any moment.
class ServerProcess {
public:
    ServerProcess(std::string program, std::string dataFolder);
    ~ServerProcess();
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    // Gives the client settings that the server wrote once it listened.
    std::string Start();
    // SIGKILL, and waits for the end. Does nothing when it does not run.
    void Kill();

private:
    std::string program;
    std::string dataFolder;
    pid_t pid = 0;
};

} // namespace VQX::Testing
