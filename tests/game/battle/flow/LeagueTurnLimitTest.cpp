#include "engine/base/Json.h"
#include "tests/server/GameServer.h"
#include "tests/support/game/GameTest.h"

#include <algorithm>
#include <string>

namespace VQX::Testing {
namespace {

// The first offered team's challenge with one unit and the eight supports the sortie asks for: a party that can
// neither win nor fall within a few turns.
constexpr const char* OneUnitParty = R"(
tap EnemyTeamWindow0/PvE_Enemy_List_Button
wait Canvas_PvE_EnemyPlayerData
sleep 2
tap Button_Challenge
wait Canvas_Party
sleep 6
tap Asset_unitData1/Asset_freeSlot/Button
wait Canvas_Formation_unitSelect
sleep 2
tap Content/0
wait Canvas_Formation_top
sleep 2
tap "Asset_supportUnit/hitArea"
wait Canvas_Formation_support
sleep 1
tap "Asset_Slot00/Button"
sleep 0.3
tap "Content/0"
sleep 0.3
tap BUTTON_Replace
sleep 0.3
tap "Asset_Slot01/Button"
sleep 0.3
tap "Content/3"
sleep 0.3
tap BUTTON_Replace
sleep 0.3
tap "Asset_Slot02/Button"
sleep 0.3
tap "Content/6"
sleep 0.3
tap BUTTON_Replace
sleep 0.3
tap "Asset_Slot03/Button"
sleep 0.3
tap "Content/7"
sleep 0.3
tap BUTTON_Replace
sleep 0.3
drag "GroupSet_list/Scroll View" 0 200
sleep 1.5
tap "Asset_Slot04/Button"
sleep 0.3
tap "Content/11"
sleep 0.3
tap BUTTON_Replace
sleep 0.3
tap "Asset_Slot05/Button"
sleep 0.3
tap "Content/13"
sleep 0.3
tap BUTTON_Replace
sleep 0.3
tap "Asset_Slot06/Button"
sleep 0.3
tap "Content/14"
sleep 0.3
tap BUTTON_Replace
sleep 0.3
tap "Asset_Slot07/Button"
sleep 0.3
tap "Content/15"
sleep 0.3
tap BUTTON_Replace
sleep 0.3
tap BUTTON_DECIDE
gone Canvas_Formation_support
sleep 2
)";

int LargestDamage(const JsonValue& log)
{
    int largest = 0;
    for (const JsonValue& wave : log["waves"].Items())
        for (const JsonValue& turn : wave["turns"].Items())
            for (const JsonValue& action : turn["actions"].Items())
                for (const JsonValue& target : action["damages"].Items())
                    for (const JsonValue& damage : target["damages"].Items())
                        largest = std::max(largest, damage.AsInt());
    return largest;
}

// A second-league battle whose server gives it a turn limit of 5: automatic play runs the five turns, the limit ends
// the battle as a loss, and the report carries the one wave's log, six turns begun, with its largest damage. The
// result says 敗北; the top shows the points lost and the battle log the battle.
TEST_F(GameTest, ALeagueBattleAtItsTurnLimitIsReportedAsALossWithItsLog)
{
    StartServer();
    Play("login\nscreen Home\ntap Button_Menu_NewPvEMatchMenu\nwait Canvas_New_PvE");
    Play(R"(server merge 1 pvp_league "{\"turn_limit\": 5, \"point\": 100}")");
    Play(OneUnitParty);
    Play(R"(
tap BUTTON_DECIDE
reach battle
wait "Canvas_resident/panel/anchor_command/anim_command/Button_commands_attack"
sleep 1
tap Button_auto
sleep 60
sleep 60
sleep 60
wait Canvas_result
expect Canvas_result 敗北
sleep 2
shot league-turn-limit-result.png
)");

    const auto reports = Server().CallsTo("api/v1/pvp/battle_result");
    ASSERT_EQ(reports.size(), 1U);
    const JsonValue& sent = reports.front().json;
    EXPECT_EQ(sent["is_win"].AsInt(-1), 0);
    const JsonValue& log = sent["command"];
    ASSERT_EQ(log["waves"].Items().size(), 1U);
    EXPECT_EQ(log["waves"][0]["turns"].Items().size(), 6U); // a wipe-out would end the fifth without a sixth
    EXPECT_GT(LargestDamage(log), 0);
    EXPECT_EQ(log["max_damage"].AsInt(), LargestDamage(log));

    Play(R"(
tap Button_Next
reach menu
wait Canvas_New_PvE
server has 1 pvp_league point 90
expect Text_Num_GoalPoint 10
sleep 1
shot league-turn-limit-top.png
tap Button_BattleLog
wait Canvas_New_PvE_BattleResultLog
expect Canvas_New_PvE_BattleResultLog 宵待草
sleep 1
shot league-turn-limit-log.png
)");
}

} // namespace
} // namespace VQX::Testing
