#include "tests/fuzz/Targets.h"

#include "engine/base/JsonValue.h"
#include "tests/server/GameServer.h"
#include "tests/server/features/ServerCall.h"
#include "tests/support/game/ServerClient.h"

#include <fmt/format.h>

#include <cstdlib>

namespace Fuzz {
namespace {

using namespace VQX::Testing;

// One server for the run, whose game goes on from one input to the next, as a player's would.
GameServer& Server()
{
    static GameServer server;
    return server;
}

// The server's fixed player, so that no login is needed: its calls are sealed with the fixed key.
const ServerClient& Client()
{
    static const ServerClient client = [] {
        ServerClient fixed(Server().ClientSettings(), "fuzz-device");
        fixed.UseAccount(std::string(GameServer::AccessToken), std::string(GameServer::SessionKey),
                         GameServer::FixedPlayerId);
        return fixed;
    }();
    return client;
}

// Any error of the server's own is a finding: what a client sends is refused, never a fault of the handler's.
constexpr int ServerFault = 500;

} // namespace

void ServerRequest(const std::string& input)
{
    const std::size_t lineEnd = input.find('\n');
    const std::size_t space = input.find(' ');
    if (lineEnd == std::string::npos || space > lineEnd)
        return;
    const std::string method = input.substr(0, space);
    const std::string endpoint = input.substr(space + 1, lineEnd - space - 1);
    std::vector<std::string> ids;
    const CallRoute* route = FindRoute(method, endpoint, ids);
    // The calls for anyone make logins, which the login's own target reads.
    if (!route || route->access != CallAccess::Player)
        return;
    const std::optional<JsonValue> body = JsonValue::Parse(std::string_view(input).substr(lineEnd + 1));
    if (!body || !(body->IsObject() || body->IsNull()))
        return;
    const ServerReply reply = Client().Call(method, endpoint, *body);
    if (reply.status == ServerFault) {
        fmt::print(stderr, "{} {} was answered {}\n", method, endpoint, reply.status);
        std::abort();
    }
}

} // namespace Fuzz
