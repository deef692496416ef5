#pragma once

#include "game/core/save/SaveFailure.h"

namespace VQX {

class UserData;
class UserPartySack;

// The ten normal presets as the party screen last saved them, in a file of their own: the player file holds no
// party, so without it every login would start the presets empty. The defence deck is the server's and stays out.
namespace PartyFile {

SaveFailure Keep(const UserPartySack& presets, int userId);
// Puts the kept presets into the player's, leaving out what she no longer owns; nothing without a file, or with one
// kept for another player.
void Restore(UserData& player);

} // namespace PartyFile
} // namespace VQX
