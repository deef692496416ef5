#pragma once

#include "engine/base/JsonValue.h"

namespace VQX::Testing {

struct CallContext;

// The stamina meters, for the families whose calls spend them or show them.
namespace StaminaMeter {

// By the recovery rows' `stamina_kind`.
inline constexpr int Quest = 1;
inline constexpr int League = 2;
inline constexpr int Raid = 3;

// What the meter holds now, as replies carry it: `stamina`, `now_stamina`, `max_stamina` and `modified`.
Engine::JsonValue Record(const CallContext& context, int kind);
// Takes the amount from the meter and starts its wait for the next point anew, as the client does with its own
// spend; refuses (and changes nothing) when it holds less.
void Spend(const CallContext& context, int kind, int amount);

} // namespace StaminaMeter
} // namespace VQX::Testing
