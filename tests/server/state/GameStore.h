#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/JsonValue.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace VQX::Testing {

using namespace Engine;

class Database;
class MasterData;

struct GameStoreOptions {
    // The database file; created when missing.
    std::string databaseFile;
    // The packed content whose built-in resources hold the master data and the new player's template.
    std::string contentFolder;
    // Local time.
    std::function<DateTime()> clock;
};

// A login in progress: the payment service's session, opened for a device.
struct LoginSession {
    std::string id;
    std::string deviceId;
    std::string key;
};

// A logged-in player, as the access token finds it.
struct Account {
    std::int64_t playerId = 0;
    // The session key that the player's bodies are sealed with.
    std::string key;
};

struct NewPlayerTemplate;

// The game that the server keeps: its database, the rules' tables, the new player's template and the clock.
class GameStore {
public:
    // The first id of the invented players, who are there for rankings, help requests and opponents.
    static constexpr std::int64_t FirstOtherPlayerId = 90'001;
    // A session serves the login that follows it within seconds, and anyone may open one: the latest are kept.
    static constexpr std::int64_t KeptSessions = 4'096;

    explicit GameStore(GameStoreOptions options);
    ~GameStore();

    Database& GetDatabase() { return *database; }
    // Read the first time it is asked for, since it is large and most calls never need it.
    const MasterData& Master() const;
    // The whole player of the client's new-player template; it gives the order of the player-data reply too.
    const JsonValue& NewPlayer() const;
    DateTime Now() const { return options.clock(); }

    LoginSession OpenSession(const std::string& deviceId);
    std::optional<LoginSession> FindSession(std::string_view sessionId) const;
    // The device's player; nothing for a device that has never had one.
    std::optional<std::int64_t> PlayerOfDevice(std::string_view deviceId) const;
    // The device's player, made from the template when it has none.
    std::int64_t EnsurePlayerOfDevice(const std::string& deviceId);
    // A player of no device, made from the template when there is none of that id.
    void EnsurePlayer(std::int64_t playerId);
    // Issues a new access token for the session's player, which ends the one issued before.
    std::string LogIn(std::int64_t playerId, const std::string& sessionKey);
    std::optional<Account> FindAccount(std::string_view accessToken) const;
    // What the file keeps of an access token in its place.
    static std::string TokenDigest(std::string_view accessToken);
    // Of the token of the player's latest login; nothing for a player who has not logged in.
    std::optional<std::string> TokenDigestOf(std::int64_t playerId) const;
    bool PlayerExists(std::int64_t playerId) const;
    // The invented players, in the order of their ids: for rankings, opponents and help requests.
    std::vector<std::int64_t> OtherPlayerIds() const;

private:
    std::int64_t CreatePlayer(const std::optional<std::string>& deviceId, std::optional<std::int64_t> wantedId);
    void SeedOtherPlayers();
    void DateOtherPlayers();

    GameStoreOptions options;
    // Shared by every store of the process that has the same template, and never changed but for the image of a new
    // game that the first new file leaves it.
    std::shared_ptr<const NewPlayerTemplate> newPlayer;
    std::unique_ptr<Database> database;
    mutable std::once_flag masterRead;
    mutable std::unique_ptr<MasterData> master;
};

} // namespace VQX::Testing
