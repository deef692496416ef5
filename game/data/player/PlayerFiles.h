#pragma once

#include "game/data/player/PlayerFile.h"

#include <optional>

// How the collections read the two player files. A file that cannot be read is logged and gives nothing.
namespace VQX::PlayerFiles {

std::optional<PrefsData::DATA_USER> LoadUserData();
std::optional<PrefsData::DATA_USER> LoadTempUserData();

} // namespace VQX::PlayerFiles
