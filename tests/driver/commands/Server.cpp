#include "engine/base/DateTime.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Files.h"
#include "engine/base/Strings.h"
#include "tests/driver/Driver.h"
#include "tests/driver/Script.h"
#include "tests/server/GameServer.h"
#include "tests/server/state/GameStore.h"
#include "tests/server/state/Player.h"

#include <fmt/format.h>

namespace Journey {
namespace {

using namespace Engine;
using VQX::Testing::Mishap;

constexpr EnumName MishapNames[] = {
    {Mishap::Kind::Garbage, "garbage"},     {Mishap::Kind::WrongKey, "wrong-key"},
    {Mishap::Kind::HalfJson, "half-json"},  {Mishap::Kind::Empty, "empty"},
    {Mishap::Kind::Truncated, "truncated"}, {Mishap::Kind::Disconnect, "disconnect"},
};

void Start(Driver& driver, Arguments)
{
    driver.StartServer();
}
JOURNEY_COMMAND("server start", Start);

void Restart(Driver& driver, Arguments)
{
    driver.RestartServer();
}
JOURNEY_COMMAND("server restart", Restart);

// Moves the clock past the end that the test server's settings give the service.
void End(Driver& driver, Arguments)
{
    driver.GetOptions().now = "2100-01-15 12:00:00";
}
JOURNEY_COMMAND("server end", End);

// The local time at which the game's next start begins, as --now gives it for the first.
void Clock(Driver& driver, Arguments arguments)
{
    if (!DateTime::Parse(arguments[0]))
        throw Failure(fmt::format("\"{}\" is not a date and time", arguments[0]));
    driver.GetOptions().now = arguments[0];
}
JOURNEY_COMMAND("clock TIME", Clock);

void Reply(Driver& driver, Arguments arguments)
{
    driver.Server().SetReply(arguments[0], arguments[1]);
}
JOURNEY_COMMAND("server reply ENDPOINT JSON", Reply);

void Spoil(Driver& driver, Arguments arguments)
{
    Mishap mishap;
    if (const std::optional<int> status = Strings::ParseInt(arguments[1]))
        mishap.status = *status;
    else if (const std::optional<std::int64_t> kind = FindEnumValue(MishapNames, arguments[1], LetterCase::Exact))
        mishap.kind = static_cast<Mishap::Kind>(*kind);
    else
        throw Failure(fmt::format("unknown mishap \"{}\"", arguments[1]));
    driver.Server().SpoilNext(arguments[0], mishap);
}
JOURNEY_COMMAND("server spoil ENDPOINT STATUS|MISHAP", Spoil);

void HoldReplies(Driver& driver, Arguments)
{
    driver.Server().HoldReplies();
}
JOURNEY_COMMAND("server hold", HoldReplies);

void ReleaseReplies(Driver& driver, Arguments)
{
    driver.Server().ReleaseReplies();
    driver.SettleReleasedLoads();
}
JOURNEY_COMMAND("server release", ReleaseReplies);

void Called(Driver& driver, Arguments arguments)
{
    const std::string& endpoint = arguments[0];
    const int count = arguments.size() > 1 ? ToInt(NumberOf(arguments[1])) : 1;
    driver.WaitUntil(fmt::format("call number {} to {}", count, endpoint), [&] {
        driver.SettleLoads();
        return std::ssize(driver.Server().CallsTo(endpoint)) >= count;
    });
}
JOURNEY_COMMAND("server called ENDPOINT [COUNT]", Called);

// Sets members of a part of a player's data on the server, as the server's own rules might have.
void Merge(Driver& driver, Arguments arguments)
{
    const std::optional<int> playerId = Strings::ParseInt(arguments[0]);
    const std::optional<Engine::JsonValue> members = Engine::JsonValue::Parse(arguments[2]);
    if (!playerId || !members || !members->IsObject())
        throw Failure("server merge wants a player id and a JSON object");
    driver.Server().Change([&](VQX::Testing::GameStore& store) {
        VQX::Testing::Player player(store.GetDatabase(), *playerId);
        Engine::JsonValue part = player.Part(arguments[1]).value_or(Engine::JsonValue::Object{});
        for (const auto& [key, value] : members->Members())
            part.Set(key, value);
        player.SetPart(arguments[1], part);
    });
}
JOURNEY_COMMAND("server merge PLAYER PART JSON", Merge);

// Adds a record to one of the player's lists of possessions, or replaces the one with its id.
void Put(Driver& driver, Arguments arguments)
{
    const std::optional<int> playerId = Strings::ParseInt(arguments[0]);
    const std::optional<Engine::JsonValue> record = Engine::JsonValue::Parse(arguments[2]);
    if (!playerId || !record || !record->IsObject())
        throw Failure("server put wants a player id and a JSON object");
    driver.Server().Change([&](VQX::Testing::GameStore& store) {
        VQX::Testing::Player(store.GetDatabase(), *playerId).PutPossession(arguments[1], *record);
    });
}
JOURNEY_COMMAND("server put PLAYER LIST JSON", Put);

void Untouched(Driver& driver, Arguments)
{
    if (const auto calls = driver.Server().Calls(); !calls.empty())
        throw Failure(fmt::format("the server was called on {}", calls.front().endpoint));
}
JOURNEY_COMMAND("server untouched", Untouched);

// The journey program does not wait for the films, which the build makes apart from the content: without them the
// viewer only says that the movie cannot be played, so a journey that plays them says at once what is missing.
void Films(Driver&, Arguments arguments)
{
    for (const std::string& movie : arguments) {
        if (!Files::Exists(fmt::format("{}/{}.stamp", MOVIES_FOLDER, movie)))
            throw Failure(fmt::format("the movie {} has not been filmed: build the target movies first", movie));
    }
}
JOURNEY_COMMAND("server films MOVIE...", Films);

} // namespace
} // namespace Journey
