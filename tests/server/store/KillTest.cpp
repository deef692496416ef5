#include "engine/base/Files.h"
#include "engine/net/WebRequest.h"
#include "tests/server/GameServer.h"
#include "tests/server/state/Player.h"
#include "tests/server/store/Database.h"
#include "tests/support/EngineTest.h"
#include "tests/support/game/ServerClient.h"
#include "tests/support/game/ServerProcess.h"

#include <chrono>
#include <filesystem>
#include <random>

namespace VQX::Testing {
namespace {

constexpr int Kills = 100;
constexpr const char* Device = "device-that-is-cut-off";
constexpr const char* RecoveryItem = "OITEM_ST_0000";
constexpr int ItemsAtStart = 5000;
// The longest that a server lives after its first call has been answered, in milliseconds.
constexpr int LongestLife = 60;

struct PlayerState {
    int items = 0;
    int stamina = 0;
};

class KillTest : public Engine::Testing::EngineTest {
protected:
    void TearDown() override { Files::Remove(folder); }

    std::string DatabaseFile() const { return folder + "/" + std::string(GameServer::DatabaseName); }

    PlayerState StateOf(std::int64_t playerId) const
    {
        Database database(DatabaseFile());
        EXPECT_EQ(database.IntegrityCheck(), "ok");
        const Player player(database, playerId);
        return {player.ItemCount(RecoveryItem), player.Part("stamina").value_or(JsonValue())["1"]["stamina"].AsInt()};
    }

    // All that the other players have, which no call changes.
    std::string Others(std::int64_t playerId) const
    {
        const Database database(DatabaseFile());
        return database
            .QueryText("SELECT group_concat(record, '|') FROM (SELECT record FROM possessions WHERE player_id != ? "
                       "UNION ALL SELECT record FROM player_parts WHERE player_id != ? ORDER BY 1)",
                       {playerId, playerId})
            .value_or("");
    }

    void GiveItems(std::int64_t playerId) const
    {
        Database database(DatabaseFile());
        Transaction transaction(database);
        Player(database, playerId)
            .AddItems(RecoveryItem, ItemsAtStart - Player(database, playerId).ItemCount(RecoveryItem));
        transaction.Commit();
    }

    const std::string folder =
        (std::filesystem::temp_directory_path() / ("kill-test-" + std::to_string(getpid()))).string();
};

// Each round sends recoveries one after another and kills the server at a random moment. Whatever the moment, the
// database opens whole, and holds the player as after some whole number of recoveries: one item fewer for each, and
// half a meter more.
TEST_F(KillTest, AServerKilledDuringWritesLeavesItsGameWhole)
{
    ServerProcess process(TEST_SERVER_PROGRAM, folder);
    ServerClient client(process.Start(), Device);
    client.LogIn();
    const JsonValue recovery = JsonValue::Object{{"sutamina_recover_item_master_id", "RECOVER_01"}};
    const int maximum = client.Call("PUT", "api/v1/my/stamina/use", recovery).json["max_stamina"].AsInt();
    ASSERT_GT(maximum, 0);
    process.Kill();
    GiveItems(client.PlayerId());
    const std::string others = Others(client.PlayerId());

    std::mt19937 random(24);
    int recoveries = 1;
    int sent = 1;
    // Rounds that ended with a call on its way.
    int cutOff = 0;
    for (int round = 0; round < Kills; ++round) {
        client.MoveTo(process.Start());
        // The first call of a server reads the master data, which takes longer than a round.
        ASSERT_EQ(client.Call("PUT", "api/v1/my/stamina/use", recovery).ReturnStatus(), 0);
        ++sent;
        const auto end = std::chrono::steady_clock::now() +
                         std::chrono::milliseconds(std::uniform_int_distribution(0, LongestLife)(random));
        while (std::chrono::steady_clock::now() < end) {
            const std::unique_ptr<WebRequest> request = client.Send("PUT", "api/v1/my/stamina/use", recovery);
            ++sent;
            while (!request->IsDone() && std::chrono::steady_clock::now() < end) {
                Net::Poll();
                Net::WaitForActivity(std::chrono::milliseconds(1));
            }
            if (!request->IsDone()) {
                ++cutOff;
                break;
            }
        }
        process.Kill();

        const PlayerState state = StateOf(client.PlayerId());
        const int done = ItemsAtStart - state.items + 1;
        ASSERT_GE(done, recoveries) << "round " << round;
        ASSERT_LE(done, sent) << "round " << round;
        ASSERT_EQ(state.stamina, maximum + done * (maximum / 2)) << "round " << round;
        recoveries = done;
    }
    EXPECT_EQ(Others(client.PlayerId()), others);
    EXPECT_GT(cutOff, Kills / 2) << "most kills come during a call";
}

} // namespace
} // namespace VQX::Testing
