#include "engine/animation/EvaluationTally.h"
#include "engine/base/JsonValue.h"
#include "engine/scene/Transform.h"
#include "game/battle/flow/BattleCtrlNx.h"
#include "game/battle/units/BattlePerformance.h"
#include "game/battle/units/BattleUnit.h"
#include "tests/bench/FrameTimes.h"
#include "tests/driver/Battles.h"
#include "tests/driver/Script.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <fmt/format.h>
#include <map>

// A chain of four wardens against four voids on the tower's first floor, commanded as a player does: the frames of its
// performance, drawn by the software driver (the goal: under 16 ms a frame, in all), and how often a frame evaluates
// an animator more than once (the goal: never, however many units, cameras and cutscenes move). It also prints where
// each member waits and strikes from, in the target's frame, and the frame at which each leaves her place, counted from
// the lead's.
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
const std::string ChainOfFour = Journey::ChainScript(3);

constexpr float LeftDistance = 0.05f;
constexpr float Centimetres = 100;

// Where one member of the chain goes: the place she keeps longest away from her own (where she waits for her turn),
// the frame she leaves it for her strike, and her nearest approach to the target (where she strikes from).
struct MemberTrack {
    Vector3 home{};
    std::vector<std::pair<int, Vector3>> offsets;  // by frame, once she has left her place
    std::map<std::pair<int, int>, int> heldFrames; // by position in centimetres (x, z), frames held there
    Vector3 nearest{};
    float nearestDistance = 1e9f;

    std::pair<int, int> Wait() const
    {
        const auto held = std::ranges::max_element(heldFrames, {}, [](const auto& entry) { return entry.second; });
        return held == heldFrames.end() ? std::pair{0, 0} : held->first;
    }

    // The first frame after her wait at which she has moved off it.
    int StrikeStart() const;
};

std::pair<int, int> InCentimetres(Vector3 offset)
{
    return {static_cast<int>(std::lround(offset.x * Centimetres)),
            static_cast<int>(std::lround(offset.z * Centimetres))};
}

int MemberTrack::StrikeStart() const
{
    const std::pair<int, int> wait = Wait();
    const Vector3 waitAt{wait.first / Centimetres, 0, wait.second / Centimetres};
    bool isWaiting = false;
    for (const auto& [frame, offset] : offsets) {
        const bool isAtWait = glm::distance(Vector3{offset.x, 0, offset.z}, waitAt) < LeftDistance;
        if (isWaiting && !isAtWait)
            return frame;
        isWaiting = isWaiting || isAtWait;
    }
    return -1;
}

class ChainPlaces {
public:
    void Record(int frame)
    {
        const Ref<Battle::BattleCtrlNx> battle = Battle::BattleCtrlNx::Instance();
        if (!battle)
            return;
        if (!target && battle->CurPerf() && !battle->CurPerf()->mainTargets.empty())
            target = battle->CurPerf()->mainTargets.front();
        std::vector<Ref<Battle::BattleUnit>> members;
        const int team = battle->ClientTeam;
        battle->GetUnitsBy(members, [team](const Ref<Battle::BattleUnit>& unit) {
            return unit && unit->Team() == team && !unit->IsBench();
        });
        for (const Ref<Battle::BattleUnit>& member : members)
            Follow(member->Slot(), member->GetTransform()->Position(), frame);
    }

    void Print() const
    {
        int leadStart = -1;
        for (const auto& [slot, track] : tracks) {
            const int start = track.StrikeStart();
            if (start >= 0 && (leadStart < 0 || start < leadStart))
                leadStart = start;
        }
        fmt::print("chain of four, in the target's frame (x along the line, z toward the wardens):\n");
        for (const auto& [slot, track] : tracks) {
            const std::pair<int, int> wait = track.Wait();
            fmt::print(
                "  slot {}: waits at ({:.2f}, {:.2f}), strikes from ({:.2f}, {:.2f}), leaves her wait at +{} frames\n",
                slot, wait.first / Centimetres, wait.second / Centimetres, track.nearest.x, track.nearest.z,
                track.StrikeStart() - leadStart);
        }
    }

private:
    void Follow(int slot, Vector3 position, int frame)
    {
        MemberTrack& track = tracks.try_emplace(slot, MemberTrack{.home = position}).first->second;
        if (glm::distance(position, track.home) < LeftDistance)
            return;
        if (!target)
            return;
        const Ref<Transform> at = target->GetTransform();
        const Vector3 offset = glm::inverse(at->Rotation()) * (position - at->Position());
        track.offsets.emplace_back(frame, offset);
        ++track.heldFrames[InCentimetres(offset)];
        if (const float distance = glm::length(offset); distance < track.nearestDistance) {
            track.nearestDistance = distance;
            track.nearest = offset;
        }
    }

    Ref<Battle::BattleObject> target;
    std::map<int, MemberTrack> tracks;
};

void ChainOfFourFrame(benchmark::State& state)
{
    Journey::Driver driver;
    // Drawn as at the window up to the chain, so that what the battle draws first (its loading screen, the wardens'
    // entry, the command panel) is not first drawn in the timed frames.
    driver.SetStepsDrawn(true);
    Journey::EnterTowerBattle(driver, "TWR_FLOOR_01", FourAgainstFour);
    Journey::RunScript(driver, ChainOfFour, "a chain of four");
    driver.SetStepsDrawn(false);
    int mostAnimators = 0;
    int mostExtra = 0;
    bool isCounting = false;
    ChainPlaces places;
    int frame = 0;
    TimeFrames(state, driver, [&] {
        places.Record(frame++);
        if (isCounting) {
            const EvaluationTally::Counts counts = EvaluationTally::Read();
            mostAnimators = std::max(mostAnimators, counts.animators);
            mostExtra = std::max(mostExtra, counts.evaluations - counts.animators);
        }
        EvaluationTally::Start();
        isCounting = true;
    });
    EvaluationTally::Stop();
    places.Print();
    state.counters["animators"] = mostAnimators;
    state.counters["extra_evaluations"] = mostExtra;
}

constexpr int OpeningFrames = 300; // the first ten seconds after the loading, at 30 a second

// The battle's first frames after its loading (the wardens' entry, the wave's banner, the first command), each drawn
// once, the loading drawn as the game draws it: the first compiles the programs that its draws need, and no later one
// should stand out. In milliseconds, in all (the wall clock) and on the main thread. The driver is made here, with the
// options that draw a frame only when asked.
void BattleOpeningFrames(benchmark::State& state)
{
    for (auto _ : state) {
        Journey::Driver driver;
        // The loading screen is drawn while it is open, as at the window, so that the first timed frame is the
        // battle's first sight and not the loading screen's.
        driver.SetStepsDrawn(true);
        Journey::EnterTowerBattle(driver, "TWR_FLOOR_01", FourAgainstFour);
        driver.SetStepsDrawn(false);
        DrawList list;
        const Bench::FrameCost first = Bench::DrawnFrame(driver, list);
        Bench::FrameCost later;
        Bench::FrameCost worst;
        for (int frame = 1; frame < OpeningFrames; ++frame) {
            const Bench::FrameCost cost = Bench::DrawnFrame(driver, list);
            later += cost;
            worst.inAll = std::max(worst.inAll, cost.inAll);
            worst.mainThread = std::max(worst.mainThread, cost.mainThread);
        }
        state.SetIterationTime(first.inAll + later.inAll);
        constexpr double Milliseconds = 1000;
        state.counters["first_ms"] = first.inAll * Milliseconds;
        state.counters["first_main_thread_ms"] = first.mainThread * Milliseconds;
        state.counters["worst_later_ms"] = worst.inAll * Milliseconds;
        state.counters["worst_later_main_thread_ms"] = worst.mainThread * Milliseconds;
        state.counters["mean_later_ms"] = later.inAll / (OpeningFrames - 1) * Milliseconds;
    }
}

} // namespace
} // namespace VQX

BENCHMARK(VQX::BattleOpeningFrames)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
BENCHMARK(VQX::ChainOfFourFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(VQX::ChainFrames);
