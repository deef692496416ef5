#include "engine/animation/EvaluationTally.h"
#include "engine/base/JsonValue.h"
#include "tests/bench/FrameTimes.h"
#include "tests/driver/Battles.h"
#include "tests/driver/Script.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <fmt/format.h>

// A chain of four wardens against four voids on the tower's first floor, commanded as a player does: the frames of its
// performance, drawn by the software driver, and how often a frame evaluates an animator more than once (the goal:
// never, however many units, cameras and cutscenes move).
namespace VQX {
namespace {

using namespace Engine;
using Bench::TimeFrames;

constexpr int ChainFrames = 240;  // the chain and the camera's return, at 30 a second
constexpr int SturdyLife = 99999; // no void falls, so that the wave goes on

// The third card once more as the second, and the first void in four places of the first wave, none of which falls.
void FourAgainstFour(JsonValue& reply)
{
    JsonValue report = reply["tower_event_report"];
    JsonValue party = report["user_battle_data"];
    JsonValue card = party["user_card_id03"];
    card.Set("user_card_id", 1002);
    party.Set("user_card_id02", card);
    report.Set("user_battle_data", party);

    JsonValue wave = report["wave01_battle_party_master_id"];
    JsonValue sturdy = wave["battle_enemy_master_id01"];
    sturdy.Set("life", SturdyLife);
    for (const int slot : {1, 2, 3, 6}) {
        wave.Set(fmt::format("battle_enemy_master_id{:02}", slot), sturdy);
        wave.Set(fmt::format("enemy_uuid{:02}", slot), fmt::format("0000bench-{:04}", slot));
        wave.Set(fmt::format("level{:02}", slot), 1);
        wave.Set(fmt::format("now_life{:02}", slot), SturdyLife);
    }
    report.Set("wave01_battle_party_master_id", wave);
    reply.Set("tower_event_report", report);
}

// The second warden attacks, and the first, third and fourth chain on her attack.
constexpr const char* ChainOfFour = R"script(
wait "Canvas_resident/panel/anchor_command/anim_command/Button_commands_attack"
tap "Canvas_resident/panel/anchor_ovras/anim_main/Asset_ovra/Button_ovra (1)"
tap "Canvas_resident/panel/anchor_command/anim_command/Button_commands_attack"
tap "Canvas_resident/panel/anchor_command/anim_command/Button_commands_Collabo01"
sleep 0.5
tap "Canvas_resident/panel/anchor_command/anim_command/Button_commands_Collabo01"
sleep 0.5
tap "Canvas_resident/panel/anchor_command/anim_command/Button_commands_Collabo01"
)script";

void ChainOfFourFrame(benchmark::State& state)
{
    Journey::Options options;
    options.drawsEveryFrame = true;
    Journey::Driver driver(options);
    Journey::EnterTowerBattle(driver, "TWR_FLOOR_01", FourAgainstFour);
    Journey::RunScript(driver, ChainOfFour, "a chain of four");
    int mostAnimators = 0;
    int mostExtra = 0;
    bool isCounting = false;
    TimeFrames(state, driver, [&] {
        if (isCounting) {
            const EvaluationTally::Counts counts = EvaluationTally::Read();
            mostAnimators = std::max(mostAnimators, counts.animators);
            mostExtra = std::max(mostExtra, counts.evaluations - counts.animators);
        }
        EvaluationTally::Start();
        isCounting = true;
    });
    EvaluationTally::Stop();
    state.counters["animators"] = mostAnimators;
    state.counters["extra_evaluations"] = mostExtra;
}

} // namespace
} // namespace VQX

BENCHMARK(VQX::ChainOfFourFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(VQX::ChainFrames);
