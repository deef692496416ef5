#pragma once

#include "engine/scene/Task.h"
#include "game/core/run/ContactResult.h"

#include <string>

// The player's account at the payment service, as the game server relays it: the age band, the birth month and the
// spending that purchases are limited by. A success updates the player's copy of the account.
namespace VQX::GameManager {

Task PostZelvoPeople(DelegateContactEnd callback = {});
// Registers the birth month, as "2001-09".
Task PutZelvoPeople(std::string birthYearMonth, DelegateContactEnd callback = {});

} // namespace VQX::GameManager
