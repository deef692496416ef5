#pragma once

#include "game/data/player/UserData.h"
#include "tests/support/game/SampleMasterData.h"

namespace VQX::Testing {

// What a first login leaves behind, with no hub or screen: the sample's master data, and its new player in both player
// files and in the collections. The owned ids are in content/data/player/new-player.xml.
UserData& LoadSamplePlayer();

// Writes both player files and loads them, as the next login would.
void ReloadPlayer(const PrefsData::DATA_USER& file);

} // namespace VQX::Testing
