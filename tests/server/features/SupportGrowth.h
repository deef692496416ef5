#pragma once

#include "engine/base/JsonValue.h"

#include <cstdint>
#include <string>

// What other families of calls ask of the support cards' growth.
namespace VQX::Testing {

struct CallContext;

// An owned support card before and after it gained experience, and the level rows that it passed.
struct SupportGrowth {
    JsonValue before;
    JsonValue after;
    JsonValue passedLevels;
};

// Gives an owned card experience up to its level cap, by the level table of its rarity, and stores it.
SupportGrowth GiveSupportExp(const CallContext& context, std::int64_t userSupportCharaId, int exp);

// The school that an owned card's character belongs to; empty when the card or its character is unknown.
std::string SupportHouse(const CallContext& context, std::int64_t userSupportCharaId);

} // namespace VQX::Testing
