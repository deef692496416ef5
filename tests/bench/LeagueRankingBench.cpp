/*
 * Times the game's frames while a league ranking of a thousand rows scrolls. A made-up reply is
 * set on the driver's server before the script opens the ranking, so that the screen fills from
 * it; the sweep then runs the timed loop on the list's scroll view.
 */
#include "engine/canvas/widgets/ScrollRect.h"
#include "engine/scene/GameObject.h"
#include "tests/bench/ListSweep.h"
#include "tests/driver/Driver.h"
#include "tests/driver/Menus.h"
#include "tests/driver/ScreenReader.h"
#include "tests/driver/Script.h"
#include "tests/server/GameServer.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

namespace VQX {
namespace {

constexpr int RankedPlayers = 1000;
constexpr float SettleSeconds = 2;

// The second league's top list with 1,000 ranked players, each with a leader and a title.
std::string ThousandRows()
{
    std::string rows;
    for (int i = 0; i < RankedPlayers; ++i) {
        // Every field follows from i, so each run gets the same rows: the last, i = 999, has
        // ranking 1000, 4005 points, user_rank 41, card CARD_0008_01 and a power of 5007.
        rows += fmt::format(
            R"({}{{"user_id": {}, "ranking": {}, "pvp_point": {}, "pvp_league_id": "Master_1", "user_name": "剣士{}",
            "user_rank": {}, "card_master_id": "CARD_{:04}_01", "card_level": 40, "matching_base_combat_power": {},
            "title_master_id01": ""}})",
            i == 0 ? "" : ",", 800000 + i, i + 1, 9000 - i * 5, i + 1, 80 - i % 60, i % 8 + 1, 12000 - i * 7);
    }
    // Doubled braces come out single; those inside rows stay as they are, since fmt does not read
    // an argument's text as a format.
    return fmt::format(R"({{"return_status": 0, "pvp_ranking": {{"status": 1, "update_date": "2026-01-15 12:00:00",
        "top_league_id": "Champion", "league": "Master_1", "my_rank": 0, "top_list": [{}], "my_link_top_list": [],
        "my_list": []}}}})",
                       rows);
}

// The second league's ranking with 1,000 rows on its top tab, swept.
void LeagueRankingOfThousandRows(benchmark::State& state)
{
    Journey::Driver driver;
    driver.StartServer();
    driver.Server().SetReply("api/v1/pvp/ranking", ThousandRows());
    Journey::RunScript(driver, R"(login
screen Home
tap Button_Menu_NewPvEMatchMenu
wait Canvas_New_PvE
expect Text_GoalPoint "まで"
tap Button_Ranking
wait Canvas_New_PvE_RankingData
sleep 1
tap BUTTON_RankTAB_NOW
expect Header_Info_Base_2/Text_Time /)",
                       "ranking");
    driver.Sleep(SettleSeconds);

    const Ref<ScrollRect> scroll =
        Journey::FindActive("Canvas_New_PvE_RankingData/anchor_main/anim_Main/Asset_Ranking/Scroll View")
            .at(0)
            ->GetComponent<ScrollRect>();
    Bench::SweepList(state, driver, *scroll, RankedPlayers);
}
// 120 frames make one whole sweep: the steps go from 0 up to 60 and back to 1.
BENCHMARK(LeagueRankingOfThousandRows)->Unit(benchmark::kMillisecond)->Iterations(Bench::ListSweepFrames);

} // namespace
} // namespace VQX
