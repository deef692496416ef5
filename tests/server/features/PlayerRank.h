#pragma once

#include "engine/base/JsonValue.h"

namespace VQX::Testing {

struct CallContext;

// The player's rank, which experience from battles raises.
namespace PlayerRank {

// Adds the experience to the player's, raising the rank as far as it reaches, and sets the report's
// `old_user_rank` and `new_user_rank` to the rank and experience before and after.
void GrantExp(const CallContext& context, int exp, Engine::JsonValue& report);

} // namespace PlayerRank
} // namespace VQX::Testing
