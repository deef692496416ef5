#pragma once

#include "game/data/player/PlayerFile.h"

#include <optional>

// How the collections read the two player files. A file that cannot be read is logged and gives nothing.
namespace VQX::PlayerFiles {

std::optional<PrefsData::DATA_USER> LoadUserData();
std::optional<PrefsData::DATA_USER> LoadTempUserData();

// Puts the player's rank, experience and experience still needed for the next rank into the working copy's summary,
// which the status bar and the profile show. False when the file cannot be read or written.
bool SaveRank(int rank, int exp, int remainingExp);

} // namespace VQX::PlayerFiles
