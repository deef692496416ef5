#pragma once

#include "engine/base/JsonValue.h"

#include <cstdint>
#include <functional>
#include <string>

namespace VQX::Testing {

struct CallContext;

// The battles of both leagues between their start and their one report, kept by an id of their own. Both leagues
// report to one call, `pvp/battle_result`, which spends the battle and hands it to its league's rules.
namespace LeagueBattles {

enum class League { First = 1, Second = 2 };

struct Battle {
    std::int64_t logId = 0;
    League league = League::Second;
    std::string eventId;
    std::int64_t opponentId = 0; // the invented player fought
    int targetNo = 0;            // the offer's number, for the second league
    // The opponent's combat power as the client reckoned it from the party it was offered, which it tells at the
    // start; 0 where it told none.
    int opponentPower = 0;
};

// Opens a battle for the caller and gives the id that its report must name.
std::int64_t Open(CallContext& context, const Battle& battle);

// The battle's random seed, fixed by its id so that a battle can be fought again the same way.
inline int Seed(std::int64_t logId)
{
    constexpr std::int64_t Spread = 7919;
    constexpr std::int64_t Offset = 12345;
    return static_cast<int>((logId * Spread + Offset) % 2147483647);
}

// What a first-league report changes and answers; the first league's calls set it. Without it such a report is
// refused, as it would be by a server that keeps no first league.
using Reporter = std::function<Engine::JsonValue(CallContext& context, const Battle& battle, bool isWin)>;
bool SetFirstLeagueReporter(Reporter reporter);

} // namespace LeagueBattles
} // namespace VQX::Testing
