#include "engine/base/DateTime.h"
#include "game/menus/pvp/NewPveMenuTop.h"
#include "tests/server/GameServer.h"
#include "tests/support/game/GameTest.h"

namespace VQX::Testing {
namespace {

using Menu::NewPveMenuTop;

class LeagueSecondTopTest : public GameTest {
protected:
    void SetUp() override
    {
        StartServer();
        Play("login\nscreen Home\ntap Button_Menu_NewPvEMatchMenu\nwait Canvas_New_PvE\nexpect Text_GoalPoint まで");
    }
};

// The battle's time-out names the stage's end; the second league has no season or term names to give it, and leaves
// none of the first league's behind.
TEST_F(LeagueSecondTopTest, WritesTheEndOfQualifyingAndEmptiesTheStageNames)
{
    // Qualifying's period is the first one shown, and ends then.
    Play("expect PvE_Head_Season/text01 \"～" + NewPveMenuTop::endTime().ToString("MM/dd HH:mm") + "\"");
    Play("expect PvE_Head_Season/text02 \"本戦 " + NewPveMenuTop::endTime().ToString("MM/dd HH:mm") + "\"");
    EXPECT_TRUE(NewPveMenuTop::seasonName().empty());
    EXPECT_TRUE(NewPveMenuTop::turmName().empty());
}

// A new player without a defence deck tells the rankings of no leader and no power, once.
TEST_F(LeagueSecondTopTest, ANewPlayerWithoutADefenceDeckSendsAnEmptyLeaderOnce)
{
    const auto sent = Server().CallsTo("api/v1/pvp/param_info");
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(sent.front().json["card_master_id"].AsText("missing"), "");
    EXPECT_EQ(sent.front().json["card_level"].AsInt(-1), 0);
    EXPECT_EQ(sent.front().json["matching_base_combat_power"].AsInt(-1), 0);

    Play("tap Button_Back\nscreen Home\ntap Button_Menu_NewPvEMatchMenu\nwait Canvas_New_PvE\nexpect Text_GoalPoint "
         "まで");
    EXPECT_EQ(Server().CallsTo("api/v1/pvp/param_info").size(), 1U);
}

} // namespace
} // namespace VQX::Testing
