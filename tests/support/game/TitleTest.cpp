/*
 * Starts the login flow as a task and reads back its result and the calls that reached the test
 * server.
 */
#include "tests/support/game/TitleTest.h"

#include "game/core/run/Hosting.h"
#include "tests/server/GameServer.h"

namespace VQX::Testing {

void TitleTest::BeginLogin()
{
    // Without this, a second login could show the first one's result.
    loginResult.Reset();
    login = GameManager::StartTask(Flow::FlowLogin::Execute(loginResult.Setter()));
}

Flow::FlowLogin::Result TitleTest::LoginResult()
{
    WaitForEnd(login);
    // The result is read only after the task has ended, since the flow sets it while it runs.
    return *loginResult;
}

std::vector<std::string> TitleTest::CalledEndpoints()
{
    std::vector<std::string> endpoints;
    for (const ServerCall& call : Server().Calls())
        endpoints.push_back(call.endpoint);
    return endpoints;
}

} // namespace VQX::Testing
