#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/JsonValue.h"

namespace VQX::Testing {

// Writes a game's own records with dates that follow the server's clock: a member "end_date_in_minutes": 90 becomes
// "end_date": ninety minutes from `now`, at any depth, so a period, a key's time or a challenge time stays as far off
// as the record says whenever the game is played.
Engine::JsonValue WithRelativeDates(const Engine::JsonValue& record, Engine::DateTime now);

} // namespace VQX::Testing
