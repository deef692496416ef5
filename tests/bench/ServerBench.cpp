#include "engine/base/Files.h"
#include "engine/base/PerRun.h"
#include "engine/net/WebRequest.h"
#include "game/data/master/MasterLookups.h"
#include "game/data/master/MasterSack.h"
#include "tests/bench/FrameTimes.h"
#include "tests/server/GameServer.h"
#include "tests/server/features/Rivals.h"
#include "tests/server/features/ServerCall.h"
#include "tests/server/state/GameStore.h"
#include "tests/server/state/MasterData.h"
#include "tests/server/state/Player.h"
#include "tests/server/store/Database.h"
#include "tests/support/game/ServerClient.h"
#include "tests/support/game/ServerProcess.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fmt/format.h>
#include <functional>
#include <optional>
#include <random>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

namespace VQX::Testing {
namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* RecoveryItem = "OITEM_ST_0000";

// Busy for this share of the run, the one client thread leaves the server waiting for it: the calls a second and the
// latencies are then the client's ceiling, and the run says so.
constexpr double ClientBoundShare = 0.75;

// One client's turn: every other call spends an item on stamina, the rest read the items back.
struct Lane {
    ServerClient client;
    std::unique_ptr<WebRequest> running;
    Clock::time_point sentAt;
    int callsEach = 0;
    // Each player starts with a count of its own, so that a reply that shows another's items is told from a right one.
    int itemsAtStart = 0;
    int sent = 0;
    int recoveries = 0;
    int refusals = 0;
    int wrongReplies = 0;

    bool IsWrite() const { return sent % 2 == 0; }

    // A recovery's reply names its player, and a fetch shows what is left after the recoveries before it: a reply
    // meant for someone else, or a recovery lost or carried out twice, shows here at once.
    void Check(const ServerReply& reply)
    {
        const bool isRight = IsWrite() ? reply.json["user_id"].AsInt64() == client.PlayerId()
                                       : reply.ItemCount(RecoveryItem) == itemsAtStart - recoveries;
        wrongReplies += isRight ? 0 : 1;
    }

    void SendNext()
    {
        running = IsWrite() ? client.Send("PUT", "api/v1/my/stamina/use",
                                          JsonValue::Object{{"sutamina_recover_item_master_id", "RECOVER_01"}})
                            : client.Send("GET", "api/v1/my/item");
        sentAt = Clock::now();
    }
};

// Waits on every lane's call, one on its way at a time for each, until each lane has sent its last: a lane's
// `SendNext` sends its next call and notes when. Each finished call's time goes to `latencies`, in milliseconds, and
// then `answered` reads its reply and says whether the lane has another call to send. `meanwhile` runs at every turn
// of the wait.
template <class AnyLane>
void PlayCalls(std::vector<AnyLane>& lanes, std::vector<double>& latencies,
               const std::function<bool(AnyLane& lane)>& answered, const std::function<void()>& meanwhile = {})
{
    for (AnyLane& lane : lanes)
        lane.SendNext();
    for (std::size_t finished = 0; finished < lanes.size();) {
        Net::Poll();
        Net::WaitForActivity(std::chrono::milliseconds(1));
        if (meanwhile)
            meanwhile();
        for (AnyLane& lane : lanes) {
            if (!lane.running || !lane.running->IsDone())
                continue;
            latencies.push_back(std::chrono::duration<double, std::milli>(Clock::now() - lane.sentAt).count());
            if (answered(lane)) {
                lane.SendNext();
            } else {
                lane.running.reset();
                ++finished;
            }
        }
    }
}

// Plays every lane's calls until each has made its own: a reply is checked and a recovery counted, and `refused` is
// told of any other status, with its lane, before the lane's next call is sent.
void PlayLanes(std::vector<Lane>& lanes, std::vector<double>& latencies,
               const std::function<void(Lane& lane, int status)>& refused, const std::function<void()>& meanwhile = {})
{
    const auto answered = [&refused](Lane& lane) {
        const ServerReply reply = lane.client.Read(*lane.running);
        if (reply.ReturnStatus() == 0) {
            lane.Check(reply);
            lane.recoveries += lane.IsWrite() ? 1 : 0;
        } else {
            refused(lane, reply.ReturnStatus());
        }
        return ++lane.sent < lane.callsEach;
    };
    PlayCalls<Lane>(lanes, latencies, answered, meanwhile);
}

// The times of one run of a crowd's calls, from its start: the wall's, the client thread's and the process's.
class CrowdTimes {
public:
    // Sets `calls_per_s`, `client_busy`, `server_cpu_us_per_call` and `server_busy` for so many calls since the
    // start (see `ManyPlayersAtOnce`), and labels a run that the client bounds.
    void Count(benchmark::State& state, double calls) const
    {
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        const double clientSeconds = Bench::ThreadSeconds() - clientAtStart;
        const double serverSeconds = Bench::ProcessSeconds() - processAtStart - clientSeconds;
        state.counters["calls_per_s"] = calls / seconds;
        state.counters["client_busy"] = clientSeconds / seconds;
        state.counters["server_cpu_us_per_call"] = serverSeconds / calls * 1e6;
        state.counters["server_busy"] = serverSeconds / seconds;
        if (clientSeconds / seconds >= ClientBoundShare)
            state.SetLabel("client-bound: calls_per_s and p99_ms are the bench client's ceiling, not the server's");
    }

private:
    Clock::time_point start = Clock::now();
    double clientAtStart = Bench::ThreadSeconds();
    double processAtStart = Bench::ProcessSeconds();
};

// Bodies near the largest size that the server reads, of the smallest JSON values, sent again as each is answered:
// a player's, sealed once, since a body of this size from no login is refused from its head. Each would hold some
// thirty times its text as parsed: the server reads and parses it until it passes a body's budget and refuses it (413),
// or refuses it unparsed while four long bodies are being answered (503). (Anyone may log in, so this is what anyone
// can make the server read.)
struct HeavyBodies {
    ServerClient client;
    WebRequest::Message message;
    std::vector<std::unique_ptr<WebRequest>> running;
    int answered = 0;

    HeavyBodies(const std::string& settings, int inFlight) : client(settings, "bench-heavy-device"), running(inFlight)
    {
        client.LogIn();
        message = client.Message("PUT", "api/v1/my/item", HeavyBody());
        for (auto& request : running)
            request = Send();
    }

    // Sealed, it grows by a third, to just within the longest body.
    static JsonValue HeavyBody()
    {
        constexpr std::size_t Values = (3 << 20) / 2 - 64;
        return JsonValue::Object{{"values", JsonValue(JsonValue::Array(Values, JsonValue(0)))}};
    }

    std::unique_ptr<WebRequest> Send() const { return std::make_unique<WebRequest>(WebRequest::Message(message)); }

    void SendAgainThoseAnswered()
    {
        for (auto& request : running) {
            if (request->IsDone()) {
                ++answered;
                request = Send();
            }
        }
    }
};

// Players at once, so many calls each, against one server; half of the calls change the game. Every reply is checked
// against what its player should see (`wrong_replies`), and at the end each player has spent exactly the items of the
// recoveries that succeeded: no update is lost.
//
// One thread is every player's client: it seals, sends, opens and reads each call, and its own turn is in each latency.
// (The engine's network layer is one per process, so the client cannot be spread over threads.) `client_busy` is its
// share of the wall time: near 1, the client and not the server sets `calls_per_s` and `p99_ms`, and the run is
// labelled "client-bound". `server_cpu_us_per_call` is the processor time of the process's other threads, the server's,
// for each call: it tells the server's cost apart from the client's and moves less with the machine's load;
// `server_busy` is how many processors' worth of time the server spent, which shows how far it was from its limit.
// With `heavy_in_flight`, so many of `HeavyBodies` are on their way throughout: the players' calls should go on beside
// them, on the workers that they leave free.
void ManyPlayersAtOnce(benchmark::State& state)
{
    const int Clients = static_cast<int>(state.range(0));
    const int CallsEach = static_cast<int>(state.range(1));
    const int HeavyInFlight = static_cast<int>(state.range(2));
    GameServer server(GameServerOptions{.hasFixedAccount = false});
    std::vector<Lane> lanes;
    for (int number = 0; number < Clients; ++number) {
        lanes.push_back({.client = ServerClient(server.ClientSettings(), fmt::format("bench-device-{}", number)),
                         .callsEach = CallsEach,
                         .itemsAtStart = CallsEach + number});
        lanes.back().client.LogIn();
    }
    server.Change([&](GameStore& store) {
        for (const Lane& lane : lanes) {
            Player player(store.GetDatabase(), lane.client.PlayerId());
            player.AddItems(RecoveryItem, lane.itemsAtStart - player.ItemCount(RecoveryItem));
        }
    });

    std::vector<double> latencies;
    for (auto _ : state) {
        const CrowdTimes times;
        std::optional<HeavyBodies> heavy;
        if (HeavyInFlight > 0)
            heavy.emplace(server.ClientSettings(), HeavyInFlight);
        const auto sendHeavyAgain = [&heavy] {
            if (heavy)
                heavy->SendAgainThoseAnswered();
        };
        PlayLanes(lanes, latencies, [](Lane& lane, int) { ++lane.refusals; }, sendHeavyAgain);
        times.Count(state, Clients * CallsEach);
        if (heavy)
            state.counters["heavy_bodies"] = heavy->answered;
    }

    std::ranges::sort(latencies);
    state.counters["p99_ms"] = latencies[latencies.size() * 99 / 100];
    int refusals = 0;
    int wrongReplies = 0;
    int lostUpdates = 0;
    server.Change([&](GameStore& store) {
        for (const Lane& lane : lanes) {
            refusals += lane.refusals;
            wrongReplies += lane.wrongReplies;
            const int items = Player(store.GetDatabase(), lane.client.PlayerId()).ItemCount(RecoveryItem);
            lostUpdates += std::abs(lane.itemsAtStart - lane.recoveries - items);
        }
    });
    state.counters["refusals"] = refusals;
    state.counters["wrong_replies"] = wrongReplies;
    state.counters["lost_updates"] = lostUpdates;
    if (refusals > 0 || wrongReplies > 0 || lostUpdates > 0) {
        state.SkipWithError(fmt::format("{} calls were refused, {} replies were wrong and {} updates were lost",
                                        refusals, wrongReplies, lostUpdates)
                                .c_str());
    }
    lanes.clear();
    RunState::Clear();
}
// The second is a crowd of 300, past the 256 connections that the server once kept; the third players beside heavy
// bodies; the last a quick look.
BENCHMARK(ManyPlayersAtOnce)
    ->ArgNames({"players", "calls_each", "heavy_in_flight"})
    ->Args({50, 2000, 0})
    ->Args({300, 200, 0})
    ->Args({50, 200, 8})
    ->Args({50, 40, 0})
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

// ---- The master data for a crowd

// What a login of the game asks for: every table that it reads from the server.
std::vector<std::string> LoginsTables()
{
    return GameManager::GetMasterSack().GetMasterClassDataNames(EMasterClassGroup::OffLine |
                                                                EMasterClassGroup::CardBoard);
}

// The table whose rows are the longest text, named as often as a request's head holds: anyone may send such a query,
// since every client carries the master data's key.
std::vector<std::string> OneTableOverAndOver(const MasterData& master)
{
    constexpr int Times = 1600;
    const std::vector<std::string> tables = LoginsTables();
    const auto length = [&master](const std::string& table) { return JsonValue(master.Rows(table)).ToString().size(); };
    return std::vector<std::string>(Times, *std::ranges::max_element(tables, {}, length));
}

// Whether a reply of the master data holds each of so many tables once.
bool HoldsTables(const WebRequest& request, std::size_t tables)
{
    const ServerReply reply = ServerClient::ReadMasterData(request);
    return reply.ReturnStatus() == 0 && reply.json.Members().size() == tables + 2;
}

// One client asking for the master data, one request on its way at a time.
struct MasterDataLane {
    const WebRequest::Message* message = nullptr;
    std::unique_ptr<WebRequest> running;
    Clock::time_point sentAt;
    int sent = 0;

    void SendNext()
    {
        running = std::make_unique<WebRequest>(WebRequest::Message(*message));
        sentAt = Clock::now();
        ++sent;
    }
};

// Clients that each ask for the master data over and over, one request on its way at a time: with `is_one_table` 0,
// the tables of a login, as a crowd that logs in at once asks; with 1, one table named as often as the head holds.
// Every reply is opened and must hold each table named once (`wrong_replies`). `server_cpu_us_per_call` is what the
// server's threads spent on each reply.
void MasterDataForACrowd(benchmark::State& state)
{
    const int Clients = static_cast<int>(state.range(0));
    const int CallsEach = static_cast<int>(state.range(1));
    const bool IsOneTable = state.range(2) != 0;
    GameServer server(GameServerOptions{.hasFixedAccount = false});
    const std::vector<std::string> tables = IsOneTable ? OneTableOverAndOver(server.Store().Master()) : LoginsTables();
    const std::size_t distinctTables = IsOneTable ? 1 : tables.size();
    const WebRequest::Message message =
        ServerClient(server.ClientSettings(), "bench-master-data").MasterDataMessage(tables);

    std::vector<double> latencies;
    int wrongReplies = 0;
    for (auto _ : state) {
        const CrowdTimes times;
        std::vector<MasterDataLane> lanes(static_cast<std::size_t>(Clients));
        for (MasterDataLane& lane : lanes)
            lane.message = &message;
        const std::size_t before = latencies.size();
        PlayCalls<MasterDataLane>(lanes, latencies, [&](MasterDataLane& lane) {
            wrongReplies += HoldsTables(*lane.running, distinctTables) ? 0 : 1;
            return lane.sent < CallsEach;
        });
        times.Count(state, static_cast<double>(latencies.size() - before));
    }
    std::ranges::sort(latencies);
    state.counters["p99_ms"] = latencies[latencies.size() * 99 / 100];
    state.counters["wrong_replies"] = wrongReplies;
    if (wrongReplies > 0)
        state.SkipWithError(fmt::format("{} of {} replies were wrong", wrongReplies, latencies.size()).c_str());
    RunState::Clear();
}
BENCHMARK(MasterDataForACrowd)
    ->ArgNames({"clients", "calls_each", "is_one_table"})
    ->Args({50, 40, 0})
    ->Args({16, 4, 1})
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

// ---- A crowd of new players logging in

// One new player after another, each logging in as the game does: its session, then its login, which makes the
// player from the new-player template. A login whose session failed is not sent; the lane counts it as failed and goes
// on to the next.
struct LoginLane {
    const std::string* settings = nullptr;
    int number = 0;
    int logins = 0;
    int failures = 0;
    std::optional<ServerClient> client;
    // The login to send, once its session's reply has come.
    std::optional<WebRequest::Message> login;
    bool isLoggingIn = false;
    std::unique_ptr<WebRequest> running;
    Clock::time_point sentAt;

    void SendNext()
    {
        sentAt = Clock::now();
        if (login) {
            running = std::make_unique<WebRequest>(*std::exchange(login, std::nullopt));
            isLoggingIn = true;
            return;
        }
        client.emplace(*settings, fmt::format("bench-login-{}-{}", number, logins));
        running = std::make_unique<WebRequest>(client->SessionMessage());
    }

    // Whether the lane has another call to send.
    bool Answered(int loginsEach)
    {
        try {
            if (!isLoggingIn) {
                login = client->LoginMessage(*running);
                return true;
            }
            client->TakeLogin(*running);
        } catch (const std::runtime_error&) {
            ++failures;
        }
        isLoggingIn = false;
        client.reset();
        running.reset();
        return ++logins < loginsEach;
    }
};

// The server meets the crowd as one that has been up a while: it keeps as many sessions as it ever does.
void KeepEarlierSessions(GameServer& server)
{
    server.Change([](GameStore& store) {
        store.GetDatabase().Change("WITH RECURSIVE earlier (number) AS (SELECT 1 UNION ALL SELECT number + 1 FROM "
                                   "earlier WHERE number < ?) INSERT INTO login_sessions (session_id, device_id, "
                                   "session_key, created) SELECT 'earlier-' || number, 'earlier-device-' || number, "
                                   "'earlier-key', '' FROM earlier",
                                   {GameStore::KeptSessions});
    });
}

// The largest that the server's write-ahead log has been, as the calls go on.
class LargestLog {
public:
    explicit LargestLog(const GameServer& server)
        : file(std::filesystem::path(server.DataFolder()) / fmt::format("{}-wal", GameServer::DatabaseName))
    {}

    void Look()
    {
        std::error_code error;
        const std::uintmax_t size = std::filesystem::file_size(file, error);
        largest = error ? largest : std::max(largest, size);
    }

    double Megabytes() const { return static_cast<double>(largest) / (1024 * 1024); }

private:
    std::filesystem::path file;
    std::uintmax_t largest = 0;
};

// Clients that each log in one new player after another, a call on its way at a time: each login makes a player
// from the new-player template, in the transaction that every change of the game waits its turn for, and each session
// is kept in place of the oldest.
// `calls_per_s` counts the sessions and the logins; `failures` the logins that gave no player, their session's or
// their own failure; `log_mb` is the largest that the database's log grew, which an unbroken crowd must not take
// past a bound.
void LoginsForACrowd(benchmark::State& state)
{
    const int Clients = static_cast<int>(state.range(0));
    const int LoginsEach = static_cast<int>(state.range(1));
    GameServer server(GameServerOptions{.hasFixedAccount = false});
    KeepEarlierSessions(server);
    const std::string settings = server.ClientSettings();
    std::vector<double> latencies;
    int failures = 0;
    LargestLog log(server);
    for (auto _ : state) {
        const CrowdTimes times;
        std::vector<LoginLane> lanes(static_cast<std::size_t>(Clients));
        for (std::size_t i = 0; i < lanes.size(); ++i)
            lanes[i] = {.settings = &settings, .number = static_cast<int>(i)};
        const std::size_t before = latencies.size();
        PlayCalls<LoginLane>(
            lanes, latencies, [&](LoginLane& lane) { return lane.Answered(LoginsEach); }, [&] { log.Look(); });
        times.Count(state, static_cast<double>(latencies.size() - before));
        for (const LoginLane& lane : lanes)
            failures += lane.failures;
    }
    std::ranges::sort(latencies);
    state.counters["p99_ms"] = latencies[latencies.size() * 99 / 100];
    state.counters["failures"] = failures;
    state.counters["log_mb"] = log.Megabytes();
    if (failures > 0)
        state.SkipWithError(fmt::format("{} logins failed", failures).c_str());
    RunState::Clear();
}
BENCHMARK(LoginsForACrowd)
    ->ArgNames({"clients", "logins_each"})
    ->Args({20, 10})
    ->Args({20, 40})
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

// ---- A crowd of players at play

// One player's round of the game's changing calls, one on its way at a time: a raid's start, the second league's page
// with its offers, a battle against the first of them started and reported, and the items fetched. Each call waits
// for the reply before it, since a battle names an offer of the page and its report the battle that its start gave.
struct PlayingLane {
    static constexpr const char* Season = "PVP_0001";

    ServerClient client;
    int roundsEach = 0;
    std::int64_t rival = 0;
    int step = 0;
    int rounds = 0;
    std::int64_t battleLog = 0;
    int refusals = 0;
    std::unique_ptr<WebRequest> running;
    Clock::time_point sentAt;

    PlayingLane(const std::string& settings, int number, int rounds)
        : client(settings, fmt::format("bench-playing-{}", number)), roundsEach(rounds)
    {
        client.LogIn();
    }

    void SendNext()
    {
        sentAt = Clock::now();
        switch (step) {
        case 0:
            running = client.Send("POST", "api/v1/raid/received",
                                  JsonValue::Object{{"raid_event_master_id", "RAID_0001"},
                                                    {"raid_quest_master_id", "RAID_QST_05"},
                                                    {"raid_consumption_rate_master_id", "RATE_01"},
                                                    {"relief_user_id", 0},
                                                    {"relief_user_raid_quest_id", 0}});
            return;
        case 1:
            running = client.Send("POST", "api/v1/pvp/top");
            return;
        case 2:
            running = client.Send("PUT", fmt::format("api/v1/pvp/battle_start/{}", Season),
                                  JsonValue::Object{{"target_no", rival}, {"my_power", 5000}, {"opp_power", 4000}});
            return;
        case 3:
            running = client.Send("PUT", "api/v1/pvp/battle_result",
                                  JsonValue::Object{{"is_win", 1},
                                                    {"command", JsonValue::Object{{"max_damage", 120}}},
                                                    {"user_pvp_battle_log_id", battleLog}});
            return;
        default:
            running = client.Send("GET", "api/v1/my/item");
        }
    }

    // Whether the lane has another call to send.
    bool Answered()
    {
        const ServerReply reply = client.Read(*running);
        refusals += reply.ReturnStatus() == 0 ? 0 : 1;
        if (step == 1)
            rival = reply.json["pvp_top"]["target_no1"].AsInt64();
        if (step == 2)
            battleLog = reply.json["pvp_battle"]["pvp_battle_log_id"].AsInt64();
        constexpr int Steps = 5;
        step = (step + 1) % Steps;
        return step != 0 || ++rounds < roundsEach;
    }
};

// Players at play beside a crowd of new players logging in, every call on its way as soon as the one before it is
// answered: the changes of the game take their turns in the writers' one transaction, each with the work of its own
// kind, so this shows which of them holds the others up. `refusals` counts the players' calls that the game refused
// (a raid start once the player's raid stamina has run out), which are answered and roll back.
void PlayersAndLoginsAtOnce(benchmark::State& state)
{
    const int Players = static_cast<int>(state.range(0));
    const int RoundsEach = static_cast<int>(state.range(1));
    const int LoginClients = static_cast<int>(state.range(2));
    GameServer server(GameServerOptions{.hasFixedAccount = false});
    KeepEarlierSessions(server);
    const std::string settings = server.ClientSettings();
    std::vector<double> latencies;
    int failures = 0;
    int refusals = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<PlayingLane> players;
        players.reserve(static_cast<std::size_t>(Players));
        for (int i = 0; i < Players; ++i)
            players.emplace_back(settings, i, RoundsEach);
        std::vector<LoginLane> logins(static_cast<std::size_t>(LoginClients));
        for (std::size_t i = 0; i < logins.size(); ++i)
            logins[i] = {.settings = &settings, .number = static_cast<int>(i)};
        state.ResumeTiming();
        const CrowdTimes times;
        const std::size_t before = latencies.size();
        // The logins go on while the players play, a login lane starting again each time that it ends.
        constexpr int LoginsEach = 1 << 20;
        for (LoginLane& lane : logins)
            lane.SendNext();
        std::vector<double> loginLatencies;
        PlayCalls<PlayingLane>(
            players, latencies, [](PlayingLane& lane) { return lane.Answered(); },
            [&] {
                for (LoginLane& lane : logins) {
                    if (!lane.running || !lane.running->IsDone())
                        continue;
                    loginLatencies.push_back(
                        std::chrono::duration<double, std::milli>(Clock::now() - lane.sentAt).count());
                    lane.Answered(LoginsEach);
                    lane.SendNext();
                }
            });
        for (LoginLane& lane : logins) {
            if (lane.running)
                ServerClient::Wait(*lane.running);
            failures += lane.failures;
        }
        times.Count(state, static_cast<double>(latencies.size() - before + loginLatencies.size()));
        state.counters["logins"] = static_cast<double>(loginLatencies.size() / 2);
        for (const PlayingLane& lane : players)
            refusals += lane.refusals;
    }
    std::ranges::sort(latencies);
    state.counters["p99_ms"] = latencies[latencies.size() * 99 / 100];
    state.counters["failures"] = failures;
    state.counters["refusals"] = refusals;
    if (failures > 0)
        state.SkipWithError(fmt::format("{} logins failed", failures).c_str());
    RunState::Clear();
}
// The second is small enough to run under callgrind, for the instructions of each call in the writers' turn.
BENCHMARK(PlayersAndLoginsAtOnce)
    ->ArgNames({"players", "rounds_each", "login_clients"})
    ->Args({40, 25, 10})
    ->Args({10, 4, 0})
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

// ---- A player of long standing

// A player who has reported so many second-league battles, each against one of the invented rivals, asks for the
// history over and over, as its page does at each visit; the reply holds the latest battles alone, and the server's
// time for it should not grow with those before them. `wrong_replies` counts replies without a whole history.
void HistoryOfALongLeague(benchmark::State& state)
{
    constexpr int Fetches = 200;
    constexpr int HistoryLength = 20;
    const int Battles = static_cast<int>(state.range(0));
    GameServer server(GameServerOptions{.hasFixedAccount = false});
    ServerClient client(server.ClientSettings(), "bench-long-league");
    client.LogIn();
    server.Change([&](GameStore& store) {
        store.GetDatabase().Change(
            "WITH RECURSIVE fought (number) AS (SELECT 1 UNION ALL SELECT number + 1 FROM fought WHERE number < ?2) "
            "INSERT INTO league_battles (player_id, league, event_id, opponent_id, target_no, result, modified) "
            "SELECT ?1, 2, 'PVP_0001', ?3 + number % ?4, 1, 1 + number % 2, '2021-06-01 12:00:00' FROM fought",
            {client.PlayerId(), std::int64_t{Battles}, Rivals::FirstUserId, std::ssize(Rivals::All())});
    });
    int wrongReplies = 0;
    for (auto _ : state) {
        const CrowdTimes times;
        for (int fetch = 0; fetch < Fetches; ++fetch) {
            const ServerReply reply = client.Call("GET", "api/v1/pvp/battle_history");
            const auto& attacks = reply.json["pvp_battle_history"]["battle_attack_result_list"].Items();
            wrongReplies += attacks.size() == HistoryLength ? 0 : 1;
        }
        times.Count(state, Fetches);
    }
    state.counters["wrong_replies"] = wrongReplies;
    if (wrongReplies > 0)
        state.SkipWithError(fmt::format("{} replies were wrong", wrongReplies).c_str());
    RunState::Clear();
}
BENCHMARK(HistoryOfALongLeague)
    ->ArgNames({"battles"})
    ->Args({100})
    ->Args({10000})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// ---- A crowd of client processes

// What one client process tells of its players' calls.
struct CrowdTally {
    int calls = 0;
    int failures = 0;
    int wrongReplies = 0;
    std::vector<double> latencies;
};

constexpr int NewPlayersRecoveryItems = 15;

// Players of one process, each with a call on its way at a time: a recovery, then a fetch of the items, over and over.
// A new player has 15 items, so that the later recoveries are refused as a player's would be (with no item left, which
// changes nothing), and each fetch shows the items left after the recoveries that went through.
CrowdTally PlayCrowd(const std::string& settings, int process, int players, int callsEach)
{
    std::vector<Lane> lanes;
    for (int number = 0; number < players; ++number) {
        lanes.push_back({.client = ServerClient(settings, fmt::format("crowd-{}-{}", process, number)),
                         .callsEach = callsEach,
                         .itemsAtStart = NewPlayersRecoveryItems});
        lanes.back().client.LogIn();
    }
    CrowdTally tally;
    PlayLanes(lanes, tally.latencies, [&tally](const Lane& lane, int status) {
        if (!(lane.IsWrite() && status == ErrorCode::ItemNotSub))
            ++tally.failures;
    });
    tally.calls = static_cast<int>(tally.latencies.size());
    for (const Lane& lane : lanes)
        tally.wrongReplies += lane.wrongReplies;
    return tally;
}

void WriteAll(int to, const void* bytes, std::size_t size)
{
    for (const char* next = static_cast<const char*>(bytes); size > 0;) {
        const ssize_t written = write(to, next, size);
        if (written <= 0)
            return;
        next += written;
        size -= static_cast<std::size_t>(written);
    }
}

bool ReadAll(int from, void* bytes, std::size_t size)
{
    for (char* next = static_cast<char*>(bytes); size > 0;) {
        const ssize_t count = read(from, next, size);
        if (count <= 0)
            return false;
        next += count;
        size -= static_cast<std::size_t>(count);
    }
    return true;
}

// A client process: plays its players and writes its tally into the pipe. It ends without running the destructors of
// what it shares with its parent.
[[noreturn]] void RunClientProcess(int to, const std::string& settings, int process, int players, int callsEach)
{
    const CrowdTally tally = PlayCrowd(settings, process, players, callsEach);
    const int counts[] = {tally.calls, tally.failures, tally.wrongReplies, static_cast<int>(tally.latencies.size())};
    WriteAll(to, counts, sizeof counts);
    WriteAll(to, tally.latencies.data(), tally.latencies.size() * sizeof(double));
    _exit(0);
}

std::optional<CrowdTally> ReadTally(int from)
{
    int counts[4] = {};
    if (!ReadAll(from, counts, sizeof counts))
        return std::nullopt;
    CrowdTally tally{.calls = counts[0], .failures = counts[1], .wrongReplies = counts[2]};
    tally.latencies.resize(static_cast<std::size_t>(counts[3]));
    if (!ReadAll(from, tally.latencies.data(), tally.latencies.size() * sizeof(double)))
        return std::nullopt;
    return tally;
}

// A forked child has only the thread that forked it: what another thread held locked would stay locked in it.
bool HasOneThread()
{
    const std::filesystem::directory_iterator threads("/proc/self/task");
    return std::distance(begin(threads), end(threads)) == 1;
}

// The crowd of `ManyPlayersAtOnce` spread over client processes, against the server in a process of its own, so that
// no one client thread sets the pace: `calls_per_s` and `p99_ms` are then the server's (and the machine's). The
// processes are forked before this one makes any connection, from a process of one thread (so the bench runs by itself,
// as the frame benches leave the driver's threads behind); each logs its players in, then plays.
void CrowdOfClientProcesses(benchmark::State& state)
{
    const int Processes = static_cast<int>(state.range(0));
    const int PlayersEach = static_cast<int>(state.range(1));
    const int CallsEach = static_cast<int>(state.range(2));
    if (!HasOneThread()) {
        state.SkipWithError("the client processes are forked from a process of one thread: run this bench by itself");
        return;
    }
    const std::string folder =
        (std::filesystem::temp_directory_path() / fmt::format("server-crowd-{}", getpid())).string();
    ServerProcess process(TEST_SERVER_PROGRAM, folder);
    const std::string settings = process.Start();

    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        std::vector<std::pair<pid_t, int>> children;
        for (int number = 0; number < Processes; ++number) {
            int ends[2];
            if (pipe(ends) != 0)
                break;
            const pid_t child = fork();
            if (child == 0) {
                close(ends[0]);
                RunClientProcess(ends[1], settings, number, PlayersEach, CallsEach);
            }
            close(ends[1]);
            // A fork that failed counts as a process lost: waited for as -1, it would wait for any other child.
            if (child < 0) {
                close(ends[0]);
                break;
            }
            children.emplace_back(child, ends[0]);
        }
        CrowdTally all;
        int lostProcesses = Processes - static_cast<int>(children.size());
        for (const auto& [child, from] : children) {
            const std::optional<CrowdTally> tally = ReadTally(from);
            close(from);
            waitpid(child, nullptr, 0);
            if (!tally) {
                ++lostProcesses;
                continue;
            }
            all.calls += tally->calls;
            all.failures += tally->failures;
            all.wrongReplies += tally->wrongReplies;
            all.latencies.insert(all.latencies.end(), tally->latencies.begin(), tally->latencies.end());
        }
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        std::ranges::sort(all.latencies);
        state.counters["calls_per_s"] = all.calls / seconds;
        state.counters["p99_ms"] = all.latencies.empty() ? 0 : all.latencies[all.latencies.size() * 99 / 100];
        state.counters["failures"] = all.failures;
        state.counters["wrong_replies"] = all.wrongReplies;
        // An error hides the counters, so it says them.
        if (all.failures > 0 || all.wrongReplies > 0 || lostProcesses > 0) {
            state.SkipWithError(fmt::format("{} of {} calls failed, {} replies were wrong and {} client processes did "
                                            "not tell their tally",
                                            all.failures, all.calls, all.wrongReplies, lostProcesses)
                                    .c_str());
        }
    }
    process.Kill();
    Files::Remove(folder);
}
// Login and all: the calls a second count the players' logins too, which are a small part of a run. The second is a
// crowd of 300, past the 256 connections that the server once kept.
BENCHMARK(CrowdOfClientProcesses)
    ->ArgNames({"processes", "players_each", "calls_each"})
    ->Args({5, 50, 400})
    ->Args({6, 50, 400})
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

// ---- The server killed at random moments under the crowd

constexpr int ItemsToSpend = 5000;

// A player that recovers stamina with an item, reading its items between; a recovery whose reply does not come is sent
// again, as the same call, until one does.
struct PlayerUnderKills {
    ServerClient client;
    std::unique_ptr<WebRequest> running;
    // The recovery on its way: its body keeps its stamp across the servers.
    std::optional<JsonValue> unanswered;
    std::int64_t nextStamp = 0;
    bool isReading = false;
    // At the end only the recovery on its way is sent again.
    bool isWindingUp = false;
    int answered = 0;
    int sentAgain = 0;

    void SendNext()
    {
        if (isWindingUp && !unanswered) {
            running.reset();
            return;
        }
        isReading = !unanswered && !isReading;
        if (isReading) {
            running = client.Send("GET", "api/v1/my/item");
            return;
        }
        if (!unanswered) {
            unanswered =
                JsonValue::Object{{"send_timestamp", ++nextStamp}, {"sutamina_recover_item_master_id", "RECOVER_01"}};
        }
        running = client.Send("PUT", "api/v1/my/stamina/use", *unanswered);
    }

    // Takes the reply; a recovery that has none is sent again.
    void TakeReply()
    {
        const ServerReply reply = client.Read(*running);
        if (reply.ReturnStatus() != 0 && !isReading)
            ++sentAgain;
        if (reply.ReturnStatus() == 0 && !isReading) {
            ++answered;
            unanswered.reset();
        }
        SendNext();
    }

    // To the next server: a recovery cut off by the kill goes again.
    void MoveTo(const std::string& settings)
    {
        client.MoveTo(settings);
        sentAgain += unanswered ? 1 : 0;
        SendNext();
    }
};

struct KillTally {
    int actedTwice = 0;
    int lost = 0;
    int broken = 0;
};

// Every recovery that was answered is in the file, and none is there twice: it holds at most the one on its way.
void CheckAfterKill(const std::string& databaseFile, const std::vector<PlayerUnderKills>& players, bool isLast,
                    KillTally& tally)
{
    Database database(databaseFile);
    tally.broken += database.IntegrityCheck() != "ok";
    for (const PlayerUnderKills& player : players) {
        const int done = ItemsToSpend - Player(database, player.client.PlayerId()).ItemCount(RecoveryItem);
        const int mayHaveDone = player.answered + (player.unanswered && !isLast ? 1 : 0);
        tally.lost += std::max(0, player.answered - done);
        tally.actedTwice += std::max(0, done - mayHaveDone);
    }
}

void GiveItemsToSpend(const std::string& databaseFile, const std::vector<PlayerUnderKills>& players)
{
    Database database(databaseFile);
    Transaction transaction(database);
    for (const PlayerUnderKills& each : players) {
        Player player(database, each.client.PlayerId());
        player.AddItems(RecoveryItem, ItemsToSpend - player.ItemCount(RecoveryItem));
    }
    transaction.Commit();
}

// 50 players against a server in a process of its own, which is killed 20 times at a random moment, on the loopback.
// After each kill the file is whole and holds every answered call once; the calls cut off are sent again to the next
// server, and at the end every one of them has been answered and carried out exactly once.
void KilledUnderManyPlayers(benchmark::State& state)
{
    const int Players = static_cast<int>(state.range(0));
    const int Kills = static_cast<int>(state.range(1));
    const std::string folder =
        (std::filesystem::temp_directory_path() / fmt::format("server-kills-{}", getpid())).string();
    const std::string databaseFile = folder + "/" + std::string(GameServer::DatabaseName);
    ServerProcess process(TEST_SERVER_PROGRAM, folder);
    std::vector<PlayerUnderKills> players;
    const std::string firstSettings = process.Start();
    for (int number = 0; number < Players; ++number) {
        players.push_back({.client = ServerClient(firstSettings, fmt::format("killed-device-{}", number))});
        players.back().client.LogIn();
    }
    process.Kill();
    GiveItemsToSpend(databaseFile, players);

    std::mt19937 random(53);
    KillTally tally;
    for (auto _ : state) {
        for (int round = 0; round <= Kills; ++round) {
            const bool isLast = round == Kills;
            const std::string settings = process.Start();
            for (PlayerUnderKills& player : players) {
                player.isWindingUp = isLast;
                player.MoveTo(settings);
            }
            const auto end = Clock::now() + std::chrono::milliseconds(std::uniform_int_distribution(200, 800)(random));
            const auto isOver = [&] {
                return isLast
                           ? std::ranges::none_of(players, [](const auto& each) { return each.unanswered.has_value(); })
                           : Clock::now() >= end;
            };
            while (!isOver()) {
                Net::Poll();
                Net::WaitForActivity(std::chrono::milliseconds(1));
                for (PlayerUnderKills& player : players) {
                    if (player.running && player.running->IsDone())
                        player.TakeReply();
                }
            }
            process.Kill();
            for (PlayerUnderKills& player : players)
                player.running.reset();
            CheckAfterKill(databaseFile, players, isLast, tally);
        }
    }

    int answered = 0;
    int sentAgain = 0;
    for (const PlayerUnderKills& player : players) {
        answered += player.answered;
        sentAgain += player.sentAgain;
    }
    state.counters["recoveries"] = answered;
    state.counters["sent_again"] = sentAgain;
    state.counters["acted_twice"] = tally.actedTwice;
    state.counters["lost"] = tally.lost;
    state.counters["broken_files"] = tally.broken;
    if (tally.actedTwice > 0 || tally.lost > 0 || tally.broken > 0)
        state.SkipWithError("a kill lost an answered call, carried one out twice or broke the file");
    players.clear();
    Files::Remove(folder);
    RunState::Clear();
}
BENCHMARK(KilledUnderManyPlayers)->Args({50, 20})->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

} // namespace
} // namespace VQX::Testing
