#include "engine/base/Json.h"
#include "engine/base/JsonValue.h"
#include "engine/base/Strings.h"
#include "game/core/save/PoseSave.h"
#include "game/data/player/PlayerFile.h"
#include "tests/driver/Driver.h"
#include "tests/driver/Script.h"
#include "tests/server/GameServer.h"
#include "tests/server/state/GameStore.h"
#include "tests/server/state/Player.h"

#include <fmt/format.h>

#include <functional>

// A journey can end on what the game has kept, not only on what it shows: a value of the saved player file, or of the
// test server's record of the player.
namespace Journey {
namespace {

using Engine::JsonValue;

// PATH is keys and indexes with dots between them: "card_list.0.level". Null where it leads nowhere.
const JsonValue* At(const JsonValue& root, std::string_view path)
{
    const JsonValue* here = &root;
    for (const std::string& step : Engine::Strings::Split(path, '.')) {
        if (here->IsObject()) {
            here = here->Find(step);
        } else if (const std::optional<int> index = Engine::Strings::ParseInt(step);
                   here->IsArray() && index && *index >= 0 && static_cast<std::size_t>(*index) < here->Items().size()) {
            here = &here->Items()[static_cast<std::size_t>(*index)];
        } else {
            return nullptr;
        }
        if (!here)
            return nullptr;
    }
    return here;
}

// A text as it stands, anything else as JSON.
std::string Shown(const JsonValue& value)
{
    return value.IsText() ? value.AsText() : value.ToString();
}

// What PATH holds, for the message of a journey that fails.
std::string Found(const std::optional<JsonValue>& record, std::string_view path)
{
    if (!record)
        return "there is no record";
    const JsonValue* found = At(*record, path);
    return found ? fmt::format("it holds {}", Shown(*found)) : "nothing is there";
}

bool Holds(const std::optional<JsonValue>& record, std::string_view path, std::string_view expected)
{
    const JsonValue* found = record ? At(*record, path) : nullptr;
    return found && Shown(*found) == expected;
}

// Waits until the record holds the value, or fails saying what it holds.
void WaitForValue(Driver& driver, std::string_view what, const std::function<std::optional<JsonValue>()>& record,
                  std::string_view path, std::string_view expected)
{
    try {
        driver.WaitUntil(fmt::format("{} to hold {} at {}", what, expected, path),
                         [&] { return Holds(record(), path, expected); });
    } catch (const Failure& failure) {
        throw Failure(fmt::format("{}: {}", failure.what(), Found(record(), path)));
    }
}

std::optional<JsonValue> SavedPlayer()
{
    VQX::PrefsData::DATA_USER player;
    if (VQX::PrefsData::LoadUserData(player) != VQX::PrefsData::EResult::Success)
        return std::nullopt;
    return JsonValue::Parse(Engine::Json::Write(player));
}

void Saved(Driver& driver, Arguments arguments)
{
    WaitForValue(driver, "the saved player file", SavedPlayer, arguments[0], arguments[1]);
}
JOURNEY_COMMAND("saved PATH VALUE", Saved);

std::optional<JsonValue> WorkingCopy()
{
    VQX::PrefsData::DATA_USER player;
    if (VQX::PrefsData::LoadTempUserData(player) != VQX::PrefsData::EResult::Success)
        return std::nullopt;
    return JsonValue::Parse(Engine::Json::Write(player));
}

// The working copy of the player file, which takes what changes only on this device.
void Working(Driver& driver, Arguments arguments)
{
    WaitForValue(driver, "the working copy of the player file", WorkingCopy, arguments[0], arguments[1]);
}
JOURNEY_COMMAND("working PATH VALUE", Working);

std::optional<JsonValue> SavedPose()
{
    VQX::PrefsData::DATA_POSE pose;
    if (VQX::PrefsData::LoadPoseData(pose) != VQX::PrefsData::EResult::Success)
        return std::nullopt;
    return JsonValue::Parse(Engine::Json::Write(pose));
}

void SavedPoseFile(Driver& driver, Arguments arguments)
{
    WaitForValue(driver, "the saved pose file", SavedPose, arguments[0], arguments[1]);
}
JOURNEY_COMMAND("saved-pose PATH VALUE", SavedPoseFile);

void ServerHas(Driver& driver, Arguments arguments)
{
    const std::optional<int> playerId = Engine::Strings::ParseInt(arguments[0]);
    if (!playerId)
        throw Failure("server has wants a player id");
    const std::string part = arguments[1];
    const auto record = [&] {
        // The server changes its record on its own thread, while it takes the call.
        driver.SettleLoads();
        std::optional<JsonValue> kept;
        driver.Server().Change([&](VQX::Testing::GameStore& store) {
            kept = VQX::Testing::Player(store.GetDatabase(), *playerId).Part(part);
        });
        return kept;
    };
    WaitForValue(driver, fmt::format("the server's {} of player {}", part, *playerId), record, arguments[2],
                 arguments[3]);
}
JOURNEY_COMMAND("server has PLAYER PART PATH VALUE", ServerHas);

} // namespace
} // namespace Journey
