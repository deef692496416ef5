#pragma once

#include "game/Prelude.h"

#include <functional>
#include <string>

namespace VQX::Sorting {

using TowerUseCountSource = std::function<int(const std::string& cardMasterID)>;

// Tells the unit cards' key `USE_COUNT` how many uses a card has left. The party screen sets this while it is in its
// tower mode, and empties it afterwards; without it, all cards are alike under that key.
void SetTowerUseCountSource(TowerUseCountSource source);

} // namespace VQX::Sorting
