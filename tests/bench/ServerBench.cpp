#include "engine/base/PerRun.h"
#include "engine/net/WebRequest.h"
#include "tests/server/GameServer.h"
#include "tests/server/state/GameStore.h"
#include "tests/server/state/Player.h"
#include "tests/server/store/Database.h"
#include "tests/support/game/ServerClient.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fmt/format.h>

namespace VQX::Testing {
namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* RecoveryItem = "OITEM_ST_0000";

// One client's turn: every other call spends an item on stamina, the rest read the items back.
struct Lane {
    ServerClient client;
    std::unique_ptr<WebRequest> running;
    Clock::time_point sentAt;
    int callsEach = 0;
    int sent = 0;
    int recoveries = 0;
    int refusals = 0;

    bool IsWrite() const { return sent % 2 == 0; }

    void SendNext()
    {
        running = IsWrite() ? client.Send("PUT", "api/v1/my/stamina/use",
                                          JsonValue::Object{{"sutamina_recover_item_master_id", "RECOVER_01"}})
                            : client.Send("GET", "api/v1/my/item");
        sentAt = Clock::now();
    }
};

// Players at once, so many calls each, against one server; half of the calls change the game. At the end each player
// has spent exactly the items of the recoveries that succeeded: no update is lost.
void ManyPlayersAtOnce(benchmark::State& state)
{
    const int Clients = static_cast<int>(state.range(0));
    const int CallsEach = static_cast<int>(state.range(1));
    const int ItemsAtStart = CallsEach;
    GameServer server(GameServerOptions{.hasFixedAccount = false});
    std::vector<Lane> lanes;
    for (int number = 0; number < Clients; ++number) {
        lanes.push_back({.client = ServerClient(server.ClientSettings(), fmt::format("bench-device-{}", number)),
                         .callsEach = CallsEach});
        lanes.back().client.LogIn();
    }
    server.Change([&](GameStore& store) {
        for (const Lane& lane : lanes) {
            Player player(store.GetDatabase(), lane.client.PlayerId());
            player.AddItems(RecoveryItem, ItemsAtStart - player.ItemCount(RecoveryItem));
        }
    });

    std::vector<double> latencies;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        for (Lane& lane : lanes)
            lane.SendNext();
        for (int finished = 0; finished < Clients;) {
            Net::Poll();
            Net::WaitForActivity(std::chrono::milliseconds(1));
            for (Lane& lane : lanes) {
                if (!lane.running || !lane.running->IsDone())
                    continue;
                latencies.push_back(std::chrono::duration<double, std::milli>(Clock::now() - lane.sentAt).count());
                const ServerReply reply = lane.client.Read(*lane.running);
                const bool isWrite = lane.IsWrite();
                if (reply.ReturnStatus() != 0)
                    ++lane.refusals;
                else if (isWrite)
                    ++lane.recoveries;
                if (++lane.sent < lane.callsEach) {
                    lane.SendNext();
                } else {
                    lane.running.reset();
                    ++finished;
                }
            }
        }
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        state.counters["calls_per_s"] = Clients * CallsEach / seconds;
    }

    std::ranges::sort(latencies);
    state.counters["p99_ms"] = latencies[latencies.size() * 99 / 100];
    int refusals = 0;
    int lostUpdates = 0;
    server.Change([&](GameStore& store) {
        for (const Lane& lane : lanes) {
            refusals += lane.refusals;
            const int items = Player(store.GetDatabase(), lane.client.PlayerId()).ItemCount(RecoveryItem);
            lostUpdates += std::abs(ItemsAtStart - lane.recoveries - items);
        }
    });
    state.counters["refusals"] = refusals;
    state.counters["lost_updates"] = lostUpdates;
    if (refusals > 0 || lostUpdates > 0)
        state.SkipWithError("a call was refused or an update was lost");
    lanes.clear();
    RunState::Clear();
}
// The second is a quick look.
BENCHMARK(ManyPlayersAtOnce)->Args({50, 2000})->Args({50, 40})->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

} // namespace
} // namespace VQX::Testing
