#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace VQX::Testing {

class Database;
struct ServerCall;

// The replies to a player's last calls that changed the game. A call that comes again, as the client sends it again
// when its reply was lost, is answered with the reply that it had, and does not act twice.
namespace AnsweredCalls {

// What tells a call from every other: its method, its path and its whole body, whose `send_timestamp` the client
// keeps across the retries of one call. None for a call that cannot change the game or carries no stamp.
std::optional<std::string> KeyOf(const ServerCall& call);

std::optional<std::string> Find(const Database& database, std::int64_t playerId, const std::string& key);
// In the transaction of the call, so that the reply is kept exactly when what the call did is.
void Keep(Database& database, std::int64_t playerId, const std::string& key, const std::string& reply);

} // namespace AnsweredCalls
} // namespace VQX::Testing
