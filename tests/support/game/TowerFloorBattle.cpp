/*
 * Builds the state that a tower floor's battle starts from, out of the server's sample replies.
 * The constructor fills the data store, logs the player in and hands the floor to the battle data;
 * `Run` then drives single controller steps to their end.
 */
#include "tests/support/game/TowerFloorBattle.h"

#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "game/data/player/DataStore.h"
#include "game/data/player/UserData.h"
#include "game/data/wire/battle/BattleReportRecords.h"
#include "game/data/wire/session/SessionRecords.h"
#include "tests/server/GameServer.h"
#include "tests/support/game/SampleMasterData.h"

#include <gtest/gtest.h>

namespace VQX::Testing {
namespace {

using namespace HttpDefine;

constexpr std::string_view Floor = "tower/report/TWR_FLOOR_01";

template <class Reply>
Reply Served(std::string_view endpoint)
{
    // The endpoint "login2" gives api/v1/login2.json in the replies folder.
    const std::string path = fmt::format("{}/api/v1/{}.json", GameServer::RepliesFolder(), endpoint);
    return Json::Parse<Reply>(Files::Read(path).value()).value();
}

} // namespace

TowerFloorBattle::TowerFloorBattle()
{
    GameManager::InitDataStore();
    LoadSampleMasterData();
    GameManager::GetUserData().UpdateLoginData(Served<ResponseLogin>("login2"));
    // The same file is parsed twice: here for its battle data, below for the quest's details.
    const auto reply = Served<ResponseTowerFloorDetailBattle>(Floor);
    ResponseBattleOrganization organization;
    organization.battle_organization_data->user_battle_data = reply.tower_event_report->user_battle_data;
    organization.battle_organization_data->friend_leader_data = reply.tower_event_report->friend_leader_data;
    battle.SetMode(Battle::BattleData::EMode::Tower);
    battle.SetupQuestDetail(Served<ResponseTowerFloorDetail>(Floor));
    battle.SetupBattleOrganization(organization);
}

void TowerFloorBattle::Run(Task step)
{
    const TaskHandle running = ctrl->Start(std::move(step));
    // The handle turns false when the step ends. A failed ASSERT leaves only this function, so the
    // calling test goes on.
    ASSERT_TRUE(StepUntil([&running] { return !running; }));
}

} // namespace VQX::Testing
