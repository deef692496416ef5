/*
 * Points the game's network layer at the test's own server and gives it a login without the title.
 * The constructor overrides the settings before the base URLs are taken from them.
 */
#include "tests/support/game/ServerTest.h"

#include "engine/base/Files.h"
#include "engine/base/WallClock.h"
#include "game/core/run/Session.h"
#include "game/data/player/DataStore.h"

#include <fmt/format.h>

namespace VQX::Testing {

ServerTest::ServerTest()
{
    WallClock::Fix(DateTime(2021, 6, 1, 12, 0, 0));
    EXPECT_EQ(OverrideSettings(server.ClientSettings()), std::nullopt);
    GameObject::Create("HttpManager")->AddComponent<HttpManager>();
    HttpManager::SetBaseUrlsFromSettings();
}

void ServerTest::OpenSession()
{
    GameManager::SetRestfulAPIToken(GameServer::AccessToken);
    GameManager::CallbackSharedSecurityKey(GameServer::SessionKey);
    GameManager::SetSessionUserIDSource([] { return PlayerId; });
}

void ServerTest::LogInAsTheFixedPlayer()
{
    // The server's stored login reply goes through the game's own callback, and `OpenSession` then
    // sets the fixed token, key and player id.
    GameManager::CallbackLogin(Files::Read(fmt::format("{}/api/v1/login2.json", GameServer::RepliesFolder())).value());
    OpenSession();
}

bool ServerTest::StepWithServerUntil(const std::function<bool()>& condition)
{
    return StepUntil([&] {
        if (condition())
            return true;
        // Each frame that does not meet the condition waits up to 20 ms for the network, giving
        // the reply real time to arrive.
        Net::WaitForActivity(std::chrono::milliseconds(20));
        return false;
    });
}

} // namespace VQX::Testing
