#include "engine/base/Json.h"
#include "game/battle/flow/BattleCtrlNx.h"
#include "game/battle/units/BattleParty.h"
#include "game/battle/units/BattleUnit.h"
#include "tests/server/GameServer.h"
#include "tests/support/game/GameTest.h"
#include "tests/support/game/RaidRoutes.h"
#include "tests/support/game/TowerRoutes.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace VQX::Testing {
namespace {

using Battle::BattleCtrlNx;
using Battle::BattleUnit;

std::vector<int> StatusesSent(const GameServer& server, std::string_view endpoint, std::string_view key)
{
    std::vector<int> statuses;
    for (const ServerCall& call : server.CallsTo(endpoint))
        statuses.push_back(call.json[key].AsInt(-1));
    return statuses;
}

class BattleEndsInPlayTest : public GameTest {
protected:
    void SetUp() override { StartServer(); }
};

// The whole party falls on a tower floor: the loss is reported (5000) and the game goes back to the floors with no
// result screen, the floor still open to climb and not cleared.
TEST_F(BattleEndsInPlayTest, ATowerFloorLostSendsItsFailureAndLeavesTheFloorOpen)
{
    Play(TowerRoutes::ThroughTheFirstFloorsStory);
    Play(TowerRoutes::ToTheSecondFloorsSortie);
    Play(TowerRoutes::IntoTheBattle);
    // The wardens fall as the turn's commands are chosen.
    BattleCtrlNx::Instance()->ClientParty()->FuncUnitsBy([](BattleUnit& unit) { unit.SetNowHp(0); });
    Play(R"(
tap Button_auto
reach menu
gone Canvas_result
expect Img_Symbol/TextArea 物見の塔
sleep 1.2
shot battle-lost-tower.png
gone "Content/Floor_Row_01/gfx/Img_Complete"
tap "Page/Floor/FloorList/Scroll View/Viewport/Content/Floor_Row_01"
wait Asset_Tower_Material/Button_Retire
)");
    const std::vector<int> reports = StatusesSent(Server(), "api/v1/tower/report/TWR_FLOOR_02", "status");
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports.back(), 5000);
}

// A raid lost at its turn limit with automatic retry on: the result turns its own pages and, with nothing touched,
// fights again in place as a new attempt. Played plain automatic, that attempt is lost again and its result waits
// for the player, who leaves for the lobby.
TEST_F(BattleEndsInPlayTest, ALostRaidWithAutomaticRetryPressesOnByItself)
{
    Play(RaidRoutes::IntoTheCanalVoidsBattle);
    Play(R"(
tap Button_auto
expect Button_auto オート
tap Button_auto
expect Button_auto オート再戦
# The first attempt's result turns its pages and goes by itself: it is waited for from within the battle.
sleep 60
wait Canvas_result
server called api/v1/raid/received 3
gone Canvas_result
# The boss comes back with the life that the server kept from the first attempt: 84000 less its 36921.
expect Canvas_upperPop/panel/anchor_hpGauge/BossStatus/Img_HP/Num_HP 47079
expect Button_auto オート再戦
# Past the wave's start, where a touch would turn automatic play off.
sleep 8
tap Button_auto
expect Button_auto オートOFF
tap Button_auto
expect Button_auto オート
sleep 60
sleep 60
wait Canvas_result
sleep 1.5
tap Button_Next
expect Title_BG/Text_Title 討伐ボスへのダメージ
sleep 2
tap Button_Next
reach menu
expect Info/Image/TextTitle 大虚を選んで
)");
    // The chapter's story, the battle and its retry each open an attempt of their own.
    EXPECT_EQ(Server().CallsTo("api/v1/raid/received").size(), 3U);
    EXPECT_THAT(StatusesSent(Server(), "api/v1/raid/report", "user_raid_temporary_id"),
                testing::ElementsAre(100, 100, 101, 101, 102, 102));
    // The chapter's story (1000, 4000), then each attempt's battle (2000) and its end with the boss alive (3000).
    EXPECT_THAT(StatusesSent(Server(), "api/v1/raid/report", "raid_status"),
                testing::ElementsAre(1000, 4000, 2000, 3000, 2000, 3000));
}

} // namespace
} // namespace VQX::Testing
