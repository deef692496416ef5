#include "game/battle/flow/BattleCtrlNx.h"
#include "game/battle/handover/BattleData.h"
#include "game/battle/handover/BtlPartyCharaDesc.h"
#include "game/battle/units/BattleParty.h"
#include "game/battle/units/BattleUnit.h"
#include "tests/server/GameServer.h"
#include "tests/support/game/GameTest.h"
#include "tests/support/game/RecordingPresenter.h"
#include "tests/support/game/TowerRoutes.h"

#include <gmock/gmock.h>

#include <charconv>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace VQX::Battle {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

// The tower's second floor played to its end by automatic battle, as a player sorties on it (two waves of voids), with
// a recorder over the battle's own presenter from the first command phase on.
class TowerBattleTest : public Testing::GameTest {
protected:
    void SetUp() override
    {
        Play("server start");
        Play(Testing::TowerRoutes::ThroughTheFirstFloorsStory);
        Play(Testing::TowerRoutes::ToTheSecondFloorsSortie);
        Play(Testing::TowerRoutes::IntoTheBattle);
        ctrl = BattleCtrlNx::Instance();
        ASSERT_TRUE(ctrl);
        shown = std::make_shared<Testing::RecordingPresenter>(ctrl->SharedPresenter());
        ctrl->SetPresenter(shown);
        Play("tap Button_auto\nsleep 50\nsleep 50\nsleep 50\nwait Canvas_result");
    }

    // The numbers shown over each unit by the pop-ups of one kind ("damage", "heal"), added up by its name.
    std::map<std::string, int> NumbersShown(std::string_view kind) const
    {
        std::map<std::string, int> total;
        for (const std::string& line : shown->Of({kind})) {
            // "KIND VALUE NAME @DELAY"
            const std::size_t valueAt = line.find(' ') + 1;
            const std::size_t nameAt = line.find(' ', valueAt) + 1;
            int value = 0;
            std::from_chars(line.data() + valueAt, line.data() + nameAt - 1, value);
            total[line.substr(nameAt, line.find(' ', nameAt) - nameAt)] += value;
        }
        return total;
    }

    // What the battle sent when it ended: the report of the won floor.
    JsonValue Report()
    {
        const auto calls = Server().CallsTo("api/v1/tower/report/TWR_FLOOR_02");
        return calls.empty() ? JsonValue{} : calls.back().json;
    }

    Ref<BattleCtrlNx> ctrl;
    std::shared_ptr<Testing::RecordingPresenter> shown;
};

TEST_F(TowerBattleTest, AWonFloorShowsItsBlowsAndFallsAndReportsTheLivesAndKillsItShowed)
{
    ASSERT_TRUE(ctrl->IsWinClient());
    const JsonValue report = Report();
    EXPECT_EQ(report["status"].AsInt(), 4000);
    EXPECT_TRUE(report["with_battle_result"].AsBool());
    const JsonValue& account = report["client_battle_result_data"];
    EXPECT_EQ(account["continue_num"].AsInt(), 0);

    // Both waves' voids fell, each shown falling once, and the report names each of them.
    const auto& killed = account["kill_enemy_uuid_list"].Items();
    EXPECT_THAT(killed, SizeIs(5));
    EXPECT_THAT(shown->Of({"killed"}), SizeIs(killed.size()));
    EXPECT_THAT(shown->Of({"death"}), SizeIs(killed.size()));
    ctrl->EnemyParty()->FuncUnitsBy([&killed](BattleUnit& enemy) {
        EXPECT_EQ(enemy.NowHp(), 0) << enemy.Name();
        EXPECT_THAT(killed, testing::Contains(JsonValue(enemy.Data().uuid()))) << enemy.Name();
    });

    // The second wave's two turns were shown, and the report counts them.
    EXPECT_THAT(shown->Of({"ShowCommandTurn"}), ElementsAre("ShowCommandTurn 1", "ShowCommandTurn 2"));
    EXPECT_EQ(account["turn"].AsInt(), 2);
    EXPECT_THAT(shown->Of({"DispOnWave", "DispOffVictory"}), ElementsAre("DispOnWave false", "DispOffVictory"));

    // The life a warden lost is the numbers shown over her, each blow's once, and the report gives the life she kept.
    const std::map<std::string, int> damage = NumbersShown("damage");
    const std::map<std::string, int> heals = NumbersShown("heal");
    std::map<int, int> reported;
    for (const JsonValue& life : account["party_life_list"].Items())
        reported[life["user_card_id"].AsInt()] = life["life"].AsInt();
    int wardens = 0;
    int struck = 0;
    ctrl->ClientParty()->FuncUnitsBy([&](BattleUnit& warden) {
        ++wardens;
        const auto shownOver = [&warden](const std::map<std::string, int>& numbers) {
            const auto found = numbers.find(warden.Name());
            return found == numbers.end() ? 0 : found->second;
        };
        const int lost = warden.Life() - warden.NowHp();
        struck += lost > 0 ? 1 : 0;
        EXPECT_EQ(lost, shownOver(damage) - shownOver(heals)) << warden.Name();
        const auto record = GameManager::GetBattleData().ResultInfo().FindUnitByCtrl(warden.Data());
        ASSERT_TRUE(record) << warden.Name();
        EXPECT_EQ(reported[record->UserCardId], warden.NowHp()) << warden.Name();
    });
    EXPECT_EQ(wardens, std::ssize(reported));
    EXPECT_GT(struck, 0) << "the floor's voids strike back";
}

} // namespace
} // namespace VQX::Battle
