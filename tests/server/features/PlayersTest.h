#pragma once

#include "tests/server/state/GameStore.h"
#include "tests/server/state/Player.h"
#include "tests/support/game/ServerClient.h"
#include "tests/support/game/ServerTest.h"

#include <cstdint>
#include <string>

namespace VQX::Testing {

// A server test that logs devices in as players of their own and reads back what the server keeps of each.
class PlayersTest : public ServerTest {
protected:
    ServerClient LoggedIn(std::string deviceId)
    {
        ServerClient client(server.ClientSettings(), std::move(deviceId));
        client.LogIn();
        return client;
    }

    // The player's whole record as the server keeps it.
    JsonValue WholePlayer(std::int64_t playerId)
    {
        return Player(server.Store().GetDatabase(), playerId).Record(server.Store().NewPlayer());
    }
};

} // namespace VQX::Testing
