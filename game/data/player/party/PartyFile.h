#pragma once

#include "game/core/save/SaveFailure.h"

namespace VQX {

class UserData;
class UserPartySack;

// The ten normal presets as the party screen last saved them, and the league defence deck as the server last accepted
// it, in a file of their own: the player file holds no party and no reply gives the deck back, so without it every
// login would start the presets and the deck empty.
namespace PartyFile {

SaveFailure Keep(const UserPartySack& presets, int userId);
// Puts the kept presets into the player's, leaving out what she no longer owns; nothing without a file, or with one
// kept for another player than the player file's, who is the same online and offline.
void Restore(UserData& player);

} // namespace PartyFile
} // namespace VQX
