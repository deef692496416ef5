#pragma once

#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "game/data/player/DataStore.h"
#include "game/data/player/HeldGoods.h"
#include "game/data/wire/session/SessionRecords.h"
#include "tests/server/GameServer.h"
#include "tests/support/game/SampleMasterData.h"

#include <gmock/gmock.h>

namespace VQX::Testing {

// The sample's master data, and a player with the id 1 who owns nothing, at noon on 1 June 2021.
class RecordsTest : public testing::Test {
protected:
    static constexpr DateTime Now{2021, 6, 1, 12, 0, 0};

    RecordsTest()
    {
        GameManager::InitDataStore();
        LoadSampleMasterData();
        player.UpdateLoginData(Served<HttpDefine::ResponseLogin>("login2"));
        player.SetLocalNowTime(Now);
    }

    // The reply that the test server gives.
    template <class Reply>
    static Reply Served(std::string_view endpoint)
    {
        const std::string path = fmt::format("{}/api/v1/{}.json", GameServer::RepliesFolder(), endpoint);
        return Json::Parse<Reply>(Files::Read(path).value()).value();
    }

    // These tests hold their player in memory alone: a change that the game would write into her player file finds
    // none, and the dialog that tells a player so would outlive the test.
    const HeldGoods::ListenerInPlace noneTold{nullptr};
    UserData& player = GameManager::GetUserData();
};

} // namespace VQX::Testing
