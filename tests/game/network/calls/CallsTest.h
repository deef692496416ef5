#pragma once

#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/base/Outcome.h"
#include "game/core/run/ContactResult.h"
#include "game/core/run/Hosting.h"
#include "game/data/player/DataStore.h"
#include "tests/server/GameServer.h"
#include "tests/support/game/HubTest.h"
#include "tests/support/game/SamplePlayer.h"
#include "tests/support/game/ServerTest.h"

namespace VQX::Testing {

// The sample's new player, logged in to a game server of the test's own.
class CallsTest : public HubTest {
protected:
    void SetUp() override
    {
        StartServer();
        HubTest::SetUp();
        LoadSamplePlayer();
        ServerTest::LogInAsTheFixedPlayer();
    }

    static UserData& Player() { return GameManager::GetUserData(); }

    static std::string ReplyText(std::string_view endpoint)
    {
        return Files::Read(fmt::format("{}/api/v1/{}.json", GameServer::RepliesFolder(), endpoint)).value();
    }

    // The callback for the next call.
    DelegateContactEnd Done()
    {
        result = {};
        return result.Setter();
    }

    void Finish(Task call) { Journey::Run(*this, "the call", std::move(call)); }

    // Runs a call whose reply is spoilt, and gives up at the retry dialog.
    void Fail(std::string_view endpoint, Mishap::Kind kind, Task call)
    {
        Server().SpoilNext(endpoint, {.kind = kind});
        const TaskHandle running = GameManager::StartTask(std::move(call));
        Tap("Button_Yes");
        WaitUntil("the call to end", [&running] { return !running; });
        Gone("Button_Yes");
        ASSERT_TRUE(result);
        EXPECT_EQ(result->errorCode, GameDefine::VQXErrorCode::Error_WebRequest_SystemError) << endpoint;
    }

    ServerCall LastCall() { return Server().Calls().back(); }

    Outcome<ContactResult> result;
};

} // namespace VQX::Testing
