#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/scene/GameObject.h"
#include "game/battle/flow/BattleCtrlNx.h"
#include "game/battle/flow/data/BattleData.h"
#include "game/battle/presentation/loading/BattleResourceLoader.h"
#include "game/battle/presentation/loading/BattleSeq_Load.h"
#include "game/battle/units/BattleParty.h"
#include "game/battle/units/BattleUnit.h"
#include "game/data/player/DataStore.h"
#include "game/data/player/UserData.h"
#include "game/data/wire/battle/BattleReportRecords.h"
#include "game/data/wire/session/SessionRecords.h"
#include "tests/server/GameServer.h"
#include "tests/support/ExpectedFaults.h"
#include "tests/support/game/ResidentTest.h"
#include "tests/support/game/SampleMasterData.h"

#include <gmock/gmock.h>

namespace VQX::Battle {
namespace {

using namespace HttpDefine;
using Result = BattleSeq_Base::EUpdateResult;
using Type = BattleSeq_Load::ELoadType;

template <class Reply>
Reply Served(std::string_view endpoint)
{
    const std::string path = fmt::format("{}/api/v1/{}.json", Testing::GameServer::RepliesFolder(), endpoint);
    return Json::Parse<Reply>(Files::Read(path).value()).value();
}

// The tower floor's party, registered as its battle would be.
class LoadStepTest : public Testing::ResidentTest {
protected:
    LoadStepTest()
    {
        GameManager::InitDataStore();
        Testing::LoadSampleMasterData();
        GameManager::GetUserData().UpdateLoginData(Served<ResponseLogin>("login2"));
        const auto reply = Served<ResponseTowerFloorDetailBattle>("tower/report/TWR_FLOOR_01");
        ResponseBattleOrganization organization;
        organization.battle_organization_data->user_battle_data = reply.tower_event_report->user_battle_data;
        organization.battle_organization_data->friend_leader_data = reply.tower_event_report->friend_leader_data;
        battle.SetMode(BattleData::EMode::Tower);
        battle.SetupQuestDetail(Served<ResponseTowerFloorDetail>("tower/report/TWR_FLOOR_01"));
        battle.SetupBattleOrganization(organization);
        Finish(battle.FinalizeBattleSetup());
        const TaskHandle parties = ctrl->Start(ctrl->ProcInitParty());
        EXPECT_TRUE(StepUntil([&parties] { return !parties; }));
    }

    Testing::ExpectedFaults notBuilt;
    BattleData& battle = GameManager::GetBattleData();
    Ref<GameObject> root = GameObject::Create("BattleCtrl");
    Ref<GameObject> units = GameObject::Create("units", root);
    Ref<GameObject> objects = GameObject::Create("objects", root);
    Ref<BattleCtrlNx> ctrl = root->AddComponent<BattleCtrlNx>();
};

TEST_F(LoadStepTest, AChainsPicturesAreLoadedByATaskEvenWithNothingToLoad)
{
    const Ref<BattleUnit> unit = ctrl->ClientParty()->GetUnitFromIndex(0);
    ASSERT_TRUE(unit);
    BattleSeq_Load step;
    step.loadType = Type::Sprite_Chain;
    EXPECT_EQ(step.UpdateFCMD(unit, 0), Result::AsynPlay);
    TaskHandle wait;
    step.GetWaitObject(unit, wait);
    EXPECT_TRUE(StepUntil([&wait] { return !wait; }));
    TaskHandle again;
    EXPECT_FALSE(step.GetWaitObject(unit, again)); // handed out once
}

TEST_F(LoadStepTest, AMotionWithoutACodeOrANonUnitSourceGoesOnAtOnce)
{
    BattleSeq_Load step;
    step.loadType = Type::Anim_Skill; // no skill is running
    EXPECT_EQ(step.UpdateFCMD(ctrl->ClientParty()->GetUnitFromIndex(0), 0), Result::Ok);
    step.loadType = Type::Anim_Entry;
    EXPECT_EQ(step.UpdateFCMD(nullptr, 0), Result::Ok);
    step.loadType = static_cast<Type>(6);
    EXPECT_EQ(step.UpdateFCMD(ctrl->ClientParty()->GetUnitFromIndex(0), 0), Result::Ok);
}

} // namespace
} // namespace VQX::Battle
