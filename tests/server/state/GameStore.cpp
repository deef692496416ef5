#include "tests/server/state/GameStore.h"

#include "engine/assets/BundleFile.h"
#include "engine/assets/ContentFolder.h"
#include "engine/base/Crypto.h"
#include "engine/base/StableSort.h"
#include "engine/base/Strings.h"
#include "tests/server/features/ServerCall.h"
#include "tests/server/state/MasterData.h"
#include "tests/server/state/Player.h"
#include "tests/server/store/Database.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <mutex>

namespace VQX::Testing {
namespace {

constexpr std::string_view NewPlayerResource = "System/UserDataNothing";
constexpr std::string_view MasterDataResource = "System/LocalMasterData";
constexpr std::size_t PartyMembers = 4;

// The core's tables; each family of calls adds its own (SERVER_SCHEMA).
const SchemaPart CoreSchema{
    "core",
    {
        "CREATE TABLE players (player_id INTEGER PRIMARY KEY, device_id TEXT UNIQUE, access_token TEXT UNIQUE,"
        "  session_key TEXT, created TEXT NOT NULL);"
        "CREATE TABLE login_sessions (session_id TEXT PRIMARY KEY, device_id TEXT NOT NULL,"
        "  session_key TEXT NOT NULL, created TEXT NOT NULL);"
        "CREATE TABLE player_parts (player_id INTEGER NOT NULL REFERENCES players (player_id) ON DELETE CASCADE,"
        "  name TEXT NOT NULL, record TEXT NOT NULL, PRIMARY KEY (player_id, name));"
        "CREATE TABLE possessions (player_id INTEGER NOT NULL REFERENCES players (player_id) ON DELETE CASCADE,"
        "  list TEXT NOT NULL, owned_id TEXT NOT NULL, place INTEGER NOT NULL, record TEXT NOT NULL,"
        "  PRIMARY KEY (player_id, list, owned_id));",
        // An item's count and its stack are found without reading every item the player has.
        "CREATE INDEX possessions_by_item ON possessions (player_id, list, json_extract(record, '$.item_master_id'));",
        // The file keeps a digest of each access token, never the token: a copy of the file logs no one in. The
        // tokens kept in clear before are dropped, and their players log in again.
        "ALTER TABLE players ADD COLUMN token_digest TEXT;"
        "CREATE UNIQUE INDEX players_by_token ON players (token_digest);"
        "UPDATE players SET access_token = NULL;",
    },
};

// Later steps of the core's tables, in a part of their own: a server from before knows the core's three steps and
// would refuse a file with a fourth, while it passes over a part that it does not know, and its statements read these
// tables as well with these steps as without them.
const SchemaPart CoreLaterSchema{
    "core_later",
    {
        // Only the item list's rows are looked up by their item: the cards' and the others' records (a new player's
        // are 80 of 84 KB) were read for the index as every one of them was written, in the writers' turn.
        "DROP INDEX possessions_by_item;"
        "CREATE INDEX possessions_by_item ON possessions (player_id, json_extract(record, '$.item_master_id'))"
        "  WHERE list = 'item_list';",
        // The same without a condition: a statement that names a list by a parameter was prepared again each time
        // that it was bound, since the planner weighed the parameter against the condition. The other lists' rows
        // hold no item, and their records are not read for it.
        "DROP INDEX possessions_by_item;"
        "CREATE INDEX possessions_by_item ON possessions (player_id, list,"
        "  (CASE WHEN list = 'item_list' THEN json_extract(record, '$.item_master_id') END));",
    },
};

// The invented players. Each shows a party of its own, made from the template's units from `firstUnit` on.
struct OtherPlayer {
    const char* name;
    const char* comment;
    int rank;
    std::size_t firstUnit;
};

constexpr OtherPlayer OtherPlayers[] = {
    {"しろがね", "北の見張り台から参りました。", 48, 0}, {"こもれび", "のんびり育成中です。", 21, 2},
    {"夕凪", "討伐の応援、いつでもどうぞ。", 63, 4},     {"ほたる火", "夜更かし組。", 35, 6},
    {"霧島まどか", "刀集めが趣味です。", 57, 8},         {"つばくろ", "よろしくお願いします！", 14, 1},
    {"あさぎ", "塔の上で待っています。", 72, 3},         {"宵待草", "演武で会いましょう。", 40, 5},
};

std::string ReadBuiltIn(const std::string& contentFolder, std::string_view name)
{
    const BundleFile resources(std::filesystem::path(contentFolder) / ContentFolder::ResourcesName);
    for (const BundleFile::Entry* entry : resources.Find(name))
        return resources.Read(*entry);
    throw std::runtime_error(fmt::format("The packed content in {} lacks {}", contentFolder, name));
}

// The first `count` possessions of a list, the greatest by `score` first, from `skip` on.
std::vector<JsonValue> Strongest(std::vector<JsonValue> things,
                                 const std::function<std::int64_t(const JsonValue&)>& score, std::size_t skip = 0)
{
    StableSort(things, [&](const JsonValue& left, const JsonValue& right) { return score(left) > score(right); });
    if (things.empty())
        return things;
    std::ranges::rotate(things, things.begin() + static_cast<std::ptrdiff_t>(skip % things.size()));
    things.resize(std::min(things.size(), PartyMembers));
    return things;
}

std::int64_t OwnedId(const std::vector<JsonValue>& things, std::size_t place, std::string_view key)
{
    return place < things.size() ? things[place][key].AsInt64() : 0;
}

// The party that the server fights with for the player, since the client keeps its presets to itself: the strongest
// units of a whole record, each with a sword, an amulet and a support of the strongest.
JsonValue SeededParty(const JsonValue& record, std::size_t firstUnit)
{
    const auto listed = [&record](std::string_view list) { return Player::ListIn(record, list); };
    const auto units = Strongest(
        listed("card_list"),
        [](const JsonValue& card) {
            return card["limit_break_count"].AsInt64() * 1000 + card["board_level"].AsInt64();
        },
        firstUnit);
    const auto swords =
        Strongest(listed("weapon_list"), [](const JsonValue& sword) { return sword["level"].AsInt64(); });
    const auto amulets = Strongest(listed("user_amulet_list"), [](const JsonValue&) { return std::int64_t{0}; });
    const auto supports =
        Strongest(listed("support_chara_list"), [](const JsonValue& card) { return card["level"].AsInt64(); });
    JsonValue::Array members;
    for (std::size_t place = 0; place < units.size(); ++place) {
        members.emplace_back(JsonValue::Object{
            {"user_card_id", OwnedId(units, place, "user_card_id")},
            {"user_weapon_id", OwnedId(swords, place, "user_weapon_id")},
            {"user_amulet_id", OwnedId(amulets, place, "user_amulet_id")},
            {"user_support_chara_id", OwnedId(supports, place, "user_support_chara_id")},
        });
    }
    return JsonValue::Object{{"members", std::move(members)}};
}

// The seeded parties' first units: the new player's own, and each invented player's.
std::vector<std::size_t> PartiesFirstUnits()
{
    std::vector<std::size_t> firstUnits{0};
    for (const OtherPlayer& other : OtherPlayers)
        firstUnits.push_back(other.firstUnit);
    return firstUnits;
}

std::string NewSecret()
{
    return Strings::ToHex(Crypto::RandomBytes(16));
}

} // namespace

// The new player's template, parsed, written as its rows and with its seeded parties reckoned, once for its text: a
// login stores the rows as they are, and a process's many servers (a test's, each fuzz input's) share them.
struct NewPlayerTemplate {
    explicit NewPlayerTemplate(std::string givenText) : text(std::move(givenText)), record(Parsed(text)), rows(record)
    {
        for (const std::size_t firstUnit : PartiesFirstUnits())
            parties.emplace(firstUnit, SeededParty(record, firstUnit));
    }

    static JsonValue Parsed(const std::string& text)
    {
        if (std::optional<JsonValue> value = JsonValue::Parse(text))
            return *value;
        throw std::runtime_error(fmt::format("{} is not JSON", NewPlayerResource));
    }

    // The one of the latest text asked for, made again when the text differs.
    static std::shared_ptr<const NewPlayerTemplate> Of(std::string text)
    {
        static std::mutex mutex;
        static std::shared_ptr<const NewPlayerTemplate> latest;
        const std::scoped_lock lock(mutex);
        if (!latest || latest->text != text)
            latest = std::make_shared<const NewPlayerTemplate>(std::move(text));
        return latest;
    }

    // The file of a new game, its tables made and its invented players seeded, which each new file of the process
    // starts as; empty until the first has been made.
    std::string NewGameImage() const
    {
        const std::scoped_lock lock(imageMutex);
        return newGame;
    }

    void KeepNewGameImage(const Database& database) const
    {
        const std::scoped_lock lock(imageMutex);
        if (newGame.empty())
            newGame = database.Image();
    }

    const std::string text;
    const JsonValue record;
    const StoredRecord rows;
    std::map<std::size_t, JsonValue> parties;

private:
    mutable std::mutex imageMutex;
    mutable std::string newGame;
};

// A new file is a copy of the process's first new game where there is one: a test's or a fuzz input's server would
// otherwise make every table and store the eight invented players, some 900 KB, each time.
GameStore::GameStore(GameStoreOptions givenOptions)
    : options(std::move(givenOptions)),
      newPlayer(NewPlayerTemplate::Of(ReadBuiltIn(options.contentFolder, NewPlayerResource))),
      database(std::make_unique<Database>(options.databaseFile, newPlayer->NewGameImage()))
{
    // A clock that is made at its first reading is made here, before the server's threads read it.
    options.clock();
    const bool isCopied = database->IsNew() && database->SchemaVersion(CoreSchema.name) > 0;
    for (const SchemaPart* core : {&CoreSchema, &CoreLaterSchema})
        database->Migrate(core->name, core->steps);
    for (const SchemaPart& part : RegisteredSchemas())
        database->Migrate(part.name, part.steps);
    SeedOtherPlayers();
    if (isCopied)
        DateOtherPlayers();
    else if (database->IsNew())
        newPlayer->KeepNewGameImage(*database);
}

GameStore::~GameStore() = default;

const JsonValue& GameStore::NewPlayer() const
{
    return newPlayer->record;
}

const MasterData& GameStore::Master() const
{
    std::call_once(masterRead, [this] {
        master =
            std::make_unique<MasterData>(options.contentFolder, ReadBuiltIn(options.contentFolder, MasterDataResource));
    });
    return *master;
}

LoginSession GameStore::OpenSession(const std::string& deviceId)
{
    LoginSession session{Crypto::NewGuid(), deviceId, NewSecret()};
    database->Change("INSERT INTO login_sessions (session_id, device_id, session_key, created) VALUES (?, ?, ?, ?)",
                     {session.id, session.deviceId, session.key, Now().ToString()});
    // Each session's row follows the one before, and the oldest go first, so the latest lie in the last rows: the
    // bound is reckoned from the last one, where stepping back past all that are kept took longer than the rest of
    // the session's turn.
    database->Change("DELETE FROM login_sessions WHERE rowid <= (SELECT MAX(rowid) FROM login_sessions) - ?",
                     {KeptSessions});
    return session;
}

std::optional<LoginSession> GameStore::FindSession(std::string_view sessionId) const
{
    Statement query = database->Prepare("SELECT device_id, session_key FROM login_sessions WHERE session_id = ?");
    query.BindAll(std::string(sessionId));
    if (!query.Step())
        return std::nullopt;
    return LoginSession{std::string(sessionId), query.Text(0), query.Text(1)};
}

std::optional<std::int64_t> GameStore::PlayerOfDevice(std::string_view deviceId) const
{
    return database->QueryInt("SELECT player_id FROM players WHERE device_id = ?", {std::string(deviceId)});
}

std::int64_t GameStore::EnsurePlayerOfDevice(const std::string& deviceId)
{
    if (const std::optional<std::int64_t> known = PlayerOfDevice(deviceId))
        return *known;
    return CreatePlayer(deviceId, std::nullopt);
}

void GameStore::EnsurePlayer(std::int64_t playerId)
{
    if (!PlayerExists(playerId))
        CreatePlayer(std::nullopt, playerId);
}

std::string GameStore::TokenDigest(std::string_view accessToken)
{
    return Strings::ToHex(Crypto::Sha256(accessToken));
}

std::string GameStore::LogIn(std::int64_t playerId, const std::string& sessionKey)
{
    const std::string token = NewSecret();
    database->Change("UPDATE players SET token_digest = ?, session_key = ? WHERE player_id = ?",
                     {TokenDigest(token), sessionKey, playerId});
    return token;
}

std::optional<Account> GameStore::FindAccount(std::string_view accessToken) const
{
    if (accessToken.empty())
        return std::nullopt;
    Statement query = database->Prepare("SELECT player_id, session_key FROM players WHERE token_digest = ?");
    query.BindAll(TokenDigest(accessToken));
    if (!query.Step())
        return std::nullopt;
    return Account{query.Int(0), query.Text(1)};
}

std::optional<std::string> GameStore::TokenDigestOf(std::int64_t playerId) const
{
    return database->QueryText("SELECT token_digest FROM players WHERE player_id = ?", {playerId});
}

bool GameStore::PlayerExists(std::int64_t playerId) const
{
    return database->QueryInt("SELECT 1 FROM players WHERE player_id = ?", {playerId}).has_value();
}

std::vector<std::int64_t> GameStore::OtherPlayerIds() const
{
    Statement query = database->Prepare("SELECT player_id FROM players WHERE player_id >= ? ORDER BY player_id");
    query.BindAll(FirstOtherPlayerId);
    std::vector<std::int64_t> ids;
    while (query.Step())
        ids.push_back(query.Int(0));
    return ids;
}

// The new player starts as the client's own new player does, so that online and offline begin alike.
std::int64_t GameStore::CreatePlayer(const std::optional<std::string>& deviceId, std::optional<std::int64_t> wantedId)
{
    const std::int64_t id = wantedId.value_or(
        database
            ->QueryInt("SELECT COALESCE(MAX(player_id), 0) + 1 FROM players WHERE player_id < ?", {FirstOtherPlayerId})
            .value_or(1));
    database->Change("INSERT INTO players (player_id, device_id, created) VALUES (?, ?, ?)",
                     {id, deviceId ? SqlValue(*deviceId) : SqlValue(nullptr), Now().ToString()});
    Player player(*database, id);
    player.StoreRecord(newPlayer->rows);
    // The owned ids are the template's, so its party is the player's.
    player.SetPart("party_preset", newPlayer->parties.at(0));
    return id;
}

// The invented players of a copied game were made when it was, and are dated as if made with this one.
void GameStore::DateOtherPlayers()
{
    Transaction transaction(*database);
    database->Change("UPDATE players SET created = ? WHERE player_id >= ?", {Now().ToString(), FirstOtherPlayerId});
    transaction.Commit();
}

void GameStore::SeedOtherPlayers()
{
    if (PlayerExists(FirstOtherPlayerId))
        return;
    Transaction transaction(*database);
    std::int64_t id = FirstOtherPlayerId;
    for (const OtherPlayer& other : OtherPlayers) {
        CreatePlayer(std::nullopt, id);
        Player player(*database, id++);
        JsonValue profile = player.Part("user_mixed_data").value_or(JsonValue::Object{});
        profile.Set("user_name", other.name);
        profile.Set("user_comment", other.comment);
        profile.Set("rank", other.rank);
        player.SetPart("user_mixed_data", profile);
        player.SetPart("party_preset", newPlayer->parties.at(other.firstUnit));
    }
    transaction.Commit();
}

} // namespace VQX::Testing
