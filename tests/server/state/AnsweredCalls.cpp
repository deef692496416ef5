#include "tests/server/state/AnsweredCalls.h"

#include "engine/base/Crypto.h"
#include "engine/base/Strings.h"
#include "tests/server/GameServer.h"
#include "tests/server/features/ServerCall.h"
#include "tests/server/store/Database.h"

namespace VQX::Testing::AnsweredCalls {
namespace {

// A retry follows its call within the minutes that the player takes to tap it; a few of the latest calls are enough,
// even with several calls on their way at once.
constexpr std::int64_t KeptEach = 32;

SERVER_SCHEMA(
    answered_calls,
    {"CREATE TABLE answered_calls (player_id INTEGER NOT NULL REFERENCES players (player_id) ON DELETE CASCADE,"
     "  call_key TEXT NOT NULL, reply TEXT NOT NULL, PRIMARY KEY (player_id, call_key));"
     "CREATE INDEX answered_calls_in_order ON answered_calls (player_id);"});

} // namespace

std::optional<std::string> KeyOf(const ServerCall& call)
{
    if ((call.method != "POST" && call.method != "PUT") || call.json["send_timestamp"].AsInt64() == 0)
        return std::nullopt;
    return call.method + " " + call.target + " " + Strings::ToHex(Crypto::Md5(call.json.ToString()));
}

std::optional<std::string> Find(const Database& database, std::int64_t playerId, const std::string& key)
{
    return database.QueryText("SELECT reply FROM answered_calls WHERE player_id = ? AND call_key = ?", {playerId, key});
}

void Keep(Database& database, std::int64_t playerId, const std::string& key, const std::string& reply)
{
    // A reply of a battle's start runs to some 130 KB: SQLite reads it where it lies.
    database.Prepare("INSERT INTO answered_calls (player_id, call_key, reply) VALUES (?, ?, ?)")
        .Bind(1, playerId)
        .BindUnowned(2, key)
        .BindUnowned(3, reply)
        .Run();
    database.Change("DELETE FROM answered_calls WHERE player_id = ?1 AND rowid <= (SELECT rowid FROM answered_calls "
                    "WHERE player_id = ?1 ORDER BY rowid DESC LIMIT 1 OFFSET ?2)",
                    {playerId, KeptEach});
}

} // namespace VQX::Testing::AnsweredCalls
