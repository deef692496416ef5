#pragma once

#include "game/network/HttpManager.h"
#include "tests/server/GameServer.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

namespace VQX::Testing {

// A test whose application has the request queue and talks to a game server of its own, before the service end.
class ServerTest : public EngineTest {
public:
    static constexpr int PlayerId = 1;

    // Gives the client what a login leaves it with on the server's fixed account: the token, the session key and a
    // player id. Tests on the whole game use it too, when they reach the server without going through the title.
    static void OpenSession();
    // The same, with what the login's reply leaves in the player's data (her id, the access token): for tests of the
    // game's screens and calls that start it without the title.
    static void LogInAsTheFixedPlayer();

protected:
    ServerTest();

    // Steps until `condition` holds. While a request runs the frames are slowed to a part of real time, so that the
    // reply does not lose a race with the time-out.
    bool StepWithServerUntil(const std::function<bool()>& condition);

    GameServer server;
};

} // namespace VQX::Testing
