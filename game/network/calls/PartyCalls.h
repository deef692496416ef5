#pragma once

#include "engine/scene/Task.h"
#include "game/core/run/ContactResult.h"
#include "game/data/wire/player/PartyRecords.h"

// The party presets. Only the league's defence deck is kept by the server; the caller keeps what it sent once the
// server has taken it.
namespace VQX::GameManager {

Task PutDefenceDeck(RequestUpdateUserPartyData request, DelegateContactEnd callback = {});

} // namespace VQX::GameManager
